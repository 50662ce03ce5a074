"""Prose of a Debian system that the translator was never tuned on, for the reports of this
folder: the glosses of WordNet, whose quoted texts are usage examples, and the nodes of the info
manuals."""
import glob
import gzip
import os

INFO_DIR = '/usr/share/info'
WORDNET_DIR = '/usr/share/wordnet'


def wordnet_glosses():
    """The gloss of every synset of WordNet's data files: the text after '|'."""
    for path in sorted(glob.glob(os.path.join(WORDNET_DIR, 'data.*'))):
        with open(path, 'rb') as f:
            for line in f:
                line = line.decode('utf-8', errors='replace')
                if line.startswith('  ') or '|' not in line:
                    continue  # the license block at the top
                yield line.split('|', 1)[1]


def read_text(path):
    """The text of a file, plain or compressed."""
    opener = gzip.open if path.endswith('.gz') else open
    with opener(path, 'rb') as f:
        return f.read().decode('utf-8', errors='replace')


def info_nodes(path):
    """The nodes of an info file, plain or compressed, with the separators taken out."""
    return read_text(path).split('\x1f')
