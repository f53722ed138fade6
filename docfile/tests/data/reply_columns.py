#!/usr/bin/env python3
"""Checks the body lines of a reply upload record (UTF-8, converted from CP950 by iconv).

The body follows the line of the control number (the 30th line). A block starts at a line
beginning with "AA" or after 118 lines; its first two lines carry a 7-byte prefix (mark,
three bytes of the category code, two blanks), the others 3 blanks. After its prefix every
line must be exactly 68 display columns, and no double-width character may start at an odd
column. Prints each fault and exits 1 when there is one.
"""
import sys
import unicodedata


def width(ch):
    return 2 if unicodedata.east_asian_width(ch) in ("W", "F", "A") else 1


def main(path):
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().split("\r\n")
    assert lines[-1] == "", "the record ends with a line end"
    body = lines[30:-1]
    faults = []
    in_block = 0
    for number, line in enumerate(body, start=31):
        if line.startswith("AA") or in_block == 118:
            in_block = 0
        prefix = 7 if in_block < 2 else 3
        in_block += 1
        column = 0
        for ch in line[prefix:]:
            w = width(ch)
            if w == 2 and column % 2 == 1:
                faults.append("line %d: %r at odd column %d" % (number, ch, column))
            column += w
        if column != 68:
            faults.append("line %d: %d columns" % (number, column))
    if not body:
        faults.append("no body lines")
    for fault in faults[:20]:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
