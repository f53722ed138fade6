// Test helpers of the image tests: fixtures into memory streams, pixels as colours whatever
// the raster type, netpbm pictures as the expected results. ASCII only, so that the tests
// built without the Big5 execution charset may include it too.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/Memory.h"
#include "render/BaseImage.h"
#include "render/ImagePixels.h"

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

inline void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

inline std::string FixturePath(const std::string& name) {
  return std::string(ZV_TEST_DATA) + "/" + name;
}

inline std::string ReadFixture(const std::string& name) {
  std::ifstream in(FixturePath(name), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/// The bytes in a memory stream, opened for reading from the start.
inline void LoadMemory(Memory& stream, const std::string& bytes) {
  ASSERT_TRUE(stream.Open("c"));
  ASSERT_TRUE(stream.Write(bytes.data(), static_cast<std::int32_t>(bytes.size())));
  ASSERT_TRUE(stream.Open(nullptr));
}

inline std::string MemoryBytes(Memory& stream) {
  std::string bytes(static_cast<std::size_t>(stream.GetSize()), '\0');
  EXPECT_EQ(stream.Seek(0, 0), 0);
  EXPECT_EQ(stream.Read(bytes.data(), stream.GetSize()), stream.GetSize());
  return bytes;
}

inline Rgb PixelColour(const BaseImage& image, int x, int y) {
  const unsigned char* row = image.GetRows()[y];
  if (image.GetType() == IMAGE_24BIT) return {row[3 * x], row[3 * x + 1], row[3 * x + 2]};
  int count = 0;
  const unsigned char* palette = image.GetPalette(count);
  const int index = GetPixel(row, image.GetType(), image.GetRowBytes(), x);
  return {palette[3 * index], palette[3 * index + 1], palette[3 * index + 2]};
}

inline int PixelIndex(const BaseImage& image, int x, int y) {
  return GetPixel(image.GetRows()[y], image.GetType(), image.GetRowBytes(), x);
}

/// A picture as colours, row by row.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
  Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

/// A binary netpbm picture: P6 (colour) or P4 (1 bit, set bits black).
inline Picture ReadNetpbm(const std::string& name) {
  std::istringstream in(ReadFixture(name));
  std::string magic;
  Picture picture;
  int maximum = 1;
  in >> magic >> picture.width >> picture.height;
  if (magic == "P6") in >> maximum;
  in.get();
  for (int y = 0; y < picture.height; ++y) {
    std::string row(magic == "P6" ? picture.width * 3 : (picture.width + 7) / 8, '\0');
    in.read(row.data(), static_cast<std::streamsize>(row.size()));
    for (int x = 0; x < picture.width; ++x) {
      if (magic == "P6") {
        picture.pixels.push_back({static_cast<unsigned char>(row[3 * x]),
                                  static_cast<unsigned char>(row[3 * x + 1]),
                                  static_cast<unsigned char>(row[3 * x + 2])});
      } else {
        const bool black = (static_cast<unsigned char>(row[x / 8]) >> (7 - x % 8)) & 1;
        picture.pixels.push_back(black ? Rgb{0, 0, 0} : Rgb{255, 255, 255});
      }
    }
  }
  return picture;
}

/// The image's pixels against the picture; the first difference when they differ.
inline ::testing::AssertionResult SamePixels(const BaseImage& image, const Picture& picture) {
  int width = 0;
  int rows = 0;
  image.GetSize(width, rows);
  if (width != picture.width || rows != picture.height)
    return ::testing::AssertionFailure() << "size " << width << "x" << rows << ", expected "
                                         << picture.width << "x" << picture.height;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < width; ++x)
      if (!(PixelColour(image, x, y) == picture.At(x, y))) {
        std::ostringstream got, want;
        PrintTo(PixelColour(image, x, y), &got);
        PrintTo(picture.At(x, y), &want);
        return ::testing::AssertionFailure()
               << "pixel " << x << "," << y << " is " << got.str() << ", expected " << want.str();
      }
  return ::testing::AssertionSuccess();
}

/// The picture an image holds.
inline Picture PictureOf(const BaseImage& image) {
  Picture picture;
  image.GetSize(picture.width, picture.height);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(PixelColour(image, x, y));
  return picture;
}

/// Little-endian byte helpers for building files in tests.
inline std::string Le16(int v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}
inline std::string Le32(std::int64_t v) {
  return Le16(static_cast<int>(v & 0xFFFF)) + Le16(static_cast<int>((v >> 16) & 0xFFFF));
}
inline std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}
