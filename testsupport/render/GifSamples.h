// GIF files built in the tests: codes packed as the decoder expects them (without
// compression), with any minimum code size and colour table. ASCII only.
#pragma once

#include <string>
#include <vector>

#include "testsupport/render/ImageTestUtil.h"

/// The image data of a GIF image: the minimum code size, then the codes packed least
/// significant bit first into sub-blocks, then the terminator. The code width follows the
/// table growth of a decoder (an entry for every code but the first after a clear code).
inline std::string GifCodes(int minimum, const std::vector<int>& codes) {
  const int clear = 1 << minimum;
  int next = clear + 2;
  int width = minimum + 1;
  bool first = true;
  std::string packed;
  unsigned buffer = 0;
  int bits = 0;
  for (int code : codes) {
    buffer |= static_cast<unsigned>(code) << bits;
    bits += width;
    while (bits >= 8) {
      packed += static_cast<char>(buffer & 0xFF);
      buffer >>= 8;
      bits -= 8;
    }
    if (code == clear) {
      next = clear + 2;
      width = minimum + 1;
      first = true;
      continue;
    }
    if (!first && next < 4096 && ++next >= (1 << width) && width < 12) ++width;
    first = false;
  }
  if (bits > 0) packed += static_cast<char>(buffer & 0xFF);
  std::string out(1, static_cast<char>(minimum));
  for (std::size_t at = 0; at < packed.size(); at += 255) {
    const std::string block = packed.substr(at, 255);
    out += static_cast<char>(block.size());
    out += block;
  }
  return out + std::string(1, '\0');
}

/// Clear code, the pixels as literal codes, end code.
inline std::string GifPixels(int minimum, const std::vector<int>& pixels) {
  std::vector<int> codes{1 << minimum};
  codes.insert(codes.end(), pixels.begin(), pixels.end());
  codes.push_back((1 << minimum) + 1);
  return GifCodes(minimum, codes);
}

/// A colour table of `entries` colours (2 to 256, a power of two): entry i is
/// (i * 5, 255 - i, i * 3).
inline std::string GifTable(int entries) {
  std::string table;
  for (int i = 0; i < entries; ++i) table += Bytes({i * 5 % 256, 255 - i, i * 3 % 256});
  return table;
}

inline int TableBits(int entries) {
  int bits = 0;
  while ((2 << bits) < entries) ++bits;
  return bits;
}

/// The file header, screen descriptor and global table (none for 0 entries).
inline std::string GifHead(int width, int height, int globalEntries) {
  const int flags = globalEntries > 0 ? 0x80 | TableBits(globalEntries) : 0;
  return std::string("GIF89a") + Le16(width) + Le16(height) + Bytes({flags, 0, 0}) +
         (globalEntries > 0 ? GifTable(globalEntries) : "");
}

/// An image descriptor (flags as given) and its image data.
inline std::string GifImage(int width, int height, int flags, const std::string& data) {
  return std::string(",") + Le16(0) + Le16(0) + Le16(width) + Le16(height) + Bytes({flags}) + data;
}

/// A whole file of one image with a global table.
inline std::string GifFile(int width, int height, int entries, int minimum,
                           const std::vector<int>& pixels) {
  return GifHead(width, height, entries) + GifImage(width, height, 0, GifPixels(minimum, pixels)) +
         ";";
}
