"""A little-endian reader of the binary files, shared by the outside readers of this folder:
bounded takes, struct unpacking, and fixed-width texts printed as hexadecimal bytes that must
decode as code page 950 without a cut character."""
import struct


class Reader:
    def __init__(self, data):
        self.data = data
        self.at = 0

    def take(self, n):
        if n < 0 or self.at + n > len(self.data):
            raise ValueError("short file at offset %d (%d bytes wanted)" % (self.at, n))
        piece = self.data[self.at:self.at + n]
        self.at += n
        return piece

    def unpack(self, fmt):
        return struct.unpack("<" + fmt, self.take(struct.calcsize("<" + fmt)))

    def text(self, n, terminated=True):
        field = self.take(n)
        if terminated:
            field = field.split(b"\0", 1)[0]
        try:
            field.decode("cp950")
        except UnicodeDecodeError as error:
            raise ValueError("text at offset %d is not whole code page 950: %s"
                             % (self.at - n, error))
        return field.hex()
