// A scene recorded as a page record, loaded as a graph file and played into the PDF device:
// poppler's pdftoppm rasterises it, and it must match the same calls drawn directly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Memory.h"
#include "platform/draw/PdfDevice.h"
#include "render/GDI.h"
#include "render/ImageData.h"
#include "render/ZVFile.h"
#include "render/ZVGDI.h"
#include "render/tests/RecordedScene.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/draw/PdfPages.h"

namespace {

using platform::test::ComparePages;
using platform::test::Image;
using platform::test::PageDifference;
using platform::test::Rasterise;

constexpr int kPage = 240;      // dots a side at 72 dots an inch
constexpr float kScale = 0.4f;  // dots a document unit

TEST(ZVFilePdf, PlayedRecordMatchesTheCallsDrawnDirectly) {
  if (!platform::test::OnPath("pdftoppm"))
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  ImageData image;
  const unsigned char row0[6] = {255, 0, 0, 0, 255, 0};
  const unsigned char row1[6] = {0, 0, 255, 255, 255, 0};
  const unsigned char* rows[2] = {row0, row1};
  ASSERT_TRUE(image.Create(4, 2, 2, rows, 0, nullptr));

  Memory record;
  ZVGDI recorder;
  ASSERT_TRUE(recorder.Open(&record));
  DrawScene(recorder, image);
  ASSERT_TRUE(recorder.Close());
  ASSERT_TRUE(record.Open("r"));
  ZVFile graph;
  ASSERT_TRUE(graph.Read(record, true));

  platform::test::TempDir dir;
  platform::PdfDevice pdf(72);
  ASSERT_TRUE(pdf.StartDocument(dir / "played.pdf", "played"));
  for (const bool played : {false, true}) {
    ASSERT_TRUE(pdf.StartPage({kPage, kPage}));
    GDI gdi(&pdf, 0, 0, kScale, kScale, 0, 0, 600, 600);
    gdi.SetScreen(false);
    if (played) {
      graph.Draw(gdi, 0, 0);
    } else {
      DrawScene(gdi, image);
    }
    ASSERT_TRUE(pdf.EndPage());
  }
  ASSERT_TRUE(pdf.EndDocument());

  const std::vector<Image> pages = Rasterise(dir, dir / "played.pdf", 72, 4);
  ASSERT_EQ(pages.size(), 2u);
  int inked = 0;
  for (platform::Colour pixel : pages[1].pixels)
    inked += platform::test::Near(pixel, 0xFFFFFF) ? 0 : 1;
  EXPECT_GT(inked, kPage * kPage / 10);  // the scene was played, not a blank page
  const PageDifference d = ComparePages(pages[1], pages[0]);
  EXPECT_GT(d.exact, kPage * kPage * 9 / 10);
  EXPECT_LE(d.wrong, 10) << "exact " << d.exact << ", misplaced " << d.misplaced << d.firstWrong;
  EXPECT_LT(d.misplaced, kPage * kPage / 50) << "exact " << d.exact;
}

}  // namespace
