#!/usr/bin/env python3
"""Writes a long letter for the qeltrans benchmark: the sample letter (tagged text, Big5, CR LF)
with its 說明 field replaced by many numbered items made of a fixed phrase list (fixed seed),
and the same text as UTF-8 for the peer's plain-text import.

usage: make_long_letter.py SAMPLE ITEMS OUT_BIG5 OUT_UTF8"""
import random
import sys

PHRASES = [
    "依本府年度教育施政計畫辦理", "請各校指派聯絡人一人", "並於期限前回復本府教育處",
    "活動期間自四月一日起至六月三十日止", "所需經費由本府相關預算支應", "如有疑義請逕洽承辦人",
    "請轉知所屬教職員工踴躍參加", "相關資料請至本府網站下載", "為推廣全民閱讀風氣",
    "各校應於校內公告週知", "辦理成果請併同經費核銷", "本案聯絡窗口為學務科",
    "請依限將報名表送達", "各項活動均免收費用", "參加人員准予公差登記",
]
DIGITS = "零一二三四五六七八九"


def chinese_number(n):
    """一 to 九千九百九十九萬九千九百九十九, as item numbers are written."""
    if n >= 10000:
        rest = n % 10000
        text = chinese_number(n // 10000) + "萬"
        if rest:
            text += ("零" if rest < 1000 else "") + ("一" if 10 <= rest < 20 else "")
            text += chinese_number(rest)
        return text
    text, zero = "", False
    for value, unit in ((1000, "千"), (100, "百"), (10, "十"), (1, "")):
        digit = n // value % 10
        if digit:
            if zero and text:
                text += "零"
            text += ("" if (unit == "十" and n < 20) else DIGITS[digit]) + unit
            zero = False
        elif text:
            zero = True
    return text


def main(args):
    if len(args) != 4:
        sys.exit(__doc__)
    sample, items, out_big5, out_utf8 = args[0], int(args[1]), args[2], args[3]
    with open(sample, encoding="cp950", newline="") as f:
        lines = f.read().split("\r\n")
    rng = random.Random(36)
    body = ["說明：", ""]
    for i in range(1, items + 1):
        sentence = "，".join(rng.choice(PHRASES) for _ in range(rng.randint(2, 5)))
        body += [f"{chinese_number(i)}、{sentence}。", ""]
    start = lines.index("＠說明") + 1
    end = next(i for i in range(start, len(lines)) if lines[i].startswith("＠"))
    text = "\r\n".join(lines[:start] + body[:-1] + lines[end:])
    with open(out_big5, "w", encoding="cp950", newline="") as f:
        f.write(text)
    with open(out_utf8, "w", encoding="utf-8", newline="") as f:
        f.write(text)


if __name__ == "__main__":
    main(sys.argv[1:])
