#!/usr/bin/env python3
"""What the translator does to a text: a report for a person to read, not a test.

usage: python3 bench/quality.py [--build DIR] [--familiar FILE] [--text FILE]... [SWITCH...]

Translates each text (by default the license texts every Debian system installs under
/usr/share/common-licenses) with the built brantel and prints, per text and in all:
  found        the share of words found in the dictionaries (brantel's own statistics line)
  unfamiliar   the share of words outside the familiar-word list (with their inflections,
               data/familiar.txt) in the input and in the output
  changed      the words that differ between input and output
and then every distinct change (source words -> output words) with its count, most frequent
first. Switches after the options are handed to brantel (for instance -G-).
"""
import argparse
import collections
import difflib
import glob
import os
import re
import subprocess
import sys
import tempfile

WORD = re.compile(r"[A-Za-z]+(?:'[A-Za-z]+)*")
STATISTICS = re.compile(rb'Words: (\d+) Found: (\d+)')


def default_texts():
    seen, texts = set(), []
    for path in sorted(glob.glob('/usr/share/common-licenses/*')):
        real = os.path.realpath(path)
        if os.path.isfile(real) and real not in seen:
            seen.add(real)
            texts.append(real)
    return texts


def words_of(text):
    return WORD.findall(text)


def unfamiliar_share(words, familiar):
    def known(word):
        w = word.lower()
        return w in familiar or (w.endswith("'s") and w[:-2] in familiar)
    if not words:
        return 0.0
    return sum(1 for w in words if not known(w)) / len(words)


def translate(brantel, source, folder, switches):
    """(output text, words, words found) of one text."""
    out = os.path.join(folder, 'out.txt')
    stats = os.path.join(folder, 'stats.txt')
    run = dict(stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
               check=True, cwd=folder)
    subprocess.run([brantel, '-SE-', '-N'] + switches + [source, out], **run)
    subprocess.run([brantel, '-N'] + switches + [source, stats], **run)
    with open(out, 'rb') as f:
        text = f.read().decode('cp850')
    with open(stats, 'rb') as f:
        found = STATISTICS.findall(f.read())
    words, hits = (int(found[-1][0]), int(found[-1][1])) if found else (0, 0)
    return text, words, hits


def changes_of(before, after):
    """Counter of "source -> output" texts and the number of words changed."""
    changes = collections.Counter()
    changed = 0
    matcher = difflib.SequenceMatcher(None, before, after, autojunk=False)
    for op, i1, i2, j1, j2 in matcher.get_opcodes():
        if op == 'equal':
            continue
        changes['%s -> %s' % (' '.join(before[i1:i2]) or '(nothing)',
                              ' '.join(after[j1:j2]) or '(nothing)')] += 1
        changed += max(i2 - i1, j2 - j1)
    return changes, changed


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--build', default=os.path.join(here, '..', 'build'))
    parser.add_argument('--familiar', default=os.path.join(here, '..', 'data', 'familiar.txt'))
    parser.add_argument('--text', action='append')
    args, switches = parser.parse_known_args()

    brantel = os.path.abspath(os.path.join(args.build, 'brantel'))
    if not os.access(brantel, os.X_OK):
        sys.exit('%s not found: build first' % brantel)
    with open(args.familiar, encoding='latin-1') as f:
        familiar = {line.strip() for line in f if line.strip()}

    rows, all_changes = [], collections.Counter()
    totals = collections.Counter()
    with tempfile.TemporaryDirectory() as tmp:
        for path in args.text or default_texts():
            with open(path, 'rb') as f:
                source_text = f.read().decode('utf-8', errors='replace')
            source = os.path.join(tmp, 'in.txt')
            with open(source, 'wb') as f:
                f.write(source_text.encode('cp850', errors='replace'))
            output, words, found = translate(brantel, source, tmp, switches)
            before, after = words_of(source_text), words_of(output)
            changes, changed = changes_of(before, after)
            all_changes.update(changes)
            rows.append((os.path.basename(path), words, found, unfamiliar_share(before, familiar),
                         unfamiliar_share(after, familiar), changed))
            totals.update(words=words, found=found, changed=changed, before=len(before),
                          after=len(after),
                          before_unfamiliar=round(unfamiliar_share(before, familiar) * len(before)),
                          after_unfamiliar=round(unfamiliar_share(after, familiar) * len(after)))

    print('%-16s %7s %7s %12s %7s %8s' % ('text', 'words', 'found', 'unfamiliar in', 'out',
                                          'changed'))
    for name, words, found, u_in, u_out, changed in rows:
        print('%-16s %7d %6.1f%% %11.1f%% %6.1f%% %8d' % (
            name, words, 100.0 * found / max(words, 1), 100 * u_in, 100 * u_out, changed))
    print('%-16s %7d %6.1f%% %11.1f%% %6.1f%% %8d' % (
        'all', totals['words'], 100.0 * totals['found'] / max(totals['words'], 1),
        100.0 * totals['before_unfamiliar'] / max(totals['before'], 1),
        100.0 * totals['after_unfamiliar'] / max(totals['after'], 1), totals['changed']))
    print()
    print('%d distinct changes (source -> output), most frequent first:' % len(all_changes))
    for text, count in sorted(all_changes.items(), key=lambda kv: (-kv[1], kv[0])):
        print('%6d  %s' % (count, text))


if __name__ == '__main__':
    main()
