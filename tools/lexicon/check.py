#!/usr/bin/env python3
"""Checks the dictionary sources as they are committed: every line that replaces a word says
English, and every generated form says what its lemma's line says.

usage: check.py [--wordnet DIR] [--word-lists DIR] [--data DIR]

Reads DIR/basedeen.txt (hand-written), DIR/lexicon.txt (generated) and DIR/familiar.txt. A line whose translation
differs from its head word is checked:
  - the word is not familiar (data/familiar.txt holds the familiar words and their forms);
  - every word of the translation (every part of a hyphenated one) is a word of the word lists or
    the familiar list, and an "'s" stands only at the end (a possessive of "due date" is "due date's", not "due's date");
  - a generated line of a form ("summonsed") translates to the form of its lemma's replacement
    for some reading: the replacement is read from the lemma's own line ("summons*V ..."), and
    it must be a lemma of the part itself (the third person "calls" is none: "callsed");
  - a common word (of the smallest word list) is replaced only where its lemma, or the
    hand-written headword itself, stands in tools/lexicon/verified.txt: read in use and kept.
A hand-written line of a noun or a verb keeps every one of the two that WordNet gives its
headword as a lemma (a line wins over the generated one, and the parser reads only its class),
unless tools/lexicon/classes.txt names the headword and the part with the reason.
Prints the lines that fail and exits with 1; with no source folders it exits with 77 (skipped).
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import choose  # noqa: E402
import encode  # noqa: E402
import lexicon as L  # noqa: E402
import sources  # noqa: E402

SKIPPED = 77
# Parts of speech a line of each class translates.
PARTS = {'N': 'n', 'n': 'n', 'V': 'v', 'h': 'v', 'E': 'v', 'G': 'v', 'Z': 'nv', 'A': 'a',
         'd': 'ar', 'D': 'r'}
# Classes of lines whose headword must keep the noun and the verb WordNet gives it; a form in
# "ing" (G) is the parser's noun already, a past form or participle is no noun.
NOUN_VERB_CLASSES = 'NnVZ'
# Slots of a reading that make the headword that part: the lemma itself, a plural, the third
# person, a past form ("abode" of "abide").
OWN_SLOTS = ('n', 'n.pl', 'v', 'v.3', 'v.past', 'v.pp')
PART_NAMES = {'n': 'noun', 'v': 'verb'}


def read_lines(path):
    """{head: (class letter, translation)} of an entry file; the reading before "|^"."""
    lines = {}
    with open(path, encoding='cp850') as f:
        for line in f:
            entry = encode.parse(line.rstrip('\n'))
            if entry:
                head, cls, text = entry
                lines[head] = (cls, text)
    return lines


def read_classes(path):
    """(headword, part) of the hand-written lines that leave out a part, with a reason."""
    return L.read_first_two(path, least=3)


class Checker:
    def __init__(self, lexicon, words, familiar, verified=None, classes=()):
        self.lexicon = lexicon
        self.words = words  # lower-case words of the lists
        self.familiar = familiar
        self.verified = verified  # (part, word) read in use and kept; None: not checked
        self.classes = set(classes)  # (headword, part) left out of a hand line, with a reason
        self.readings = lexicon.readings()

    def hidden(self, head, cls):
        """Why a hand-written line of a noun or verb class hides the other, or None: the
        headword is a lemma of that part, or a form of one ("purchases")."""
        if cls not in NOUN_VERB_CLASSES:
            return None
        missing = sorted({r.part for r in self.readings.get(head, ())
                          if r.part in 'nv' and r.part not in PARTS[cls] and
                          r.slot in OWN_SLOTS and (head, r.part) not in self.classes})
        if not missing:
            return None
        return 'hides the %s that WordNet gives it (class Z, or a reason in classes.txt)' % \
            ' and '.join(PART_NAMES[p] for p in missing)

    def unverified(self, head):
        """Why a replaced common word may not be replaced, or None."""
        if self.verified is None or ('w', head) in self.verified:
            return None
        tiers = self.lexicon.tiers
        common = [r for r in self.readings.get(head, ())
                  if tiers.get(r.lemma) == choose.COMMON_TIER]
        if common and not any((r.part, r.lemma) in self.verified for r in common):
            return 'a common word whose replacement was not read in use (verified.txt)'
        return None

    def english(self, text):
        """Why the translation is no English text, or None."""
        words = text.split(' ')
        for i, word in enumerate(words):
            plain = word[:-2] if word.endswith("'s") else word
            if plain != word and i != len(words) - 1:
                return "a possessive inside the phrase: %r" % word
            if not all(part.lower() in self.words for part in plain.split('-')):
                return 'no English word: %r' % word
        return None

    def form_fits(self, head, text, lines):
        """Why the generated line of a form disagrees with its lemma's line, or None."""
        made = []
        for r in self.readings.get(head, ()):
            lemma_line = lines.get(r.lemma)
            if lemma_line is None or r.lemma == head or r.part not in PARTS.get(lemma_line[0], ''):
                continue
            replacement = lemma_line[1]
            if replacement == r.lemma:
                continue
            if not self.lexicon.is_lemma(r.part, replacement):
                return 'the replacement %r of %r is no lemma' % (replacement, r.lemma)
            made.append(self.lexicon.inflect(r.part, replacement, r.slot))
        if made and text not in made:
            return 'the forms of its lemmas are %s' % ', '.join(repr(m) for m in made)
        return None

    def check(self, hand, generated):
        failures = []
        lines = dict(generated)
        lines.update(hand)
        for head, (cls, _) in sorted(hand.items()):
            why = self.hidden(head, cls) if ' ' not in head else None
            if why is not None:
                failures.append('basedeen.txt: %s*%s: %s' % (head, cls, why))
        for name, source in (('basedeen.txt', hand), ('lexicon.txt', generated)):
            for head, (_, text) in sorted(source.items()):
                if text == head or '~' in head or not text:
                    continue
                why = 'a familiar word is replaced' if head in self.familiar else self.english(text)
                if why is None and source is generated and ' ' not in head:
                    why = self.form_fits(head, text, lines)
                if why is None:
                    why = self.unverified(head)
                if why is not None:
                    failures.append('%s: %s*%s: %s' % (name, head, text, why))
        return failures


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--wordnet', default='/usr/share/wordnet')
    parser.add_argument('--word-lists', default='/usr/share/dict')
    parser.add_argument('--data', default=L.DATA)
    parser.add_argument('--verified', default=os.path.join(HERE, 'verified.txt'))
    parser.add_argument('--classes', default=os.path.join(HERE, 'classes.txt'))
    args = parser.parse_args(argv)
    needed = [args.wordnet] + [os.path.join(args.word_lists, n) for n in sources.WORD_LISTS]
    if not all(os.path.exists(p) for p in needed):
        print('skipped: the lexicon sources are not installed')
        return SKIPPED
    wn = sources.WordNet(args.wordnet)
    tiers = sources.read_tiers(args.word_lists)
    with open(os.path.join(args.data, 'familiar.txt'), encoding='cp850') as f:
        familiar = f.read().split()
    hand_path = os.path.join(args.data, 'basedeen.txt')
    lexicon = L.Lexicon(wn, tiers, familiar, L.read_hand(L.read_hand_lines(hand_path)))
    words = {w.lower() for w in tiers} | set(familiar)
    checker = Checker(lexicon, words, set(familiar), L.read_verified(args.verified),
                      read_classes(args.classes))
    failures = checker.check(read_lines(hand_path),
                             read_lines(os.path.join(args.data, 'lexicon.txt')))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
