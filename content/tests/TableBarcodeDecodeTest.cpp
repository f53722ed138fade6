// Barcode cells drawn for a printer on the raster device and read back by zbar's zbarimg, a
// decoder nobody here wrote; on the screen the same cell shows its digits. Skips when zbarimg
// is not installed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/tests/TableTestSupport.h"
#include "platform/draw/RasterDevice.h"
#include "render/GDI.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace {

constexpr int kPageWidth = 1200;
constexpr int kPageHeight = 300;

// One cell across the page named `name` and holding `digits`, laid out.
std::unique_ptr<Table> CellTable(const char* name, const char* digits) {
  std::unique_ptr<Table> table(Table::Create(40, 40, kPageWidth - 40, kPageHeight - 40, 0, 0, 0));
  auto* cell = AddBorderCell(*table);
  EXPECT_TRUE(cell->SetName(name));
  auto* text = new FrameText;
  EXPECT_TRUE(text->InsertText(digits, 0, false, 0, 0, 0, 0xFFFFFF));
  cell->SetText(text);
  table->RelayoutCells(nullptr);
  return table;
}

TableFrame* CellOf(Table& table) { return static_cast<TableFrame*>(table.GetCells().First()); }

// What zbarimg reads from the cell printed on the raster device.
std::string Printed(const char* name, const char* digits) {
  std::unique_ptr<Table> table = CellTable(name, digits);
  platform::RasterDevice device(kPageWidth, kPageHeight);
  GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, kPageWidth, kPageHeight);
  gdi.SetScreen(false);
  CellOf(*table)->Draw(gdi, 0, 0, false);
  platform::test::TempDir dir;
  const std::string png = dir / "cell.png";
  const std::string out = dir / "out.txt";
  if (!device.SavePng(png)) return "<not saved>";
  platform::test::RunToolTo({"zbarimg", "--raw", "-q", png}, out);
  std::string read = platform::test::ReadWholeFile(out);
  while (!read.empty() && (read.back() == '\n' || read.back() == '\r')) read.pop_back();
  return read;
}

struct Output {
  std::string chars;
  int boxes = 0;
};

// The characters the cell draws, and how many bars it filled.
Output Shown(const char* name, const char* digits, bool screen) {
  std::unique_ptr<Table> table = CellTable(name, digits);
  CharLog gdi;
  gdi.SetScreen(screen);
  CellOf(*table)->Draw(gdi, 0, 0, false);
  return {gdi.chars, gdi.boxes};
}

TEST(TableBarcodeDecodeTest, PrintedCellsAreBarcodesAndScreenCellsShowDigits) {
  if (!platform::test::OnPath("zbarimg")) GTEST_SKIP() << "zbarimg is not installed";
  struct Case {
    const char* name;
    const char* digits;
    const char* expected;
  };
  const Case cases[] = {
      {"39碼", "ZV-2026", "ZV-2026"},
      {"39碼2", "115042", "115042"},
      {"EAN-13碼", "590123412345", "5901234123457"},
      {"EAN-8碼1", "9638507", "96385074"},
      {"UPC-A碼", "003600029145", "0036000291452"},
      {"UPC-E碼", "0123456", "0012345000065"},
      {"交錯式25碼", "12345678", "12345678"},
      {"CODABAR碼", "A40156B", "A40156B"},
      {"NW-7碼", "A12B", "A12B"},
      {"128碼", "No.115-42", "No.115-42"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(Printed(c.name, c.digits), c.expected);
    const Output screen = Shown(c.name, c.digits, true);
    EXPECT_EQ(screen.chars, c.digits);
    EXPECT_EQ(screen.boxes, 0);
  }
  // A name that is no barcode word prints the digits as text; a hidden content prints nothing.
  const Output plain = Shown("39碼A", "115042", false);
  EXPECT_EQ(plain.chars, "115042");
  EXPECT_EQ(plain.boxes, 0);
  EXPECT_GT(Shown("39碼", "115042", false).boxes, 0);
  std::unique_ptr<Table> hidden = CellTable("39碼", "115042");
  CellOf(*hidden)->SetContentShown(false);
  CharLog gdi;
  CellOf(*hidden)->Draw(gdi, 0, 0, false);
  EXPECT_TRUE(gdi.chars.empty());
}

}  // namespace
