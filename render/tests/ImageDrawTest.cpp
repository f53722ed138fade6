// Drawing images through the drawing interface: raster types sent to the device, the image
// element's box, culling and offsets, the device-ready copy kept by screens, palettes of
// few-colour screens, and the failure to make the copy.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/Error.h"
#include "platform/FileSystem.h"
#include "platform/draw/RasterDevice.h"
#include "platform/draw/RecordingDevice.h"
#include "render/GDI.h"
#include "render/ImageData.h"
#include "testsupport/Big5Print.h"
#include "testsupport/render/ImageTestUtil.h"

namespace {

using platform::DeviceCaps;
using platform::RasterDevice;
using platform::RecordingDevice;

// Draws rasters and image elements on two kinds of device: a raster device, whose pixels are read
// back, and a recording device, whose text log shows the place, size and depth of each bitmap
// sent. Paint makes a raster in which a shifted or swapped pixel would show, and Recorder pairs a
// recording device with a GDI of known scale. An element's box is moved by an offset, scaled to
// dots and culled against the page window before anything reaches the device. On a screen the
// element keeps the prepared copy for the next drawing, so several tests draw twice or look at
// that copy afterwards.
class ImageDrawTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearError(); }
};

// A w x h raster of the type in which neighbouring pixels differ: palette indexes, or for
// 24 bits colours of their own.
void Paint(BaseImage& image, int type, int width, int rows) {
  unsigned char palette[16 * 3];
  for (int i = 0; i < 16; ++i) {
    // The sixteen red values all differ, so no two entries share a colour even though blue wraps:
    // entry 3 gets 291, stored as 35.
    palette[3 * i] = static_cast<unsigned char>(i * 16);
    palette[3 * i + 1] = static_cast<unsigned char>(255 - i * 16);
    palette[3 * i + 2] = static_cast<unsigned char>(i * 97);
  }
  // Types other than 1-bit and 24-bit get 16 entries, 8-bit included, so pixel indexes stay below
  // 16.
  const int entries = type == IMAGE_1BIT ? 2 : type == IMAGE_24BIT ? 0 : 16;
  ASSERT_TRUE(image.Create(type, width, rows, nullptr, entries, palette));
  for (int y = 0; y < rows; ++y) {
    unsigned char* row = image.GetRows()[y];
    for (int x = 0; x < width; ++x) {
      if (type == IMAGE_24BIT) {
        row[3 * x] = static_cast<unsigned char>(x * 40);
        row[3 * x + 1] = static_cast<unsigned char>(y * 60);
        row[3 * x + 2] = static_cast<unsigned char>(200 - x * 10);
      } else {
        // The index grows by 1 along a row and by 3 down a column. Both steps are odd, so
        // neighbours differ even with two colours: pixels (0,0), (1,0) and (0,1) get 0, 1 and 1.
        SetPixel(row, type, image.GetRowBytes(), x, (x + 3 * y) % (type == IMAGE_1BIT ? 2 : 16));
      }
    }
  }
}

Rgb DevicePixel(const RasterDevice& device, int x, int y) {
  const platform::Colour c = device.GetPixel(x, y);
  return {static_cast<int>(c & 0xFF), static_cast<int>(c >> 8 & 0xFF),
          static_cast<int>(c >> 16 & 0xFF)};
}

std::vector<std::string> RowsOf(const BaseImage& image) {
  int width = 0, rows = 0;
  image.GetSize(width, rows);
  std::vector<std::string> bytes;
  for (int y = 0; y < rows; ++y) {
    // The length is given explicitly because a row may hold zero bytes, which would end a plain C
    // string early.
    bytes.emplace_back(reinterpret_cast<const char*>(image.GetRows()[y]),
                       static_cast<std::size_t>(image.GetRowBytes()));
  }
  return bytes;
}

