"""Readers of the lexicon's sources: WordNet as Debian installs it, the word lists by commonness
tier and the familiar-word list. Every reader returns plain data; nothing here decides classes.
"""
import os
import re

# WordNet's four parts of speech: file suffix and the letters its index and sense keys use.
PARTS = (('n', 'noun'), ('v', 'verb'), ('a', 'adj'), ('r', 'adv'))
SENSE_KEY_PART = {'1': 'n', '2': 'v', '3': 'a', '4': 'r', '5': 'a'}

# The word lists from the smallest to the largest: the first one that holds a word is its tier.
WORD_LISTS = ('american-english-small', 'american-english', 'american-english-large',
              'american-english-huge', 'american-english-insane')
NO_TIER = len(WORD_LISTS) + 1


class WordNet:
    """The parts of a WordNet database the lexicon needs.

    index[p][lemma]     synset offsets of the lemma in part p, most frequent sense first
    tags[p][lemma]      sense tag counts in the same order (0 where a sense was never tagged)
    synsets[p][offset]  the synset's words as written (case kept, markers and '_' removed)
    special[p]          offsets of synsets marked with a usage domain (slang, figurative...)
    exceptions[p]       {irregular form: [base forms]} from the .exc files
    """

    def __init__(self, folder):
        self.index = {}
        self.tags = {}
        self.synsets = {}
        self.special = {}
        self.exceptions = {}
        for p, name in PARTS:
            self.index[p] = read_index(os.path.join(folder, 'index.' + name))
            self.synsets[p], self.special[p] = read_data(os.path.join(folder, 'data.' + name))
            self.exceptions[p] = read_exceptions(os.path.join(folder, name + '.exc'))
            self.tags[p] = {lemma: [0] * len(offsets) for lemma, offsets in self.index[p].items()}
        for lemma, p, number, count in read_sense_counts(os.path.join(folder, 'cntlist.rev')):
            counts = self.tags[p].get(lemma)
            if counts is not None and 1 <= number <= len(counts):
                counts[number - 1] += count

    def parts_of(self, lemma):
        return [p for p, _ in PARTS if lemma in self.index[p]]


def lines_of(path):
    with open(path, encoding='latin-1') as f:
        for line in f:
            if not line.startswith('  '):  # the license header of the data and index files
                yield line.rstrip('\n')


def read_index(path):
    """{lemma: [offsets]} of an index file: lemma pos synset_cnt p_cnt [ptr...] sense_cnt
    tagsense_cnt offset..."""
    index = {}
    for line in lines_of(path):
        fields = line.split()
        if len(fields) < 6:
            continue
        synset_count = int(fields[2])
        index[fields[0]] = fields[len(fields) - synset_count:]
    return index


MARKER = re.compile(r'\((?:a|p|ip)\)$')


def synset_lines(path):
    """(offset, lex_filenum, [words as they stand], [fields after the words]) of each synset of
    a data file: offset lex_filenum ss_type w_cnt (hex) word lex_id ... p_cnt pointers...
    [f_cnt frames...] | gloss."""
    for line in lines_of(path):
        fields = line.split('|', 1)[0].split()
        if len(fields) < 5:
            continue
        count = int(fields[3], 16)
        yield (fields[0], int(fields[1]), [fields[4 + 2 * i] for i in range(count)],
               fields[4 + 2 * count:])


def read_data(path):
    """{offset: [words]} of a data file, and the offsets whose pointers name a usage domain
    (";u")."""
    synsets, special = {}, set()
    for offset, _, words, rest in synset_lines(path):
        synsets[offset] = [MARKER.sub('', w).replace('_', ' ') for w in words]
        if ';u' in rest:
            special.add(offset)
    return synsets, special


def read_exceptions(path):
    exceptions = {}
    if not os.path.exists(path):
        return exceptions
    for line in lines_of(path):
        fields = line.split()
        if len(fields) >= 2:
            exceptions.setdefault(fields[0], []).extend(fields[1:])
    return exceptions


def read_sense_counts(path):
    """(lemma, part, sense number, tag count) of cntlist.rev lines "key number count"."""
    for line in lines_of(path):
        fields = line.split()
        if len(fields) != 3 or '%' not in fields[0]:
            continue
        lemma, rest = fields[0].split('%', 1)
        part = SENSE_KEY_PART.get(rest[:1])
        if part is not None:
            yield lemma.lower(), part, int(fields[1]), int(fields[2])


def read_tiers(folder):
    """{word: tier} where tier 1 is the smallest word list that holds the word. Words are kept
    as written; possessives ("dog's") are left out, but for words with an e acute ("caf\u00e9's"),
    which tell how an English word keeps its accent."""
    tiers = {}
    for tier, name in enumerate(WORD_LISTS, 1):
        path = os.path.join(folder, name)
        with open(path, encoding='utf-8', errors='replace') as f:
            for line in f:
                word = line.strip()
                if word and word not in tiers and (not word.endswith("'s") or '\u00e9' in word):
                    tiers[word] = tier
    return tiers


JS_STRING = re.compile(r"""'((?:[^'\\]|\\.)*)'|"((?:[^"\\]|\\.)*)\"""")


def read_familiar(path):
    """The familiar words of the list package: the string literals of its index.js."""
    with open(path, encoding='utf-8') as f:
        text = f.read()
    start = text.find('[')
    if start < 0:
        raise ValueError('%s: no word list found' % path)
    words = []
    for single, double in JS_STRING.findall(text[start:]):
        word = (single or double).replace("\\'", "'").replace('\\"', '"')
        words.append(word.lower())
    if not words:
        raise ValueError('%s: no word list found' % path)
    return words
