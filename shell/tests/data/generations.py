#!/usr/bin/env python3
"""Model of the deleted-file generations of the file managers.

  generations.py [--extension EXT] STEPS
      reads the steps, one a line, and prints the directory's names (sorted, separated by
      blanks) after each "delete" step; the files end in ".EXT" ("qel" when not given)

Steps: "keep K" starts an empty directory with K generations kept; "make NAME" adds
NAME.EXT; "delete NAME ..." deletes those files at once, in that order. Deleting n files
moves every generation g to g + n while g + n < K and removes it otherwise; the deleted
files take the generations n - 1 down to 0 in list order, and one whose generation would
be K or more is removed outright. A deleted file NAME.qel becomes NAME.q@<generation>:
the last two characters of the extension give way to "@" and the generation (NAME.dic
becomes NAME.d@<generation>).
"""
import argparse


def main(path, extension):
    deleted = extension[:-2] + "@%d"  # the extension of a generation
    keep, live, generations = 0, set(), {}  # generations: (name, number) -> True
    for line in open(path, encoding="ascii"):
        words = line.split()
        if not words:
            continue
        if words[0] == "keep":
            keep, live, generations = int(words[1]), set(), {}
        elif words[0] == "make":
            live.add(words[1])
        elif words[0] == "delete":
            names = words[1:]
            n = len(names)
            shifted = {}
            for (name, number) in generations:
                if number + n < keep:
                    shifted[(name, number + n)] = True
            generations = shifted
            for i, name in enumerate(names):
                live.discard(name)
                number = n - 1 - i
                if number < keep:
                    generations[(name, number)] = True
            listing = [name + "." + extension for name in live]
            listing += ["%s.%s" % (name, deleted % number) for (name, number) in generations]
            print(" ".join(sorted(listing)))


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--extension", default="qel")
    parser.add_argument("steps")
    arguments = parser.parse_args()
    main(arguments.steps, arguments.extension)
