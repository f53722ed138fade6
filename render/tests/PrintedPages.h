// What the printing checks against poppler share: a colour image to print, and the
// comparison of two renderings of a printed page that lets edges lie a dot or two apart.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "render/BaseImage.h"
#include "render/ImageData.h"
#include "testsupport/draw/PdfPages.h"

namespace print_test {

// Four colours in quadrants of 20 x 10 pixels: large enough that where the raster device
// and the printer put the edges of stretched pixels stays within a dot or two.
inline void MakeColourImage(ImageData& image) {
  constexpr unsigned char kColours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
  std::vector<unsigned char> pixels(40 * 20 * 3);
  std::vector<const unsigned char*> rows(20);
  for (int y = 0; y < 20; ++y) {
    rows[static_cast<std::size_t>(y)] = &pixels[static_cast<std::size_t>(y) * 120];
    for (int x = 0; x < 40; ++x) {
      const unsigned char* c = kColours[(y / 10) * 2 + x / 20];
      std::copy(c, c + 3, &pixels[static_cast<std::size_t>(y) * 120 + 3 * x]);
    }
  }
  EXPECT_TRUE(image.Create(IMAGE_24BIT, 40, 20, rows.data(), 0, nullptr));
}

// Whether no pixel within two of (x, y) in `image` is near `colour`: a printer addressed in
// thousandths of an inch puts edges up to two dots from where a device of dots puts them.
inline bool FarFrom(const platform::test::Image& image, int x, int y, platform::Colour colour) {
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if (nx >= 0 && ny >= 0 && nx < image.width && ny < image.height &&
          platform::test::Near(image.At(nx, ny), colour)) {
        return false;
      }
    }
  }
  return true;
}

/// Pixels of `got` that differ from `want` by more than an edge two dots off.
inline int WrongPixels(const platform::test::Image& got, const platform::test::Image& want,
                       std::string& first) {
  int wrong = 0;
  for (int y = 0; y < want.height && y < got.height; ++y) {
    for (int x = 0; x < want.width && x < got.width; ++x) {
      if (platform::test::Near(got.At(x, y), want.At(x, y))) continue;
      if (!FarFrom(want, x, y, got.At(x, y)) && !FarFrom(got, x, y, want.At(x, y))) continue;
      if (++wrong <= 5) {
        first.append(" (").append(std::to_string(x)).append(",").append(std::to_string(y));
        first.append(")");
      }
    }
  }
  return wrong;
}

}  // namespace print_test
