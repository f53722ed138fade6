// A page's form drawn through the paper list on the raster device and into a PDF file: the
// PDF, rasterised by poppler's pdftoppm, matches the raster drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Table.h"
#include "content/TableFrame.h"
#include "docfile/QELPaperList.h"
#include "docfile/QRNPaper.h"
#include "docfile/tests/PaperTestSupport.h"
#include "platform/draw/PdfDevice.h"
#include "platform/draw/RasterDevice.h"
#include "render/GDI.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/draw/PdfPages.h"

namespace {

using platform::test::FromRaster;
using platform::test::Image;

// 240 dots at 0.4 dots a unit hold 600 document units, the extent given to both GDI objects below.
// At 72 dots an inch a dot is also one PDF point, so the rasterised page has the same size in
// pixels.
constexpr int kPage = 240;      // dots a side at 72 dots an inch
constexpr float kScale = 0.4f;  // dots a document unit

class PaperPdfTest : public PaperFormsFixture {};

TEST_F(PaperPdfTest, PageFormInPdfMatchesTheRasterDrawing) {
  if (!platform::test::OnPath("pdftoppm"))
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  SaveForm("a.qrn", "甲表", {"主旨1", "說明1", "說明2", "頁碼1"});
  QELPaperList papers;
  papers.SetPaperPath(dir.path().c_str());
  ASSERT_TRUE(papers.AssignAt("a.qrn", "", ""));
  ASSERT_TRUE(papers.LoadAll(nullptr, "A123", "王小明"));
  QRNPaper* paper = papers.GetFirstPaper();
  // Solid and hatched fills in the form's cells, and a thick double-ruled table beside them.
  const std::uint32_t colours[] = {0xDC9628, 0x0000C8, 0x008000, 0x000000};
  int i = 0;
  // Each of the four cells saved has its own table, so i runs from 0 to 3 and stays within
  // colours; another cell name needs another colour. The fill styles are 0, 4, 8 and 12.
  for (Table* table = paper->GetTables().FirstTable(); table != nullptr;
       table = paper->GetTables().NextTable(table), ++i) {
    static_cast<TableFrame*>(table->GetCells().First())->SetFill(i * 4, 1, colours[i]);
  }
  Table* ruled = Table::Create(350, 100, 550, 400, 12, Table::kDouble, 0x0000C0);
  ASSERT_NE(ruled, nullptr);
  // Appended after the loop, which would otherwise reach this table as a fifth and read past
  // colours.
  ASSERT_TRUE(paper->GetTables().Append(ruled));
  AddBorderCell(*ruled)->SetFill(13, 1, 0x800080);

  platform::test::TempDir out;
  platform::PdfDevice pdf(72);
  ASSERT_TRUE(pdf.StartDocument(out / "form.pdf", "form"));
  ASSERT_TRUE(pdf.StartPage({kPage, kPage}));
  GDI onPdf(&pdf, 0, 0, kScale, kScale, 0, 0, 600, 600);
  papers.DrawPageForm(onPdf, 1, 20, 30);
  ASSERT_TRUE(pdf.EndPage());
  // The document must be ended before pdftoppm reads the file.
  ASSERT_TRUE(pdf.EndDocument());

  platform::RasterDevice raster(kPage, kPage, 72);
  GDI onRaster(&raster, 0, 0, kScale, kScale, 0, 0, 600, 600);
  // Same page and same offsets as for the PDF, so any difference comes from the devices.
  papers.DrawPageForm(onRaster, 1, 20, 30);
  const Image want = FromRaster(raster);

  const std::vector<Image> pages = platform::test::Rasterise(out, out / "form.pdf", 72, 4);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].width, kPage);
  ASSERT_EQ(pages[0].height, kPage);
  int inked = 0;
  // Two blank pages would match perfectly, so more than 57600 / 10 = 5760 pixels must differ from
  // white.
  for (platform::Colour pixel : want.pixels) inked += platform::test::Near(pixel, 0xFFFFFF) ? 0 : 1;
  EXPECT_GT(inked, kPage * kPage / 10) << "the form was drawn, not a blank page";
  const platform::test::PageDifference d = platform::test::ComparePages(pages[0], want);
  // A close match is enough: at most 10 wrong pixels and fewer than 57600 / 50 = 1152 misplaced
  // ones.
  EXPECT_LE(d.wrong, 10) << "exact " << d.exact << ", misplaced " << d.misplaced << d.firstWrong;
  EXPECT_LT(d.misplaced, kPage * kPage / 50) << "exact " << d.exact;
}

}  // namespace
