// Page images: the raster's size and resolution, both depths read back, a recorded page
// played into a page image against the same calls drawn on the raster device, and a
// cancelled page that is never written.
#include "render/ImageGDI.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/Memory.h"
#include "platform/draw/RasterDevice.h"
#include "render/BaseImage.h"
#include "render/ImageData.h"
#include "render/ZVFile.h"
#include "render/ZVGDI.h"
#include "render/tests/RecordedScene.h"
#include "testsupport/TempDir.h"

namespace image_gdi_test {

constexpr int kBmp = 1;  // the format index of BMP in the built-in list

std::vector<std::uint8_t> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::int32_t Int32At(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
                                   static_cast<std::uint32_t>(b[at + 3]) << 24);
}

TEST(ImageGDI, A4At300DpiWrittenAsBmp) {
  platform::test::TempDir dir;
  {
    ImageGDI gdi;
    ASSERT_TRUE(gdi.Setup(kBmp, (dir / "page.bmp").c_str(), 300, 300, 0, 0, 0, 2100, 2970));
    gdi.FillBox(0, 0, 100, 100, 0, 1, 0, 0);
    ASSERT_TRUE(gdi.Finish(nullptr));
    EXPECT_FALSE(gdi.IsPending());
    EXPECT_FALSE(gdi.Finish(nullptr));  // nothing left to write
  }
  const std::vector<std::uint8_t> bmp = Bytes(dir / "page.bmp");
  ASSERT_GT(bmp.size(), 54u);
  EXPECT_EQ(Int32At(bmp, 18), 2480);
  EXPECT_EQ(Int32At(bmp, 22), 3508);
  EXPECT_EQ(bmp[28], 1);               // one bit a pixel
  EXPECT_EQ(Int32At(bmp, 38), 11811);  // 300 dots an inch
}

TEST(ImageGDI, BothDepthsReadBackWithTheirColours) {
  for (const int colour : {0, 1}) {
    ImageGDI gdi;
    // The box's corner (100, 200) is the raster's first pixel; 254 dpi is a dot a unit.
    ASSERT_TRUE(gdi.Setup(kBmp, nullptr, 254, 254, colour, 100, 200, 20, 10));
    gdi.FillBox(100, 200, 4, 2, 0, 1, 0x0000FF, 0);   // red: dark
    gdi.FillBox(104, 200, 4, 2, 0, 1, 0x00FFFF, 0);   // yellow: light
    gdi.FillBox(110, 205, 10, 5, 0, 1, 0x000000, 0);  // black
    BaseImage image;
    ASSERT_TRUE(gdi.Finish(&image));
    int width = 0;
    int rows = 0;
    image.GetSize(width, rows);
    ASSERT_EQ(width, 20);
    ASSERT_EQ(rows, 10);
    const auto pixel = [&](int x, int y) -> std::uint32_t {
      const unsigned char* row = image.GetRows()[y];
      if (image.GetType() == IMAGE_1BIT) return (row[x / 8] >> (7 - x % 8) & 1) ? 0xFFFFFF : 0;
      return static_cast<std::uint32_t>(row[3 * x] << 16 | row[3 * x + 1] << 8 | row[3 * x + 2]);
    };
    if (colour == 0) {
      ASSERT_EQ(image.GetType(), IMAGE_1BIT);
      int count = 0;
      const unsigned char* palette = image.GetPalette(count);
      EXPECT_EQ(std::vector<unsigned char>(palette, palette + 6),
                (std::vector<unsigned char>{0, 0, 0, 255, 255, 255}));
      EXPECT_EQ(pixel(0, 0), 0u);
      EXPECT_EQ(pixel(5, 1), 0xFFFFFFu);
    } else {
      ASSERT_EQ(image.GetType(), IMAGE_24BIT);  // red, green, blue
      EXPECT_EQ(pixel(0, 0), 0xFF0000u);
      EXPECT_EQ(pixel(5, 1), 0xFFFF00u);
    }
    EXPECT_EQ(pixel(15, 7), 0u);
    EXPECT_EQ(pixel(15, 2), 0xFFFFFFu);
  }
}

