#!/usr/bin/env python3
"""Independent reader of dictionary files: checks a file's header, checksum, index and letter
table, and that every headword lies in the group the index gives it.

    check_dic.py FILE...          check the files; exit 1 on the first fault
    check_dic.py --mkdic MKDIC    build fixtures with the builder and check them, and check that
                                  corrupted copies are caught
"""
import os
import random
import struct
import subprocess
import sys
import tempfile

HEADER = 141
NO_CELL = 0xFFFFFFFF
INDEX_BYTES = {26: (2808, 75816), 32: (4224, 139392), 43: (7568, 332992)}

LATIN43 = bytes([0x61, 0x85, 0x83, 0x84, 0x62, 0x63, 0x87, 0x64, 0x65, 0x8A, 0x82, 0x88, 0x89,
                 0x66, 0x67, 0x68, 0x69, 0x8C, 0x8B, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F, 0x93,
                 0x94, 0x9C, 0x70, 0x71, 0x72, 0x73, 0xE1, 0x74, 0x75, 0x97, 0x96, 0x81, 0x76,
                 0x77, 0x78, 0x79, 0x7A])
OEM_LATIN_LOWER = set(range(0x61, 0x7B)) | {0x84, 0x94, 0x81, 0x85, 0x83, 0x87, 0x8A, 0x82, 0x88,
                                            0x89, 0x8C, 0x8B, 0x93, 0x97, 0x96, 0xE1}
OEM_RU_LOWER = set(range(0xA0, 0xB0)) | set(range(0xE0, 0xF0)) | {0xF1}
INSIDE = set(range(0x30, 0x3A)) | {0x20} | set(range(0x22, 0x2A)) | set(range(0x2B, 0x30)) \
    | set(range(0x3A, 0x3F)) | {0x40, 0x5B, 0x5D, 0x7E}


class Fault(Exception):
    pass


def alpha_index(c, n):
    if n == 26:
        return c - 0x61 if 0x61 <= c <= 0x7A else n
    if n == 32:
        if 0xA0 <= c <= 0xAF:
            return c - 0xA0
        if 0xE0 <= c <= 0xEF:
            return c - 0xD0
        return n
    i = LATIN43.find(bytes([c]))
    return i if i >= 0 else 43


def is_key_letter(c, lang):
    first = lang[:1]
    if first == b"E":
        return 0x61 <= c <= 0x7A
    if first == b"R":
        return c in OEM_RU_LOWER
    if first in (b"F", b"D"):
        return c in OEM_LATIN_LOWER
    return True


def cell_of(head, lang, n, depth):
    """The cell (i, j, k) a lookup of the headword goes to; i = n when it is filed under the
    first row with a one-letter group."""
    w = head + b"\0\0\0"
    letters = [0, 0, 0]
    if is_key_letter(w[0], lang):
        letters[0] = w[0]
    elif not 0x30 <= w[0] <= 0x39:
        raise Fault("headword %r cannot be looked up" % head)
    for at in (1, 2):
        if at == 2 and (depth != 3 or w[1] in (0, 0x2A)):
            break
        c = w[at]
        if is_key_letter(c, lang):
            letters[at] = c
        elif not (c in (0, 0x2A) or c in INSIDE):
            raise Fault("headword %r cannot be looked up" % head)

    def idx(c):
        return n if c == 0 or c in INSIDE else alpha_index(c, n)
    i = n if letters[0] == 0 or 0x30 <= letters[0] <= 0x39 else alpha_index(letters[0], n)
    j = idx(letters[1])
    k = idx(letters[2]) if depth == 3 and letters[1] != 0 else n
    return i, j, k


def order(n, depth):
    """Cells in index order."""
    for i in range(n):
        if depth == 3:
            yield (i, n, n)
            for j in range(n):
                yield (i, j, n)
                for k in range(n):
                    yield (i, j, k)
        else:
            yield (i, n, n)
            for j in range(n):
                yield (i, j, n)


