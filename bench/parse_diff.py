#!/usr/bin/env python3
"""What the rule passes change: a report for a person to read, not a test.

usage: python3 bench/parse_diff.py [--build DIR] [--man PAGE]... [--context N] [--text FILE]...
                                   [--info [NAME]]... [--wordnet] [--no-licenses] [--no-man]

Translates each text twice with the built brantel, with parsing (the default) and without it
(-G-), and prints every place where the two outputs differ word by word (words are split at
blanks, so a comma that moved or a blank that doubled shows too), with a few words of the
parsed output around it. The texts are the license texts under /usr/share/common-licenses and
the manual pages named with --man (rendered with `man -P cat`); --info adds the info manuals
under /usr/share/info (all of them, or the one named, as "sed" or "find"), stripped of their
node headers and tag tables; --wordnet adds the usage examples of WordNet's glosses (the quoted
texts after ';' in /usr/share/wordnet/data.*), one a paragraph, with a full stop where an
example has no closing mark. Every difference is a change the passes made to correct English:
read each, and keep only the ones that leave it correct.
"""
import argparse
import difflib
import glob
import os
import re
import subprocess
import sys
import tempfile

import prose
import quality

DEFAULT_MAN = ('ls cp mv rm grep sed tar gzip bzip2 find chmod chown cat sort uniq head tail wc '
               'cut tr diff patch make date du df ln mkdir xargs tee env touch cmp comm split nl '
               'less man').split()


def license_texts():
    texts = []
    for path in quality.default_texts():
        with open(path, 'rb') as f:
            texts.append((os.path.basename(path), f.read().decode('utf-8', errors='replace')))
    return texts


def man_text(page):
    env = dict(os.environ, MANWIDTH='80', LANG='C.UTF-8')
    run = subprocess.run(['man', '-P', 'cat', page], env=env, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL)
    return run.stdout.decode('utf-8', errors='replace')


def info_names():
    """The manuals under the info folder, each once ("find" for find.info, find.info-1, ...)."""
    names = set()
    for path in glob.glob(os.path.join(prose.INFO_DIR, '*.info*')):
        names.add(os.path.basename(path).split('.info')[0])
    return sorted(names)


def info_text(name):
    """The text of an info manual: its node bodies in file order, without the separators, the
    node header lines, the indirect and tag tables and the local-variable block."""
    paths = glob.glob(os.path.join(prose.INFO_DIR, name + '.info*'))

    def order(path):
        part = re.search(r'\.info-(\d+)', path)
        return int(part.group(1)) if part else 0

    kept = []
    for path in sorted(paths, key=order):
        for node in prose.info_nodes(path):
            lines = node.lstrip('\n').split('\n')
            if not lines or lines[0].startswith(('Indirect:', 'Tag Table:', 'Local Variables')):
                continue
            if lines[0].startswith('File: '):
                lines = lines[1:]
            kept.append('\n'.join(lines))
    return '\n'.join(kept)


def wordnet_examples():
    """The usage examples of WordNet's glosses, one a paragraph; an example without a closing
    mark gets a full stop, so that each is read as the sentence it is."""
    examples = []
    for gloss in prose.wordnet_glosses():
        for example in re.findall(r'; "([^"]+)"', gloss):
            example = example.strip()
            if example and example[-1] not in '.?!':
                example += '.'
            examples.append(example)
    return '\n\n'.join(examples) + '\n'


def translate(brantel, text, folder, switches):
    source = os.path.join(folder, 'in.txt')
    out = os.path.join(folder, 'out.txt')
    with open(source, 'wb') as f:
        f.write(text.encode('utf-8'))
    subprocess.run([brantel, '-SE-', '-N', '-FI:utf8', '-FO:utf8'] + switches + [source, out],
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=True, cwd=folder)
    with open(out, 'rb') as f:
        return f.read().decode('utf-8', errors='replace')


def word_opcodes(a_lines, b_lines):
    """Word-level differences of two texts given as lines: lines are matched first (quick on
    long texts, whose lines stay as they are), then the words of each changed stretch.
    Yields (op, i1, i2, j1, j2) over the texts' words."""
    a_at, b_at = [0], [0]
    for line in a_lines:
        a_at.append(a_at[-1] + len(line.split()))
    for line in b_lines:
        b_at.append(b_at[-1] + len(line.split()))
    if len(a_lines) == len(b_lines):  # the usual case: line by line
        blocks = [(i, i + 1, i, i + 1) for i, (x, y) in enumerate(zip(a_lines, b_lines)) if x != y]
    else:
        lines = difflib.SequenceMatcher(None, a_lines, b_lines, autojunk=False)
        blocks = [(i1, i2, j1, j2) for op, i1, i2, j1, j2 in lines.get_opcodes() if op != 'equal']
    for i1, i2, j1, j2 in blocks:
        a = ' '.join(a_lines[i1:i2]).split()
        b = ' '.join(b_lines[j1:j2]).split()
        words = difflib.SequenceMatcher(None, a, b, autojunk=False)
        for wop, k1, k2, l1, l2 in words.get_opcodes():
            if wop != 'equal':
                yield wop, a_at[i1] + k1, a_at[i1] + k2, b_at[j1] + l1, b_at[j1] + l2


def differences(plain, parsed, context):
    a, b = plain.split(), parsed.split()
    for op, i1, i2, j1, j2 in word_opcodes(plain.split('\n'), parsed.split('\n')):
        yield (' '.join(a[max(0, i1 - context):i1]), ' '.join(a[i1:i2]), ' '.join(b[j1:j2]),
               ' '.join(b[j2:j2 + context]))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--build', default=os.path.join(here, '..', 'build'))
    parser.add_argument('--man', action='append')
    parser.add_argument('--text', action='append')
    parser.add_argument('--context', type=int, default=5)
    parser.add_argument('--no-licenses', action='store_true')
    parser.add_argument('--no-man', action='store_true')
    parser.add_argument('--info', nargs='?', action='append', const='',
                        help='an info manual by name; without a name all of them')
    parser.add_argument('--wordnet', action='store_true')
    args = parser.parse_args()

    brantel = os.path.abspath(os.path.join(args.build, 'brantel'))
    if not os.access(brantel, os.X_OK):
        sys.exit('%s not found: build first' % brantel)
    texts = [] if args.no_licenses else license_texts()
    for path in args.text or []:
        with open(path, 'rb') as f:
            texts.append((os.path.basename(path), f.read().decode('utf-8', errors='replace')))
    if not args.no_man:
        texts += [('man ' + page, man_text(page)) for page in (args.man or DEFAULT_MAN)]
    if args.info is not None:
        names = info_names() if '' in args.info else args.info
        texts += [('info ' + name, info_text(name)) for name in names]
    if args.wordnet:
        texts.append(('wordnet examples', wordnet_examples()))

    total = 0
    with tempfile.TemporaryDirectory() as tmp:
        for name, text in texts:
            plain = translate(brantel, text, tmp, ['-G-'])
            parsed = translate(brantel, text, tmp, [])
            for before, old, new, after in differences(plain, parsed, args.context):
                total += 1
                print('%s: ...%s [%s -> %s] %s...' % (name, before, old, new, after))
    print('%d differences' % total, file=sys.stderr)


if __name__ == '__main__':
    main()