TEST(ImageGDI, GreyPagesReadBackAsLuminanceAndStartWhite) {
  ImageGDI gdi;
  for (const int page : {0, 1}) {
    ASSERT_TRUE(gdi.Setup(kBmp, nullptr, 254, 254, ImageGDI::kGrey, 100, 200, 20, 10));
    if (page == 0) {
      gdi.FillBox(100, 200, 4, 2, 0, 1, 0x0000FF, 0);   // red
      gdi.FillBox(104, 200, 4, 2, 0, 1, 0x00FFFF, 0);   // yellow
      gdi.FillBox(110, 205, 10, 5, 0, 1, 0x000000, 0);  // black
    }
    BaseImage image;
    ASSERT_TRUE(gdi.Finish(&image));
    ASSERT_EQ(image.GetType(), IMAGE_8BIT);
    ASSERT_EQ(image.GetRowBytes(), 20);
    int count = 0;
    const unsigned char* palette = image.GetPalette(count);
    ASSERT_EQ(count, 256);
    for (const int entry : {0, 75, 255})
      EXPECT_EQ(std::vector<unsigned char>(palette + 3 * entry, palette + 3 * entry + 3),
                std::vector<unsigned char>(3, static_cast<unsigned char>(entry)));
    const auto pixel = [&](int x, int y) { return image.GetRows()[y][x]; };
    // The second page reuses the first one's raster, wiped.
    EXPECT_EQ(pixel(0, 0), page == 0 ? 75 : 255) << page;
    EXPECT_EQ(pixel(5, 1), page == 0 ? 227 : 255) << page;
    EXPECT_EQ(pixel(15, 7), page == 0 ? 0 : 255) << page;
    EXPECT_EQ(pixel(15, 2), 255) << page;
  }
}

TEST(ImageGDI, GreyPageWrittenAsAnEightBitFile) {
  platform::test::TempDir dir;
  {
    ImageGDI gdi;
    ASSERT_TRUE(
        gdi.Setup(kBmp, (dir / "grey.bmp").c_str(), 254, 254, ImageGDI::kGrey, 0, 0, 16, 8));
    gdi.FillBox(0, 0, 4, 4, 0, 1, 0, 0);
    ASSERT_TRUE(gdi.Finish(nullptr));
  }
  const std::vector<std::uint8_t> bmp = Bytes(dir / "grey.bmp");
  ASSERT_GT(bmp.size(), 54u);
  EXPECT_EQ(Int32At(bmp, 18), 16);
  EXPECT_EQ(bmp[28], 8);  // eight bits a pixel
}

TEST(ImageGDI, RecordedPageMatchesTheRasterDevice) {
  ImageData image;
  const unsigned char row0[6] = {255, 0, 0, 0, 255, 0};
  const unsigned char row1[6] = {0, 0, 255, 255, 255, 0};
  const unsigned char* rows[2] = {row0, row1};
  ASSERT_TRUE(image.Create(IMAGE_24BIT, 2, 2, rows, 0, nullptr));
  Memory record;
  ZVGDI recorder;
  ASSERT_TRUE(recorder.Open(&record));
  DrawScene(recorder, image);
  ASSERT_TRUE(recorder.Close());
  ASSERT_TRUE(record.Open("r"));
  ZVFile graph;
  ASSERT_TRUE(graph.Read(record, true));

  // 127 dots an inch: half a dot a unit.
  constexpr int kSide = 300;
  for (const int colour : {1, 0}) {
    ImageGDI page;
    ASSERT_TRUE(page.Setup(kBmp, nullptr, 127, 127, colour, 0, 0, 600, 600));
    graph.Draw(page, 0, 0);
    BaseImage played;
    ASSERT_TRUE(page.Finish(&played));

    const auto depth = colour != 0 ? platform::RasterDepth::Colour : platform::RasterDepth::Mono;
    platform::RasterDevice device(kSide, kSide, 127, 0xFFFFFF, depth);
    GDI direct(&device, 0, 0, 0.5f, 0.5f, 0, 0, 600, 600);
    direct.SetScreen(false);
    DrawScene(direct, image);

    ASSERT_EQ(played.GetRowBytes(), device.RowBytes());
    std::vector<std::uint8_t> row(static_cast<std::size_t>(device.RowBytes()));
    int differing = 0;
    int inked = 0;
    for (int y = 0; y < kSide; ++y) {
      ASSERT_TRUE(device.ReadRow(y, row.data()));
      if (colour != 0) {
        for (int x = 0; x < kSide; ++x)
          std::swap(row[3 * static_cast<std::size_t>(x)], row[3 * static_cast<std::size_t>(x) + 2]);
      }
      for (std::size_t i = 0; i < row.size(); ++i) {
        differing += row[i] != played.GetRows()[y][i];
        inked += row[i] != 0xFF;
      }
    }
    EXPECT_GT(inked, kSide * 3) << colour;  // the scene was played, not a blank page
    EXPECT_EQ(differing, 0) << colour;
  }
}

