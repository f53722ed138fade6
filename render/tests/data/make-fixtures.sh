#!/bin/sh
# Remakes the image fixtures of the render tests. Needs python3, ImageMagick 6 (Debian
# package imagemagick; /usr/bin/convert is called by its full path because another program
# of that name may come first on the PATH) and libtiff-tools (tiffcp).
set -eu
cd "$(dirname "$0")"
CONVERT=/usr/bin/convert
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Source pictures: a 37 x 23 colour picture, pictures of exactly N colours, a 1-bit picture.
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
W, H = 37, 23
def ppm(name, pixel):
    with open(f"{work}/{name}", "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % (W, H))
        f.write(bytes(c for y in range(H) for x in range(W) for c in pixel(x, y)))
ppm("rgb.ppm", lambda x, y: ((x * 7) & 255, (y * 11) & 255, (x * y * 3 + 40) & 255))
for n in (2, 3, 5, 16, 20, 40, 100, 200):
    colours = [((i * 97) % 256, (i * 57 + 30) % 256, (i * 151 + 60) % 256) for i in range(n)]
    ppm(f"c{n}.ppm", lambda x, y: colours[(x + y * W) % n])
with open(f"{work}/bw.pbm", "wb") as f:
    f.write(b"P4\n%d %d\n" % (W, H))
    for y in range(H):
        bits = [1 if (x * x + y * 3) % 5 < 2 else 0 for x in range(W)] + [0] * 3
        f.write(bytes(int("".join(map(str, bits[i:i + 8])), 2) for i in range(0, 40, 8)))
PY

# Windows bitmaps (the 40-byte header form), read by our reader and by Qt's. ImageMagick
# always writes the full palette of the bit count; shorter palettes are made in the tests.
$CONVERT "$work/bw.pbm" -type bilevel -compress none BMP3:bmp1.bmp
$CONVERT "$work/c16.ppm" -type palette -compress none BMP3:bmp4.bmp
$CONVERT "$work/c200.ppm" -type palette -compress none BMP3:bmp8.bmp
$CONVERT "$work/c200.ppm" -type palette -compress RLE BMP3:bmp8-rle.bmp
$CONVERT "$work/rgb.ppm" -type truecolor -compress none BMP3:bmp24.bmp

# GIF files with colour tables of 2 to 256 entries.
for n in 2 3 5 16 20 40 100 200; do $CONVERT "$work/c$n.ppm" "gif-c$n.gif"; done

# PC Paintbrush files of 8 bits with the palette at the end and of 8 bits in three planes.
# The 1-bit and 4-bit layouts are made in the tests: ImageMagick sets the bit of a black
# pixel in its 1-bit files while their header palette says white.
$CONVERT "$work/c200.ppm" -type palette pcx8.pcx
$CONVERT "$work/rgb.ppm" -type truecolor pcx24.pcx
# The sources, to compare the files with.
cp "$work/c200.ppm" "$work/rgb.ppm" "$work/bw.pbm" .

# A ZVI file of coded rows in mode 4, each row's codes cut from a G3 one-dimensional TIFF
# strip that libtiff made with byte-aligned end-of-line codes.
python3 - "$work" <<'PY'
import struct, sys
work = sys.argv[1]
W, H = 2752, 45
def runs(k):  # the same picture as T4PatternRow in ZviFileTest.cpp
    if k == 40: return [0, W]
    if k == 41: return [W]
    r = [0] if k == 42 else [64 * (k + 1) + k * 5 % 64, 64 * (40 - k) + k * 11 % 64]
    if k >= 43:  # every run of 1 to 63 in both colours
        r = [t for t in (range(1, 41) if k == 43 else range(41, 64)) for colour in (0, 1)]
    j = 0
    while sum(r) < W:
        r.append(1 + (k * 3 + j * 7) % 63)
        j += 1
    return r
rows = []
for k in range(H):
    bits, black = [], False
    for run in runs(k):
        bits += [1 if black else 0] * run
        black = not black
    bits = bits[:W]
    rows.append(bytes(int("".join(map(str, bits[i:i + 8])), 2) for i in range(0, W, 8)))
data = b"".join(rows)
tags = [(256, 4, W), (257, 4, H), (258, 3, 1), (259, 3, 1), (262, 3, 0), (273, 4, 8),
        (277, 3, 1), (278, 4, H), (279, 4, len(data))]
ifd = struct.pack("<H", len(tags)) + b"".join(
    struct.pack("<HHII", t, ty, 1, v) if ty == 4 else struct.pack("<HHIHH", t, ty, 1, v, 0)
    for t, ty, v in tags) + struct.pack("<I", 0)
with open(f"{work}/t4.tif", "wb") as f:
    f.write(b"II*\0" + struct.pack("<I", 8 + len(data)) + data + ifd)
PY
tiffcp -c g3:1d:fill -r 10000 "$work/t4.tif" "$work/t4-g3.tif"
python3 - "$work" <<'PY'
import re, struct, sys
work = sys.argv[1]
W, H = 2752, 45
tif = open(f"{work}/t4-g3.tif", "rb").read()
ifd = struct.unpack_from("<I", tif, 4)[0]
tags = {}
for i in range(struct.unpack_from("<H", tif, ifd)[0]):
    tag, kind, count, value = struct.unpack_from("<HHII", tif, ifd + 2 + 12 * i)
    tags[tag] = value & 0xFFFF if kind == 3 else value
assert tags[259] == 3 and tags[292] & 5 == 4, "expected G3 1-D with fill bits"
strip = tif[tags[273]:tags[273] + tags[279]]
bits = "".join(format(b, "08b") for b in strip)
# Each row follows an end-of-line code (eleven or more zeros and a one) that ends on a byte
# boundary; its codes run up to the next one.
eols = [m for m in re.finditer("0{11,}1", bits)]
rows = []
for m, following in zip(eols, eols[1:] + [None]):
    if m.end() % 8: continue
    end = following.start() if following else len(bits)
    rows.append(strip[m.end() // 8:(end + 7) // 8].rstrip(b"\0"))
rows = rows[:H]
assert len(rows) == H
out = b"ZVI\0" + struct.pack("<hhhhBB", 256, W, H, 14, 0, 1)
for row in rows:
    out += struct.pack("<H", 0x4000 | len(row)) + row
open("t4-mode4.zvi", "wb").write(out)
PY
echo "fixtures made"
