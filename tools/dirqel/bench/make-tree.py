#!/usr/bin/env python3
"""Writes the tree that dirqel's benchmark walks, the same on every run (fixed seed): 10
directories of 10 subdirectories each (110 directories), holding 10,000 documents, templates
and forms (*.qel, *.nod, *.qrn) and 1,000 other files, spread over all 110. Each document
begins with the 92-byte header of data/samples (magic "ZAVON" and a zero, six zero bytes,
the title in Big5 padded with zeros to 80 bytes), followed by a body of 0.5 to 4 KB.

usage: make-tree.py DIRECTORY   (made if missing; left alone when it is already complete)"""
import os
import random
import sys

DOCUMENTS = 10_000
OTHERS = 1_000
TOP = 10
SUB = 10
EXTENSIONS = ("qel", "qel", "qel", "nod", "qrn")  # mostly documents
ASCII = " -,.0123456789()/?"  # '/' and '?' make names that dirqel mends


def big5_character(rng):
    """A frequent Chinese character (A440-C67E), as the benchmark text of platform uses."""
    lead = rng.randint(0xA4, 0xC6)
    trail = rng.randint(0, 156)
    if lead == 0xC6:
        trail %= 63
    return bytes((lead, 0x40 + trail if trail < 63 else 0x62 + trail))


def title(rng):
    text = b""
    for _ in range(rng.randint(2, 24)):
        if rng.random() < 0.1:
            text += rng.choice(ASCII).encode()
        else:
            text += big5_character(rng)
    return text[:80]


def header(text):
    return b"ZAVON\0" + bytes(6) + text + bytes(80 - len(text))


def main(root):
    done = os.path.join(root, ".complete")
    if os.path.exists(done):
        return
    rng = random.Random(950)
    directories = []
    for top in range(TOP):
        unit = os.path.join(root, f"unit{top:02d}")
        directories.append(unit)
        for sub in range(SUB):
            directories.append(os.path.join(unit, f"year{sub:02d}"))
    for path in directories:
        os.makedirs(path, exist_ok=True)
    for number in range(DOCUMENTS + OTHERS):
        directory = rng.choice(directories)
        body = rng.randbytes(rng.randint(512, 4096))
        if number < DOCUMENTS:
            name = f"d{number:05d}.{rng.choice(EXTENSIONS)}"
            content = header(title(rng)) + body
        else:
            name = f"n{number:05d}.{rng.choice(('txt', 'bak', 'doc'))}"
            content = body
        with open(os.path.join(directory, name), "wb") as f:
            f.write(content)
    open(done, "w").close()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
