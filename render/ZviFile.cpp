// The ZVI reader: the 14-byte header, raw rows, and the row codings (raw, nibble runs, byte
// runs, patterns, T.4 one-dimensional codes, gamma-coded runs, byte table, blank).
#include "render/ZviFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "render/BaseImage.h"
#include "render/BitWindow.h"
#include "render/ImagePixels.h"
#include "render/ImageStream.h"
#include "render/RowRuns.h"
#include "render/T4Codes.h"

namespace {

constexpr int kZviHeaderSize = 14;
constexpr int kRowBufferSize = 4095;
constexpr unsigned char kWhiteBlack[6] = {255, 255, 255, 0, 0, 0};

// One row's data and the row it fills (cleared to white beforehand).
struct CodedRow {
  const unsigned char* data;
  int size;
  unsigned char* row;
  int width;
  int rowBytes;
};

void DecodeRaw(const CodedRow& r) {
  std::memcpy(r.row, r.data, static_cast<std::size_t>(std::min(r.size, r.rowBytes)));
}

int Nibble(const CodedRow& r, int index) {
  if (index >= 2 * r.size) return 0;
  return (r.data[index / 2] >> (index & 1 ? 0 : 4)) & 15;
}

// Runs in codes of one to five nibbles; 255 first is a black row, 254 a white one, 0xF8
// first starts with a black run.
void DecodeNibbleRuns(const CodedRow& r) {
  if (r.size == 0 || r.data[0] == 254) return;
  if (r.data[0] == 255) {
    SetBitRun(r.row, 0, r.width);
    return;
  }
  const bool blackFirst = r.data[0] == 0xF8;
  RowRuns runs(r.row, r.width, blackFirst);
  const int nibbles = 2 * r.size;
  int p = blackFirst ? 2 : 0;
  while (p < nibbles) {
    const int n = Nibble(r, p);
    if (p == nibbles - 1 && n == 0xF) break;  // filler
    int run = 0;
    if (n < 8) {
      run = (n & 7) + 1;
      p += 1;
    } else if (n < 12) {
      run = 9 + ((n & 3) << 4 | Nibble(r, p + 1));
      p += 2;
    } else if (n < 14) {
      run = 73 + ((n & 1) << 8 | Nibble(r, p + 1) << 4 | Nibble(r, p + 2));
      p += 3;
    } else if (n == 14) {
      run = 585 + (Nibble(r, p + 1) << 8 | Nibble(r, p + 2) << 4 | Nibble(r, p + 3));
      p += 4;
    } else {
      run = 4681 + (Nibble(r, p + 1) << 12 | Nibble(r, p + 2) << 8 | Nibble(r, p + 3) << 4 |
                    Nibble(r, p + 4));
      p += 5;
    }
    runs.Put(run);
  }
}

// A byte of 192 or less stands for itself; 193 or more repeats the next byte.
void DecodeByteRuns(const CodedRow& r) {
  int out = 0;
  for (int i = 0; out < r.rowBytes && i < r.size;) {
    const int b = r.data[i++];
    if (b <= 192) {
      r.row[out++] = static_cast<unsigned char>(b);
      continue;
    }
    if (i >= r.size) break;
    const int n = std::min(b & 63, r.rowBytes - out);
    std::memset(r.row + out, r.data[i++], static_cast<std::size_t>(n));
    out += n;
  }
}

// A byte of 64 or more repeats the 1-3 bytes after it; a smaller one counts literal bytes.
void DecodePatterns(const CodedRow& r) {
  int out = 0;
  for (int i = 0; out < r.rowBytes && i < r.size;) {
    const int b = r.data[i++];
    if (b < 64) {
      const int n = std::min({b, r.size - i, r.rowBytes - out});
      std::memcpy(r.row + out, r.data + i, static_cast<std::size_t>(n));
      out += n;
      i += b;
      continue;
    }
    const int length = b / 64;
    if (i + length > r.size) break;
    for (int times = b & 63; times > 0 && out < r.rowBytes; --times)
      for (int k = 0; k < length && out < r.rowBytes; ++k) r.row[out++] = r.data[i + k];
    i += length;
  }
}

void DecodeT4(const CodedRow& r) {
  RowRuns runs(r.row, r.width);
  BitWindow bits(r.data, r.size);
  int run = 0;
  while (runs.Written() < r.width && bits.Peek() != 0) {
    T4Code code;
    if (!MatchT4Code(bits.Peek(), runs.IsBlack(), code)) {
      runs.Put(r.width - runs.Written());
      bits.Consume(12);
      continue;
    }
    bits.Consume(code.bits);
    run += code.run;
    if (!code.makeUp) {
      runs.Put(run);
      run = 0;
    }
  }
}

// Each run is k zero bits, a one bit and k more bits b: 2^k + b.
void DecodeGammaRuns(const CodedRow& r) {
  BitWindow bits(r.data, r.size);
  RowRuns runs(r.row, r.width, bits.Take(1) == 1);
  while (runs.Written() < r.width && bits.Peek() != 0) {
    int k = 0;
    while (bits.Take(1) == 0) ++k;
    runs.Put((1 << k) + static_cast<int>(bits.Take(k)));
  }
}

// Byte table coding: an index width c and a flag v in the first byte, the table, then each
// byte of the row as a literal or a table index.
void DecodeByteTable(const CodedRow& r) {
  if (r.size == 0) return;
  const int c = r.data[0] & 15;
  const bool variable = (r.data[0] >> 4) != 0;
  const int tableSize = variable ? (2 << c) - 1 : 1 << c;
  // A table that does not lie within the row's data leaves the row white.
  if (1 + tableSize > r.size) return;
  const unsigned char* table = r.data + 1;
  BitWindow bits(table + tableSize, r.size - 1 - tableSize);
  for (int out = 0; out < r.rowBytes; ++out) {
    if (!variable) {
      r.row[out] =
          bits.Take(1) == 0 ? static_cast<unsigned char>(bits.Take(8)) : table[bits.Take(c)];
      continue;
    }
    int k = 0;
    while (k <= c && (bits.Peek() & 0x8000) == 0) {
      bits.Consume(1);
      ++k;
    }
    if (k > c) {
      r.row[out] = static_cast<unsigned char>(bits.Take(8));
    } else {
      bits.Consume(1);
      r.row[out] = table[(1 << k) + static_cast<int>(bits.Take(k)) - 1];  // entries from 1
    }
  }
}

void DecodeRow(int mode, const CodedRow& r) {
  switch (mode) {
    case 0:
      DecodeRaw(r);
      break;
    case 1:
      DecodeNibbleRuns(r);
      break;
    case 2:
      DecodeByteRuns(r);
      break;
    case 3:
      DecodePatterns(r);
      break;
    case 4:
      DecodeT4(r);
      break;
    case 5:
      DecodeGammaRuns(r);
      break;
    case 6:
      DecodeByteTable(r);
      break;
    default:
      break;  // 7: a white row
  }
}

bool ReadCodedRows(BaseImage& image, BaseFileIO& stream) {
  std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[kRowBufferSize]);
  if (!buffer) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  int width = 0;
  int rows = 0;
  image.GetSize(width, rows);
  const int rowBytes = image.GetRowBytes();
  unsigned char* const* data = image.GetRows();
  for (int y = 0; y < rows; ++y) {
    unsigned char code[2];
    if (!ReadBytes(stream, code, 2)) return false;
    const int value = code[0] | code[1] << 8;
    const int size = value & 0xFFF;
    if (!ReadBytes(stream, buffer.get(), size)) return false;
    if (value == 0) {
      // Repeats the row above; the first row has none and stays white.
      if (y > 0) std::memcpy(data[y], data[y - 1], static_cast<std::size_t>(rowBytes));
      continue;
    }
    DecodeRow((value >> 12) & 7, CodedRow{buffer.get(), size, data[y], width, rowBytes});
  }
  return true;
}

}  // namespace

