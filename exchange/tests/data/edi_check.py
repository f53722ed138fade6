#!/usr/bin/env python3
"""Checks fixed-record exchange files (*.edi) by the record tables alone.

Usage: edi_check.py FILE...   Exit 0 when every file passes; each fault is printed.

Every file is a run of 256-byte records without line ends. Each record begins with its type
"OD01".."OD08", a 10-byte document number and a 3-digit sequence; the fields follow at fixed
offsets. Checked here: lengths, types and their order, sequences, digits of the numeric
fields, blank padding (no zero bytes, blanks after the text of every text field), dates and
times, and that every text field decodes as Big5 (code page 950) on its own, so that no
character is cut in two. Decoding goes through iconv, not through this program's code.
"""
import subprocess
import sys

SIZE = 256

# Text fields per record type: (offset, width). Fields not listed are checked on their own.
TEXTS = {
    "1": [(4, 10), (19, 10), (29, 40), (81, 16), (97, 120), (219, 37)],
    "2": [(4, 10), (18, 10), (28, 40)],
    "3": [(4, 10), (27, 40), (67, 22), (89, 22), (111, 10), (121, 10), (131, 14)],
    "4": [(4, 10), (17, 150)],
    "5": [(4, 10), (17, 160)],
    "6": [(4, 10), (17, 70)],
    "7": [(4, 10), (18, 22)],
    "8": [(4, 10), (17, 12), (29, 100)],
}
# Where each type's blank tail begins (OD02 depends on the form, checked apart).
TAILS = {"1": 256, "3": 145, "4": 167, "5": 177, "6": 87, "7": 40, "8": 129}
ORDER = "12345678"


def decodes(raw):
    done = subprocess.run(["iconv", "-f", "CP950", "-t", "UTF-8"], input=raw,
                          capture_output=True)
    return done.returncode == 0


def blank_or_digits(field):
    return field == b" " * len(field) or field.isdigit()


def valid_date(field):
    if field == b"      ":
        return True
    if not field.isdigit():
        return False
    month, day = int(field[2:4]), int(field[4:6])
    return 1 <= month <= 12 and 1 <= day <= 31


def valid_time(field):
    if field == b"    ":
        return True
    return field.isdigit() and int(field[:2]) < 24 and int(field[2:]) < 60


def check_texts(texts, faults):
    """One iconv run for all text fields, joined by line feeds (which no Big5 character
    holds, so that a lead byte cut from its trail byte at a field's end is refused too);
    field by field only to name the faulty ones."""
    if decodes(b"\n".join(field for _, _, field in texts)):
        return
    for n, offset, field in texts:
        if not decodes(field):
            faults.append("record %d: field at %d does not decode as Big5: %r" % (n, offset, field))


def check_record(n, rec, faults, texts):
    def fault(text):
        faults.append("record %d (%s): %s" % (n, rec[:4].decode("latin-1"), text))

    kind = chr(rec[3])
    if b"\0" in rec:
        fault("zero byte at %d" % rec.index(b"\0"))
    seq = rec[14:17]
    if not seq.isdigit():
        fault("sequence %r" % seq)
    for offset, width in TEXTS[kind]:
        texts.append((n, offset, rec[offset:offset + width]))
    for offset in {"1": [19], "2": [18]}.get(kind, []):
        code = rec[offset:offset + 10].rstrip(b" ")
        if b" " in code:
            fault("code at %d is not blank-padded: %r" % (offset, rec[offset:offset + 10]))
    tail = TAILS.get(kind)
    if tail is not None and rec[tail:] != b" " * (SIZE - tail):
        fault("tail from %d is not blank" % tail)
    if kind == "1":
        if seq != b"000":
            fault("head sequence %r" % seq)
        if rec[17:18] not in (b"1", b"2", b"3"):
            fault("speed %r" % rec[17:18])
        if rec[18:19] not in (b"0", b"1", b"2", b"3", b"4"):
            fault("secrecy %r" % rec[18:19])
        if not rec[69:70].isdigit():
            fault("nature %r" % rec[69:70])
        if not (rec[70:71].isdigit() or rec[70:71].isupper()):
            fault("kind code %r" % rec[70:71])
        if not valid_date(rec[71:77]):
            fault("date %r" % rec[71:77])
        if not valid_time(rec[77:81]):
            fault("time %r" % rec[77:81])
        if not blank_or_digits(rec[217:219]):
            fault("attachment count %r" % rec[217:219])
    elif kind == "2":
        if rec[17:18] not in b"123456":
            fault("copy kind %r" % rec[17:18])
        mark = rec[68:69]
        if mark in (b"y", b"n"):
            if rec[69:] != b" " * 187:
                fault("short-form tail not blank")
        elif rec[68:] != b" " * 188:
            fault("long-form tail not blank")
    elif kind == "3":
        if not valid_date(rec[17:23]) or not valid_time(rec[23:27]):
            fault("meeting date or time %r" % rec[17:27])
    elif kind == "4":
        if seq not in (b"001", b"002"):
            fault("receiver-text sequence %r" % seq)
    elif kind == "7":
        if rec[17:18] not in (b"1", b"2"):
            fault("attendee kind %r" % rec[17:18])


def check_file(path):
    faults = []
    data = open(path, "rb").read()
    if len(data) == 0 or len(data) % SIZE:
        return ["%s: length %d is no multiple of %d" % (path, len(data), SIZE)]
    records = [data[i:i + SIZE] for i in range(0, len(data), SIZE)]
    types = [r[3:4].decode("latin-1") for r in records]
    number = records[0][4:14]
    last = -1
    sequences = {}
    texts = []
    for n, rec in enumerate(records):
        if rec[:3] != b"OD0" or types[n] not in ORDER:
            faults.append("record %d: type %r" % (n, rec[:4]))
            continue
        if rec[4:14] != number:
            faults.append("record %d: document number %r differs" % (n, rec[4:14]))
        position = ORDER.index(types[n])
        if position < last:
            faults.append("record %d: OD0%s after OD0%s" % (n, types[n], ORDER[last]))
        last = position
        check_record(n, rec, faults, texts)
        # Sequences count up from 000 within a type (OD04 by its two sequences apart).
        if types[n] != "4":
            seq = int(rec[14:17]) if rec[14:17].isdigit() else -1
            want = sequences.get(types[n], -1) + 1
            if types[n] != "1" and seq != want:
                faults.append("record %d: sequence %d, expected %d" % (n, seq, want))
            sequences[types[n]] = seq
    check_texts(texts, faults)
    if types.count("1") != 1 or types[0] != "1":
        faults.append("exactly one OD01 must come first")
    for needed in "58":
        if needed not in types:
            faults.append("no OD0%s record" % needed)
    return ["%s: %s" % (path, f) for f in faults]


def main():
    faults = []
    for path in sys.argv[1:]:
        faults += check_file(path)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