TEST_F(ImageDrawTest, DrawDIBSendsEveryRasterTypeUnscaled) {
  // Stepping from type to type relies on the constants being consecutive numbers.
  for (int type = IMAGE_1BIT; type <= IMAGE_24BIT; ++type) {
    SCOPED_TRACE(type);
    BaseImage image;
    Paint(image, type, 9, 4);
    // The rows are copied before drawing, so that a change made to the caller's raster for the
    // device and not undone would be noticed.
    const std::vector<std::string> before = RowsOf(image);
    RasterDevice device(14, 8);
    BaseGDI gdi(&device, 1, 2);  // the origin is added to the point
    gdi.DrawDIB(2, 1, &image);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 14; ++x) {
        // Origin (1, 2) plus point (2, 1) puts the corner at (3, 3); the 9 x 4 raster then covers
        // x 3 to 11 and y 3 to 6.
        const bool inside = x >= 3 && x < 12 && y >= 3 && y < 7;
        ASSERT_EQ(DevicePixel(device, x, y),
                  inside ? PixelColour(image, x - 3, y - 3) : (Rgb{255, 255, 255}))
            << x << "," << y;
      }
    }
    // The caller's raster is given back as it was: a planar one stays planar, a 24-bit
    // one keeps its red before its blue.
    EXPECT_EQ(image.GetType(), type);
    EXPECT_EQ(RowsOf(image), before);
  }
}

// A GDI at `scale` dots a unit with the page window 0, 0 to 1000, 1000.
struct Recorder {
  explicit Recorder(float scale = 0.5f, const DeviceCaps& caps = {})
      : device(caps), gdi(&device, 0, 0, scale, scale, 0, 0, 1000, 1000) {
    // Empties the log, so that it holds only what the test itself draws.
    device.Clear();
  }
  // Declared before the GDI, which is constructed with its address.
  RecordingDevice device;
  GDI gdi;
};

