// Drawings compared pixel by pixel with a golden picture kept beside the tests. Setting
// ZV_UPDATE_GOLDEN writes the pictures afresh instead: look at them before committing.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/draw/RasterDevice.h"
#include "platform/draw/tests/QtImageReader.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace platform::test {

/// Compares the picture that `save` writes to a PNG file with the golden picture `name` of
/// `directory`, pixel by pixel, allowing up to `tolerance` of the pixels (a share: 0.01 is
/// one in a hundred) to differ; with ZV_UPDATE_GOLDEN set, `save` writes the golden picture.
/// A tolerance is for what the desktop draws around our drawing (a frame's bars, a blinking
/// caret), which may differ a little from run to run.
template <class Save>
void ExpectGoldenPngWithin(Save save, const std::string& directory, const std::string& name,
                           double tolerance) {
  const std::string golden = directory + "/" + name;
  if (std::getenv("ZV_UPDATE_GOLDEN") != nullptr) {
    ASSERT_TRUE(save(golden));
    return;
  }
  TempDir dir;
  const std::string drawn = dir / name;
  ASSERT_TRUE(save(drawn));
  const Image want = ReadImageWithQt(ReadWholeFile(golden), "PNG");
  const Image got = ReadImageWithQt(ReadWholeFile(drawn), "PNG");
  ASSERT_FALSE(want.pixels.empty()) << "no golden picture " << golden;
  ASSERT_EQ(got.width, want.width);
  ASSERT_EQ(got.height, want.height);
  int differ = 0;
  int firstX = -1;
  int firstY = -1;
  for (int y = 0; y < want.height; ++y) {
    for (int x = 0; x < want.width; ++x) {
      if (got.At(x, y) == want.At(x, y)) continue;
      if (differ++ == 0) firstX = x, firstY = y;
    }
  }
  const double allowed = tolerance * want.width * want.height;
  EXPECT_LE(differ, static_cast<int>(allowed))
      << name << ": first difference at " << firstX << "," << firstY;
}

/// ExpectGoldenPngWithin with no pixel allowed to differ.
template <class Save>
void ExpectGoldenPng(Save save, const std::string& directory, const std::string& name) {
  ExpectGoldenPngWithin(save, directory, name, 0.0);
}

/// Compares the device's pixels with the golden picture `name` of `directory`.
inline void ExpectGoldenPicture(const RasterDevice& device, const std::string& directory,
                                const std::string& name) {
  ExpectGoldenPng([&device](const std::string& path) { return device.SavePng(path); }, directory,
                  name);
}

}  // namespace platform::test
