#!/usr/bin/python3
"""A reader and writer of phrase dictionary files written from the format's tables alone.

    diction_oracle.py OUT_DIR FILE...

prints every FILE (version, title, then per dictionary its name and per phrase its counter
and text, texts as hexadecimal Big5), then writes into OUT_DIR the files the C++ reader must
read: py256.dic (40-byte texts), py257.dic (stored lengths) and py-empty.dic. The texts are
scrambled with the keystream of two 16-bit shift registers: the first rotates left with the
taps 0x002D, the second right with the taps 0xB400; the seed puts the counter's low half in
the first and its high half in the second, a zero half becoming 1.
"""
import os
import struct
import sys


def keystream(seed):
    seed &= 0xFFFFFFFF
    first = (seed & 0xFFFF) or 1
    second = (seed >> 16) or 1
    while True:
        out = first & 0x8000
        first = (first << 1) & 0xFFFF
        if out:
            first ^= 0x002D
        out = second & 1
        second >>= 1
        if out:
            second ^= 0xB400
        yield (first ^ second) & 0xFF


def scramble(data, counter):
    key = keystream(counter)
    return bytes(byte ^ next(key) for byte in data)


def cstring(raw):
    return raw.split(b'\0')[0]


def read(path):
    data = open(path, 'rb').read()
    assert data[0:6] == b'ZAVON\0', 'magic'
    assert data[6:10] == b'DIC\0', 'kind'
    version, = struct.unpack_from('<h', data, 10)
    title = cstring(data[12:92])
    count, = struct.unpack_from('<i', data, 92)
    at = 96
    dictionaries = []
    for _ in range(count):
        name = cstring(data[at:at + 80])
        phrases_count, = struct.unpack_from('<i', data, at + 84)
        at += 88
        phrases = []
        for _ in range(phrases_count):
            counter, = struct.unpack_from('<i', data, at)
            at += 4
            if version > 256:
                length, = struct.unpack_from('<h', data, at)
                at += 2
            else:
                length = 40
            assert 0 <= length <= 255, 'length'
            phrases.append((counter, cstring(scramble(data[at:at + length], counter))))
            at += length
        dictionaries.append((name, phrases))
    assert at == len(data), 'bytes after the last dictionary'
    return version, title, dictionaries


def write(path, version, title, dictionaries):
    out = b'ZAVON\0DIC\0' + struct.pack('<h', version) + title.ljust(80, b'\0')
    out += struct.pack('<i', len(dictionaries))
    for name, phrases in dictionaries:
        out += name.ljust(80, b'\0') + b'\0' * 4 + struct.pack('<i', len(phrases))
        for counter, text in phrases:
            out += struct.pack('<i', counter)
            if version > 256:
                out += struct.pack('<h', len(text))
            else:
                text = text.ljust(40, b'\0')
            out += scramble(text, counter)
    open(path, 'wb').write(out)
    return len(out)


def big5(text):
    return text.encode('cp950')


# What the C++ test expects to read from the files written here.
OLD = [(big5('期望語'), [(3, big5('請查照') + b'\0junk'), (-5, b'x' * 40)]),
       (b'', [(0, b'')])]
NEW = [(big5('結束語'), [(2147483647, big5('謹陳')), (-2147483648, b'y' * 255), (0, b'')]),
       (big5('詞' * 39), [(65536, big5('一'))])]


def main():
    out_dir = sys.argv[1]
    for path in sys.argv[2:]:
        version, title, dictionaries = read(path)
        print('file', version, title.hex())
        for name, phrases in dictionaries:
            print('dictionary', name.hex())
            for counter, text in phrases:
                print('phrase', counter, text.hex())
    write(os.path.join(out_dir, 'py256.dic'), 256, big5('舊詞庫'), OLD)
    write(os.path.join(out_dir, 'py257.dic'), 257, big5('新詞庫'), NEW)
    assert write(os.path.join(out_dir, 'py-empty.dic'), 257, b'', []) == 96


main()
