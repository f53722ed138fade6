// Printing through the file printer, checked by poppler: a three-page job with copies
// against the same pages drawn on the raster device, a paper change inside one document,
// images handed over at their own size and depth, and a file not chosen or not written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/draw/RasterDevice.h"
#include "render/BaseImage.h"
#include "render/ImageData.h"
#include "render/PrintGDI.h"
#include "render/tests/PrintFixture.h"
#include "render/tests/PrintedPages.h"
#include "render/tests/RecordedScene.h"
#include "testsupport/draw/PdfPages.h"

namespace print_gdi_file_test {

using print_test::kFile;
using print_test::MakeColourImage;
using print_test::Paper;
using print_test::RecordPage;
using print_test::WrongPixels;

constexpr int kSide = 600;   // the paper: 60 mm a side
constexpr int kDpi = 600;    // the file printer's resolution
constexpr int kDots = 1417;  // 60 mm at 600 dots an inch
constexpr double kPoints = kSide / 254.0 * 72;

// The scene, and a bar whose place tells the page.
void DrawPage(GDI& gdi, ImageData& image, int page) {
  DrawScene(gdi, image);
  gdi.FillBox(40 + 120 * page, 560, 80, 30, 0, 1, 0x000080, 0);
}

class PrintGDIFileTest : public print_test::PrintTest {};

TEST_F(PrintGDIFileTest, ThreePagesWithCopiesMatchTheRasterDevice) {
  if (!platform::test::OnPath("pdftoppm") || !platform::test::OnPath("pdfinfo"))
    GTEST_SKIP() << "pdftoppm and pdfinfo (poppler-utils) are missing";
  ImageData image;
  MakeColourImage(image);
  std::vector<std::unique_ptr<Memory>> pages;
  for (int page = 0; page < 3; ++page)
    pages.push_back(RecordPage([&](GDI& gdi) { DrawPage(gdi, image, page); }));

  PrintGDI printer;
  ASSERT_TRUE(printer.StartDoc("three", Paper(kFile, -1, kSide, kSide), 2));
  EXPECT_EQ(printer.GetPasses(), 2);  // the file printer makes no copies itself
  for (int page = 0; page < 3; ++page) {
    if (page > 0) {
      ASSERT_TRUE(printer.StartPage());
    }
    ASSERT_TRUE(printer.OpenPageFile(pages[static_cast<std::size_t>(page)].get()));
    std::vector<int> seen;
    ASSERT_TRUE(printer.PlayAll([&](int percent) { seen.push_back(percent); }));
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 100);
    ASSERT_TRUE(printer.EndPage());
  }
  ASSERT_TRUE(printer.EndDoc()) << GetErrorText();
  ASSERT_EQ(filesAsked, 1);

  const std::string pdf = dir / "file1.pdf";
  const print_test::PdfInfo info = print_test::ReadPdfInfo(dir, pdf);
  EXPECT_EQ(info.pages, 6);
  for (const auto& [w, h] : info.sizes) {
    EXPECT_NEAR(w, kPoints, 0.5);
    EXPECT_NEAR(h, kPoints, 0.5);
  }
  const std::vector<platform::test::Image> printed = platform::test::Rasterise(dir, pdf, kDpi);
  ASSERT_EQ(printed.size(), 6u);
  for (int page = 0; page < 3; ++page) {
    platform::RasterDevice device(kDots, kDots, kDpi, 0xFFFFFF, platform::RasterDepth::Colour);
    const float scale = static_cast<float>(kDpi * 0.003937008);
    GDI direct(&device, 0, 0, scale, scale, 0, 0, kSide, kSide);
    direct.SetScreen(false);
    DrawPage(direct, image, page);
    platform::test::Image drawn;
    drawn.width = drawn.height = kDots;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(device.RowBytes()));
    for (int y = 0; y < kDots; ++y) {
      ASSERT_TRUE(device.ReadRow(y, row.data()));
      for (int x = 0; x < kDots; ++x) {
        const auto* p = &row[3 * static_cast<std::size_t>(x)];
        drawn.pixels.push_back(platform::Rgb(p[2], p[1], p[0]));
      }
    }
    for (int copy = 0; copy < 2; ++copy) {
      const auto& got = printed[static_cast<std::size_t>(2 * page + copy)];
      std::string first;
      // Left over: the edges of stretched image pixels, which poppler blends.
      EXPECT_LE(WrongPixels(got, drawn, first), kDots * kDots / 250) << "page " << page << first;
    }
  }
}

