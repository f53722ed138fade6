#!/usr/bin/env python3
"""Writes the DOS-version document files the exchange tests read, built from the files'
published layout alone: the signature form (5-byte signature, 15-byte header, title block,
paper names, 33-byte field heads, 18-byte text heads, 8-byte character records) and the
keyed form (header with key, check words and identification texts, version-dependent parts,
fields with 28- or 20-byte character records).

The keyed form's scrambling is the old program's own and is not published. These files use
the tests' stand-in, which the tests' descrambler undoes: codes and size words stored
XOR the key, the header check word key ^ first ^ second, an identification check word the
byte sum of its text plus the key (16 bits).

Usage: dosdoc_gen.py <output directory>   (writes every fixture as <name>.dos, and the
paper files first.qrn and cont.qrn beside them)
"""
import os
import struct
import sys

sys.dont_write_bytecode = True  # the source tree stays as it is
from oldform_gen import big5_codes as codes  # noqa: E402

KEYED = 0x10211031
KEY = 0x5A3C


def block(text, size=80, at=0):
    data = b"\0" * at + text.encode("cp950") if isinstance(text, str) else text
    return data.ljust(size, b"\0")[:size]


def paper_file(path, title):
    """A form file's header as far as its title: "ZAVON\\0", then the title at offset 12."""
    with open(path, "wb") as f:
        f.write(b"ZAVON\0" + b"\0" * 6 + block(title) + b"\0" * 40)


# --- signature form

def signed_head(signature=b"QEL ", mark=0xFF, papers=("", "", "")):
    header = bytearray(15)
    header[4] = mark
    data = signature + b"\0" + bytes(header)
    data += block("舊公文", at=5) + b"\0" * 80
    for name in papers:
        data += block(name)
    return data


def signed_field(name, chars, length=None):
    """A field head (n codes of the name from byte 2), the text head and 8-byte records."""
    name_codes = codes(name)
    n = len(name_codes) if length is None else length
    head = bytearray(33)
    head[0] = n & 0xFF
    for i, c in enumerate(name_codes[:15]):
        struct.pack_into("<H", head, 2 + 2 * i, c)
    text = struct.pack("<h", len(chars)) + b"\0" * 16
    for c in chars:
        text += b"\0" + struct.pack("<H", c) + b"\0" * 5
    return bytes(head) + text


def signed_skipped_block(count):
    head = bytearray(33)
    head[0] = 6
    head[2:14] = "＠＠＠ＸＮＳ".encode("cp950")
    return bytes(head) + struct.pack("<h", count) + b"\x55" * (23 * count)


# --- keyed form

def keyed_head(version=173, check_ok=True, papers=("", "", "")):
    first, second = 1, 2
    check = KEY ^ first ^ second if check_ok else 0
    data = struct.pack("<IHHHHh", KEYED, KEY, first, second, check, version)
    for ident in (b"ZAVON DOS", b"OFD21"):
        text = ident.ljust(20, b"\0")
        data += text + struct.pack("<H", (sum(text) + KEY) & 0xFFFF)
    data += block("舊公文") + b"\0" * 80
    for name in papers:
        data += block(name)
    data += struct.pack("<h", 1) + b"\x11" * 90
    data += struct.pack("<h", 1) + b"\x22" * 55
    words = 0
    if version > 170:
        words += 6
    if version > 171:
        words += 2
    if version > 172:
        words += 2
    if version > 170:
        words += 1
    return data + b"\0" * (2 * words)


def record(code, indent=0, align=0, flags=0, version=101):
    """One character record, code and size word scrambled."""
    if version == 100:
        r = bytearray(28)
        at = (16, 18, 19)
    else:
        r = bytearray(20)
        at = (8, 9, 10)
    struct.pack_into("<H", r, 0, 40 ^ KEY)
    struct.pack_into("<H", r, 2, code ^ KEY)
    r[at[0]], r[at[1]], r[at[2]] = indent, align, flags
    return bytes(r)