TEST_F(ImageDrawTest, ElementDrawsItsBoxOffsetAndCulled) {
  // At half a dot a unit, (100, 200) becomes 50, 100 and 30 x 20 becomes 15x10. Moved by -130 the
  // box ends at 0 and still counts as touching the page; by -131 it ends at -1 and is culled.
  // Moved down by 801 it starts at 1001, past the page's 1000. A height of 2 units at 0.2 is 0.4
  // dots, so nothing is sent.
  const struct {
    const char* name;
    float scale;
    int width, height, dx, dy;
    bool painted;
    const char* log;
  } cases[] = {
      {"box", 0.5f, 30, 20, 0, 0, true, "bitmap 50 100 15x10 8bpp\n"},
      {"offset", 0.5f, 30, 20, 10, -20, true, "bitmap 55 90 15x10 8bpp\n"},
      {"touching the page's left edge", 0.5f, 30, 20, -130, 0, true,
       "bitmap -14 100 15x10 8bpp\n"},  // -15 + 0.5 truncated toward zero
      {"left of the page", 0.5f, 30, 20, -131, 0, true, ""},
      {"below the page", 0.5f, 30, 20, 0, 801, true, ""},
      {"no width", 0.5f, 0, 20, 0, 0, true, ""},
      {"no height", 0.5f, 30, 0, 0, 0, true, ""},
      {"less than a dot", 0.2f, 30, 2, 0, 0, true, ""},
      {"given from its far corner", 0.5f, -30, -20, 0, 0, true, ""},
      {"no raster", 0.5f, 30, 20, 0, 0, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder recorder(c.scale);
    ImageData element;
    if (c.painted) Paint(element, IMAGE_8BIT, 6, 4);
    element.SetPosition(100, 200);
    element.SetSize(c.width, c.height);
    // Culled, empty and rasterless elements all count as drawn: the result is true and no error is
    // posted.
    EXPECT_TRUE(element.Draw(recorder.gdi, c.dx, c.dy));
    EXPECT_EQ(recorder.device.Text(), c.log);
    EXPECT_FALSE(HasError()) << Big5(GetErrorText()).bytes;
  }

  Recorder recorder;
  // A null image is accepted and draws nothing.
  recorder.gdi.DrawImage(0, 0, 30, 20, 1, 0, nullptr);
  ImageData element;
  Paint(element, IMAGE_8BIT, 6, 4);
  bool aborted = true;
  // With the flag raised, the drawing stops before a device copy is prepared, as the null device
  // image below shows.
  recorder.gdi.SetAbortFlag(&aborted);
  recorder.gdi.DrawImage(0, 0, 30, 20, 1, 0, &element);
  EXPECT_EQ(recorder.device.Text(), "");
  EXPECT_EQ(element.GetDeviceImage(), nullptr);
}

TEST_F(ImageDrawTest, SwappedElementIsBroughtBackToDraw) {
  Recorder recorder;
  ImageData element;
  Paint(element, IMAGE_1BIT, 6, 4);
  element.SetSize(30, 20);
  element.SwapOut(true);
  ASSERT_FALSE(element.GetTempPath().empty());
  EXPECT_TRUE(element.Draw(recorder.gdi, 0, 0));
  // One drawing both reloads the raster and paints it; the element has no position set, so it
  // lands at 0, 0.
  EXPECT_EQ(recorder.device.Text(), "bitmap 0 0 15x10 1bpp\n");
  EXPECT_TRUE(element.GetTempPath().empty());

  // A raster that cannot be brought back draws nothing.
  recorder.device.Clear();
  // The drawing above brought the raster back, so it has to go out again before its file can be
  // lost.
  element.SwapOut(true);
  ASSERT_TRUE(platform::DeleteFile(element.GetTempPath()));
  // Unlike an element that has no raster, one whose raster cannot be reloaded reports failure.
  EXPECT_FALSE(element.Draw(recorder.gdi, 0, 0));
  EXPECT_EQ(recorder.device.Text(), "");
}

TEST_F(ImageDrawTest, PixelsAreTurnedThenScaled) {
  // Red, blue side by side, turned a quarter clockwise: red above blue, then stretched.
  ImageData element;
  const unsigned char pixels[] = {255, 0, 0, 0, 0, 255};
  const unsigned char* rows[] = {pixels};
  ASSERT_TRUE(element.Create(IMAGE_24BIT, 2, 1, rows, 0, nullptr));
  RasterDevice device(4, 6);
  GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 100, 100);
  // The 2 x 4 box is the size after turning: the turned picture is 1 x 2, so each of its pixels
  // fills 2 x 2 dots.
  gdi.DrawImage(1, 1, 2, 4, 1, 90, &element);
  const Rgb white{255, 255, 255}, red{255, 0, 0}, blue{0, 0, 255};
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 4; ++x) {
      const bool inside = x >= 1 && x < 3 && y >= 1 && y < 5;
      // Red fills rows 1 and 2 of the device, blue rows 3 and 4.
      EXPECT_EQ(DevicePixel(device, x, y), !inside ? white : y < 3 ? red : blue) << x << "," << y;
    }
  }
}