def check(path):
    data = open(path, "rb").read()
    if len(data) < HEADER:
        raise Fault("shorter than a header")
    magic = data[0:48]
    if magic[2:19] != b" Dictionary 2.10 " or magic[38:44] != b" Dic. " or magic[44:48] != b"\0" * 4:
        raise Fault("magic text %r" % magic)
    if any(c < 0x20 or c > 0x7E for c in magic[:44]):
        raise Fault("magic text is not printable")
    lang = data[56:61].split(b"\0")[0]
    (version, depth, n, index_offset, text_offset, minimum, _time, entries,
     checksum) = struct.unpack_from("<HhhIIIIIH", data, 113)
    if checksum != sum(data[:139]) & 0xFFFF:
        raise Fault("checksum %04x, bytes sum to %04x" % (checksum, sum(data[:139]) & 0xFFFF))
    if n not in INDEX_BYTES:
        raise Fault("alphabet %d" % n)
    depth = 3 if depth == 3 else 2
    isize = INDEX_BYTES[n][depth - 2]
    if isize != 4 * n * (n + 1) ** (depth - 1):
        raise Fault("index size table")
    table = 8 * n if version > 0x0210 else 0
    if text_offset != HEADER or not text_offset <= index_offset:
        raise Fault("text offset %d, index offset %d" % (text_offset, index_offset))
    if len(data) != index_offset + isize + table or minimum != len(data):
        raise Fault("file size %d, expected %d, minimum %d" % (len(data), index_offset + isize + table, minimum))

    text = data[text_offset:index_offset]
    lines = []  # (offset of its LF, line)
    if text:
        if text[0] != 0x0A or text[-1] == 0x0A:
            raise Fault("text region must begin with LF and not end with one")
        at = text_offset
        for line in text[1:].split(b"\n"):
            if not line:
                raise Fault("empty line at %d" % at)
            lines.append((at, line))
            at += 1 + len(line)
    if len(lines) != entries:
        raise Fault("%d lines, header says %d" % (len(lines), entries))
    starts = {at for at, _ in lines}

    cells = struct.unpack_from("<%dI" % (isize // 4), data, index_offset)

    def cell(i, j, k):
        return cells[(i * (n + 1) + j) * (n + 1) + k] if depth == 3 else cells[i * (n + 1) + j]
    for v in cells:
        if v != NO_CELL and v not in starts:
            raise Fault("index cell %d is no line start" % v)
    visited = [(c, cell(*c)) for c in order(n, depth)]
    filled = [(c, v) for c, v in visited if v != NO_CELL]
    values = [v for _, v in filled]
    if values != sorted(values) or len(set(values)) != len(values):
        raise Fault("index cells out of order")
    if len(filled) != sum(1 for v in cells if v != NO_CELL):
        raise Fault("a filled cell lies outside the index order")
    group_end = {}
    for (c, v), nxt in zip(filled, values[1:] + [index_offset]):
        group_end[c] = (v, nxt)

    first_row = next((i for i in range(n) if cell(i, n, n) != NO_CELL), None)
    for at, line in lines:
        head = line.split(b"*")[0]
        if b"*" not in line or not head:
            raise Fault("line %r has no headword" % line)
        i, j, k = cell_of(head, lang, n, depth)
        if i == n:
            if first_row is None:
                raise Fault("headword %r has no row" % head)
            i = first_row
        if (i, j, k) not in group_end:
            raise Fault("headword %r: its cell %r is empty" % (head, (i, j, k)))
        begin, end = group_end[(i, j, k)]
        if not begin <= at < end:
            raise Fault("headword %r at %d lies outside its group [%d, %d)" % (head, at, begin, end))

    if table:
        pairs = struct.unpack_from("<%dI" % (2 * n), data, index_offset + isize)
        for a in range(n):
            mine = [at for at, line in lines if alpha_index(line[0], n) == a]
            want = (mine[0] if mine else NO_CELL, len(mine))
            if (pairs[2 * a], pairs[2 * a + 1]) != want:
                raise Fault("letter table entry %d is %r, expected %r" % (a, pairs[2 * a:2 * a + 2], want))
    return len(lines)


def words(alphabet, count, seed):
    rnd = random.Random(seed)
    heads = set()
    while len(heads) < count:
        w = bytes(rnd.choice(alphabet[:4]) if rnd.random() < 0.6 else rnd.choice(alphabet)
                  for _ in range(rnd.randint(1, 6)))
        heads.add(w)
        if rnd.random() < 0.2:
            heads.add(w + b" " + w)
        if rnd.random() < 0.05:
            heads.add(b"7" + w)
    return [h + b"*e%d" % i for i, h in enumerate(sorted(heads))]


FIXTURES = [
    ("-d 2", [b"cat*n cat", b"cat food*n", b"catalog*n", b"c*letter", b"3d*a", b"zzz*n", b"a*art"]),
    ("-d 3 -v 0x0210", [b"cat*n cat", b"cat food*n", b"catalog*n", b"c*letter", b"3d*a", b"a b*x"]),
    ("-l ENRU -k C -d 3", [b"be*v", b"b*l", b"bee*n", b"b-52*n", b"b'z*x"]),
    ("-l DEEN -a 43 -d 2", [b"\x84pfel*n", b"apfel*n", b"stra\xe1e*n", b"\x94l*n", b"\x82t\x82*x"]),
    ("-l DEEN -a 43 -d 3", [b"\x84pfel*n", b"\x84rger*n", b"\x84*x", b"s\xe1*x", b"zug*n"]),
    ("-l RUEN -a 32 -d 2", [b"\xa4\xae\xac*n", b"\xe1\xae\xad*n", b"\xef*p", b"\xa0*c"]),
    ("-l RUEN -a 32 -d 3 -v 2.11", [b"\xa4\xae\xac*n", b"\xa4\xae*n", b"\xa4*p", b"\xe1\xae\xad*n"]),
    ("-l EN -d 3", words(b"abcdefghijklmnopqrstuvwxyz", 1500, 1)),
    ("-l DE -a 43 -d 3", words(LATIN43[:27], 1500, 2)),
    ("-l RU -a 32 -d 2", words(bytes(range(0xA0, 0xB0)) + bytes(range(0xE0, 0xF0)), 1500, 3)),
]


def self_test(mkdic):
    with tempfile.TemporaryDirectory() as work:
        built = []
        for number, (options, lines) in enumerate(FIXTURES):
            source = os.path.join(work, "in%d.txt" % number)
            target = os.path.join(work, "f%d.dic" % number)
            with open(source, "wb") as f:
                f.write(b"\n".join(lines) + b"\n")
            subprocess.run([mkdic] + options.split() + [source, target], check=True)
            count = check(target)
            if count != len(lines):
                raise Fault("%s: %d lines, %d given" % (options, count, len(lines)))
            built.append(target)
        # The reader must catch a wrong checksum and a line outside its group.
        data = bytearray(open(built[0], "rb").read())
        broken = [bytearray(data), bytearray(data)]
        broken[0][139] ^= 1
        index_offset = struct.unpack_from("<I", data, 119)[0]
        cat = 26 * 27 * 0 + 2 * 27 + 0  # cell [c][a], depth 2
        zzz = data.index(b"\nzzz*")
        struct.pack_into("<I", broken[1], index_offset + 4 * cat, zzz)
        struct.pack_into("<H", broken[1], 139, sum(broken[1][:139]) & 0xFFFF)
        for number, copy in enumerate(broken):
            path = os.path.join(work, "broken%d.dic" % number)
            with open(path, "wb") as f:
                f.write(copy)
            try:
                check(path)
            except Fault:
                continue
            raise Fault("corruption %d went unnoticed" % number)
    print("checked %d dictionaries" % len(FIXTURES))


def main(argv):
    try:
        if len(argv) == 3 and argv[1] == "--mkdic":
            self_test(argv[2])
        else:
            for path in argv[1:]:
                check(path)
                print("%s: ok" % path)
    except (Fault, subprocess.CalledProcessError, struct.error) as e:
        print("check_dic: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
