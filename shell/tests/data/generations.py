#!/usr/bin/env python3
"""Model of the deleted-file generations of the file managers.

  generations.py STEPS    reads the steps, one a line, and prints the directory's names
                          (sorted, separated by blanks) after each "delete" step

Steps: "keep K" starts an empty directory with K generations kept; "make NAME" adds
NAME.qel; "delete NAME ..." deletes those files at once, in that order. Deleting n files
moves every generation g to g + n while g + n < K and removes it otherwise; the deleted
files take the generations n - 1 down to 0 in list order, and one whose generation would
be K or more is removed outright. A deleted file NAME.qel becomes NAME.q@<generation>.
"""
import sys


def main(path):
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
            listing = [name + ".qel" for name in live]
            listing += ["%s.q@%d" % key for key in generations]
            print(" ".join(sorted(listing)))


if __name__ == "__main__":
    main(sys.argv[1])
