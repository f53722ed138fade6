#!/usr/bin/env python3
"""Walks a document's paper-list record (record versions 256 to 259) by its published layout
alone and prints what it finds, one "key=value" line each; texts are printed as hexadecimal
bytes. An embedded form is read by form_reader.py's layout; its page content is walked only
when it is an empty page (a page number and five empty layers), which is all this reader
knows of page content. The record must end exactly at the end of the file. Exits 1 with a
message on anything malformed.

Usage: paperlist_reader.py <record file> <record version> <output file>
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from form_reader import Reader, read_form  # noqa: E402

# The page record of an empty page: page number, the table layer (count and three closing
# words), then the counts of figures, images, graph files and embedded objects.
EMPTY_PAGE = "<h4i4i"


def read_paper(r, version, key, out):
    (page,) = r.unpack("h")
    name = r.text(80)
    embedded = 0
    if version >= 258:
        (embedded,) = r.unpack("B")
        if embedded not in (0, 1):
            raise ValueError("%s: embedded flag %d" % (key, embedded))
    fields = [str(page), name, str(embedded)]
    if embedded:
        form = []
        read_form(r, form)
        values = struct.unpack(EMPTY_PAGE, r.take(struct.calcsize(EMPTY_PAGE)))
        if any(values[1:]):
            raise ValueError("%s: the embedded page is not empty" % key)
        out.extend("%s.%s" % (key, line) for line in form)
    if version >= 258:
        printer = r.text(80)
        paper = r.text(80)
        (orientation,) = r.unpack("h")
        bin_name = r.text(80)
        reserved = r.unpack("hh")
        fields += [printer, paper, str(orientation), bin_name, "%d,%d" % reserved]
    out.append("%s=%s" % (key, ",".join(fields)))


def main(path, version, out_path):
    if not 256 <= version <= 259:
        raise ValueError("record version %d" % version)
    r = Reader(open(path, "rb").read())
    out = []
    mode = r.unpack("B")[0] if version > 258 else 0
    if version > 256:
        flags = r.unpack("BB")
    else:
        flags = tuple(int(v != 0) for v in r.unpack("hh"))
    out.append("mode=%d" % mode)
    out.append("flags=%d,%d" % flags)
    read_paper(r, version, "first", out)
    read_paper(r, version, "last", out)
    (count,) = r.unpack("i")
    if count < 0:
        raise ValueError("page paper count %d" % count)
    out.append("count=%d" % count)
    for i in range(count):
        read_paper(r, version, "page%d" % (i + 1), out)
    read_paper(r, version, "default", out)
    if r.at != len(r.data):
        raise ValueError("%d bytes after the record" % (len(r.data) - r.at))
    with open(out_path, "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    try:
        main(sys.argv[1], int(sys.argv[2]), sys.argv[3])
    except (ValueError, struct.error) as error:
        sys.stderr.write("paperlist_reader: %s\n" % error)
        sys.exit(1)
