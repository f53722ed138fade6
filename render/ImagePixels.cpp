// Pixel access by raster type.
#include "render/ImagePixels.h"

#include <cstring>

int RowBytesFor(int type, int width) {
  switch (type) {
    case 0:
      return (width + 7) / 8;
    case 1:
    case 2:
      return (width + 7) / 8 * 4;
    case 3:
      return width;
    default:
      return width * 3;
  }
}

int PixelBitsFor(int type) {
  static constexpr int kBits[] = {1, 4, 4, 8, 24};
  return type >= 0 && type <= 4 ? kBits[type] : 0;
}

int TypeForPixelBits(int bits) {
  switch (bits) {
    case 1:
      return 0;
    case 4:
      return 1;
    case 8:
      return 3;
    case 24:
      return 4;
    default:
      return -1;
  }
}

int PaletteLimitFor(int type) {
  static constexpr int kLimits[5] = {2, 16, 16, 256, 0};
  return type >= 0 && type < 5 ? kLimits[type] : 0;
}

int GetPixel(const unsigned char* row, int type, int rowBytes, int x) {
  switch (type) {
    case 0:
      return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 1:
      return (x & 1) ? row[x >> 1] & 0x0F : row[x >> 1] >> 4;
    case 2: {
      const int plane = rowBytes / 4;
      const int mask = 0x80 >> (x & 7);
      int value = 0;
      for (int k = 0; k < 4; ++k)
        if (row[k * plane + (x >> 3)] & mask) value |= 1 << k;
      return value;
    }
    default:
      return row[x];
  }
}

void SetPixel(unsigned char* row, int type, int rowBytes, int x, int value) {
  switch (type) {
    case 0: {
      const auto mask = static_cast<unsigned char>(0x80 >> (x & 7));
      row[x >> 3] =
          static_cast<unsigned char>((value & 1) ? row[x >> 3] | mask : row[x >> 3] & ~mask);
      break;
    }
    case 1: {
      unsigned char& byte = row[x >> 1];
      byte = static_cast<unsigned char>((x & 1) ? (byte & 0xF0) | (value & 0x0F)
                                                : (byte & 0x0F) | ((value & 0x0F) << 4));
      break;
    }
    case 2: {
      const int plane = rowBytes / 4;
      const auto mask = static_cast<unsigned char>(0x80 >> (x & 7));
      for (int k = 0; k < 4; ++k) {
        unsigned char& byte = row[k * plane + (x >> 3)];
        byte = static_cast<unsigned char>((value >> k) & 1 ? byte | mask : byte & ~mask);
      }
      break;
    }
    default:
      row[x] = static_cast<unsigned char>(value);
      break;
  }
}

void SetBitRun(unsigned char* row, int from, int to) {
  while (from < to && (from & 7) != 0) {
    row[from >> 3] |= static_cast<unsigned char>(0x80 >> (from & 7));
    ++from;
  }
  const int wholeBytes = (to - from) / 8;
  if (wholeBytes > 0) {
    std::memset(row + (from >> 3), 0xFF, static_cast<unsigned>(wholeBytes));
    from += wholeBytes * 8;
  }
  for (; from < to; ++from) row[from >> 3] |= static_cast<unsigned char>(0x80 >> (from & 7));
}
