// PDF pages rasterised by poppler's pdftoppm and read back as pixels, with the tolerant
// comparisons that antialiasing-free rendering still needs at shape edges.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/draw/DrawTypes.h"
#include "platform/draw/RasterDevice.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace platform::test {

/// Pixels 0x00BBGGRR, row by row.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;
  Colour At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

/// A binary PPM (P6, maxval 255) as pdftoppm writes it; empty when it is not one.
inline Image ReadPpm(const std::string& path) {
  const std::string bytes = ReadWholeFile(path);
  Image image;
  int maxval = 0;
  int header = 0;
  if (std::sscanf(bytes.c_str(), "P6 %d %d %d%n", &image.width, &image.height, &maxval, &header) !=
          3 ||
      maxval != 255) {
    return {};
  }
  const std::size_t start = std::size_t(header) + 1;
  const std::size_t count = std::size_t(image.width) * image.height;
  if (bytes.size() < start + 3 * count) return {};
  image.pixels.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + start + 3 * i);
    image.pixels.push_back(Rgb(p[0], p[1], p[2]));
  }
  return image;
}

/// The pixels of a raster device, to compare with a rasterised PDF page.
inline Image FromRaster(const RasterDevice& device) {
  Image image;
  image.width = device.Caps().width;
  image.height = device.Caps().height;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) image.pixels.push_back(device.GetPixel(x, y));
  }
  return image;
}

/// Every factor-th pixel, from the middle of each factor x factor block.
inline Image SampleCentres(const Image& image, int factor) {
  Image sampled;
  sampled.width = image.width / factor;
  sampled.height = image.height / factor;
  for (int y = 0; y < sampled.height; ++y) {
    for (int x = 0; x < sampled.width; ++x) {
      sampled.pixels.push_back(image.At(factor * x + factor / 2, factor * y + factor / 2));
    }
  }
  return sampled;
}

/// Every page of the PDF rendered at dpi * factor (no antialiasing), each sampled back to
/// one pixel a dot at `dpi`. Empty when pdftoppm fails.
inline std::vector<Image> Rasterise(const TempDir& dir, const std::string& pdf, int dpi,
                                    int factor = 1) {
  std::vector<Image> pages;
  if (RunTool({"pdftoppm", "-r", std::to_string(dpi * factor), "-aa", "no", "-aaVector", "no", pdf,
               dir / "page"}) != 0) {
    return pages;
  }
  for (int n = 1;; ++n) {
    const std::string path = dir / ("page-" + std::to_string(n) + ".ppm");
    if (access(path.c_str(), R_OK) != 0) break;
    pages.push_back(factor == 1 ? ReadPpm(path) : SampleCentres(ReadPpm(path), factor));
  }
  return pages;
}

/// Each channel within 24.
inline bool Near(Colour a, Colour b) {
  for (int shift = 0; shift < 24; shift += 8) {
    if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 24) return false;
  }
  return true;
}

/// True when some pixel within one pixel of (x, y) in `image` is near `colour`.
inline bool NearbyMatch(const Image& image, int x, int y, Colour colour) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int nx = x + dx, ny = y + dy;
      if (nx >= 0 && ny >= 0 && nx < image.width && ny < image.height &&
          Near(image.At(nx, ny), colour)) {
        return true;
      }
    }
  }
  return false;
}

/// How two renderings of one page differ: pixels alike, pixels one off at an edge, and the
/// others with the first few of them described.
struct PageDifference {
  int exact = 0;
  int misplaced = 0;
  int wrong = 0;
  std::string firstWrong;
};

inline PageDifference ComparePages(const Image& got, const Image& want) {
  PageDifference d;
  for (int y = 0; y < want.height && y < got.height; ++y) {
    for (int x = 0; x < want.width && x < got.width; ++x) {
      if (Near(got.At(x, y), want.At(x, y))) {
        ++d.exact;
      } else if (NearbyMatch(want, x, y, got.At(x, y)) && NearbyMatch(got, x, y, want.At(x, y))) {
        ++d.misplaced;
      } else if (++d.wrong <= 10) {
        char text[64];
        std::snprintf(text, sizeof text, " (%d,%d got %06X want %06X)", x, y, got.At(x, y),
                      want.At(x, y));
        d.firstWrong += text;
      }
    }
  }
  return d;
}

}  // namespace platform::test
