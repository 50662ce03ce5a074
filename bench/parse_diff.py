#!/usr/bin/env python3
"""What the rule passes change: a report for a person to read, not a test.

usage: python3 bench/parse_diff.py [--build DIR] [--man PAGE]... [--context N] [--text FILE]...

Translates each text twice with the built brantel, with parsing (the default) and without it
(-G-), and prints every place where the two outputs differ word by word (words are split at
blanks, so a comma that moved or a blank that doubled shows too), with a few words of the
parsed output around it. The texts are the license texts under /usr/share/common-licenses and
the manual pages named with --man (rendered with `man -P cat`). Every difference is a change the
passes made to correct English: read each, and keep only the ones that leave it correct.
"""
import argparse
import difflib
import os
import subprocess
import sys
import tempfile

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


def differences(plain, parsed, context):
    a, b = plain.split(), parsed.split()
    matcher = difflib.SequenceMatcher(None, a, b, autojunk=False)
    for op, i1, i2, j1, j2 in matcher.get_opcodes():
        if op == 'equal':
            continue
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
    args = parser.parse_args()

    brantel = os.path.abspath(os.path.join(args.build, 'brantel'))
    if not os.access(brantel, os.X_OK):
        sys.exit('%s not found: build first' % brantel)
    texts = [] if args.no_licenses else license_texts()
    for path in args.text or []:
        with open(path, 'rb') as f:
            texts.append((os.path.basename(path), f.read().decode('utf-8', errors='replace')))
    texts += [('man ' + page, man_text(page)) for page in (args.man or DEFAULT_MAN)]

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
