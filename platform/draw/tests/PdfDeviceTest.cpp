// The PDF device: documents of pages with their own sizes, checked by rasterising them with
// poppler's pdftoppm and comparing with the raster device's drawing of the same scene.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Big5.h"
#include "platform/draw/Font.h"
#include "platform/draw/PdfDevice.h"
#include "platform/draw/RasterDevice.h"
#include "platform/draw/tests/DrawTestSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/draw/PdfPages.h"

namespace platform {
namespace {

using test::Image;
using test::kBlack;
using test::kWhite;
using test::Near;
using test::NearbyMatch;
using test::Rasterise;
using test::SampleCentres;
using test::SolidBrush;

int EntryCount(const std::string& directory) {
  int count = 0;
  if (DIR* dir = opendir(directory.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) ++count;
    }
    closedir(dir);
  }
  return count;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

#define SKIP_WITHOUT_PDFTOPPM() \
  if (!test::OnPath("pdftoppm")) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed"

// One scene with every primitive and pen kind, drawn on both devices.
void DrawScene(DrawDevice& device) {
  device.FillRect({10, 10, 110, 60}, SolidBrush(Rgb(40, 160, 220)));
  device.FillRect({20, 70, 100, 120}, {BrushStyle::Pattern,
                                       Rgb(200, 0, 0),
                                       Rgb(255, 255, 0),
                                       {0xFF, 0x81, 0x81, 0x99, 0x99, 0x81, 0x81, 0xFF}});
  // A black-and-white pattern masked onto a colour keeps the colour under its white bits.
  device.SetRop2(Rop2::MaskPen);
  device.SetPen({PenStyle::Null, 1, 0});
  device.SetBrush(
      {BrushStyle::Pattern, kBlack, kWhite, {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11}});
  device.Rectangle({60, 30, 150, 90});
  device.SetRop2(Rop2::CopyPen);

  device.SetPen({PenStyle::Solid, 1, kBlack});
  device.SetBrush(SolidBrush(Rgb(0, 180, 0)));
  device.Rectangle({130, 10, 190, 50});
  device.Ellipse({130, 100, 190, 140});
  device.SetBrush(SolidBrush(Rgb(250, 200, 0)));
  const Point points[] = {{10, 140}, {70, 140}, {70, 190}, {10, 190},
                          {25, 150}, {55, 150}, {55, 175}, {25, 175}};
  const int counts[] = {4, 4};
  device.PolyPolygon(points, counts);

  device.Line({80, 150}, {190, 150});
  device.Line({80, 155}, {80, 195});
  device.Line({90, 160}, {180, 190});
  device.SetPen({PenStyle::Dot, 1, Rgb(0, 0, 200)});
  device.Line({90, 195}, {190, 195});
  device.SetPen({PenStyle::Dash, 1, Rgb(0, 120, 0)});
  device.Line({10, 198}, {190, 198});
  device.SetPen({PenStyle::Solid, 5, Rgb(120, 0, 120)});
  device.Line({100, 165}, {140, 185});

  device.SetClipRect({150, 60, 190, 90});
  device.FillRect({140, 50, 200, 100}, SolidBrush(Rgb(255, 128, 0)));
  device.ClearClip();
}

TEST(PdfDevice, SceneMatchesTheRasterDevice) {
  SKIP_WITHOUT_PDFTOPPM();
  test::TempDir dir;
  constexpr int kDpi = 72;  // one dot a point, so the page size is exact
  PdfDevice pdf(kDpi);
  ASSERT_TRUE(pdf.StartDocument(dir / "scene.pdf", "scene"));
  ASSERT_TRUE(pdf.StartPage({200, 200}));
  DrawScene(pdf);
  ASSERT_TRUE(pdf.EndDocument());

  RasterDevice raster(200, 200, kDpi);
  DrawScene(raster);
  Image expected;
  expected.width = expected.height = 200;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) expected.pixels.push_back(raster.GetPixel(x, y));
  }

