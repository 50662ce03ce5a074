"""The sense tables the generator's fit checks read: the classes of nouns, the complements that
a replaced verb and its replacement take, the fixed phrases that hold a replaced word, and the
contexts a restricted replacement needs.

Written as C++ data (src/gener/sense_tables.inc) from WordNet:
  nouns         a noun (its lemma and plural) with the lexicographer classes of its common
                senses: those holding a third of its sense tag counts or more (the first sense
                when none was tagged); a bit more for a noun of language ("word", "synonym")
  frames        a replaced verb (every form) with the sentence frames of its most frequent
                sense and those of its replacement in the senses the two share
  phrases       every phrase of two or three words in WordNet that holds a replaced word
  restrictions  every form of a word of restricted.txt with the context its replacement needs
"""
import os

import choose
import forms as F
import sources

# Lexicographer files of nouns, in WordNet's numbering from 3 (noun.Tops) to 28 (noun.time);
# the table's bits in this order.
NOUN_CLASSES = ('Tops', 'act', 'animal', 'artifact', 'attribute', 'body', 'cognition',
                'communication', 'event', 'feeling', 'food', 'group', 'location', 'motive',
                'object', 'person', 'phenomenon', 'plant', 'possession', 'process', 'quantity',
                'relation', 'shape', 'state', 'substance', 'time')
FIRST_NOUN_FILE = 3
LANGUAGE_BIT = len(NOUN_CLASSES)
# "linguistic unit, language unit": words, phrases, parts of speech, synonyms.
LANGUAGE_UNIT = '06284225'
MAJOR_SHARE = 1 / 3
# Nouns common enough for a check to meet them: the smallest word list.
NOUN_TIER = 1

RESTRICTION_KINDS = {'object': 'kObjectOf', 'thing': 'kThingOf', 'before': 'kBefore',
                     'after': 'kAfter', 'inside': 'kInside', 'indefinite': 'kIndefinite',
                     'partitive': 'kPartitive', 'number': 'kBeforeNumber',
                     'opening': 'kOpening', 'alone': 'kAlone',
                     'statement': 'kStatement', 'determined': 'kDetermined',
                     'active': 'kActive', 'not-before': 'kNotBefore',
                     'not-after': 'kNotAfter', 'not-object': 'kNotObject',
                     'not-noun': 'kNotNoun', 'not-object-before': 'kNotObjectBefore',
                     'not-ordered': 'kNotOrdered'}


def read_restrictions(path):
    """[(part, word, kind, [arguments])] of restricted.txt: "part word kind argument... why";
    a word of several words is written with its blanks and ends where the kind begins."""
    found = []
    with open(path, encoding='ascii') as f:
        for line in f:
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            fields = line.split('"', 1)[0].split()
            at = next(i for i, w in enumerate(fields) if w in RESTRICTION_KINDS)
            arguments = [a for a in fields[at + 1:] if a != '-']
            found.append((fields[0], ' '.join(fields[1:at]), fields[at], arguments))
    return found


class Senses:
    """The parts of WordNet the tables need beyond sources.WordNet."""

    def __init__(self, folder):
        self.lexfile = {}      # noun offset -> lexicographer file number
        self.hypernyms = {}    # noun offset -> [offsets]
        self.frames = {}       # verb offset -> {word number (0 all): {frame}}
        self.verb_words = {}   # verb offset -> [words]
        # After the words: p_cnt, then each pointer as symbol, offset, part, source/target.
        for offset, lexfile, _, rest in sources.synset_lines(os.path.join(folder, 'data.noun')):
            self.lexfile[offset] = lexfile
            self.hypernyms[offset] = [rest[2 + 4 * k] for k in range(int(rest[0]))
                                      if rest[1 + 4 * k] in ('@', '@i')]
        # After the pointers of a verb: f_cnt, then each frame as "+", frame, word number (hex).
        for offset, _, words, rest in sources.synset_lines(os.path.join(folder, 'data.verb')):
            self.verb_words[offset] = [w.lower() for w in words]
            at = 1 + 4 * int(rest[0])
            found = {}
            if at < len(rest):
                for k in range(int(rest[at])):
                    frame, word = int(rest[at + 2 + 3 * k]), int(rest[at + 3 + 3 * k], 16)
                    found.setdefault(word, set()).add(frame)
            self.frames[offset] = found

    def of_language(self, offset, seen=None):
        seen = set() if seen is None else seen
        if offset == LANGUAGE_UNIT:
            return True
        seen.add(offset)
        return any(h not in seen and self.of_language(h, seen)
                   for h in self.hypernyms.get(offset, ()))

    def verb_frames(self, offset, word):
        """The frames of one word of a synset: those of the synset and its own."""
        by_word = self.frames.get(offset, {})
        words = self.verb_words.get(offset, [])
        number = words.index(word) + 1 if word in words else -1
        return by_word.get(0, set()) | by_word.get(number, set())


