#!/usr/bin/env python3
"""Writes the dictionary sources of the English lexicon from WordNet, the word lists by
commonness tier and the familiar-word list (see README in this folder for how to get them).

usage: lexicon.py [--wordnet DIR] [--word-lists DIR] --familiar INDEX_JS
                  [--hand FILE] [--reviewed FILE] [--verified FILE] [--restricted FILE]
                  [--out DIR] [--senses FILE]

Writes into DIR (default: the repository's data folder):
  lexicon.txt    class entries of every single-word lemma and its forms, "form*Class..."
  baseen.txt     English word forms: every verb, irregular plurals and comparisons
  familiar.txt   the familiar words with their forms, one a line
and the sense tables of the generator's fit checks (senses.py) into src/gener/sense_tables.inc,
or into DIR when DIR is another folder. The same sources give the same bytes.
"""
import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import choose  # noqa: E402
import encode  # noqa: E402
import forms as F  # noqa: E402
import senses  # noqa: E402
import sources  # noqa: E402

DATA = os.path.normpath(os.path.join(HERE, '..', '..', 'data'))
SENSE_TABLES = os.path.normpath(os.path.join(HERE, '..', '..', 'src', 'gener', 'sense_tables.inc'))
TIER_ATTESTED = 3  # a regular form counts as English when the large word list holds it
# The part a hand-written line translates, by its class letter. A line of noun and verb (Z)
# translates its verb, unless restricted.txt says otherwise; the noun keeps its word where a
# line of restricted.txt keeps it ("purchase*Z buy": "two purchases").
HAND_PARTS = {'N': 'n', 'V': 'v', 'Z': 'v', 'A': 'a', 'D': 'r'}
PLAIN = re.compile(r"^[a-z]+(?: [a-z]+)*$")
NOUN_PHRASE_PREPOSITIONS = ('of', 'in', 'for', 'with', 'at')
# Replacements after which "more" and "most" keep the source word: they compare in no way
# ("more enough"), or English compares them with "more" although the lists know an ending
# ("wronger").
KEEP_COMPARED_SOURCE = ('enough', 'extra', 'wrong')


def short_adjective(word):
    """One syllable ("hard", "huge", "large"), or two ending in y ("easy"): the adjectives
    that compare with endings."""
    groups, before = 0, False
    for c in word:
        vowel = c in 'aeiouy'
        groups += vowel and not before
        before = vowel
    syllabic_le = word.endswith('le') and len(word) > 2 and word[-3] not in 'aeiouy'  # able
    if word.endswith('e') and not word.endswith('ee') and not syllabic_le and groups > 1:
        groups -= 1
    return groups == 1 or (groups == 2 and F.consonant_y(word))


def replaced_words(lines):
    """The headwords of entry lines whose translation is another word: "create*V make"."""
    words = set()
    for line in lines:
        head, _, text = encode.parse(line) or ('', '', '')
        if text and text != head:
            words.update(head.split(' '))
    return words


def read_verified(path):
    """(part, word) pairs of the list of replacements read in use and kept: "part word
    replacement reading"; part w names a hand-written headword itself."""
    pairs = set()
    with open(path, encoding='ascii') as f:
        for line in f:
            fields = line.split('#', 1)[0].split('  ')
            fields = [x.strip() for x in fields if x.strip()]
            if len(fields) >= 2:
                part, _, word = fields[0].partition(' ')
                pairs.add((part, word.strip()))
    return pairs


def read_first_two(path, least=2):
    """The first two fields of each line with at least `least` fields; '#' starts a comment."""
    pairs = set()
    with open(path, encoding='ascii') as f:
        for line in f:
            fields = line.split('#', 1)[0].split()
            if len(fields) >= least:
                pairs.add((fields[0], fields[1]))
    return pairs


def read_reviewed(path):
    """(part, lemma) pairs of the review list: "part lemma why"."""
    return read_first_two(path)


def read_hand_lines(path):
    """The lines of the hand-written entries; none when there is no such file."""
    if not path or not os.path.exists(path):
        return []
    with open(path, encoding='latin-1') as f:
        return f.read().splitlines()


def read_hand(lines):
    """Headwords of the hand-written entries, which win over generated lines, and the plain
    translations they give to lemmas: {(part, headword): translation}."""
    heads, translations = set(), {}
    for line in lines:
        head, star, rest = line.partition('*')
        if not star:
            continue
        heads.add(head)
        part = HAND_PARTS.get(rest[:1])
        if part and rest[1:2] == ' ' and PLAIN.match(rest[2:]):
            translations.setdefault((part, head), rest[2:])
    return heads, translations