  // Rendered at four times the resolution and sampled at the pixel centres: poppler smooths
  // pattern tiles drawn at their own size, though the file holds them exactly.
  const std::vector<Image> pages = Rasterise(dir, dir / "scene.pdf", 4 * kDpi);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].width, 800);
  ASSERT_EQ(pages[0].height, 800);
  const Image got = SampleCentres(pages[0], 4);
  int exact = 0, misplaced = 0, wrong = 0;
  std::string firstWrong;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      if (Near(got.At(x, y), expected.At(x, y))) {
        ++exact;
      } else if (NearbyMatch(expected, x, y, got.At(x, y)) &&
                 NearbyMatch(got, x, y, expected.At(x, y))) {
        ++misplaced;  // an edge one pixel off
      } else {
        if (++wrong <= 10) {
          char text[64];
          std::snprintf(text, sizeof text, " (%d,%d pdf %06X raster %06X)", x, y, got.At(x, y),
                        expected.At(x, y));
          firstWrong += text;
        }
      }
    }
  }
  // Edges of a wide diagonal line may differ by a pixel, and where a one-pixel gap between
  // two shapes closes no neighbour shows the other colour.
  EXPECT_LE(wrong, 8) << "exact " << exact << ", misplaced " << misplaced << firstWrong;
  EXPECT_LT(misplaced, 200 * 200 / 100) << "exact " << exact << ", wrong " << wrong;
}

// Dark pixels of the image in [left, right) x [top, bottom).
int DarkIn(const Image& image, int left, int top, int right, int bottom) {
  int dark = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) dark += (image.At(x, y) & 0x808080) == 0;
  return dark;
}

// Characters drawn a call each are written as one line, later: what is drawn after them still
// covers them, a clip set after them cuts only what is drawn under it, and the last of a page
// is on that page.
TEST(PdfDevice, CharactersDrawnOneByOneKeepTheirPlaceAmongOtherDrawing) {
  SKIP_WITHOUT_PDFTOPPM();
  test::TempDir dir;
  FontSpec spec;
  spec.face = Utf8ToBig5("\u7D30\u660E\u9AD4");
  spec.charSet = kChineseBig5CharSet;
  spec.height = 40;
  spec.width = 20;
  const Font font(spec);
  const std::string zhong = "\xA4\xA4";  // a common ideograph, 40 x 40
  PdfDevice pdf(72);
  ASSERT_TRUE(pdf.StartDocument(dir / "line.pdf", "line"));
  for (int page = 0; page < 2; ++page) {
    ASSERT_TRUE(pdf.StartPage({240, 100}));
    pdf.ClearClip();  // the last page's stays
    pdf.SelectFont(&font);
    for (const int x : {10, 50, 90, 130}) pdf.TextOut({x, 10}, zhong);
    pdf.FillRect({50, 0, 90, 60}, SolidBrush(Rgb(255, 0, 0)));  // over the second
    pdf.SetClipRect({0, 0, 240, 30});
    pdf.TextOut({180, 10}, zhong);
    ASSERT_TRUE(pdf.EndPage());
  }
  ASSERT_TRUE(pdf.EndDocument());
  const std::vector<Image> pages = Rasterise(dir, dir / "line.pdf", 72);
  ASSERT_EQ(pages.size(), 2u);
  for (const Image& image : pages) {
    EXPECT_GT(DarkIn(image, 10, 10, 50, 50), 30);
    EXPECT_EQ(DarkIn(image, 50, 0, 90, 60), 0);
    EXPECT_EQ(image.At(70, 30), Rgb(255, 0, 0));
    EXPECT_GT(DarkIn(image, 90, 30, 130, 50), 5);  // the clip came after it
    EXPECT_GT(DarkIn(image, 130, 10, 170, 50), 30);
    EXPECT_GT(DarkIn(image, 180, 10, 220, 30), 5);
    EXPECT_EQ(DarkIn(image, 180, 30, 220, 50), 0);
  }
}

