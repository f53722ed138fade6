#!/usr/bin/env python3
"""Reads a document file (*.qel, version 1105) by its published layout alone and prints what
it finds, one "key=value" line each; texts are printed as hexadecimal bytes, and each must
decode as code page 950 without a cut character. The scrambled part of the header is stepped
over by its length. The reading stops after the component versions, where the blocks of the
fields, pages and papers begin. Exits 1 with a message on anything malformed.

Usage: document_reader.py <document file> <output file>
"""
import os
import struct
import sys

sys.dont_write_bytecode = True  # no cache beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from binary_reader import Reader  # noqa: E402

FORMAT_WORD = 0x55102103
VERSION_BOUNDS = (259, 260, 263, 260, 257, 259, 257, 259)
FONT_ENTRY = 32


def main(path, out_path):
    r = Reader(open(path, "rb").read())
    out = []
    if r.take(6) != b"ZAVON\0":
        raise ValueError("bad magic")
    (word, version) = r.unpack("Ih")
    if word != FORMAT_WORD:
        raise ValueError("bad format word %08x" % word)
    out.append("version=%d" % version)
    out.append("title=%s" % r.text(80))
    (length,) = r.unpack("i")
    # 4 bytes of seed, 200 of fixed fields, 100 of counts, kind, footnote type and receiver
    # field name; 168 per revision and 80 per keyword, reader or target field.
    entries = length - 304
    if entries < 168 or entries % 8 != 0:
        raise ValueError("header length %d does not fit the layout" % length)
    out.append("length=%d" % length)
    r.unpack("i")  # the seed
    if r.at != 100:
        raise ValueError("plain header ends at %d" % r.at)
    r.take(96 + length - r.at)  # the scrambled span
    out.append("agencycode=%s" % r.text(20))
    out.append("agencyname=%s" % r.text(128, terminated=False))
    (seal, has_image, first, last) = r.unpack("BBhh")
    if has_image:
        raise ValueError("the reader takes no seal image")
    out.append("seal=%d,%d,%d,%d" % (seal, has_image, first, last))
    (chinese, fonts) = r.unpack("hh")
    out.append("fonts=%d,%d" % (chinese, fonts))
    for i in range(chinese + fonts):
        (charset, family, pitch) = r.unpack("BBB")
        face = r.text(24)
        if r.take(FONT_ENTRY - 27) != b"\0" * (FONT_ENTRY - 27):
            raise ValueError("font entry %d: padding not zero" % i)
        out.append("font%d=%d,%d,%d,%s" % (i, charset, family, pitch, face))
    (word2, embedded) = r.unpack("Ii")
    if word2 != FORMAT_WORD:
        raise ValueError("bad second format word %08x" % word2)
    out.append("embedded=%d" % embedded)
    r.take(embedded)
    out.append("print=%d,%d,%d,%d,%d" % r.unpack("5h"))
    out.append("drawpaper=%d" % r.unpack("B"))
    versions = r.unpack("8h")
    if any(v > bound for v, bound in zip(versions, VERSION_BOUNDS)):
        raise ValueError("component versions %s" % (versions,))
    out.append("versions=%s" % ",".join(str(v) for v in versions))
    out.append("blocks=%d" % r.at)
    with open(out_path, "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    try:
        main(sys.argv[1], sys.argv[2])
    except (ValueError, struct.error) as error:
        sys.stderr.write("document_reader: %s\n" % error)
        sys.exit(1)