class Lexicon:
    def __init__(self, wn, tiers, familiar, hand=(set(), {}), reviewed=(), verified=None):
        self.wn = wn
        self.tiers = tiers
        self.familiar = set(familiar)
        self.familiar_list = familiar
        self.hand_heads, self.hand = hand
        all_lemmas = frozenset(l for p, _ in sources.PARTS for l in wn.index[p])
        self.paradigms = F.Paradigms(wn.exceptions,
                                     lambda w: tiers.get(w, sources.NO_TIER) <= TIER_ATTESTED,
                                     all_lemmas)
        # Comparisons of any adjective, also where they are words of their own ("later").
        self.compared = F.Paradigms(wn.exceptions, self.paradigms.attested)
        self.replacements = choose.Replacements(wn, self.familiar, tiers, reviewed, verified)
        self.lemmas = {p: sorted(l for l in wn.index[p] if choose.enters(wn, p, l))
                       for p, _ in sources.PARTS}
        self.verbs = set(self.lemmas['v'])
        self.familiar_words = set(self.familiar_forms())

    def readings(self):
        """{surface form: [Reading]} of every form of every lemma."""
        found = {}
        for p, _ in sources.PARTS:
            for lemma in self.lemmas[p]:
                for slot, words in self.paradigms.of(p, lemma).items():
                    for word in words:
                        if choose.LEMMA.match(word):
                            found.setdefault(word, []).append(choose.Reading(p, lemma, slot))
        return found

    def replacement(self, part, lemma):
        """The simpler word for a lemma: the hand-written one, else the generated one. A hand
        line translates a lemma only when its translation is a lemma of the part too: "summons*V
        calls" is the third person of "summon", not the lemma "summons" (which would make
        "callsed")."""
        written = self.hand.get((part, lemma))
        if written is not None and self.is_lemma(part, written):
            return None if written == lemma else written
        return self.replacements.of(part, lemma)

    def is_lemma(self, part, phrase):
        """A word, a verb with its particle or a noun phrase whose inflected word is a lemma."""
        words = phrase.split(' ')
        return words[self.inflected_word(part, words)] in self.wn.index[part]

    @staticmethod
    def inflected_word(part, words):
        """Index of the word a phrase inflects: a verb its first ("take part"), a noun its last
        ("due date"), or the one before a preposition ("piece of clothing")."""
        if part != 'n':
            return 0
        for i, word in enumerate(words[1:], 1):
            if word in NOUN_PHRASE_PREPOSITIONS:
                return i - 1
        return len(words) - 1

    def inflect(self, part, phrase, slot):
        """The form of a word or phrase for a slot. A possessive goes on the end of a noun
        phrase: "due date's", "piece of clothing's"."""
        if slot in (F.NOUN_POSSESSIVE, F.NOUN_PLURAL_POSSESSIVE) and ' ' in phrase:
            plural = phrase if slot == F.NOUN_POSSESSIVE else self.inflect(part, phrase,
                                                                           F.NOUN_PLURAL)
            if plural is None or (slot == F.NOUN_PLURAL_POSSESSIVE and plural.endswith('s')):
                return None
            return plural + "'s"
        words = phrase.split(' ')
        at = self.inflected_word(part, words)
        made = self.paradigms.of(part, words[at]).get(slot)
        if not made:
            return None
        return ' '.join(words[:at] + [made[0]] + words[at + 1:])

    def target(self, form, readings):
        """The simpler form when every reading agrees on one, else the form itself. A familiar
        word stays, also where it is a form of a familiar word and a lemma of its own ("soiled"
        is "soil" in the past)."""
        if form in self.familiar_words:
            return form
        agreed = None
        for r in readings:
            replacement = self.replacement(r.part, r.lemma)
            if replacement is None:
                return form
            made = self.inflect(r.part, replacement, r.slot)
            if made is None or (agreed is not None and made != agreed):
                return form
            agreed = made
        return agreed

    def accented(self):
        """{form without accent: form} of the words the lists write with an e acute, the one
        accent that the finder folds ("cafe" for "caf\u00e9")."""
        found = {}
        for word in self.tiers:
            plain = word.replace('\u00e9', 'e')
            if plain != word and choose.LEMMA.match(plain):
                found.setdefault(plain, word)
        return found

    def entries(self):
        lines = []
        accented = self.accented()
        for form, readings in sorted(self.readings().items()):
            if form in self.hand_heads:
                continue
            cls = choose.class_code(self.wn, readings)
            # Readings of a part too rare to enter the class do not veto a replacement either.
            kept = choose.kept_parts(self.wn, readings)
            readings = [r for r in readings if r.part in kept]
            text = self.target(form, readings)
            plural_only = all(r.slot == F.NOUN_PLURAL for r in readings if r.part == 'n')
            line = encode.entry(form, cls, text, plural_only, self.verbs)
            if form in accented:
                line = encode.with_accent(line, accented)
            lines.append(line)
        lines.extend(self.comparisons())
        return sorted(lines, key=lambda line: line.partition('*')[0])

    def comparisons(self):
        """Lines for "more" and "most" before an adjective whose replacement does not compare
        as the source does. A short replacement takes the endings: "more difficult*A harder",
        "most difficult*A hardest"; one that compares in no way ("whole", "many", "enough") or
        has several words keeps the source: "more entire*A more entire", "more vital" is no
        "more very important". A longer replacement takes "more" as the source did ("more
        dangerous") and needs no line."""
        lines = []
        for lemma in self.lemmas['a']:
            replacement = self.replacement('a', lemma)
            if replacement is None or '-' in lemma:
                continue
            keep = ' ' in replacement or replacement in KEEP_COMPARED_SOURCE
            if not keep and not short_adjective(replacement):
                continue
            forms = self.compared.of('a', replacement)
            if keep or not forms[F.ADJ_MORE] or not forms[F.ADJ_MOST]:
                made = {'more': 'more ' + lemma, 'most': 'most ' + lemma}
            else:
                made = {'more': forms[F.ADJ_MORE][0], 'most': forms[F.ADJ_MOST][0]}
            for word, text in made.items():
                head = '%s %s' % (word, lemma)
                if head not in self.hand_heads:
                    lines.append('%s*A %s' % (head, text))
        return lines

    def english_forms(self):
        """Lines of the generator's English dictionary: "go*V[i]went2gone3goes4going" (past
        form, then the participle, third person and "ing" form behind their digits),
        "child*Nchild3children" and "good*Abetter2best"."""
        lines = []
        rules = {F.VERB_PAST: F.ed_forms, F.VERB_PARTICIPLE: F.ed_forms,
                 F.VERB_THIRD: lambda w: F.s_forms(w, verb=True), F.VERB_ING: F.ing_forms}
        for lemma in self.lemmas['v']:
            v = self.paradigms.verb(lemma)
            # Every slot is filled: by the rule where the lists know no form that is no other word.
            made = [(v[slot] or rule(lemma))[0] for slot, rule in rules.items()]
            lines.append('%s*V[i]%s2%s3%s4%s' % (lemma, made[0], made[1], made[2], made[3]))
        for lemma in self.lemmas['n']:
            plurals = self.paradigms.irregular['n'].get(lemma)
            if plurals and choose.LEMMA.match(plurals[0]):
                lines.append('%s*N%s3%s' % (lemma, lemma, plurals[0]))
        for part in 'ar':
            for lemma in self.lemmas[part]:
                if not self.paradigms.irregular[part].get(lemma):
                    continue
                c = self.paradigms.of(part, lemma)
                more, most = c[part + '.er'], c[part + '.est']
                if more and most:
                    lines.append('%s*%s%s2%s' % (lemma, 'A' if part == 'a' else 'D', more[0],
                                                 most[0]))
        return sorted(set(lines))

    def familiar_forms(self):
        """The familiar words and their forms. Comparisons count even where they are words of
        their own: "later" is a form of "late"."""
        words = set(self.familiar)
        compared = self.compared
        for word in self.familiar_list:
            for p, _ in sources.PARTS:
                if word in self.wn.index[p]:
                    paradigms = compared if p in 'ar' else self.paradigms
                    for forms in paradigms.of(p, word).values():
                        words.update(forms)
        return sorted(words)


