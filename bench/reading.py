#!/usr/bin/env python3
"""A reading sample: sentences of prose the translator was never tuned on, and what a reader
said of each sentence the translator changes. A report for a person, not a test.

usage: python3 bench/reading.py [--build DIR] [--all] [--holdout | --fresh | --docs]
       python3 bench/reading.py --draw [--holdout | --docs]    (writes the sample anew)

The sample (bench/reading/sample.txt, one sentence a paragraph) was drawn with --draw from the
info manuals under /usr/share/info and the usage examples of WordNet's glosses. A sample that
mends were tuned on reads better than prose at large: --holdout reads a second one
(bench/reading/holdout.txt, other sentences of the same sources), drawn after the mends and read
only then, which tells how the translator fares on sentences nobody has tuned it on; --fresh
reads a third (bench/reading/fresh.txt, 298 sentences of the Perl and Python documentation on a
Debian system: running text of a few Perl pod files and docstrings of the Python library), read
once all mends were in, from another genre again; --docs reads a fourth (bench/reading/docs.txt,
320 sentences drawn with --draw --docs, half from the READMEs under /usr/share/doc and half from
the DESCRIPTION sections of the manual pages: what programs and packages say of themselves),
read before the mends it led to, so that it is no holdout for them. The script translates it
with the built brantel and prints every sentence that changed, with the verdict a reader gave
that output in bench/reading/verdicts.txt, or "(no verdict)" when nobody has read that output
yet: read it, then add a block to the verdict file. At the end it counts the verdicts: improved,
neutral, damaged, unread.

A block of the verdict file:

    improved: "difficult" becomes "hard"
    < It is difficult to say.
    > It is hard to say.

The verdict (improved, neutral or damaged) and a short reason, the source sentence after "< "
and the output it judges after "> ". A verdict holds for that output only: when the translator
writes another one, the sentence is unread again. Old blocks stay, so that an older build can be
counted too (--build).
"""
import argparse
import collections
import glob
import os
import random
import re
import subprocess
import sys
import tempfile

import prose

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, 'reading', 'sample.txt')
HOLDOUT = os.path.join(HERE, 'reading', 'holdout.txt')
FRESH = os.path.join(HERE, 'reading', 'fresh.txt')
DOCS = os.path.join(HERE, 'reading', 'docs.txt')
VERDICTS = os.path.join(HERE, 'reading', 'verdicts.txt')
KINDS = ('improved', 'neutral', 'damaged')
SEED = 26
FROM_INFO, FROM_WORDNET = 300, 300  # the holdout takes half as many
FROM_READMES, FROM_MANUALS, MANUAL_PAGES = 160, 160, 800
DOC_DIR, MAN_DIR = '/usr/share/doc', '/usr/share/man'
QUOTES = {'\u2018': "'", '\u2019': "'", '\u201c': '"', '\u201d': '"'}


def info_sentences():
    """Sentences of the running text of the info manuals: paragraphs indented as the text
    around them (not the examples, indented deeper), no menus, no cross references."""
    found = []
    for path in sorted(glob.glob(os.path.join(prose.INFO_DIR, '*.info*.gz'))):
        for node in prose.info_nodes(path):
            if node.count('License') >= 5:
                continue  # the licenses are the texts bench/quality.py reads
            for paragraph in re.split(r'\n\s*\n', node):
                lines = paragraph.split('\n')
                indents = {len(l) - len(l.lstrip(' ')) for l in lines if l.strip()}
                if len(indents) != 1 or indents.pop() not in (0, 3, 5):
                    continue
                if any(l.lstrip().startswith(('* ', 'File:', '--', '=')) for l in lines):
                    continue
                joined = ' '.join(l.strip() for l in lines)
                for q, a in QUOTES.items():
                    joined = joined.replace(q, a)
                for sentence in re.split(r'(?<=[.?!])  +', joined):
                    if plain_sentence(sentence):
                        found.append(sentence)
    return found


