#!/usr/bin/env python3
"""The peer of the settings rows of scripts/bench: Python's configparser on a settings file of
many keys in one section, and the generator of that file.

usage: settings_configparser.py generate N FILE...   writes the same file of N keys to each FILE
       settings_configparser.py load N FILE          reads the file, then every key by its name
       settings_configparser.py set N FILE           changes every key's value, writes the file

The file is one section [Bench] of lines key00000=value ... with CR LF ends; the values are 8 to
24 lowercase letters and digits from a fixed seed, each starting with 'a' or 'b', so that
"set" can flip that letter and change every key on every run while the size stays the same.
Exits with 1 when a key is missing or empty."""
import configparser
import random
import sys

SECTION = "Bench"
ALPHABET = "abcdefghijklmnopqrstuvwxyz0123456789"


def key(i):
    return f"key{i:05d}"


def generate(n, paths):
    rng = random.Random(950)
    lines = [f"[{SECTION}]"]
    for i in range(n):
        value = "a" + "".join(rng.choice(ALPHABET) for _ in range(rng.randint(7, 23)))
        lines.append(f"{key(i)}={value}")
    text = "".join(line + "\r\n" for line in lines)
    for path in paths:
        with open(path, "w", encoding="latin-1", newline="") as f:
            f.write(text)


def parser(path):
    # Keys exactly as written (no lower-casing), values as stored (no interpolation): the
    # closest configparser comes to the settings cache's plain reading.
    cp = configparser.ConfigParser(interpolation=None)
    cp.optionxform = str
    cp.read(path, encoding="latin-1")
    return cp


def load(n, path):
    section = parser(path)[SECTION]
    found = sum(1 for i in range(n) if section.get(key(i)))
    return 0 if found == n else 1


def flip(value):
    return ("b" if value[0] == "a" else "a") + value[1:]


def set_all(n, path):
    cp = parser(path)
    section = cp[SECTION]
    for i in range(n):
        value = section.get(key(i))
        if not value:
            return 1
        cp.set(SECTION, key(i), flip(value))
    with open(path, "w", encoding="latin-1", newline="\r\n") as f:
        cp.write(f, space_around_delimiters=False)
    return 0


def main(args):
    if len(args) < 3:
        sys.exit(__doc__)
    command, n, paths = args[0], int(args[1]), args[2:]
    if command == "generate":
        generate(n, paths)
        return 0
    if command == "load" and len(paths) == 1:
        return load(n, paths[0])
    if command == "set" and len(paths) == 1:
        return set_all(n, paths[0])
    sys.exit(__doc__)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