TEST_F(PrintGDIFileTest, PaperChangesInsideOneDocument) {
  if (!platform::test::OnPath("pdfinfo")) GTEST_SKIP() << "pdfinfo (poppler-utils) is missing";
  std::unique_ptr<Memory> page =
      RecordPage([](GDI& gdi) { gdi.FillBox(100, 100, 500, 500, 0, 1, 0, 0); });
  PrintGDI printer;
  ASSERT_TRUE(printer.StartDoc("papers", Paper(kFile, 0), 1));  // A4
  ASSERT_TRUE(printer.OpenPageFile(page.get()) && printer.PlayAll() && printer.EndPage());
  ASSERT_TRUE(printer.ChangePaper(Paper(kFile, 5)));  // A3
  ASSERT_TRUE(printer.OpenPageFile(page.get()) && printer.PlayAll() && printer.EndPage());
  ASSERT_TRUE(printer.EndDoc());
  const print_test::PdfInfo info = print_test::ReadPdfInfo(dir, dir / "file1.pdf");
  ASSERT_EQ(info.sizes.size(), 2u);
  EXPECT_NEAR(info.sizes[0].first, 595.3, 1);
  EXPECT_NEAR(info.sizes[0].second, 841.9, 1);
  EXPECT_NEAR(info.sizes[1].first, 841.9, 1);
  EXPECT_NEAR(info.sizes[1].second, 1190.6, 1);
}

// A one-bit scan stays one bit at its own size instead of growing into the printer's dots
// as colour; a colour image keeps its own size too, turned but not scaled.
TEST_F(PrintGDIFileTest, ImagesKeepTheirOwnSizeAndDepth) {
  if (!platform::test::OnPath("pdfimages")) GTEST_SKIP() << "pdfimages (poppler-utils) is missing";
  ImageData scan;
  const unsigned char palette[6] = {0, 0, 0, 255, 255, 255};
  ASSERT_TRUE(scan.Create(IMAGE_1BIT, 300, 200, nullptr, 2, palette));
  for (int y = 0; y < 200; ++y) scan.GetRows()[y][y % 38] = 0x0F;
  ImageData colour;
  MakeColourImage(colour);
  std::unique_ptr<Memory> page = RecordPage([&](GDI& gdi) {
    gdi.DrawImage(100, 100, 1000, 667, 0, 0, &scan);
    gdi.DrawImage(100, 1000, 400, 400, 0, 90, &colour);
  });
  PrintGDI printer;
  ASSERT_TRUE(printer.StartDoc("images", Paper(kFile, 0), 1));
  ASSERT_TRUE(printer.OpenPageFile(page.get()) && printer.PlayAll() && printer.EndPage() &&
              printer.EndDoc());
  const std::string list = dir / "images.txt";
  ASSERT_EQ(platform::test::RunToolTo({"pdfimages", "-list", dir / "file1.pdf"}, list), 0);
  std::ifstream in(list);
  std::string line;
  std::vector<std::string> images;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string pageNo, num, type, width, height, colourSpace, comp, bpc;
    if (fields >> pageNo >> num >> type >> width >> height >> colourSpace >> comp >> bpc &&
        type == "image") {
      images.push_back(width.append("x").append(height).append(" ").append(colourSpace));
      images.back().append(" ").append(bpc);
    }
  }
  EXPECT_EQ(images, (std::vector<std::string>{"300x200 gray 1", "20x40 rgb 8"}));
}

// The file printer's file not chosen is no error; one that cannot be written is named.
TEST_F(PrintGDIFileTest, AFileNotChosenIsNoErrorAndOneNotWrittenIsNamed) {
  const std::unique_ptr<Memory> page =
      RecordPage([](GDI& gdi) { gdi.FillBox(0, 0, 9, 9, 0, 1, 0, 0); });
  std::string answer;
  platform::SetPrintFileHook(
      [&](std::string_view, const platform::PrintFileContext&) { return answer; });
  PrintGDI printer;
  ClearError();
  EXPECT_FALSE(printer.StartDoc("cancelled", Paper(kFile, -1, kSide, kSide), 1));
  EXPECT_TRUE(printer.WasCancelled());
  EXPECT_FALSE(HasError());
  answer = dir / "gone/out.pdf";
  ASSERT_TRUE(printer.StartDoc("nowhere", Paper(kFile, -1, kSide, kSide), 1));
  EXPECT_FALSE(printer.WasCancelled());
  ASSERT_TRUE(printer.OpenPageFile(page.get()));
  ASSERT_TRUE(printer.PlayAll());
  ASSERT_TRUE(printer.EndPage());
  EXPECT_FALSE(printer.EndDoc());
  // The file could not be made: the path and why.
  EXPECT_STREQ(GetErrorText(), ErrorMessage(ERR_CREATE_FILE, (answer + "\n資料夾不存在").c_str()));
  ClearError();
  platform::SetPrintFileHook({});
}

}  // namespace print_gdi_file_test
