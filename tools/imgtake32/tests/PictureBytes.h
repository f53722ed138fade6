// What the picture readers' tests write and compare: files spelt out byte by byte, copies
// that break one thing, pictures of random runs, a BMP file read back, and a picture's pixels
// drawn as text.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "base/File.h"
#include "platform/draw/RasterImage.h"
#include "render/BaseImage.h"
#include "render/BmpFile.h"
#include "tools/imgtake32/ImageError.h"

namespace platform {

inline void PrintTo(const Resolution& resolution, std::ostream* out) {
  *out << resolution.x << " x " << resolution.y << " dpi";
}

}  // namespace platform

namespace imgtake32::test {

inline std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

/// An IOCA segment of 3 x 2 pixels at 200 dpi, its rows uncompressed: a set bit is black.
inline std::string SmallSegment() {
  return Bytes({0x70, 0x00,                    // begin segment
                0x91, 0x01, 0xFF,              // begin image content
                0x94, 0x09, 0x00,              // image size: ten inches
                0x07, 0xD0, 0x07, 0xD0,        // 2000 points each way
                0x00, 0x03, 0x00, 0x02,        // 3 x 2
                0x95, 0x02, 0x03, 0x01,        // encoding: uncompressed, rows inline
                0x96, 0x01, 0x01,              // one bit a point
                0xFE, 0x92, 0x00, 0x01, 0xA0,  // data: row 0, black, white, black
                0xFE, 0x92, 0x00, 0x01, 0x40,  // data: row 1, white, black, white
                0x93, 0x00,                    // end image content
                0x71, 0x00});                  // end segment
}

/// A 1-bit picture, white 0 and black 1, of random pixels in runs of random length.
inline void NoisePicture(BaseImage& image, int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  const int rowBytes = (width + 7) / 8;
  std::vector<unsigned char> pixels(static_cast<std::size_t>(rowBytes) * height);
  std::vector<const unsigned char*> rows;
  int run = 0;
  int bit = 0;
  for (int y = 0; y < height; ++y) {
    rows.push_back(pixels.data() + static_cast<std::size_t>(y) * rowBytes);
    for (int x = 0; x < width; ++x, --run) {
      if (run <= 0) {
        run = static_cast<int>(random() % 40);
        bit ^= 1;
      }
      if (bit != 0) pixels[static_cast<std::size_t>(y) * rowBytes + x / 8] |= 0x80 >> (x % 8);
    }
  }
  const unsigned char palette[] = {255, 255, 255, 0, 0, 0};
  ASSERT_TRUE(image.Create(IMAGE_1BIT, width, height, rows.data(), 2, palette));
}

/// A copy of a good file with `bytes` written over it from `at`, which a reader refuses with
/// `error`.
struct BrokenCopy {
  const char* name;
  std::size_t at;
  std::string bytes;
  ImageError error;

  std::string Of(std::string file) const { return file.replace(at, bytes.size(), bytes); }
};

/// The picture of a BMP file, read as the document programs read it; false when it is none.
inline bool ReadBmp(const std::string& path, BaseImage& image) {
  File file(path.c_str());
  if (!file.Open("r") || !ReadBmpFile(image, file)) return false;
  static_cast<void>(file.Close());
  return true;
}

/// A 1-bit or 8-bit picture's rows, '#' for a pixel whose colour has no red and '.' for
/// the others, each row ended by a line feed.
inline std::string Pixels(const BaseImage& image) {
  int width = 0;
  int height = 0;
  image.GetSize(width, height);
  int count = 0;
  const unsigned char* palette = image.GetPalette(count);
  std::string dump;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char* row = image.GetRows()[y];
      const int index = image.GetType() == IMAGE_1BIT ? row[x / 8] >> (7 - x % 8) & 1 : row[x];
      dump.push_back(palette[index * 3] == 0 ? '#' : '.');
    }
    dump.push_back('\n');
  }
  return dump;
}

}  // namespace imgtake32::test