TEST(ImageGDI, EveryPageStartsWhite) {
  // The second page of the same size reuses the first page's raster, which a clip left
  // set on the first page must not keep from being wiped.
  ImageGDI gdi;
  for (const int page : {0, 1, 2}) {
    ASSERT_TRUE(gdi.Setup(kBmp, nullptr, 254, 254, page == 2 ? 0 : 1, 0, 0, 16, 8));
    BaseImage image;
    if (page == 0) {
      gdi.FillBox(0, 0, 16, 8, 0, 1, 0, 0);
      gdi.SetClip(0, 0, 4, 4);
    }
    ASSERT_TRUE(gdi.Finish(&image));
    const unsigned char* row = image.GetRows()[6];
    if (page == 0) {
      EXPECT_EQ(row[3 * 10], 0);
    } else {
      EXPECT_EQ(row[page == 2 ? 1 : 3 * 10], 0xFF) << page;
    }
  }
}

TEST(ImageGDI, PagesWrittenInTurnMatchAFreshBackEnd) {
  // The second page reuses the first page's raster and read-back rows: its file must be the
  // one a fresh back-end writes, with a red box stored blue, green, red in the bottom-up rows.
  platform::test::TempDir dir;
  const auto drawSecond = [](ImageGDI& gdi, const std::string& path) {
    ASSERT_TRUE(gdi.Setup(kBmp, path.c_str(), 254, 254, 1, 0, 0, 16, 8));
    gdi.FillBox(0, 6, 2, 2, 0, 1, 0x0000FF, 0);
    ASSERT_TRUE(gdi.Finish(nullptr));
  };
  {
    ImageGDI gdi;
    ASSERT_TRUE(gdi.Setup(kBmp, (dir / "first.bmp").c_str(), 254, 254, 1, 0, 0, 16, 8));
    gdi.FillBox(0, 0, 16, 8, 0, 1, 0x00FF00, 0);
    ASSERT_TRUE(gdi.Finish(nullptr));
    drawSecond(gdi, dir / "second.bmp");
  }
  {
    ImageGDI fresh;
    drawSecond(fresh, dir / "fresh.bmp");
  }
  const std::vector<std::uint8_t> second = Bytes(dir / "second.bmp");
  EXPECT_EQ(second, Bytes(dir / "fresh.bmp"));
  ASSERT_GT(second.size(), 60u);
  const std::size_t firstPixel = static_cast<std::size_t>(Int32At(second, 10));
  EXPECT_EQ(
      (std::vector<std::uint8_t>(second.begin() + firstPixel, second.begin() + firstPixel + 6)),
      (std::vector<std::uint8_t>{0, 0, 255, 0, 0, 255}));
}

TEST(ImageGDI, CancelledPageIsNotWritten) {
  platform::test::TempDir dir;
  bool cancelled = false;
  for (const bool cancel : {true, false}) {
    ImageGDI gdi;
    gdi.SetAbortFlag(&cancelled);
    const std::string path = dir / (cancel ? "cancelled.bmp" : "kept.bmp");
    ASSERT_TRUE(gdi.Setup(kBmp, path.c_str(), 50, 50, 0, 0, 0, 200, 200));
    cancelled = cancel;
  }
  EXPECT_EQ(dir.List(), (std::vector<std::string>{"kept.bmp"}));
}

// A page record opened for playing gives the page image its box; finishing closes it.
TEST(ImageGDI, PlayedPageRecordFillsTheRasterOfItsBox) {
  Memory record;
  ZVGDI recorder;
  ASSERT_TRUE(recorder.Open(&record));
  recorder.FillBox(100, 200, 50, 20, 0, 1, 0, 0);
  recorder.FillBox(300, 300, 20, 20, 0, 1, 0, 0);
  ASSERT_TRUE(recorder.Close());
  ImageGDI page;
  ASSERT_TRUE(page.OpenPageFile(&record));
  ASSERT_TRUE(page.BeginPage(kBmp, nullptr, 254, 254, 0));  // a dot a unit
  ASSERT_TRUE(page.PlayAll());
  BaseImage image;
  ASSERT_TRUE(page.Finish(&image));
  int width = 0, rows = 0;
  image.GetSize(width, rows);
  EXPECT_EQ(width, 220);  // the box of everything recorded: (100, 200) to (320, 320)
  EXPECT_EQ(rows, 120);
  const auto black = [&](int x, int y) {
    return (image.GetRows()[y][x / 8] >> (7 - x % 8) & 1) == 0;
  };
  EXPECT_TRUE(black(0, 0));
  EXPECT_TRUE(black(219, 119));
  EXPECT_FALSE(black(100, 50));
  int percent = 0;
  EXPECT_TRUE(page.PlayPage(percent));  // nothing left open
}

TEST(ImageGDI, NoRasterForAnEmptyBox) {
  ImageGDI gdi;
  EXPECT_FALSE(gdi.Setup(kBmp, nullptr, 300, 300, 1, 0, 0, 0, 100));
  BaseImage image;
  EXPECT_FALSE(gdi.Finish(&image));
}

}  // namespace image_gdi_test
