#!/usr/bin/env python3
"""The peer of dirqel's benchmark: walks the current directory's tree as dirqel lists it
(entries sorted by name, hidden ones left out, links not entered), opens each *.qrn, *.nod
and *.qel file, reads its header and prints the name its title gives, in UTF-8, in the
lines dirqel prints. Only the "ZAVON" header form is read, and names are made as dirqel
makes them for ordinary titles (the last extension replaced, characters a file name cannot
hold made '#'), not for every odd one."""
import os
import stat
import sys

PATTERNS = (b".qrn", b".nod", b".qel")
MAGIC = b"ZAVON\0"
UNSAFE = str.maketrans({c: "#" for c in '"*/:<>?\\|'})


def title_of(path):
    try:
        fd = os.open(path, os.O_RDONLY | os.O_NOFOLLOW | os.O_NONBLOCK)
    except OSError:
        return ""
    try:
        if not stat.S_ISREG(os.fstat(fd).st_mode):
            return ""
        head = os.read(fd, 92)
    finally:
        os.close(fd)
    if len(head) < 92 or head[:6] != MAGIC:
        return ""
    return head[12:92].split(b"\0", 1)[0].decode("cp950", "replace")


def new_name(text, extension):
    stem = text.rsplit(".", 1)[0] if "." in text else text
    stem = stem.replace("/", "#").rsplit("\\", 1)[-1].translate(UNSAFE).lstrip(" ")
    if stem in ("", ".", ".."):
        return ""
    if "." not in stem:
        stem += extension
    return "#" + stem[1:] if stem.startswith(".") else stem


def walk(directory, out, counts):
    entries = sorted(os.scandir(directory), key=lambda e: e.name)
    for extension in PATTERNS:
        for entry in entries:
            name = entry.name
            if name.startswith(b".") or not name.lower().endswith(extension):
                continue
            if entry.is_dir():
                continue
            counts[1] += 1
            new = new_name(title_of(entry.path), extension.decode())
            if new:
                out.write(b"[" + name + b"] to [" + new.encode() + b"] \n")
    for entry in entries:
        if entry.name.startswith(b".") or not entry.is_dir():
            continue
        counts[0] += 1
        out.write(b"\ndirectory [" + entry.name + b"]")
        if not entry.is_symlink():
            walk(entry.path, out, counts)


if __name__ == "__main__":
    counts = [0, 0]  # directories, files
    walk(b".", sys.stdout.buffer, counts)
    sys.stdout.buffer.write(
        b"\n\n directory no=[%d]  all file no=[%d] rename file no=[0]" % tuple(counts))