def write_lines(path, lines):
    """Text in the internal code page (850)."""
    with open(path, 'w', encoding='cp850', newline='\n') as f:
        for line in lines:
            f.write(line + '\n')


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--wordnet', default='/usr/share/wordnet')
    parser.add_argument('--word-lists', default='/usr/share/dict')
    parser.add_argument('--familiar', required=True,
                        help="the familiar-word package's index.js")
    parser.add_argument('--hand', default=os.path.join(DATA, 'basedeen.txt'))
    parser.add_argument('--reviewed', default=os.path.join(HERE, 'refused.txt'),
                        help='replacements refused after review')
    parser.add_argument('--out', default=DATA)
    parser.add_argument('--verified', default=os.path.join(HERE, 'verified.txt'),
                        help='replacements of common words read in use and kept')
    parser.add_argument('--restricted', default=os.path.join(HERE, 'restricted.txt'),
                        help='replacements right only in some contexts')
    parser.add_argument('--senses', help='the sense tables of the fit checks (C++ data; '
                        'default: the generator\'s source folder, or DIR when --out names one)')
    args = parser.parse_args(argv)

    os.makedirs(args.out, exist_ok=True)
    if args.senses is None:
        args.senses = SENSE_TABLES if os.path.samefile(args.out, DATA) else \
            os.path.join(args.out, 'sense_tables.inc')
    wn = sources.WordNet(args.wordnet)
    tiers = sources.read_tiers(args.word_lists)
    hand_lines = read_hand_lines(args.hand)
    lexicon = Lexicon(wn, tiers, sources.read_familiar(args.familiar), read_hand(hand_lines),
                      read_reviewed(args.reviewed), read_verified(args.verified))
    entries = lexicon.entries()
    write_lines(os.path.join(args.out, 'lexicon.txt'), entries)
    write_lines(os.path.join(args.out, 'baseen.txt'), lexicon.english_forms())
    write_lines(os.path.join(args.out, 'familiar.txt'), lexicon.familiar_forms())
    senses.write(args.senses, lexicon, senses.Senses(args.wordnet),
                 replaced_words(entries + hand_lines), senses.read_restrictions(args.restricted))
    return 0


if __name__ == '__main__':
    sys.exit(main())
