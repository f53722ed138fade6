// Barcodes drawn on the raster device, saved as PNG and read back by zbar's zbarimg, a decoder
// nobody here wrote. Skips when zbarimg is not installed.
#include <gtest/gtest.h>

#include <string>

#include "platform/draw/RasterDevice.h"
#include "render/Barcode.h"
#include "render/GDI.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace {

using Draw = bool (*)(GDI&, int, int, int, int, const char*, int, int);

bool DrawCode39(GDI& gdi, int x, int y, int width, int height, const char* text, int textHeight,
                int alignment) {
  return GDI::DrawBarcode39(gdi, x, y, width, height, text, textHeight, false, alignment);
}

// What zbarimg reads from one barcode drawn three dots a module into a 1200 x 260 page.
std::string Decode(Draw draw, const char* text) {
  platform::test::TempDir dir;
  platform::RasterDevice device(1200, 260);
  GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 1200, 260);
  if (!draw(gdi, 60, 30, 1080, 200, text, 0, 1)) return "<refused>";
  const std::string png = dir / "code.png";
  const std::string out = dir / "out.txt";
  if (!device.SavePng(png)) return "<not saved>";
  platform::test::RunToolTo({"zbarimg", "--raw", "-q", png}, out);
  std::string read = platform::test::ReadWholeFile(out);
  while (!read.empty() && (read.back() == '\n' || read.back() == '\r')) read.pop_back();
  return read;
}

TEST(BarcodeDecodeTest, ZbarReadsWhatWasDrawn) {
  if (!platform::test::OnPath("zbarimg")) GTEST_SKIP() << "zbarimg is not installed";
  struct Case {
    const char* name;
    Draw draw;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"Code 39", DrawCode39, "ZAVON-2026", "ZAVON-2026"},
      {"EAN-13", GDI::DrawEAN13, "590123412345", "5901234123457"},
      {"EAN-8", GDI::DrawEAN8, "9638507", "96385074"},
      {"UPC-A", GDI::DrawUPCA, "003600029145", "0036000291452"},
      {"Interleaved 2 of 5", GDI::DrawInterleaved25, "12345678", "12345678"},
      {"UPC-E", GDI::DrawUPCE, "0123456", "0012345000065"},  // read back expanded
      {"Codabar", GDI::DrawCodabar, "A40156B", "A40156B"},
      {"Code 128", GDI::DrawCode128, "Doc No. 115-0042", "Doc No. 115-0042"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Decode(c.draw, c.text), c.expected);
  }
}

}  // namespace
