#!/usr/bin/env python3
"""Reads a form file (*.qrn, version 777) by its published layout alone and prints what it
finds, one "key=value" line each; texts are printed as hexadecimal bytes. The scrambled part
of the header is stepped over by its length. Exits 1 with a message on anything malformed.

Usage: form_reader.py <form file> <output file>
"""
import os
import struct
import sys

sys.dont_write_bytecode = True  # no cache beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from binary_reader import Reader  # noqa: E402,F401  (paperlist_reader takes it from here)

FORMAT_WORD = 0x55102101
VERSION_BOUNDS = (259, 260, 263, 260, 257, 259, 257)


def read_form(r, out):
    """Reads one form from the magic through the component versions, appending its lines to
    out; the page content that follows is left to the caller."""
    start = r.at
    if r.take(6) != b"ZAVON\0":
        raise ValueError("bad magic")
    (word, version) = r.unpack("Ih")
    if word != FORMAT_WORD:
        raise ValueError("bad format word %08x" % word)
    out.append("version=%d" % version)
    out.append("title=%s" % r.text(80))
    (length,) = r.unpack("i")
    header_end = start + 96 + length
    # 20 plain bytes, 206 scrambled fixed bytes; 168 per revision, 80 per keyword or reader.
    lists = length - 226
    if lists < 0 or lists % 8 != 0:
        raise ValueError("header length %d does not fit the layout" % length)
    out.append("length=%d" % length)
    out.append("bounds=%d,%d,%d,%d" % r.unpack("4h"))
    out.append("date=%d" % r.unpack("i"))
    out.append("time=%d" % r.unpack("i"))
    r.unpack("i")  # the seed
    if r.at != start + 116:
        raise ValueError("plain header ends at %d" % (r.at - start))
    r.take(header_end - r.at)  # the scrambled span
    (chinese, fonts) = r.unpack("hh")
    out.append("fonts=%d,%d" % (chinese, fonts))
    for i in range(chinese + fonts):
        (charset, family, pitch) = r.unpack("BBB")
        face = r.text(24)
        if r.take(5) != b"\0" * 5:
            raise ValueError("font entry %d: padding not zero" % i)
        out.append("font%d=%d,%d,%d,%s" % (i, charset, family, pitch, face))
    (word2, embedded) = r.unpack("Ii")
    if word2 != FORMAT_WORD:
        raise ValueError("bad second format word %08x" % word2)
    out.append("embedded=%d" % embedded)
    r.take(embedded)
    out.append("paper=%d,%d,%d,%d" % r.unpack("4h"))
    out.append("printer=%s" % r.text(80))
    out.append("printerpaper=%s" % r.text(80))
    out.append("printorientation=%d" % r.unpack("h"))
    out.append("bin=%s" % r.text(80))
    out.append("reserved=%d,%d" % r.unpack("hh"))
    versions = r.unpack("7h")
    if any(v > bound for v, bound in zip(versions, VERSION_BOUNDS)):
        raise ValueError("component versions %s" % (versions,))
    out.append("versions=%s" % ",".join(str(v) for v in versions))


def main(path, out_path):
    r = Reader(open(path, "rb").read())
    out = []
    read_form(r, out)
    out.append("content=%d,%d" % (r.at, len(r.data) - r.at))
    with open(out_path, "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    try:
        main(sys.argv[1], sys.argv[2])
    except (ValueError, struct.error) as error:
        sys.stderr.write("form_reader: %s\n" % error)
        sys.exit(1)