def noun_bits(wn, senses, lemma):
    offsets = wn.index['n'][lemma]
    counts = wn.tags['n'][lemma]
    weights = list(counts) if sum(counts) else [1] + [0] * (len(offsets) - 1)
    total = sum(weights)
    by_class = {}
    language = False
    for offset, weight in zip(offsets, weights):
        if weight == 0:
            continue
        number = senses.lexfile[offset] - FIRST_NOUN_FILE
        by_class[number] = by_class.get(number, 0) + weight
        if weight >= MAJOR_SHARE * total and senses.of_language(offset):
            language = True
    bits = 0
    for number, weight in by_class.items():
        if weight >= MAJOR_SHARE * total and 0 <= number < len(NOUN_CLASSES):
            bits |= 1 << number
    if language:
        bits |= 1 << LANGUAGE_BIT
    return bits


def noun_rows(lexicon, senses):
    rows = {}
    for lemma in lexicon.lemmas['n']:
        if lexicon.tiers.get(lemma, sources.NO_TIER) > NOUN_TIER:
            continue
        # Abstract classes count too: "indicate a fall" is "show" one, "establish guilt" no
        # "set up".
        bits = noun_bits(lexicon.wn, senses, lemma)
        if not bits:
            continue
        paradigm = lexicon.paradigms.of('n', lemma)
        for form in [lemma] + paradigm.get(F.NOUN_PLURAL, []):
            rows[form] = rows.get(form, 0) | bits
    return sorted(rows.items())


def frame_rows(lexicon, senses):
    """{form of a replaced verb: (frames of its most frequent sense, frames of its replacement
    in the senses the two share, 0 when they share none)}."""
    rows = {}
    wn = lexicon.wn
    for lemma in lexicon.lemmas['v']:
        replacement = lexicon.replacement('v', lemma)
        if replacement is None:
            continue
        offsets = wn.index['v'][lemma]
        top = offsets[choose.ranked_senses(wn.tags['v'][lemma])[0]]
        own = sum(1 << f for f in senses.verb_frames(top, lemma))
        target = replacement.replace(' ', '_')
        shared = set(offsets) & set(wn.index['v'].get(target, ()))
        frames = set()
        for offset in shared:
            frames |= senses.verb_frames(offset, target)
        theirs = sum(1 << f for f in frames)
        for forms in lexicon.paradigms.of('v', lemma).values():
            for form in forms:
                rows[form] = (own, theirs)
    return sorted((form,) + row for form, row in rows.items())


def phrase_rows(lexicon, replaced):
    """Phrases of two or three words of small letters that hold a replaced word, and the plural
    of those that are nouns."""
    rows = set()
    for p, _ in sources.PARTS:
        for lemma in lexicon.wn.index[p]:
            words = lemma.split('_')
            if not 2 <= len(words) <= 3 or not all(w.isalpha() and w.islower() for w in words):
                continue
            if not any(w in replaced for w in words):
                continue
            rows.add(' '.join(words))
            if p == 'n':
                for plural in lexicon.paradigms.of('n', words[-1]).get(F.NOUN_PLURAL, []):
                    rows.add(' '.join(words[:-1] + [plural]))
    return sorted(rows)


def restriction_rows(lexicon, restrictions):
    """Rows of every form of every restricted word; a word with several contexts has a row for
    each, and any of them lets the replacement stand."""
    rows = set()
    for part, word, kind, arguments in restrictions:
        forms = [word]
        if part in 'nvar' and word in lexicon.wn.index[part]:
            forms = [f for fs in lexicon.paradigms.of(part, word).values() for f in fs] or forms
        classes = 0
        if kind in ('object', 'thing', 'not-object'):
            classes = sum(1 << NOUN_CLASSES.index(a) for a in arguments)
        words = ' '.join(arguments) if kind in ('before', 'after', 'not-before', 'not-after',
                                                'not-object-before') else ''
        for form in forms:
            rows.add((form, RESTRICTION_KINDS[kind], classes, words))
    return sorted(rows)


def write(path, lexicon, senses, replaced, restrictions):
    lines = ['// The sense tables of the fit checks, written by tools/lexicon/lexicon.py from '
             'WordNet 3.0.',
             '// Do not edit: change the generator and run it again.',
             '// clang-format off',
             '',
             '// Nouns and the classes of their common senses (bit n: lexicographer file n + 3;',
             '// bit %d: a noun of language).' % LANGUAGE_BIT,
             'constexpr NounSenses kNounSenses[] = {']
    lines += ['    {"%s", 0x%08x},' % row for row in noun_rows(lexicon, senses)]
    lines += ['};', '',
              '// Replaced verbs, the sentence frames of their most frequent sense and those of',
              '// their replacements in the senses they share (bit n: frame n).',
              'constexpr VerbFrames kVerbFrames[] = {']
    lines += ['    {"%s", 0x%016xull, 0x%016xull},' % row for row in frame_rows(lexicon, senses)]
    lines += ['};', '',
              '// Fixed phrases that hold a replaced word.',
              'constexpr const char* kFixedPhrases[] = {']
    lines += ['    "%s",' % row for row in phrase_rows(lexicon, replaced)]
    lines += ['};', '',
              '// Replaced words and the contexts their replacement needs (tools/lexicon/'
              'restricted.txt).',
              'constexpr Restriction kRestrictions[] = {']
    lines += ['    {"%s", %s, 0x%08x, "%s"},' % row
              for row in restriction_rows(lexicon, restrictions)]
    lines += ['};', '', '// clang-format on']
    with open(path, 'w', encoding='ascii', newline='\n') as f:
        f.write('\n'.join(lines) + '\n')
