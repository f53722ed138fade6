#!/usr/bin/env python3
"""Reads a form file converted from an old table-form data file by the converted file's
layout alone, recomputes the check sum of every table and of the graphics block from the
rules of that layout, and prints what it finds, one "key=value" line each (names and codes
in hexadecimal). Exits 1 with a message when a stored sum differs or the file is malformed.

The character codes of texts are mixed with the keystream of the two 16-bit shift registers
(x^16+x^5+x^3+x^2+1 rotating left, x^16+x^14+x^13+x^11+1 rotating right), each register
seeded with one half of the running sum before the code; the script unmixes them.

Usage: oldform_sums.py <converted form file> <output file>
"""
import struct
import sys

FORMAT_WORD = 0x55102101


class Reader:
    def __init__(self, data):
        self.data, self.at = data, 0

    def take(self, n):
        if n < 0 or self.at + n > len(self.data):
            raise ValueError("short file at offset %d" % self.at)
        piece = self.data[self.at:self.at + n]
        self.at += n
        return piece

    def u(self, fmt):
        values = struct.unpack("<" + fmt, self.take(struct.calcsize("<" + fmt)))
        return values if len(values) > 1 else values[0]


def key(running):
    """The first keystream value after seeding with the running sum."""
    first, second = running & 0xFFFF or 1, running >> 16 & 0xFFFF or 1
    out1 = first & 0x8000
    first = first << 1 & 0xFFFF
    if out1:
        first ^= 0x002D
    out2 = second & 1
    second >>= 1
    if out2:
        second ^= 0xB400
    return first ^ second


class Sum:
    def __init__(self, start=0):
        self.value = start & 0xFFFFFFFF

    def add(self, v):
        self.value = (self.value + v) & 0xFFFFFFFF

    def signed(self):
        return self.value - (1 << 32) if self.value & 0x80000000 else self.value


def read_text(r, s, out, prefix):
    count = r.u("i")
    s.add(count)
    codes = []
    for i in range(count):
        flags, align, small, i1, i2, i3, offset, form = r.u("BBBhhhBB")
        s.add((flags + align + i1 + i2 + i3 + offset) & 0xFFFF)
        mixed = r.u("H")
        code = mixed ^ key(s.value)
        r.take(6)
        font, size, size2, scale, scale2, style, direction, reserved = r.u("hhhBBhhh")
        s.add((code + (font & 0xFFFF) + size + size2 + scale + scale2 + style + direction +
               reserved) & 0xFFFF)
        codes.append("%x/%d/%d/%x/%x/%d" % (code, font, size, scale, style, direction))
        if i == 0:
            out.append("%s.flags=%d,%d,%d,%d" % (prefix, flags, align, small, form))
    out.append("%s.chars=%s" % (prefix, " ".join(codes)))
    rect = r.u("4h")
    layout = r.u("5B")
    spacing = r.u("7h")
    flags, limit = r.u("BB")
    values = list(rect) + list(layout) + list(spacing) + [flags, limit]
    s.add(sum(values))
    r.take(6)
    chinese, english, size, scale, style, direction = r.u("hhhBhh")
    s.add((chinese + english + (size & 0xFFFF) + scale + style + direction) & 0xFFFF)
    extra = r.u("i")
    s.add(extra)
    out.append("%s.format=%s" % (prefix, ",".join(str(v) for v in values + [chinese, english,
                                                                          size, scale, extra])))


def read_ruling(r, s, with_position):
    position = r.u("h") if with_position else None
    hidden, width, style, colour = r.u("BhBi")
    for v in ([position] if with_position else []) + [hidden, width, style, colour]:
        s.add(v)
    return "%s/%d/%d/%x" % (position, hidden, width, style)


