#!/usr/bin/env python3
"""What the organisation-code database must answer for a source text, from Python
dictionaries: orgcode_oracle.py SOURCE EXPECTED

SOURCE is a porgan.doc (Big5, CR LF); every line gives a code (its first 17 characters, blanks
stripped on the right) and a name (the rest). The first line of a name or a code wins, as in
a lookup that stops at the first match. EXPECTED gets, in Big5 and tab-separated,
"N<TAB>name<TAB>code" for every name, "C<TAB>code<TAB>name" for every code, and a last line
"COUNT<TAB>n".
"""
import sys

source, expected = sys.argv[1], sys.argv[2]
lines = open(source, "rb").read().decode("cp950").split("\r\n")
if lines and lines[-1] == "":
    lines.pop()
by_name, by_code = {}, {}
for line in lines:
    code, name = line[:17].rstrip(" "), line[17:]
    by_name.setdefault(name, code)
    by_code.setdefault(code, name)
with open(expected, "wb") as out:
    for name, code in by_name.items():
        out.write(f"N\t{name}\t{code}\n".encode("cp950"))
    for code, name in by_code.items():
        out.write(f"C\t{code}\t{name}\n".encode("cp950"))
    out.write(f"COUNT\t{len(lines)}\n".encode("cp950"))