def plain_sentence(s):
    words = s.split()
    if not 6 <= len(words) <= 30 or not s[0].isupper() or not s.endswith('.'):
        return False
    if not s.isascii() or re.search(r"[`=/\\{}<>|$_@#*%;\[\]]|--|\d", s):
        return False
    return sum(w.isalpha() or w[:-1].isalpha() for w in words) >= 0.9 * len(words)


def wordnet_sentences():
    found = []
    for gloss in prose.wordnet_glosses():
        for example in re.findall(r'"([^"]+)"', gloss):
            s = example.strip()
            s = s[:1].upper() + s[1:]
            if s and s[-1] not in '.?!':
                s += '.'
            if len(s.split()) >= 6 and plain_sentence(s):
                found.append(s)
    return found


def paragraph_sentences(text, indents_allowed):
    """Sentences of the paragraphs of running text: lines of one indent, no list items,
    headings, tables or quotations."""
    found = []
    for paragraph in re.split(r'\n\s*\n', text):
        lines = [l.rstrip() for l in paragraph.split('\n') if l.strip()]
        indents = {len(l) - len(l.lstrip(' ')) for l in lines}
        if len(indents) != 1 or indents.pop() not in indents_allowed:
            continue
        if any(re.match(r'\s*([-*+#>|=~]|\d+[.)]|\w+:$)', l) for l in lines):
            continue
        joined = ' '.join(l.strip() for l in lines)
        for q, a in QUOTES.items():
            joined = joined.replace(q, a)
        for sentence in re.split(r'(?<=[.?!])\s+(?=[A-Z])', joined):
            if plain_sentence(sentence):
                found.append(' '.join(sentence.split()))
    return found


def readme_sentences():
    """Sentences of the READMEs of the installed packages, plain or compressed."""
    found = []
    for path in sorted(glob.glob(os.path.join(DOC_DIR, '*', 'README*'))):
        if not os.path.isfile(path) or path.endswith(('.html', '.htm', '.pdf')):
            continue
        found += paragraph_sentences(prose.read_text(path), (0, 1, 2, 3))
    return found


def manual_sentences(rng):
    """Sentences of the DESCRIPTION sections of manual pages drawn from sections 1, 5, 7 and 8,
    as the formatter writes them. The thousands of pages of one cloud tool's subcommands, all
    written from one template, are left out so that they do not make most of the sample."""
    pages = sorted(p for n in '1578'
                   for p in glob.glob(os.path.join(MAN_DIR, 'man' + n, '*'))
                   if os.path.isfile(p) and not os.path.basename(p).startswith('gcloud'))
    found = []
    environment = dict(os.environ, MANWIDTH='400', LC_ALL='C.UTF-8', MAN_KEEP_FORMATTING='')
    for page in rng.sample(pages, MANUAL_PAGES):
        shown = subprocess.run(['man', '--no-hyphenation', '--no-justification', '-l', page],
                               capture_output=True, env=environment, stdin=subprocess.DEVNULL)
        text = re.sub(r'.\x08', '', shown.stdout.decode('utf-8', errors='replace'))
        section = re.search(r'^DESCRIPTION\n(.*?)(?=^\S)', text, re.S | re.M)
        if section:
            found += paragraph_sentences(section.group(1), (7,))
    return found


def draw_docs():
    rng = random.Random(SEED + 2)
    taken = set(read_sample(SAMPLE) + read_sample(HOLDOUT) + read_sample(FRESH))
    readmes = sorted(set(readme_sentences()) - taken)
    manuals = sorted(set(manual_sentences(rng)) - taken - set(readmes))
    picked = rng.sample(readmes, FROM_READMES) + rng.sample(manuals, FROM_MANUALS)
    with open(DOCS, 'w', encoding='ascii', newline='\n') as f:
        f.write('\n\n'.join(picked) + '\n')
    print('%d sentences from %d of the READMEs and %d of the manual pages' % (
        len(picked), len(readmes), len(manuals)))


