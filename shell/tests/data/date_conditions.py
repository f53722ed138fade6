#!/usr/bin/env python3
"""Oracle for the date conditions of the file managers' list, from Python's datetime.

  date_conditions.py CASES   each line "VALUE<TAB>DATE DATE ..." (ASCII, dates YYYY-MM-DD);
                             prints, a line each, the dates the value admits, in input order

A value holds alternatives joined by "||"; an alternative is FROM or FROM-TO, each part a
date of up to three numbers joined by "/" (year, month, day; a year below 500 is an ROC
year). FROM without a year sets no lower bound, else its missing month or day counts as 1;
without "-" there is no upper bound. TO without a year sets none; a missing month reaches to
the end of the year, a missing day to the end of the month.
"""
import datetime
import sys

ONE_DAY = datetime.timedelta(days=1)


def parts(text):
    numbers = [int(n) for n in text.split("/") if n.strip().isdigit()]
    numbers += [None] * (3 - len(numbers))
    year = numbers[0]
    if year is not None and year < 500:
        year += 1911
    return year, numbers[1], numbers[2]


def end_of(year, month):
    if month is None or month >= 12:
        return datetime.date(year, 12, 31)
    return datetime.date(year, month + 1, 1) - ONE_DAY


def admits(alternative, day):
    low, dash, high = alternative.partition("-")
    year, month, d = parts(low)
    if year is not None and day < datetime.date(year, month or 1, d or 1):
        return False
    if not dash:
        return True
    year, month, d = parts(high)
    if year is None:
        return True
    last = end_of(year, month) if d is None else datetime.date(year, month, d)
    return day <= last


def main(path):
    for line in open(path, encoding="ascii"):
        value, _, dates = line.rstrip("\n").partition("\t")
        days = [datetime.date.fromisoformat(text) for text in dates.split()]
        chosen = [day for day in days if any(admits(a, day) for a in value.split("||"))]
        print(" ".join(day.isoformat() for day in chosen))


if __name__ == "__main__":
    main(sys.argv[1])
