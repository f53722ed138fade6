// A page's part of each field drawn by the field list: on a printer surface every cell of a
// field named after a barcode kind prints its part as that barcode, read back by zbar's
// zbarimg (a decoder nobody here wrote); on the screen the same fields show their text.
// Skips the decoding when zbarimg is not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "content/tests/TableTestSupport.h"
#include "docfile/TextStreamList.h"
#include "docfile/tests/FieldTestSupport.h"
#include "platform/draw/RasterDevice.h"
#include "render/GDI.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace {

constexpr int kPageWidth = 1200;
constexpr int kPageHeight = 900;

class FieldDrawTest : public FieldFixture {
 protected:
  void SetUp() override {
    FieldFixture::SetUp();
    auto* paper = new QRNPaper;
    papers.SetDefaultPaper(paper);
    // Two cells of the EAN-13 field; one each for Code 39 and a text field.
    form.AddCell(*paper, "EAN-13碼", 40, 40, 1160, 240, 40);
    form.AddCell(*paper, "EAN-13碼", 40, 260, 1160, 460, 40);
    form.AddCell(*paper, "條碼", 40, 480, 1160, 680, 40);
    form.AddCell(*paper, "主旨", 40, 700, 1160, 860, 40);
    for (const auto& [name, text] :
         std::vector<std::pair<const char*, const char*>>{{"EAN-13碼",
                                                           "590123412345\x03"
                                                           "400638133393"},
                                                          {"條碼", "ZV-2026"},
                                                          {"主旨", "AB"}}) {
      ASSERT_TRUE(fields.SetFieldText(name, text));
    }
    ASSERT_TRUE(fields.BindFields(paper));
    fields.LayoutAll(nullptr);
    ASSERT_EQ(PageMapText(*fields.Find("EAN-13碼")), "1: 1=0..12 2=13..24");
  }

  FormBuilder form;
  QRNPaperList papers;
  TextStreamList fields{&papers};
};

TEST_F(FieldDrawTest, PrintedBarcodeFieldsDecodeCellByCell) {
  if (!platform::test::OnPath("zbarimg")) GTEST_SKIP() << "zbarimg is not installed";
  platform::RasterDevice device(kPageWidth, kPageHeight);
  GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, kPageWidth, kPageHeight);
  gdi.SetScreen(false);
  fields.DrawPage(gdi, 1, 0, 0);
  platform::test::TempDir dir;
  const std::string png = dir / "page.png";
  const std::string out = dir / "out.txt";
  ASSERT_TRUE(device.SavePng(png));
  platform::test::RunToolTo({"zbarimg", "-q", png}, out);
  std::istringstream lines(platform::test::ReadWholeFile(out));
  std::vector<std::string> read;
  for (std::string line; std::getline(lines, line);) read.push_back(line);
  std::sort(read.begin(), read.end());
  EXPECT_EQ(read, (std::vector<std::string>{"CODE-39:ZV-2026", "EAN-13:4006381333931",
                                            "EAN-13:5901234123457"}));
}

TEST_F(FieldDrawTest, ScreensShowTheTextOfEveryField) {
  CharLog screen;
  screen.SetScreen(true);
  fields.DrawPage(screen, 1, 0, 0);
  EXPECT_EQ(screen.chars, "590123412345400638133393ZV-2026AB");
  EXPECT_EQ(screen.boxes, 0);
  CharLog printer;
  printer.SetScreen(false);
  fields.DrawPage(printer, 1, 0, 0);
  // The barcodes print their digits under the bars, check digits added.
  EXPECT_EQ(printer.chars, "59012341234574006381333931ZV-2026AB");
  EXPECT_GT(printer.boxes, 0);
  CharLog nothing;
  fields.DrawPage(nothing, 2, 0, 0);
  EXPECT_EQ(nothing.chars, "");
}

}  // namespace