def draw(holdout):
    rng = random.Random(SEED + 1 if holdout else SEED)
    taken = set(read_sample(SAMPLE)) if holdout else set()
    info = sorted(set(info_sentences()) - taken)
    wordnet = sorted(set(wordnet_sentences()) - taken)
    share = 2 if holdout else 1
    picked = rng.sample(info, FROM_INFO // share) + rng.sample(wordnet, FROM_WORDNET // share)
    with open(HOLDOUT if holdout else SAMPLE, 'w', encoding='ascii', newline='\n') as f:
        f.write('\n\n'.join(' '.join(s.split()) for s in picked) + '\n')
    print('%d sentences from %d of the manuals and %d of WordNet' % (len(picked), len(info),
                                                                     len(wordnet)))


def read_sample(path):
    with open(path, encoding='ascii') as f:
        return [' '.join(p.split()) for p in f.read().split('\n\n') if p.strip()]


def read_verdicts():
    """{(source, output): (verdict, reason)}."""
    verdicts, head, source = {}, None, None
    with open(VERDICTS, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            if line.startswith('< '):
                source = line[2:]
            elif line.startswith('> '):
                if head is None or source is None:
                    sys.exit('%s:%d: an output without its verdict and source' % (VERDICTS, number))
                verdicts[(source, line[2:])] = head
                head, source = None, None
            else:
                kind, _, reason = line.partition(':')
                if kind not in KINDS:
                    sys.exit('%s:%d: no verdict: %r' % (VERDICTS, number, line))
                head = (kind, reason.strip())
    return verdicts


def translate(brantel, sentences):
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, 'in.txt')
        out = os.path.join(folder, 'out.txt')
        with open(source, 'w', encoding='cp850', newline='\n') as f:
            f.write('\n\n'.join(sentences) + '\n')
        subprocess.run([brantel, '-SE-', '-N', source, out], stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True,
                       cwd=folder)
        with open(out, encoding='cp850') as f:
            outputs = [' '.join(p.split()) for p in f.read().split('\n\n') if p.strip()]
    if len(outputs) != len(sentences):
        sys.exit('%d sentences in, %d out' % (len(sentences), len(outputs)))
    return outputs


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--build', default=os.path.join(HERE, '..', 'build'))
    parser.add_argument('--draw', action='store_true', help='draw the sample anew')
    parser.add_argument('--all', action='store_true', help='also print the verdicts read')
    which = parser.add_mutually_exclusive_group()
    which.add_argument('--holdout', action='store_true', help='the second sample')
    which.add_argument('--fresh', action='store_true', help='the third sample, of another genre')
    which.add_argument('--docs', action='store_true',
                       help='the fourth sample: READMEs and descriptions of manual pages')
    args = parser.parse_args(argv)
    if args.draw:
        if args.fresh:
            sys.exit('the third sample is not drawn by this script')
        if args.docs:
            draw_docs()
        else:
            draw(args.holdout)
        return 0
    sentences = read_sample(DOCS if args.docs else FRESH if args.fresh else
                            HOLDOUT if args.holdout else SAMPLE)
    verdicts = read_verdicts()
    outputs = translate(os.path.abspath(os.path.join(args.build, 'brantel')), sentences)
    counts = collections.Counter()
    for number, (source, output) in enumerate(zip(sentences, outputs), 1):
        if source.split() == output.split():
            continue
        verdict = verdicts.get((source, output))
        counts[verdict[0] if verdict else 'unread'] += 1
        if verdict is None or args.all or verdict[0] == 'damaged':
            print('%d %s' % (number, '%s: %s' % verdict if verdict else '(no verdict)'))
            print('< ' + source)
            print('> ' + output)
            print()
    print('%d sentences, %d changed: %s' % (
        len(sentences), sum(counts.values()),
        ', '.join('%d %s' % (counts[k], k) for k in KINDS + ('unread',))))
    return 0


if __name__ == '__main__':
    sys.exit(main())
