"""Decisions of the lexicon: which words enter, their class codes, and the simpler word a word
may be replaced by.

A surface form gathers readings (part of speech, lemma, slot of the paradigm) from every lemma
that has it among its forms; its class code says which readings the parser has to choose from,
and it gets a simpler translation only when every reading agrees on one.
"""
import re

import forms as F

# A lemma enters when it is one word of letters, with inner hyphens or apostrophes.
LEMMA = re.compile(r"^[a-z](?:[a-z'-]*[a-z])?$")

# A part of speech whose tag counts are below this share of the word's is left out of the
# class code when the word has at least MIN_TAGS tags in all: "house" is a noun, "work" both.
MINOR_SHARE = 0.10
MIN_TAGS = 10

# Safe replacements. The word: at least MIN_WORD_LENGTH letters, mostly used in the part of
# speech (MAIN_PART_SHARE of its tags), and its most frequent sense holds DOMINANT_SHARE of the
# part's tags and at least MIN_SENSE_TAGS. The replacement: mostly used in the same part, and
# the shared sense is its own most frequent one, with REPLACEMENT_SHARE of its tags there.
MIN_WORD_LENGTH = 4
MAIN_PART_SHARE = 0.75
DOMINANT_SHARE = 0.5
MIN_SENSE_TAGS = 3
REPLACEMENT_SHARE = 0.4
PARTICLES = ('up', 'out', 'down', 'off', 'away', 'back', 'over')
# The smallest word list: a word in it is common, already about as plain as its replacement,
# and in a field often a term; it is replaced only where its replacement was read in use and
# kept (verified.txt).
COMMON_TIER = 1


class Reading:
    __slots__ = ('part', 'lemma', 'slot')

    def __init__(self, part, lemma, slot):
        self.part, self.lemma, self.slot = part, lemma, slot

    def __repr__(self):
        return '%s:%s:%s' % (self.part, self.lemma, self.slot)


def written_forms(wn, part, lemma):
    """How the lemma is written in its synsets (case kept)."""
    seen = []
    for offset in wn.index[part][lemma]:
        for word in wn.synsets[part].get(offset, ()):
            if word.lower() == lemma.replace('_', ' ') and word not in seen:
                seen.append(word)
    return seen


def enters(wn, part, lemma):
    """A lemma enters when it is one word of letters that WordNet also writes in small
    letters: names ("Paris", "Apis") stay unknown words, which pass through as written."""
    if not LEMMA.match(lemma):
        return False
    written = written_forms(wn, part, lemma)
    return not written or any(w == lemma for w in written)


def part_tags(wn, part, lemma):
    return sum(wn.tags[part].get(lemma, ()))


def parts_by_tags(wn, readings):
    """{part of speech: tag count of the readings' lemmas in it}."""
    tags = {}
    for r in readings:
        tags.setdefault(r.part, {})[r.lemma] = part_tags(wn, r.part, r.lemma)
    return {p: sum(by_lemma.values()) for p, by_lemma in tags.items()}


def kept_parts(wn, readings):
    """The parts of speech of the readings, less those too rare to matter."""
    totals = parts_by_tags(wn, readings)
    total = sum(totals.values())
    if total < MIN_TAGS:
        return set(totals)
    return {p for p, t in totals.items() if t >= MINOR_SHARE * total}


def class_code(wn, readings):
    """Class letter of a surface form by the readings the parser has to choose from.

    N noun, V verb, A adjective, D adverb; Z noun and verb (also with an adjective reading); d
    adjective and adverb; G a form in "ing"; h a past form (also when it is the participle), E
    a participle only. Nouns that are also adjectives (or adverbs) take the class of the part
    their tags favour."""
    parts = kept_parts(wn, readings)
    slots = {r.slot for r in readings if r.part in parts}
    if F.VERB_ING in slots:
        return 'G'
    if 'v' in parts and ('n' in parts or ('a' in parts and F.VERB_BASE in slots)):
        return 'Z'
    if 'v' in parts:
        verb_slots = {s for s in slots if s.startswith('v')}
        if verb_slots == {F.VERB_PARTICIPLE}:
            return 'E'
        if verb_slots and verb_slots <= {F.VERB_PAST, F.VERB_PARTICIPLE}:
            return 'h'
        return 'V'
    if 'a' in parts and 'r' in parts and 'n' not in parts:
        return 'd'
    if len(parts) > 1:
        totals = parts_by_tags(wn, [r for r in readings if r.part in parts])
        parts = {max(parts, key=lambda p: (totals[p], -'nar'.index(p)))}
    if 'n' in parts:
        return 'N'
    if 'a' in parts:
        return 'A'
    return 'D'


