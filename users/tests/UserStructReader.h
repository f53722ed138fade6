// A reader of the user database written from the format's tables alone, with Python's struct
// module: one line for the file's counts and system block, one a record.
#pragma once

namespace userdbtest {

// A reader written from the format's tables alone, with Python's struct module; the texts
// must all be Big5.
constexpr char kStructReader[] = R"(
import struct, sys
b = open(sys.argv[1], 'rb').read()
def text(at, width):
    raw = b[at:at + width].split(b'\0')[0]
    return raw.decode('cp950')
assert b[0:6] == b'ZVCFG\0'
assert struct.unpack_from('<h', b, 6)[0] == 272
n, deleted, online = struct.unpack_from('<iii', b, 896)
block = [text(128, 80), text(208, 20)] + [text(a, 80) for a in (228, 308, 388, 468)]
block += [text(548 + 20 * k, 20) for k in range(5)] + [text(648, 80)]
print(n, deleted, online, '|'.join(block))
for i in range(n):
    r = 1024 + 1024 * i
    dflag, _, oflag, _, y, mo, d, h, mi, s, pflag = struct.unpack_from('<BBBB6hB', b, r)
    fmt, ops, mem = struct.unpack_from('<BII', b, r + 17)
    rights, = struct.unpack_from('<h', b, r + 260)
    key = b[r + 262:r + 272].split(b'\0')[0].decode('ascii')
    seed, = struct.unpack_from('<i', b, r + 272)
    fields = [text(r + 80, 80), text(r + 160, 20), text(r + 180, 80)]
    fields += [text(r + 296 + 80 * k, 80) for k in range(7)]
    fields += [text(r + 856 + 20 * k, 20) for k in range(5)] + [text(r + 956, 20)]
    print(i, dflag, oflag, pflag, '%04d-%02d-%02d %02d:%02d:%02d' % (y, mo, d, h, mi, s),
          fmt, ops, mem, rights, len(key), seed, '|'.join(fields))
)";

}  // namespace userdbtest
