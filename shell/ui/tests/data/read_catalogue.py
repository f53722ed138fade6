#!/usr/bin/env python3
# Reads a document-type catalogue file (Big5 text, lines ending in CR LF): the number of
# natures and the natures, then the number of types and four lines per type (name, first,
# continuation and last paper). Prints one line per type, its four texts joined by '|',
# in Big5 again; exits 1 when the file does not hold what its counts say.
import re
import sys


def main(path):
    with open(path, "rb") as f:
        text = f.read().decode("cp950")
    lines = re.split(r"\r\n|\r|\n", text)
    if lines and lines[-1] == "":
        lines.pop()
    at = 0
    natures = int(lines[at])
    at += 1 + natures
    types = int(lines[at])
    at += 1
    if at + 4 * types != len(lines):
        print("%d types but %d lines" % (types, len(lines) - at), file=sys.stderr)
        return 1
    for n in range(types):
        line = "|".join(lines[at + 4 * n: at + 4 * n + 4]) + "\n"
        sys.stdout.buffer.write(line.encode("cp950"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
