#!/usr/bin/env python3
"""Oracle for the ROC date and time texts of the document fields, from Python's datetime.

  roc_dates.py inputs OUT    writes every day of 1982-2081 as YYYY/MM/DD and every minute
                             of a day as HH:MM, one a line
  roc_dates.py check RESULTS checks the lines "input<TAB>digits<TAB>text" (CP950) that the
                             program wrote for those inputs; prints each mismatch, exit 1
"""
import datetime
import sys

DIGITS = "○一二三四五六七八九"
UNITS = {"十": 10, "百": 100}


def chinese_number(text):
    """The value of a number such as 一百一十四, 十, ○ or 三十一."""
    total, digit = 0, None
    for ch in text:
        if ch == "零":  # a zero inside a number, as in 一百零一
            digit = None
        elif ch in DIGITS:
            digit = DIGITS.index(ch)
        elif ch in UNITS:
            total += (1 if digit is None else digit) * UNITS[ch]
            digit = None
        else:
            raise ValueError(text)
    return total + (digit or 0)


def days():
    day = datetime.date(1982, 1, 1)
    while day.year <= 2081:
        yield day
        day += datetime.timedelta(days=1)


def minutes():
    for hour in range(24):
        for minute in range(60):
            yield datetime.time(hour, minute)


def inputs(path):
    with open(path, "w", encoding="ascii") as out:
        for day in days():
            out.write(day.strftime("%Y/%m/%d") + "\n")
        for t in minutes():
            out.write(t.strftime("%H:%M") + "\n")


def parse_date_text(text):
    assert text.startswith("中華民國"), text
    rest = text[len("中華民國"):]
    year, rest = rest.split("年")
    month, rest = rest.split("月")
    day, rest = rest.split("日")
    assert rest == "", text
    return chinese_number(year) + 1911, chinese_number(month), chinese_number(day)


def parse_time_text(text):
    half, rest = text[:2], text[2:]
    assert half in ("上午", "下午"), text
    hour, rest = rest.split("時")
    minute, rest = rest.split("分")
    assert rest == "", text
    hour = chinese_number(hour)
    if half == "下午" and hour != 12:
        hour += 12
    return hour, chinese_number(minute)


def check(path):
    with open(path, encoding="cp950", newline="\n") as f:
        got = {}
        for line in f.read().splitlines():
            key, digits, text = line.split("\t")
            got[key] = (digits, text)
    bad = []
    for day in days():
        key = day.strftime("%Y/%m/%d")
        digits, text = got.get(key, ("", ""))
        want = "%02d%02d%02d" % ((day.year - 1911) % 100, day.month, day.day)
        if digits != want:
            bad.append("%s: digits %r, want %r" % (key, digits, want))
        elif parse_date_text(text) != (day.year, day.month, day.day):
            bad.append("%s: text %s" % (key, text))
    for t in minutes():
        key = t.strftime("%H:%M")
        digits, text = got.get(key, ("", ""))
        if digits != t.strftime("%H%M"):
            bad.append("%s: digits %r" % (key, digits))
        elif parse_time_text(text) != (t.hour, t.minute):
            bad.append("%s: text %s" % (key, text))
    for line in bad[:20]:
        print(line)
    return 1 if bad else 0


if __name__ == "__main__":
    if sys.argv[1] == "inputs":
        inputs(sys.argv[2])
        sys.exit(0)
    sys.exit(check(sys.argv[2]))