def keyed_field(name_codes, records, version=101):
    data = struct.pack("<h", len(name_codes)) + b"".join(struct.pack("<H", c) for c in name_codes)
    if version != 100:
        data += b"\xFF" + struct.pack("<h", version)
    head = bytearray(12)
    struct.pack_into("<i", head, 8, len(records))
    return data + bytes(head) + b"".join(records)


def chars(text, **kw):
    return [record(c, **kw) for c in codes(text)]


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)

    def write(name, data):
        with open(os.path.join(out, name + ".dos"), "wb") as f:
            f.write(data)

    paper_file(os.path.join(out, "first.qrn"), "首頁格式")
    paper_file(os.path.join(out, "cont.qrn"), "續頁格式")
    # The first paper is found beside the document only; the continuation paper at its
    # stored path; the last paper nowhere.
    papers = ("C:\\OLD\\FIRST.QRN", os.path.join(out, "cont.qrn"), "C:\\OLD\\MISSING.QRN")

    # 45 characters of 主旨; a skipped block; 說明 with a blank, a paragraph end and a
    # control code that becomes a blank.
    description = codes("A") + [32] + codes("B") + [1] + codes("乙") + [5] + codes("丙")
    signed = (signed_head(papers=papers) + signed_field("主旨", codes("甲" * 45)) +
              signed_skipped_block(2) + signed_field("說明", description))
    write("signed", signed)
    write("signed-ff", signed_head(b"QEL\xFF") + signed_field("主旨", codes("甲")))
    write("signed-k", signed_head(b"QELk") + signed_field("主旨", codes("甲")))
    write("signed-nomark", signed_head(mark=0x00) + signed_field("主旨", codes("甲")))
    write("signed-short", signed[:-5])
    write("signed-negname", signed_head() + signed_field("主旨", codes("甲"), length=-1))
    write("signed-longname", signed_head() + signed_field("主旨", codes("甲"), length=16))
    # Field records whose name holds a control code, codes that are no Big5 character in a
    # text (a trail byte below 0x40, a single byte above 0x7E), and a name of nothing but
    # such codes.
    write("signed-badname", signed_head() + signed_field("主\n", codes("甲")) +
          signed_field("說明", codes("乙") + [0xA13F, 0xFF] + codes("丙")) +
          signed_field("\n\t", codes("丁")))

    # Keyed: 頁碼 dropped (version-100 records); 主旨 with a line end; 說明 with a block,
    # marks, alignment and a wrapped line; a name with a second byte below 0x40 dropped;
    # 附註 after them.
    description = ([record(ord("X"), indent=2, flags=0x28), record(2), record(ord("Y"), align=4),
                    record(ord("W"), align=8), record(ord("V"), align=0), record(3)] +
                   [record(ord("Z"), align=0x0C)] * 54)
    fields = [
        keyed_field(codes("頁碼"), chars("1", version=100), version=100),
        keyed_field(codes("主旨"), chars("甲乙") + [record(13)] + chars("丙")),
        keyed_field(codes("說明"), description),
        keyed_field([0xA13F], chars("丁")),
        keyed_field(codes("附註"), chars("完", version=100), version=100),
    ]
    body = struct.pack("<h", len(fields)) + b"".join(fields)
    write("keyed", keyed_head() + body)
    write("keyed-v170", keyed_head(version=170) + body)
    write("keyed-badcheck", keyed_head(check_ok=False) + body)
    write("keyed-v174", keyed_head(version=174) + body)
    write("keyed-short", (keyed_head() + body)[:-7])
    write("keyed-longname", keyed_head() + struct.pack("<h", 1) +
          keyed_field(codes("一二三四五六七八九十一二三四五六七"), chars("甲")))
    with open(os.path.join(out, "other.dos"), "wb") as f:
        f.write(b"plain text, not a document\r\n")


if __name__ == "__main__":
    main()
