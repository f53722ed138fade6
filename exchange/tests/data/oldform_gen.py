#!/usr/bin/env python3
"""Writes the old table-form data files the exchange tests read, built from the file's
published layout alone: the head, the 6-byte ruling records with their packed 10-bit links,
the ruling values, the 6-byte table items, the 15-byte graphic records, the 22-byte picture
records and the text blocks.

Usage: oldform_gen.py <output directory>   (writes every fixture as <name>.tbl)
"""
import os
import struct
import sys

SIGNATURE = 0x10210101
H, V, D, BORDER = 0x02, 0x04, 0x01, 0x10
AT = 0xA249  # the full-width "＠" that starts a cell's field name


def big5_codes(text):
    """The character codes of a text: double-byte characters as one code, ASCII as its byte."""
    data = text.encode("big5")
    codes, i = [], 0
    while i < len(data):
        if data[i] >= 0x80:
            codes.append(data[i] << 8 | data[i + 1])
            i += 2
        else:
            codes.append(data[i])
            i += 1
    return codes


class Form:
    def __init__(self, version=191, title="舊表", blank_title=False, paper=0, orientation=0):
        self.version = version
        self.title = title
        self.blank_title = blank_title
        self.paper = paper
        self.orientation = orientation
        self.rulings = []  # [kind, [link0..link3], width, style, value]
        self.items = []  # [flags, [L0..L3]]
        self.graphics = []
        self.pictures = []
        self.texts = []  # (item, bytes from offset 2, n)

    # --- rulings and items
    def ruling(self, kind, value, links=(0, 0, 0, 0), width=0, style=0):
        self.rulings.append([kind, list(links), width, style, value])
        return len(self.rulings) - 1

    def link(self, r, *links):
        self.rulings[r][1][:len(links)] = list(links)

    def diagonal(self, v1, h1, v2, h2, width=0, style=0):
        # links 2 and 3 travel in the value: link 2's low byte high, link 3's low.
        value = (v2 & 0xFF) << 8 | (h2 & 0xFF)
        return self.ruling(D, struct.unpack("<h", struct.pack("<H", value))[0],
                           (v1, h1, v2, h2), width, style)

    def item(self, flags, links):
        self.items.append([flags, list(links)])
        return len(self.items) - 1

    def table(self, l, t, r, b, corners=0, radius=0):
        return self.item(corners | radius << 4, (l, t, r, b))

    def cell(self, l, t, r, b, fill=0, mode=0):
        return self.item(0x80 | fill | mode << 5, (l, t, r, b))

    def grid(self, xs, ys, corners=0, radius=0, width=3, style=0, fills=None):
        """A table of full-length rulings at xs and ys (borders first), its record and cells.
        Returns (h, v, record, cells) with h, v in position order and cells[row][column]."""
        border_h = [self.ruling(H | BORDER, ys[0], width=width, style=style),
                    self.ruling(H | BORDER, ys[-1], width=width, style=style)]
        border_v = [self.ruling(V | BORDER, xs[0], width=width, style=style),
                    self.ruling(V | BORDER, xs[-1], width=width, style=style)]
        inner_h = [self.ruling(H, y, width=width) for y in ys[1:-1]]
        inner_v = [self.ruling(V, x, width=width) for x in xs[1:-1]]
        h = [border_h[0]] + inner_h + [border_h[1]]
        v = [border_v[0]] + inner_v + [border_v[1]]
        for r in h:
            self.link(r, v[0], v[-1])
        for r in v:
            self.link(r, h[0], h[-1])
        record = self.table(v[0], h[0], v[-1], h[-1], corners, radius)
        cells = []
        for j in range(len(ys) - 1):
            row = []
            for i in range(len(xs) - 1):
                fill, mode = (fills or {}).get((j, i), (0, 0))
                row.append(self.cell(v[i], h[j], v[i + 1], h[j + 1], fill, mode))
            cells.append(row)
        return h, v, record, cells

    # --- texts
    def text(self, item, codes, fmt=0, field=0, line=0, char=0, margins=(0, 0, 0, 0),
             fonts=None, sizes=None, attrs=None):
        n = len(codes) + 1
        pad = lambda values, fill: list(values or []) + [fill] * (n - len(values or []))
        fonts, sizes, attrs = pad(fonts, 3), pad(sizes, 0x0029), pad(attrs, 0)
        codes = list(codes) + [0]
        m = [x & 0xFF for x in margins]
        head = struct.pack("<Hh8xhhHH", fmt, field, line, char, m[0] << 8 | m[1],
                           m[2] << 8 | m[3])
        body = bytes(fonts) + struct.pack("<%dH" % n, *codes) + struct.pack("<%dH" % n, *sizes)
        body += bytes(8 * n) + struct.pack("<%dH" % n, *attrs)
        self.texts.append((item, head + body, n))

    def raw_text(self, item, n, rest):
        self.texts.append((item, rest, n))

    def name(self, item, name, **kw):
        self.text(item, [AT] + big5_codes(name), **kw)

    # --- graphics and pictures
    def graphic(self, flags, p1=(0, 0), p2=(0, 0), p3=(0, 0), width=0, style=0):
        self.graphics.append(struct.pack("<B6hBB", flags, p1[0], p1[1], p2[0], p2[1], p3[0],
                                         p3[1], width, style))

    def picture(self, x, y, w, h, name):
        self.pictures.append(struct.pack("<B4h13s", 0, x, y, w, h, name.encode("big5")))

    # --- the file
    def packed(self, links):
        low = bytes(l & 0xFF for l in links[:2])
        high = 0
        for slot, l in enumerate(links[:4]):
            high |= (l >> 8 & 3) << (6 - 2 * slot)
        return low, high

    def data(self, counts=None):
        out = struct.pack("<Ih", SIGNATURE, self.version)
        block = bytearray(40)
        if self.blank_title:
            block[0] = 0x20
            block[5:5 + 9] = b"ignored!!"
        else:
            block[0] = 0x01
            t = self.title.encode("big5")[:35]
            block[5:5 + len(t)] = t
        out += bytes(block)
        if self.version >= 191:
            out += struct.pack("<h", 0)
        n = counts or (len(self.rulings), len(self.items), len(self.graphics), len(self.pictures))
        out += struct.pack("<6h", self.paper, self.orientation, *n)
        for kind, links, width, style, value in self.rulings:
            low, high = self.packed(links)
            out += bytes([kind]) + low + bytes([high, width, style])
        for kind, links, width, style, value in self.rulings:
            out += struct.pack("<h", value)
        for flags, links in self.items:
            high = 0
            for slot, l in enumerate(links):
                high |= (l >> 8 & 3) << (6 - 2 * slot)
            out += bytes([flags] + [l & 0xFF for l in links] + [high])
        out += b"".join(self.graphics) + b"".join(self.pictures)
        if self.items:
            out += struct.pack("<h", len(self.texts))
            for item, rest, n in self.texts:
                out += struct.pack("<hh", item, n) + rest
        return out