bool ReadZviFile(BaseImage& image, BaseFileIO& stream) {
  const std::int32_t start = stream.Tell();
  unsigned char header[kZviHeaderSize];
  if (!ReadBytes(stream, header, kZviHeaderSize)) return false;
  if (std::memcmp(header, "ZVI", 4) != 0 || ShortAt(header + 4) != 256 || header[13] > 1) {
    PostImageError(ERR_BAD_FORMAT);
    return false;
  }
  const int width = ShortAt(header + 6);
  const int rows = ShortAt(header + 8);
  const int offset = ShortAt(header + 10);
  const bool coded = header[13] == 1;
  if (offset < 0) {
    PostImageError(ERR_BAD_DATA);
    return false;
  }
  if (!BaseImage::CheckRaster(IMAGE_1BIT, width, rows)) return false;
  const std::int64_t dataStart = std::int64_t{start} + offset;
  if (dataStart > stream.GetSize() || stream.Seek(static_cast<std::int32_t>(dataStart), 0) < 0) {
    PostError(ERR_READ);
    return false;
  }
  const int rowBytes = RowBytesFor(IMAGE_1BIT, width);
  // Raw rows take their bytes; a coded row takes at least its two-byte code.
  if (!NeedBytes(stream, std::int64_t{coded ? 2 : rowBytes} * rows) ||
      !image.Create(IMAGE_1BIT, width, rows, nullptr, 2, kWhiteBlack))
    return false;
  if (coded) return ReadCodedRows(image, stream);
  for (int y = 0; y < rows; ++y)
    if (stream.Read(image.GetRows()[y], rowBytes) != rowBytes) return false;
  return true;
}