TEST_F(ImageDrawTest, ScreensKeepTheDeviceCopyAndPrintersDropIt) {
  ImageData element;
  Paint(element, IMAGE_8BIT, 6, 4);
  element.SetSize(30, 20);
  RasterDevice screen(20, 12);
  GDI gdi(&screen, 0, 0, 0.5f, 0.5f, 0, 0, 1000, 1000);
  element.Draw(gdi, 0, 0);
  BaseImage* copy = element.GetDeviceImage();
  ASSERT_NE(copy, nullptr);
  int width = 0, rows = 0;
  copy->GetSize(width, rows);
  // 30 x 20 units at half a dot a unit: the copy has the size in dots, not the raster's own 6 x 4.
  EXPECT_EQ(width, 15);
  EXPECT_EQ(rows, 10);

  // A mark made in the copy shows on the next drawing: it was not made again.
  SetPixel(copy->GetRows()[0], IMAGE_8BIT, copy->GetRowBytes(), 0, 9);
  element.Draw(gdi, 0, 0);
  EXPECT_EQ(DevicePixel(screen, 0, 0), PixelColour(*copy, 0, 0));
  EXPECT_NE(DevicePixel(screen, 0, 0), PixelColour(element, 0, 0));

  // Another size makes a new copy of that size.
  element.SetSize(20, 20);
  element.Draw(gdi, 0, 0);
  ASSERT_NE(element.GetDeviceImage(), nullptr);
  element.GetDeviceImage()->GetSize(width, rows);
  EXPECT_EQ(width, 10);
  EXPECT_EQ(rows, 10);
  EXPECT_EQ(DevicePixel(screen, 0, 0), PixelColour(element, 0, 0));

  // The third value makes this device a printer.
  Recorder printer(0.5f, DeviceCaps{600, 600, false, 5000, 7000});
  EXPECT_FALSE(printer.gdi.IsScreen());
  element.Draw(printer.gdi, 0, 0);
  element.Draw(printer.gdi, 0, 0);
  // Both drawings reach the printer in full, and the copy left by the screen is gone afterwards.
  EXPECT_EQ(printer.device.Text(), "bitmap 0 0 10x10 8bpp\nbitmap 0 0 10x10 8bpp\n");
  EXPECT_EQ(element.GetDeviceImage(), nullptr);
}

TEST_F(ImageDrawTest, ScreensOfFewColoursGetImagesOfTheirPalette) {
  // A screen palette of 2, 16 or 256 entries brings deeper images down to 1, 4 or 8 bits. Images
  // already at or below that depth keep their own, a palette size of 0 converts nothing, and
  // neither does a printer.
  const struct {
    bool screen;
    int paletteSize;
    int type;
    const char* depth;
  } cases[] = {
      {true, 0, IMAGE_24BIT, "24bpp"},   {true, 2, IMAGE_24BIT, "1bpp"},
      {true, 16, IMAGE_24BIT, "4bpp"},   {true, 16, IMAGE_8BIT, "4bpp"},
      {true, 256, IMAGE_24BIT, "8bpp"},  {true, 256, IMAGE_1BIT, "1bpp"},
      {true, 256, IMAGE_4BIT, "4bpp"},   {true, 0, IMAGE_4BIT_PLANAR, "4bpp"},
      {false, 16, IMAGE_24BIT, "24bpp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.paletteSize) + " entries, type " + std::to_string(c.type) +
                 (c.screen ? " on a screen" : " on a printer"));
    Recorder recorder(1.0f, DeviceCaps{96, 96, c.screen, 100, 100, c.paletteSize});
    ImageData element;
    Paint(element, c.type, 5, 3);
    // At one dot a unit the box equals the raster, so only the depth can vary between the logs.
    element.SetSize(5, 3);
    element.Draw(recorder.gdi, 0, 0);
    EXPECT_EQ(recorder.device.Text(), std::string("bitmap 0 0 5x3 ") + c.depth + "\n");
  }
}

TEST_F(ImageDrawTest, ACopyTooLargeForMemoryPostsErrorOneAndDrawsNothing) {
  Recorder recorder(1.0f);
  // The window is widened so that the whole of the large box lies on the page.
  recorder.gdi.SetPageWindow(0, 0, 30000, 30000);
  ImageData element;
  Paint(element, IMAGE_24BIT, 2, 2);
  element.SetSize(10, 10);
  element.Draw(recorder.gdi, 0, 0);
  // A small copy must exist first, to show later that the failed attempt does not leave it behind.
  ASSERT_NE(element.GetDeviceImage(), nullptr);
  recorder.device.Clear();

  element.SetSize(20000, 20000);  // 1.2 GB of 24-bit pixels
  // Draw still returns true here; the failure shows only in the posted error text.
  EXPECT_TRUE(element.Draw(recorder.gdi, 0, 0));
  EXPECT_EQ(recorder.device.Text(), "");
  EXPECT_EQ(Big5(GetErrorText()), Big5("記憶體不夠"));
  EXPECT_EQ(element.GetDeviceImage(), nullptr) << "the copy of the former size is dropped";
}

}  // namespace
