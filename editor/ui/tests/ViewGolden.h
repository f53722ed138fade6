// Golden pictures of page views: the view's backing store with its rulers' stores laid over
// it where they sit, compared pixel by pixel with a picture kept in tests/data. Setting
// ZV_UPDATE_GOLDEN writes the pictures afresh instead: look at them before committing. A
// difference leaves the picture drawn and ImageMagick's difference picture in
// build/screenshots/.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/RasterDevice.h"
#include "platform/draw/tests/QtImageReader.h"
#include "platform/ui/BackingStore.h"
#include "platform/ui/TWindow.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace editor_test {

/// Copies the window's backing store into `device` with its top-left corner at `at`.
inline void DrawStore(platform::RasterDevice& device, const platform::TWindow& window,
                      platform::Point at) {
  const platform::BackingStore* store = window.GetBackingStore();
  if (store == nullptr) return;
  const platform::DeviceCaps caps = store->Caps();
  const int rowBytes = caps.width * 3;
  std::vector<std::uint8_t> bits(static_cast<std::size_t>(rowBytes) * caps.height);
  for (int y = 0; y < caps.height; ++y) {
    for (int x = 0; x < caps.width; ++x) {
      const platform::Colour c = store->GetPixel(x, y);
      std::uint8_t* p = &bits[static_cast<std::size_t>(y) * rowBytes + 3 * x];
      p[0] = static_cast<std::uint8_t>(c >> 16);
      p[1] = static_cast<std::uint8_t>(c >> 8);
      p[2] = static_cast<std::uint8_t>(c);
    }
  }
  platform::Bitmap bitmap;
  bitmap.width = caps.width;
  bitmap.height = caps.height;
  bitmap.bitsPerPixel = 24;
  bitmap.rowBytes = rowBytes;
  bitmap.bits = bits.data();
  device.DrawBitmap(at, bitmap);
}

/// Every pixel of a window's own backing store, row by row: cheaper than a picture where
/// only sameness counts.
inline std::vector<platform::Colour> StorePixels(const platform::TWindow& window) {
  std::vector<platform::Colour> pixels;
  const platform::BackingStore* store = window.GetBackingStore();
  if (store == nullptr) return pixels;
  const platform::DeviceCaps caps = store->Caps();
  pixels.reserve(static_cast<std::size_t>(caps.width) * caps.height);
  for (int y = 0; y < caps.height; ++y)
    for (int x = 0; x < caps.width; ++x) pixels.push_back(store->GetPixel(x, y));
  return pixels;
}

/// The view's client area as the screen shows it: its store and its children's over it.
inline std::unique_ptr<platform::RasterDevice> Picture(const platform::TWindow& view) {
  const platform::Rect client = view.GetClientRect();
  auto device = std::make_unique<platform::RasterDevice>(client.right, client.bottom);
  DrawStore(*device, view, {0, 0});
  for (const platform::TWindow* child : view.GetChildren()) {
    if (!child->IsWindow()) continue;
    const platform::Rect place = child->GetWindowRect();
    DrawStore(*device, *child, {place.left, place.top});
  }
  return device;
}

/// The view's own backing store, without its children (the rulers, whose marks follow the
/// pointer).
inline std::unique_ptr<platform::RasterDevice> StorePicture(const platform::TWindow& view) {
  const platform::Rect client = view.GetClientRect();
  auto device = std::make_unique<platform::RasterDevice>(client.right, client.bottom);
  DrawStore(*device, view, {0, 0});
  return device;
}

/// Whether two pictures are the same, pixel for pixel.
inline bool SamePicture(const platform::RasterDevice& a, const platform::RasterDevice& b) {
  const platform::DeviceCaps caps = a.Caps();
  if (caps.width != b.Caps().width || caps.height != b.Caps().height) return false;
  for (int y = 0; y < caps.height; ++y)
    for (int x = 0; x < caps.width; ++x)
      if (a.GetPixelRgb(x, y) != b.GetPixelRgb(x, y)) return false;
  return true;
}

inline void ExpectGoldenView(const platform::TWindow& view, const std::string& name) {
  const std::unique_ptr<platform::RasterDevice> device = Picture(view);
  const std::string golden = std::string(ZV_TEST_DATA) + "/" + name;
  if (std::getenv("ZV_UPDATE_GOLDEN") != nullptr) {
    ASSERT_TRUE(device->SavePng(golden));
    return;
  }
  const std::string shots = std::string(ZV_BIN_DIR) + "/../screenshots";
  ASSERT_EQ(platform::test::RunTool({"mkdir", "-p", shots}), 0);
  // Compared through a directory of this test's own: the same program may run twice at once,
  // and only a picture that differs is left in build/screenshots/.
  const platform::test::TempDir scratch;
  const std::string mine = scratch.path() + "/" + name;
  ASSERT_TRUE(device->SavePng(mine));
  const auto want = platform::test::ReadImageWithQt(platform::test::ReadWholeFile(golden), "PNG");
  const auto got = platform::test::ReadImageWithQt(platform::test::ReadWholeFile(mine), "PNG");
  const std::string drawn = shots + "/" + name;
  if (!(got.width == want.width && got.height == want.height && got.pixels == want.pixels)) {
    ASSERT_TRUE(device->SavePng(drawn));
  }
  ASSERT_FALSE(want.pixels.empty()) << "no golden picture " << golden;
  ASSERT_EQ(got.width, want.width);
  ASSERT_EQ(got.height, want.height);
  int differ = 0;
  int firstX = -1, firstY = -1;
  for (int y = 0; y < want.height; ++y) {
    for (int x = 0; x < want.width; ++x) {
      if (got.At(x, y) == want.At(x, y)) continue;
      if (differ++ == 0) firstX = x, firstY = y;
    }
  }
  if (differ == 0) return;
  const std::string difference = shots + "/" + name.substr(0, name.size() - 4) + "-diff.png";
  if (platform::test::OnPath("compare")) {
    platform::test::RunTool({"compare", golden, drawn, difference});
  }
  ADD_FAILURE() << name << ": " << differ << " pixels differ, the first at " << firstX << ","
                << firstY << "; drawn: " << drawn << ", difference: " << difference;
}

}  // namespace editor_test