TEST(PdfDevice, PagesHaveTheirOwnSizes) {
  SKIP_WITHOUT_PDFTOPPM();
  test::TempDir dir;
  PdfDevice pdf(144);
  EXPECT_EQ(pdf.Caps(), (DeviceCaps{144, 144, false, 0, 0}));
  ASSERT_TRUE(pdf.StartDocument(dir / "pages.pdf", "pages"));
  const Size sizes[] = {{200, 100}, {60, 240}, {200, 100}};
  for (const Size size : sizes) {
    ASSERT_TRUE(pdf.StartPage(size));
    EXPECT_EQ(pdf.Caps(), (DeviceCaps{144, 144, false, size.width, size.height}));
    // A mark in the bottom-right corner shows that coordinates are dots of this page.
    pdf.FillRect({size.width - 10, size.height - 10, size.width, size.height}, SolidBrush(kBlack));
    ASSERT_TRUE(pdf.EndPage());
  }
  ASSERT_TRUE(pdf.EndDocument());
  EXPECT_EQ(test::ReadWholeFile(dir / "pages.pdf").substr(0, 5), "%PDF-");

  const std::vector<Image> pages = Rasterise(dir, dir / "pages.pdf", 144);
  ASSERT_EQ(pages.size(), 3u);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(pages[i].width, sizes[i].width) << "page " << i + 1;
    EXPECT_EQ(pages[i].height, sizes[i].height) << "page " << i + 1;
    EXPECT_EQ(pages[i].At(sizes[i].width - 5, sizes[i].height - 5), kBlack);
    EXPECT_EQ(pages[i].At(sizes[i].width - 15, sizes[i].height - 5), kWhite);
  }
}

TEST(PdfDevice, DrawingBetweenPagesIsDropped) {
  SKIP_WITHOUT_PDFTOPPM();
  test::TempDir dir;
  PdfDevice pdf(72);
  ASSERT_TRUE(pdf.StartDocument(dir / "gap.pdf", ""));
  pdf.SetClipRect({0, 0, 10, 10});  // state set outside a page holds on the pages
  ASSERT_TRUE(pdf.StartPage({40, 40}));
  ASSERT_TRUE(pdf.EndPage());
  pdf.FillRect({0, 0, 40, 40}, SolidBrush(kBlack));
  ASSERT_TRUE(pdf.StartPage({40, 40}));
  pdf.FillRect({0, 0, 40, 40}, SolidBrush(kBlack));
  ASSERT_TRUE(pdf.EndDocument());  // ends the open page

  const std::vector<Image> pages = Rasterise(dir, dir / "gap.pdf", 72);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].At(5, 5), kWhite);
  EXPECT_EQ(pages[1].At(5, 5), kBlack);
  EXPECT_EQ(pages[1].At(20, 20), kWhite);
}

TEST(PdfDevice, AbandonedDocumentLeavesTheOldFile) {
  test::TempDir dir;
  const std::string path = dir / "out.pdf";
  WriteFile(path, "old");
  {
    PdfDevice pdf(300);
    ASSERT_TRUE(pdf.StartDocument(path, "t"));
    ASSERT_TRUE(pdf.StartPage({300, 300}));
    pdf.FillRect({0, 0, 100, 100}, SolidBrush(kBlack));
    pdf.AbortDocument();
    EXPECT_FALSE(pdf.StartPage({300, 300}));
    ASSERT_TRUE(pdf.StartDocument(path, "t"));  // the device can start again
    ASSERT_TRUE(pdf.StartPage({300, 300}));
  }  // destroyed unfinished
  EXPECT_EQ(test::ReadWholeFile(path), "old");
  EXPECT_EQ(EntryCount(dir.path()), 1) << "a temporary file was left behind";
}

TEST(PdfDevice, CallsOutOfOrderFail) {
  test::TempDir dir;
  PdfDevice pdf(72);
  EXPECT_FALSE(pdf.StartPage({10, 10}));
  EXPECT_FALSE(pdf.EndPage());
  EXPECT_FALSE(pdf.EndDocument());
  EXPECT_FALSE(pdf.StartDocument(dir / "no/such/dir.pdf", ""));
  ASSERT_TRUE(pdf.StartDocument(dir / "a.pdf", ""));
  EXPECT_FALSE(pdf.StartDocument(dir / "b.pdf", ""));
  EXPECT_FALSE(pdf.StartPage({0, 10}));
  EXPECT_FALSE(pdf.EndPage());
  ASSERT_TRUE(pdf.StartPage({10, 10}));
  EXPECT_FALSE(pdf.StartPage({10, 10}));
  ASSERT_TRUE(pdf.EndDocument());
  EXPECT_EQ(test::ReadWholeFile(dir / "a.pdf").substr(0, 5), "%PDF-");

  // A document without pages writes nothing.
  ASSERT_TRUE(pdf.StartDocument(dir / "empty.pdf", ""));
  EXPECT_FALSE(pdf.EndDocument());
  EXPECT_NE(access((dir / "empty.pdf").c_str(), F_OK), 0);
}

}  // namespace
}  // namespace platform