def ranked_senses(counts):
    """Sense numbers (0-based) by tag count, most frequent first; ties keep WordNet's order."""
    return sorted(range(len(counts)), key=lambda i: (-counts[i], i))


def main_part_share(wn, part, lemma):
    total = sum(part_tags(wn, p, lemma) for p in 'nvar')
    return part_tags(wn, part, lemma) / total if total else 0.0


class Replacements:
    """Simpler words for lemmas: familiar words of the same part of speech that share the
    lemma's most frequent sense, where that sense is also their own most frequent one."""

    def __init__(self, wn, familiar, tiers, reviewed=(), verified=None):
        self.wn = wn
        self.familiar = familiar
        self.tiers = tiers
        self.reviewed = set(reviewed)  # (part, lemma) refused after reading their output
        # (part, lemma) of the common words whose replacement was read in use and kept; None
        # lets every rule-made replacement stand (the generator's tests)
        self.verified = verified
        self.refused = {}  # (part, lemma) -> reason, for the tests and the curious
        self.cache = {}

    def of(self, part, lemma):
        key = (part, lemma)
        if key not in self.cache:
            self.cache[key] = self.find(part, lemma)
        return self.cache[key]

    def refuse(self, part, lemma, why):
        self.refused[(part, lemma)] = why
        return None

    def find(self, part, lemma):
        if lemma in self.familiar:
            return self.refuse(part, lemma, 'familiar')
        if (part, lemma) in self.reviewed:
            return self.refuse(part, lemma, 'refused after review')
        if self.verified is not None and self.tiers.get(lemma) == COMMON_TIER and \
                (part, lemma) not in self.verified:
            return self.refuse(part, lemma, 'a common word whose replacement was not read in use')
        if len(lemma) < MIN_WORD_LENGTH:
            return self.refuse(part, lemma, 'too short to be sure of')
        counts = self.wn.tags[part].get(lemma)
        if not counts:
            return self.refuse(part, lemma, 'not in WordNet')
        if main_part_share(self.wn, part, lemma) < MAIN_PART_SHARE:
            return self.refuse(part, lemma, 'used in other parts of speech too')
        top = ranked_senses(counts)[0]
        if counts[top] < MIN_SENSE_TAGS or counts[top] < DOMINANT_SHARE * sum(counts):
            return self.refuse(part, lemma, 'no dominant sense')
        offset = self.wn.index[part][lemma][top]
        if offset in self.wn.special[part]:
            return self.refuse(part, lemma, 'its sense is marked for special usage')
        best = None
        for word in self.wn.synsets[part].get(offset, ()):
            candidate = word.lower()
            if candidate == lemma or word != candidate:
                continue
            key = self.candidate_key(part, lemma, candidate, offset, sum(counts))
            if key is not None and (best is None or key < best[0]):
                best = (key, candidate)
        if best is None:
            return self.refuse(part, lemma, 'no familiar word shares the sense')
        return best[1]

    def ly_adverb(self, word):
        """An adverb made of an adjective with "-ly": hardly, happily, gently (not "only")."""
        if not word.endswith('ly'):
            return False
        bases = (word[:-2], word[:-3] + 'y', word[:-1] + 'e')
        return any(len(b) > 2 and b in self.wn.index['a'] for b in bases)

    def candidate_key(self, part, lemma, candidate, offset, uses):
        """Sort key of a usable candidate for `lemma` (lower is better), or None. `uses` is the
        tag count of the lemma."""
        words = candidate.split(' ')
        if len(words) > 2 or not all(w in self.familiar and LEMMA.match(w) for w in words):
            return None
        # An adverb in -ly keeps its kind: "partially" may become "partly", but "simply" does
        # not become "only", nor "equally" "as".
        if part == 'r' and lemma.endswith('ly') and not self.ly_adverb(candidate):
            return None
        # Only a verb and its adverb particle inflect as one: "find out", not "lie in".
        if len(words) == 2 and (part != 'v' or words[1] not in PARTICLES):
            return None
        senses = self.wn.index[part].get(candidate.replace(' ', '_'))
        if not senses or offset not in senses:
            return None
        if len(words) == 1 and main_part_share(self.wn, part, candidate) < MAIN_PART_SHARE:
            return None
        counts = self.wn.tags[part][candidate.replace(' ', '_')]
        at = senses.index(offset)
        if ranked_senses(counts)[0] != at or counts[at] < MIN_SENSE_TAGS or \
                counts[at] < REPLACEMENT_SHARE * sum(counts):
            return None
        # Simpler means more common: the replacement is used more than the word it replaces.
        if sum(counts) <= uses:
            return None
        return (-counts[at], self.tiers.get(words[0], 99), candidate)
