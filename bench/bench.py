#!/usr/bin/env python3
"""Throughput of the whole translator on a large English text.

usage: python3 bench/bench.py [--build DIR] [--words N] [--text FILE]...

Joins the given texts (by default the license texts every Debian system installs under
/usr/share/common-licenses), repeated until they hold N words (default one million), converts them
to the internal code page (850) and translates them with the built brantel against the shipped
dictionary, once with parsing and once without (-G-). Prints words per second and the peak memory
of each run. A benchmark, not a test: nothing is checked.
"""
import argparse
import glob
import os
import subprocess
import sys
import tempfile
import time


def build_text(paths, words_wanted):
    pieces = []
    for path in paths:
        with open(path, 'rb') as f:
            pieces.append(f.read().decode('utf-8', errors='replace'))
    base = '\n'.join(pieces)
    base_words = len(base.split())
    if base_words == 0:
        sys.exit('no words in the texts')
    repeat = -(-words_wanted // base_words)
    text = '\n'.join([base] * repeat)
    return text.encode('cp850', errors='replace'), base_words * repeat


GNU_TIME = '/usr/bin/time'


def run(brantel, text_path, out_path, switches):
    """Seconds and peak resident memory (KiB) of one run."""
    command = [brantel, '-SE-', '-N'] + switches + [text_path, out_path]
    # A child forked from this interpreter starts as a copy of it, and its peak would count that
    # copy; GNU time measures brantel from a small process. Without it the figure is an upper
    # bound.
    measured = os.access(GNU_TIME, os.X_OK)
    if measured:
        command = [GNU_TIME, '-f', '%M', '-o', out_path + '.rss'] + command
    start = time.monotonic()
    child = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(child.pid, 0)
    seconds = time.monotonic() - start
    peak = usage.ru_maxrss
    if measured:
        with open(out_path + '.rss') as f:
            peak = int(f.read().split()[-1])
    return seconds, peak


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--build', default=os.path.join(here, '..', 'build'))
    parser.add_argument('--words', type=int, default=1_000_000)
    parser.add_argument('--text', action='append')
    args = parser.parse_args()

    brantel = os.path.join(args.build, 'brantel')
    if not os.access(brantel, os.X_OK):
        sys.exit('%s not found: build first' % brantel)
    paths = args.text or sorted(p for p in glob.glob('/usr/share/common-licenses/*')
                                if os.path.isfile(p))
    with tempfile.TemporaryDirectory() as tmp:
        text_path = os.path.join(tmp, 'text.txt')
        text, words = build_text(paths, args.words)
        with open(text_path, 'wb') as f:
            f.write(text)
        size = len(text)
        del text
        print('%d words, %d bytes' % (words, size))
        for label, switches in (('parsing on', []), ('parsing off (-G-)', ['-G-'])):
            seconds, peak_kib = run(brantel, text_path, os.path.join(tmp, 'out.txt'), switches)
            print('%-18s %8.2f s %10.0f words/s  peak memory %.1f MiB'
                  % (label, seconds, words / seconds if seconds > 0 else 0, peak_kib / 1024))


if __name__ == '__main__':
    main()