def simple(version=191, **kw):
    f = Form(version=version, **kw)
    f.grid([100, 600, 1100], [100, 300, 500])
    return f


def fixtures():
    out = {}
    out["v160"] = simple(160)
    out["v161"] = simple(161)
    out["v191"] = simple(191, title="舊表")
    out["blank"] = simple(blank_title=True)

    # A second table whose rulings sit at 300 on, so that their links need the high bits;
    # two table records name the same bottom border.
    f = Form()
    for i in range(300):
        f.ruling(0, i)
    h, v, record, cells = f.grid([100, 600, 1100], [100, 300, 500])
    f.table(v[0], h[0], v[-1], h[-1])
    out["high"] = f

    # Three tables numbered in list order though their rulings come in another.
    f = Form()
    grids = [f.grid([100 + 1200 * k, 600 + 1200 * k], [100, 300]) for k in range(3)]
    order = [2, 0, 1]
    f.items = [f.items[2 * k + j] for k in order for j in range(2)]
    out["three"] = f

    # A walk that loops: two plain horizontals whose verticals point back and forth.
    f = Form()
    h0, h1 = f.ruling(H, 100), f.ruling(H, 200)
    v0, v1 = f.ruling(V, 100), f.ruling(V, 200)
    f.link(h0, v0, v0)
    f.link(h1, v1, v1)
    f.link(v0, h0, h1)
    f.link(v1, h1, h0)
    out["loop"] = f

    # Diagonals from a top-left border corner to an inner crossing, in a table without and
    # one with rounded corners.
    f = Form()
    for k, corners in enumerate((0, 5)):
        h, v, record, cells = f.grid([100 + 1200 * k, 600 + 1200 * k, 1100 + 1200 * k],
                                     [100, 300, 500], corners=corners, radius=7)
        f.diagonal(v[0], h[0], v[1], h[1], width=2, style=17)
    out["diagonals"] = f

    # Body frames in rows: the body with frames below of heights 19 and 20 units different,
    # one above, and one of another left.
    f = Form()
    h, v, record, cells = f.grid([100, 1100], [100, 300, 500, 719, 939])
    f.name(cells[1][0], "本文", fmt=0x0000)
    out["rows"] = f
    # Columns: frames to the left (widths 20 and 19 units different), one to the right, and
    # another table whose record and cell lie in line.
    f = Form()
    h, v, record, cells = f.grid([100, 139, 319, 500, 700, 900], [100, 600])
    f.name(cells[0][3], "本文", fmt=0x0100)
    f.grid([-200, -15], [100, 600])
    out["columns"] = f
    f = Form()
    h, v, record, cells = f.grid([100, 600, 1100], [100, 300])
    f.name(cells[0][0], "本文")
    f.name(cells[0][1], "本文")
    out["twobodies"] = f

    # 1502 items: a text at 1500 keeps its format, the one at 1501 has none.
    f = Form()
    h, v, record, cells = f.grid([100, 600], [100, 300])
    while len(f.items) < 1502:
        f.cell(v[0], h[0], v[1], h[1])
    f.text(1500, big5_codes("甲"), fmt=0x0100, field=7)
    f.text(1501, big5_codes("乙"), fmt=0x0100, field=8)
    out["many"] = f

    # Broken files.
    f = simple()
    f.link(0, 5, 1000)
    out["bad-link"] = f
    f = simple()
    f.items[0][1][0] = 1023
    out["bad-item-link"] = f
    f = simple()
    f.text(9, [0x41])
    out["bad-text-item"] = f
    f = simple()
    f.text(1, [0x41])
    f.text(1, [0x42])
    out["repeated-text"] = f
    f = simple()
    f.raw_text(1, 1501, bytes(1501 * 15 + 20))
    out["long-text"] = f
    f = simple()
    f.raw_text(1, 40, bytes(100))
    out["short-text"] = f
    f = simple()
    f.name(1, "欄" * 40)
    out["long-name"] = f
    f = simple()
    f.name(1, "欄" * 39 + "a")
    out["name-79"] = f
    out["paper-9"] = simple(paper=9)

    # Conversions. The golden form: paper 5 across, rounded corners, line types 0, 15, 17 and
    # 25, a diagonal, a named cell, a cell of special codes, widths and sizes, a filled cell,
    # every figure kind, and pictures present, missing and named with a path.
    f = Form(title="公文表", paper=5, orientation=1)
    h, v, record, cells = f.grid([200, 800, 1400], [300, 600, 900], corners=5, radius=7,
                                 width=3, style=15, fills={(1, 0): (3, 2)})
    f.rulings[h[1]][3] = 17
    f.rulings[v[1]][3] = 25 | 0x80
    f.diagonal(v[0], h[0], v[1], h[1], width=2)
    f.name(cells[0][0], "機關", field=4, margins=(5, -3, 7, 2))
    f.text(cells[0][1], [0, 1, 2, 0xFF00, 0xFFFF, 0x41, 0xA4A4, 0xA4A4, 0x100],
           fmt=0x0121, field=5, line=10, char=3, margins=(5, -3, 7, 2),
           fonts=[3, 3, 3, 3, 3, ord("U"), ord("`"), 3, 3],
           sizes=[0x6029, 0x0029, 0x0029, 0x0029, 0x0029, 0x8029, 0x0030, 0x0030, 0x0029],
           attrs=[3, 0, 0, 0, 0, 0, 8, 0x8000, 0])
    f.graphic(0x00, (100, 100), (300, 150), width=2, style=1)
    f.graphic(0x82, (300, 150), (500, 150), (400, 50), width=2)
    f.graphic(0x03, (700, 700), (2 + 1, 1), (760, 700), width=1)
    f.graphic(0x84, (900, 900), (0, 0), (960, 930), width=1)
    f.graphic(0x05, (1, 1), (2, 2), (3, 3))
    f.graphic(0x40, (100, 1000), (200, 1100), (4, 2), width=3, style=2)
    for name in ("missing.zvi", "x/../dot.zvi", "..", "dot.zvi", "frame.zv", "notes.txt"):
        f.picture(150, 1200, 64, 32, name)
    out["golden"] = f

    out["untitled"] = Form(blank_title=True, paper=5)

    # A body with two frames below it in row flow.
    f = Form()
    h, v, record, cells = f.grid([100, 1100], [100, 300, 500, 700])
    f.name(cells[0][0], "本文", fmt=0x0040, margins=(8, 8, 6, 6))
    out["body3"] = f

    # A ruling of one table whose far end is a ruling of another.
    f = Form()
    h1, v1, r1, c1 = f.grid([100, 600, 1100], [100, 300, 500])
    h2, v2, r2, c2 = f.grid([1300, 1800], [100, 500])
    f.link(h1[1], v2[0], v1[-1])
    out["cross"] = f
    return out


def write_pictures(directory):
    """The files the golden form's picture records name: a 16 x 2 ZVI image of raw rows and
    an old (version 320) graph file with one line."""
    with open(os.path.join(directory, "dot.zvi"), "wb") as f:
        f.write(b"ZVI\0" + struct.pack("<4h", 256, 16, 2, 14) + bytes(2) + b"\xF0\x0F" * 8)
    with open(os.path.join(directory, "frame.zv"), "wb") as f:
        f.write(b"ZV" + struct.pack("<4h", 320, 0, 0, 0) + bytes([2]) +
                struct.pack("<5h", 0, 0, 100, 50, 5) + bytes([255]))


def main(directory):
    os.makedirs(directory, exist_ok=True)
    for name, form in fixtures().items():
        with open(os.path.join(directory, name + ".tbl"), "wb") as f:
            f.write(form.data())
    write_pictures(directory)
    # The record counts promise more than the file holds.
    with open(os.path.join(directory, "truncated.tbl"), "wb") as f:
        f.write(simple().data()[:60])


if __name__ == "__main__":
    main(sys.argv[1])
