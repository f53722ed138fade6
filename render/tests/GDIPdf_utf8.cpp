// One scene drawn through the drawing interface on the raster device and into a PDF file,
// the PDF rasterised by poppler's pdftoppm and compared with the raster drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/draw/PdfDevice.h"
#include "platform/draw/RasterDevice.h"
#include "render/GDI.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/draw/PdfPages.h"

namespace {

using platform::Colour;
using platform::test::FromRaster;
using platform::test::Image;
using platform::test::Near;
using platform::test::NearbyMatch;
using platform::test::Rasterise;

constexpr int kPage = 240;      // dots a side at 72 dots an inch
constexpr float kScale = 0.4f;  // dots a document unit
constexpr Colour kBlack = 0;

// The scene in document units: fills, thick, dashed, dotted, double and arrowed lines,
// curves, arcs, a filled path and a clipped fill.
void DrawScene(GDI& gdi) {
  gdi.FillBox(20, 20, 200, 120, 0, 1, 0xDC9628, 0);
  gdi.FillBox(60, 60, 200, 120, 13, 0, kBlack, 0);  // black hatch masked onto it
  gdi.FillRect(260, 20, 460, 140, 6, 1, 0x0000C8, 0);

  gdi.DrawLine(20, 180, 280, 180, 8, 0, 0x008000, nullptr, nullptr);
  gdi.DrawLine(300, 170, 300, 320, 10, 0, 0x800080, nullptr, nullptr);
  gdi.DrawLine(20, 200, 280, 320, 12, 0, kBlack, nullptr, nullptr);
  int index = 0, rest = 0;
  gdi.DrawLine(340, 180, 560, 180, 6, 4, 0xC00000, &index, &rest);
  gdi.DrawLine(560, 180, 560, 320, 6, 4, 0xC00000, &index, &rest);
  gdi.DrawLine(340, 220, 540, 220, 10, 2, kBlack, nullptr, nullptr);
  gdi.DrawLine(340, 260, 540, 260, 15, 1, 0x0060C0, nullptr, nullptr);
  gdi.DrawLine(340, 300, 540, 300, 5, 0xC0, kBlack, nullptr, nullptr);

  gdi.DrawBezier(20, 380, 280, 380, 60, 300, 220, 480, 8, 0, 0x004080, nullptr, nullptr);
  gdi.DrawArc(160, 500, 100, 50, 20, 300, 15, 8, 5, 0x800000, nullptr, nullptr);
  gdi.DrawArc(420, 420, 90, 90, 0, 360, 0, 12, 0, 0x008080, nullptr, nullptr);

  gdi.BeginPath();
  gdi.DrawArc(440, 520, 60, 40, 180, 360, 0, 0, 0, 0, nullptr, nullptr);
  gdi.DrawLine(500, 520, 380, 520, 0, 0, 0, nullptr, nullptr);
  gdi.FillPath(0, 1, 0x30C0F0, 0);

  gdi.SetClip(40, 540, 200, 580);
  gdi.FillBox(0, 520, 600, 80, 0, 1, 0x00A0FF, 0);
  gdi.ResetClip();
}

TEST(GDIPdf, SceneMatchesTheRasterDrawing) {
  if (!platform::test::OnPath("pdftoppm"))
    GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  platform::test::TempDir dir;
  platform::PdfDevice pdf(72);
  ASSERT_TRUE(pdf.StartDocument(dir / "scene.pdf", "scene"));
  std::vector<Image> expected;
  // Printer paths (dot chains, 1-degree arcs), then screen paths (quadrilaterals, 10-degree
  // arcs), on both devices alike.
  for (const bool screen : {false, true}) {
    ASSERT_TRUE(pdf.StartPage({kPage, kPage}));
    GDI onPdf(&pdf, 0, 0, kScale, kScale, 0, 0, 600, 600);
    onPdf.SetScreen(screen);
    DrawScene(onPdf);
    ASSERT_TRUE(pdf.EndPage());

    platform::RasterDevice raster(kPage, kPage, 72);
    GDI onRaster(&raster, 0, 0, kScale, kScale, 0, 0, 600, 600);
    onRaster.SetScreen(screen);
    DrawScene(onRaster);
    expected.push_back(FromRaster(raster));
  }
  ASSERT_TRUE(pdf.EndDocument());

  const std::vector<Image> pages = Rasterise(dir, dir / "scene.pdf", 72, 4);
  ASSERT_EQ(pages.size(), 2u);
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const Image& got = pages[page];
    const Image& want = expected[page];
    ASSERT_EQ(got.width, kPage);
    ASSERT_EQ(got.height, kPage);
    int exact = 0, misplaced = 0, wrong = 0;
    std::string firstWrong;
    for (int y = 0; y < kPage; ++y) {
      for (int x = 0; x < kPage; ++x) {
        if (Near(got.At(x, y), want.At(x, y))) {
          ++exact;
        } else if (NearbyMatch(want, x, y, got.At(x, y)) && NearbyMatch(got, x, y, want.At(x, y))) {
          ++misplaced;  // an edge one pixel off
        } else if (++wrong <= 10) {
          char text[64];
          std::snprintf(text, sizeof text, " (%d,%d pdf %06X raster %06X)", x, y, got.At(x, y),
                        want.At(x, y));
          firstWrong += text;
        }
      }
    }
    EXPECT_LE(wrong, 10) << "page " << page + 1 << ": exact " << exact << ", misplaced "
                         << misplaced << firstWrong;
    EXPECT_LT(misplaced, kPage * kPage / 50) << "page " << page + 1 << ": exact " << exact;
  }
}

}  // namespace