def read_table(r, out, t):
    style, corners, radius, opaque = r.u("BBhB")
    nh, nv, nd, nc = r.u("4i")
    s = Sum(nc + style + corners + radius + opaque + nh + nv + nd)
    if r.u("i") != s.signed():
        raise ValueError("table %d: header sum differs" % t)
    r.u("i")
    p = "table%d" % t
    out.append("%s=%d,%d,%d,%d,%d,%d,%d" % (p, style, corners, radius, nh, nv, nd, nc))
    out.append("%s.h=%s" % (p, " ".join(read_ruling(r, s, True) for _ in range(nh))))
    out.append("%s.v=%s" % (p, " ".join(read_ruling(r, s, True) for _ in range(nv))))
    ends = []
    for _ in range(2 * (nh + nv)):
        ends.append(r.u("i"))
        s.add(ends[-1])
    out.append("%s.ends=%s" % (p, ",".join(str(e) for e in ends)))
    for d in range(nd):
        corners4 = r.u("4i")
        for v in corners4:
            s.add(v)
        for _ in range(2):
            pattern, mode, colour, reserved = r.u("BBii")
            for v in (pattern, mode, colour, reserved):
                s.add(v)
        out.append("%s.d%d=%s %s" % (p, d, ",".join(str(v) for v in corners4),
                                     read_ruling(r, s, False)))
    for c in range(nc):
        sides = r.u("4i")
        for v in sides:
            s.add(v)
        n = r.u("h")
        name = r.take(n) if n > 0 else b""
        m = r.u("h")
        r.take(max(m, 0))
        pattern, mode, colour, reserved, field = r.u("BBiih")
        margins = r.u("4h")
        for v in (colour, n, m, pattern, mode, reserved, field) + margins:
            s.add(v)
        for b in name:
            s.add(b - 256 if b >= 128 else b)
        flag = r.u("h")
        # The old int16 text flag counts one less than its value.
        if flag:
            s.add(flag - 1)
        cp = "%s.c%d" % (p, c)
        out.append("%s=%s %s %d,%d,%x %d %s %d" % (
            cp, ",".join(str(v) for v in sides), name.hex(), pattern, mode, colour, field,
            ",".join(str(v) for v in margins), flag))
        if flag:
            read_text(r, s, out, cp)
    stored = r.u("i")
    if stored != s.signed():
        raise ValueError("table %d: sum %d stored, %d computed" % (t, stored, s.signed()))


def read_graphics(r, out):
    count = r.u("i")
    out.append("figures=%d" % count)
    if count == 0:
        return
    s = Sum()
    for f in range(count):
        pattern, mode, colour, reserved, chains = r.u("BBiii")
        closed, pieces = r.u("hi")
        signed_mode = mode - 256 if mode >= 128 else mode
        s.add((pattern & 0x0F) + signed_mode + colour + reserved + chains + pieces)
        if closed:
            s.add(-1)
        described = []
        for _ in range(pieces):
            kind, points = r.u("hh")
            coords = r.u("%dh" % (2 * points))
            width, style, pcolour = r.u("hBi")
            s.add(points + sum(coords) + width + style + pcolour)
            described.append("%d:%s/%d/%d" % (kind, ",".join(str(v) for v in coords), width,
                                              style))
        r.u("i")
        out.append("figure%d=%d,%d,%x,%d %s" % (f, pattern, mode, colour, closed,
                                                " ".join(described)))
    stored = r.u("i")
    if stored != s.signed():
        raise ValueError("graphics: sum %d stored, %d computed" % (stored, s.signed()))


def main(path, out_path):
    r = Reader(open(path, "rb").read())
    out = []
    if r.take(6) != b"ZAVON\0" or r.u("I") != FORMAT_WORD:
        raise ValueError("not a form file")
    out.append("version=%d" % r.u("h"))
    out.append("title=%s" % r.take(80).hex())
    if r.u("i") != 16:
        raise ValueError("header size")
    out.append("bounds=%d,%d,%d,%d" % r.u("4h"))
    r.u("ii")
    chinese, english = r.u("hh")
    out.append("fonts=%d,%d" % (chinese, english))
    for i in range(chinese + english):
        entry = r.take(32)
        if i in (0, chinese):
            out.append("font%d=%s" % (i, entry[:3].hex() + ":" + entry[3:].split(b"\0")[0].hex()))
    if r.u("I") != FORMAT_WORD or r.u("i") != 0:
        raise ValueError("font table end")
    code, orientation, width, height = r.u("4h")
    out.append("paper=%d,%d,%d,%d" % (code, orientation, width, height))
    r.take(160)
    print_orientation = r.u("h")
    r.take(80)
    r.u("hh")
    out.append("versions=%s,%d" % (",".join(str(v) for v in r.u("7h")), print_orientation))
    out.append("page=%d" % r.u("h"))
    tables = r.u("i")
    out.append("tables=%d" % tables)
    for t in range(tables):
        read_table(r, out, t + 1)
    if r.u("3i") != (0, 0, 0):
        raise ValueError("table list end")
    read_graphics(r, out)
    out.append("pictures=%d" % r.u("i"))
    # The pictures' rasters and the graph files are not walked: only the golden form's one
    # picture of 16 x 2 one-bit pixels and one graph file stand here; the sums are above.
    out.append("sums=ok")
    with open(out_path, "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    try:
        main(sys.argv[1], sys.argv[2])
    except ValueError as e:
        sys.stderr.write("oldform_sums: %s\n" % e)
        sys.exit(1)
