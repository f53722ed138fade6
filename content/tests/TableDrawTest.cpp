// Drawing tables: the calls each drawing case makes (as text), the clipping of segments by
// the rounded corners against the exact circle, and the number labels' repaint areas.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/CmDotTranslator.h"
#include "content/PageView.h"
#include "content/TableList.h"
#include "content/tests/TableTestSupport.h"
#include "platform/draw/PdfDevice.h"
#include "platform/draw/RasterDevice.h"
#include "render/FontAttr.h"
#include "testsupport/draw/PdfPages.h"

namespace {

/// The drawing calls a table makes, one line each.
class DrawLog : public GDI {
 public:
  explicit DrawLog(float scale = 1.0f)
      : GDI(nullptr, 0, 0, scale, scale, -30000, -30000, 30000, 30000) {}
  void SetFont(const FontAttr& attr, int) override {
    Add("font %d x %d dir %04X colour %06X", attr[FontAttr::kWidth], attr[FontAttr::kHeight],
        attr[FontAttr::kDirection], attr.Colour());
  }
  void CharOut(int x, int y, int code) override { Add("char %d,%d %c", x, y, code); }
  void FillRect(int x1, int y1, int x2, int y2, int pattern, int mode, Colour colour,
                Colour) override {
    Add("rect %d,%d %d,%d p%d m%d %06X", x1, y1, x2, y2, pattern, mode, colour);
  }
  void DrawLine(int x1, int y1, int x2, int y2, int width, int style, Colour colour, int*,
                int*) override {
    if (inPath)
      Add("  edge %d,%d %d,%d", x1, y1, x2, y2);
    else
      Add("line %d,%d %d,%d w%d s%d %06X", x1, y1, x2, y2, width, style, colour);
  }
  void DrawArc(int cx, int cy, int rx, int, int start, int end, int, int width, int, Colour colour,
               int*, int*) override {
    if (inPath)
      Add("  arc %d,%d r%d %d-%d", cx, cy, rx, start, end);
    else
      Add("arc %d,%d r%d %d-%d w%d %06X", cx, cy, rx, start, end, width, colour);
  }
  void BeginPath() override {
    inPath = true;
    Add("path");
  }
  void FillPath(int pattern, int mode, Colour colour, Colour) override {
    inPath = false;
    Add("fill p%d m%d %06X", pattern, mode, colour);
  }
  std::string text;

 private:
  template <typename... Args>
  void Add(const char* format, Args... args) {
    char line[160];
    std::snprintf(line, sizeof line, format, args...);
    text += line;
    text += "\n";
  }
  bool inPath = false;
};

struct Grid {
  std::unique_ptr<Table> table;
  TableVLine* left = nullptr;
  TableHLine* top = nullptr;
  TableVLine* right = nullptr;
  TableHLine* bottom = nullptr;

  Grid(int x2, int y2, int width, int style) : table(Table::Create(0, 0, x2, y2, width, 0, 0)) {
    table->GetBorderLines(left, top, right, bottom);
    table->SetBorderStyle(style);
    for (BaseTableHVLine* border :
         std::initializer_list<BaseTableHVLine*>{left, top, right, bottom})
      border->SetWidth(width);
  }
  TableVLine* AddV(int x, TableHLine* a, TableHLine* b, int width, int style) {
    auto* line = new TableVLine(table.get(), x);
    line->SetEnds(a, b);
    line->SetWidth(width);
    line->SetStyle(style);
    EXPECT_TRUE(table->GetVLines().Append(line));
    return line;
  }
  TableHLine* AddH(int y, TableVLine* a, TableVLine* b, int width, int style) {
    auto* line = new TableHLine(table.get(), y);
    line->SetEnds(a, b);
    line->SetWidth(width);
    line->SetStyle(style);
    EXPECT_TRUE(table->GetHLines().Append(line));
    return line;
  }
  TableFrame* AddCell(TableVLine* l, TableHLine* t, TableVLine* r, TableHLine* b) {
    auto* cell = new TableFrame(table.get(), l, t, r, b);
    EXPECT_TRUE(table->GetCells().Append(cell));
    return cell;
  }
  std::string Drawn() {
    DrawLog log;
    table->Draw(log, 0, 0);
    return log.text;
  }
  std::string Rulings() {
    DrawLog log;
    table->DrawRulings(log, 0, 0);
    return log.text;
  }
};

TEST(TableDrawTest, BorderStylesMeetAtTheOuterEdgesOfTheCrossingLines) {
  struct Case {
    int style;
    int width;
    const char* log;
  };
  const Case cases[] = {
      {Table::kSingle, 9,
       "line -4,0 304,0 w9 s0 000000\n"
       "line -4,200 304,200 w9 s0 000000\n"
       "line 0,-4 0,204 w9 s0 000000\n"
       "line 300,-4 300,204 w9 s0 000000\n"},
      // Two rectangles of width 3, centred 3 outside and 3 inside the borders.
      {Table::kDouble, 9,
       "line -4,-3 304,-3 w3 s0 000000\n"
       "line 2,3 298,3 w3 s0 000000\n"
       "line -4,203 304,203 w3 s0 000000\n"
       "line 2,197 298,197 w3 s0 000000\n"
       "line -3,-4 -3,204 w3 s0 000000\n"
       "line 3,2 3,198 w3 s0 000000\n"
       "line 303,-4 303,204 w3 s0 000000\n"
       "line 297,2 297,198 w3 s0 000000\n"},
      {Table::kThickThin, 10,
       "line -4,-2 304,-2 w5 s0 000000\n"
       "line 4,4 296,4 w2 s0 000000\n"
       "line -4,202 304,202 w5 s0 000000\n"
       "line 4,196 296,196 w2 s0 000000\n"
       "line -2,-4 -2,204 w5 s0 000000\n"
       "line 4,4 4,196 w2 s0 000000\n"
       "line 302,-4 302,204 w5 s0 000000\n"
       "line 296,4 296,196 w2 s0 000000\n"},
      {Table::kThinThick, 10,
       "line -4,-4 304,-4 w2 s0 000000\n"
       "line 0,2 300,2 w5 s0 000000\n"
       "line -4,204 304,204 w2 s0 000000\n"
       "line 0,198 300,198 w5 s0 000000\n"
       "line -4,-4 -4,204 w2 s0 000000\n"
       "line 2,0 2,200 w5 s0 000000\n"
       "line 304,-4 304,204 w2 s0 000000\n"
       "line 298,0 298,200 w5 s0 000000\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    Grid grid(300, 200, c.width, c.style);
    EXPECT_EQ(grid.Drawn(), c.log);
  }
}

TEST(TableDrawTest, RoundedCornerFollowsTheBorderInsideAndOutside) {
  Grid grid(400, 300, 5, Table::kSingle);
  grid.table->SetCornerFlags(Table::kTopLeft);
  grid.table->SetOpaque(true);
  grid.AddCell(grid.left, grid.top, grid.right, grid.bottom)->SetFill(0, 2, 0x00FF00);
  // The opaque background follows the border's outer edge (radius 102), the cell's fill its
  // inner edge (98); the straight borders start where the arc ends.
  EXPECT_EQ(grid.Drawn(),
            "path\n"
            "  edge 402,-2 402,302\n"
            "  edge 402,302 -2,302\n"
            "  edge -2,302 -2,100\n"
            "  arc 100,100 r102 180-270\n"
            "  edge 100,-2 402,-2\n"
            "fill p0 m1 FFFFFF\n"
            "path\n"
            "  edge 400,0 400,300\n"
            "  edge 400,300 0,300\n"
            "  edge 0,300 0,100\n"
            "  arc 100,100 r98 180-270\n"
            "  edge 100,0 400,0\n"
            "fill p0 m1 00FF00\n"
            "arc 100,100 r100 180-270 w5 000000\n"
            "line 100,0 402,0 w5 s0 000000\n"
            "line -2,300 402,300 w5 s0 000000\n"
            "line 0,100 0,302 w5 s0 000000\n"
            "line 400,-2 400,302 w5 s0 000000\n");
}

TEST(TableDrawTest, NarrowCornerCellLosesItsTopEdge) {
  Grid grid(400, 300, 5, Table::kSingle);
  grid.table->SetCornerFlags(Table::kTopLeft);
  TableVLine* inner = grid.AddV(60, grid.top, grid.bottom, 1, 0);
  grid.AddCell(grid.left, grid.top, inner, grid.bottom)->SetFill(3, 2, 0xFF0000);
  // The fill's right edge and the ruling at x 60 stay straight where they meet the arc.
  EXPECT_EQ(grid.Drawn(),
            "path\n"
            "  edge 60,11 60,300\n"
            "  edge 60,300 0,300\n"
            "  edge 0,300 0,100\n"
            "  arc 100,100 r98 180-246\n"
            "fill p3 m1 FF0000\n"
            "arc 100,100 r100 180-270 w5 000000\n"
            "line 100,0 402,0 w5 s0 000000\n"
            "line -2,300 402,300 w5 s0 000000\n"
            "line 0,100 0,302 w5 s0 000000\n"
            "line 400,-2 400,302 w5 s0 000000\n"
            "line 60,12 60,298 w1 s0 000000\n");
}

// An inner ruling covers a single-line crossing ruling and stops inside a double-line one
// or a border; a diagonal's ends move 3/8 of the borders' widths in.
TEST(TableDrawTest, InnerAndDiagonalEnds) {
  struct Case {
    int crossingStyle;
    const char* horizontal;
  };
  const Case cases[] = {{0, "line 98,100 298,100 w3 s0 000000"},
                        {1, "line 102,100 298,100 w3 s0 000000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crossingStyle);
    Grid grid(300, 200, 5, Table::kSingle);
    TableVLine* v = grid.AddV(100, grid.top, grid.bottom, 5, c.crossingStyle);
    TableHLine* h = grid.AddH(100, v, grid.right, 3, 0);
    const std::string drawn = grid.Rulings();
    EXPECT_NE(drawn.find(c.horizontal), std::string::npos) << drawn;
    EXPECT_NE(drawn.find("line 100,2 100,198 w5 s" + std::to_string(c.crossingStyle)),
              std::string::npos)
        << drawn;
    static_cast<void>(h);
  }
  Grid grid(300, 200, 8, Table::kSingle);
  auto* diagonal = new TableDLine(grid.table.get());
  diagonal->SetCorners(grid.left, grid.top, grid.right, grid.bottom);
  diagonal->SetWidth(2);
  ASSERT_TRUE(grid.table->GetDLines().Append(diagonal));
  EXPECT_NE(grid.Rulings().find("line 3,3 297,197 w2 s0"), std::string::npos) << grid.Rulings();
  diagonal->SetHidden(true);
  EXPECT_NE(grid.Rulings().find("line 3,3 297,197 w0 s0"), std::string::npos) << grid.Rulings();
}
// Fills come before the rulings: a diagonal's filled side as a triangle in copy mode, a black
// cell with its text inverted; a cell of zero width draws nothing at all.
TEST(TableDrawTest, FillsAndCellTexts) {
  Grid grid(300, 200, 0, Table::kSingle);
  TableVLine* v = grid.AddV(100, grid.top, grid.bottom, 0, 0);
  auto* diagonal = new TableDLine(grid.table.get());
  diagonal->SetCorners(v, grid.top, grid.right, grid.bottom);
  diagonal->SetFill(1, 5, 2, 0x0000FF);
  ASSERT_TRUE(grid.table->GetDLines().Append(diagonal));
  const std::string rulingsOnly = grid.Rulings();
  TableFrame* black = grid.AddCell(grid.left, grid.top, v, grid.bottom);
  black->SetFill(0, 1, 0x123456);
  auto* text = new FrameText;
  ASSERT_TRUE(text->InsertText("A", 0, false, 0, 0, 0, 0xFFFFFF));
  black->SetText(text);
  black->Layout(nullptr, true);
  TableFrame* empty = grid.AddCell(v, grid.top, v, grid.bottom);
  empty->SetFill(0, 2, 0x00FF00);
  empty->SetText(new FrameText);
  EXPECT_EQ(grid.Drawn(),
            "path\n"
            "  edge 100,0 300,200\n"
            "  edge 300,200 100,200\n"
            "  edge 100,200 100,0\n"
            "fill p5 m1 0000FF\n"
            "rect 0,0 100,200 p0 m1 000000\n"
            "font 41 x 41 dir 8000 colour FFFFFF\n"
            "char 10,10 A\n" +
                rulingsOnly);
}

class FakeView : public PageView {
 public:
  FakeView() : translator(0, 0, 0.5f, 0.5f) {}
  void InvalidatePage(int x1, int y1, int x2, int y2) override {
    areas.push_back({x1, y1, x2, y2});
  }
  const CmDotTranslator& GetCmDotTranslator() const override { return translator; }
  CmDotTranslator translator;
  std::vector<std::vector<int>> areas;
};

// Labels are laid out in pixels (here 2 document units each): digits 10 pixels a side.
TEST(TableDrawTest, NumberLabelsAndTheirRepaintAreas) {
  Grid grid(400, 300, 5, Table::kSingle);
  TableVLine* v = grid.AddV(100, grid.top, grid.bottom, 1, 0);
  TableHLine* h = grid.AddH(200, grid.left, v, 1, 0);
  TableFrame* cell = grid.AddCell(v, grid.top, grid.right, grid.bottom);
  FakeView view;
  v->SetNumberLabel(12, &view);
  h->SetNumberLabel(3, nullptr);
  cell->SetFieldNumber(7, &view);
  DrawLog log(0.5f);
  grid.table->DrawLineNumbers(log);
  cell->DrawFieldNumber(log);
  EXPECT_EQ(log.text,
            "rect 6,190 26,210 p0 m1 FFFFFF\n"  // 3 pixels right of the left end, centred
            "font 20 x 20 dir 8000 colour 000080\n"
            "char 6,190 3\n"
            "rect 80,6 120,26 p0 m1 FFFFFF\n"  // centred on the ruling at 100
            "font 20 x 20 dir 8000 colour 000080\n"
            "char 80,6 1\n"
            "char 100,6 2\n"
            "rect 104,4 124,24 p0 m1 FFFFFF\n"  // 2 pixels into the cell
            "font 20 x 20 dir 8000 colour 000080\n"
            "char 104,4 7\n");
  const std::vector<std::vector<int>> set = {{79, 5, 121, 27}, {99, -1, 125, 25}};
  EXPECT_EQ(view.areas, set);
  // Clearing the label repaints its 20-pixel-wide box and nothing more.
  view.areas.clear();
  v->SetNumberLabel(0, &view);
  EXPECT_EQ(view.areas, (std::vector<std::vector<int>>{{79, 5, 121, 27}}));
  EXPECT_EQ(v->GetNumberLabel(), 0);
  h->SetNumberLabel(5);
  grid.table->ClearLineNumbers();
  EXPECT_EQ(h->GetNumberLabel(), 0);
}
// Every end the corners move lies where the segment's line meets the circle, up to the
// whole-degree tables' error; where the line misses the circle, on the quadrant's edge.
TEST(TableDrawTest, ClippedEndsLieOnTheCircleOrTheQuadrantEdge) {
  Grid grid(400, 300, 10, Table::kSingle);
  grid.table->SetCornerFlags(Table::kTopLeft | Table::kTopRight | Table::kBottomLeft |
                             Table::kBottomRight);
  const double r = 100 - 10 * 2 / 5;  // centres at (100, 100), (300, 100), (100, 200), (300, 200)
  const double kDegree = 3.14159265358979 / 180;
  struct Case {
    std::vector<int> segment;
    bool vanishes;
  };
  const Case cases[] = {
      {{0, 20, 400, 20}, false}, {{30, 0, 30, 300}, false},     {{0, 0, 400, 300}, false},
      {{0, 50, 150, 0}, false},  {{0, 10, 200, -30}, false},    {{400, 290, 250, 330}, false},
      {{2, 60, 60, 2}, true},    {{150, 150, 250, 160}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.segment));
    std::vector<int> got = c.segment;
    ASSERT_EQ(grid.table->ClipToCorners(got[0], got[1], got[2], got[3], 100, 10, 10), !c.vanishes);
    if (c.vanishes) continue;
    const double ex = c.segment[2] - c.segment[0];
    const double ey = c.segment[3] - c.segment[1];
    const double length = std::hypot(ex, ey);
    for (int end = 0; end < 2; ++end) {
      const int x = got[2 * end];
      const int y = got[2 * end + 1];
      if (x == c.segment[2 * end] && y == c.segment[2 * end + 1]) continue;
      // On the segment's line, up to the truncation.
      EXPECT_LE(std::abs((x - c.segment[0]) * ey - (y - c.segment[1]) * ex) / length, 1.5);
      const double cx = x < 200 ? 100 : 300;
      const double cy = y < 150 ? 100 : 200;
      const double d = std::abs((cx - c.segment[0]) * ey - (cy - c.segment[1]) * ex) / length;
      if (d > r) {
        EXPECT_TRUE(std::abs(x - cx) <= 1 || std::abs(y - cy) <= 1) << x << "," << y;
        continue;
      }
      // Two degrees of error on the circle, stretched along a line that meets it slantwise.
      const double slant = std::sqrt(1 - (d / r) * (d / r));
      EXPECT_NEAR(std::hypot(x - cx, y - cy), r, 2 * kDegree * r / std::max(slant, 0.2) + 1.5)
          << x << "," << y;
    }
  }
}
// Every pixel a rounded corner's arc paints lies within half the pen and a pixel of the
// true circle.
TEST(TableDrawTest, CornerArcPixelsLieOnTheCircle) {
  Grid grid(300, 300, 10, Table::kSingle);
  grid.table->SetCornerFlags(Table::kTopLeft);
  platform::RasterDevice raster(400, 400, 72);
  GDI gdi(&raster, 0, 0, 1.0f, 1.0f, 0, 0, 400, 400);
  gdi.SetScreen(true);
  grid.table->Draw(gdi, 50, 50);
  int painted = 0;
  for (int y = 0; y < 140; ++y) {
    for (int x = 0; x < 140; ++x) {
      if (raster.GetPixel(x, y) == 0xFFFFFF) continue;
      ++painted;
      // The device paints the pixel whose index is the point's coordinate.
      EXPECT_LE(std::abs(std::hypot(x - 150, y - 150) - 100), 5 + 1) << x << "," << y;
    }
  }
  EXPECT_GT(painted, 300);
}

// The drawing cases on the raster device and through a PDF that poppler rasterises agree.
TEST(TableDrawTest, RasterAndPdfDrawingsAgree) {
  if (!platform::test::OnPath("pdftoppm")) GTEST_SKIP() << "pdftoppm is not installed";
  using platform::test::Image;
  constexpr int kPage = 240;
  constexpr float kScale = 0.4f;
  std::vector<std::unique_ptr<Grid>> grids;
  for (int style = 0; style < 4; ++style) {
    // Borders of 20 keep every line and arc wider than a pixel and a half at this scale.
    grids.push_back(std::make_unique<Grid>(250, 250, 20, style));
    Grid& g = *grids.back();
    g.table->SetCornerFlags(style == 0 ? 0 : Table::kTopLeft | Table::kBottomRight);
    g.table->SetCornerRadius(80);
    g.table->SetOpaque(true);
    TableVLine* v = g.AddV(120, g.top, g.bottom, 5, style == 1 ? 1 : 0);
    g.AddH(120, g.left, v, 3, 0);
    g.AddCell(g.left, g.top, v, g.bottom)->SetFill(6, 2, 0xC08000);
    auto* diagonal = new TableDLine(g.table.get());
    diagonal->SetCorners(v, g.top, g.right, g.bottom);
    diagonal->SetWidth(4);
    diagonal->SetFill(2, 0, 2, 0x0000C0);
    ASSERT_TRUE(g.table->GetDLines().Append(diagonal));
  }
  const auto scene = [&grids](GDI& gdi) {
    for (int i = 0; i < 4; ++i) grids[i]->table->Draw(gdi, 30 + 290 * (i % 2), 30 + 290 * (i / 2));
  };
  platform::test::TempDir dir;
  platform::PdfDevice pdf(72);
  ASSERT_TRUE(pdf.StartDocument(dir / "tables.pdf", "tables"));
  ASSERT_TRUE(pdf.StartPage({kPage, kPage}));
  GDI onPdf(&pdf, 0, 0, kScale, kScale, 0, 0, 600, 600);
  onPdf.SetScreen(false);
  scene(onPdf);
  ASSERT_TRUE(pdf.EndPage());
  ASSERT_TRUE(pdf.EndDocument());
  platform::RasterDevice raster(kPage, kPage, 72);
  GDI onRaster(&raster, 0, 0, kScale, kScale, 0, 0, 600, 600);
  onRaster.SetScreen(false);
  scene(onRaster);
  Image want;
  want.width = kPage;
  want.height = kPage;
  for (int y = 0; y < kPage; ++y)
    for (int x = 0; x < kPage; ++x) want.pixels.push_back(raster.GetPixel(x, y));
  const std::vector<Image> pages = platform::test::Rasterise(dir, dir / "tables.pdf", 72, 4);
  ASSERT_EQ(pages.size(), 1u);
  const platform::test::PageDifference d = platform::test::ComparePages(pages[0], want);
  EXPECT_LE(d.wrong, 10) << "exact " << d.exact << ", misplaced " << d.misplaced << d.firstWrong;
  EXPECT_LT(d.misplaced, kPage * kPage / 50) << "exact " << d.exact;
}

// Where two rounded corners meet, the fill runs from one corner's arc into the other's: a table
// as wide as two radii has no top edge left, and a row shorter than the radius ends its bottom
// edge on the circle of the corner above it, whose centre the joining arc takes. Where all four
// meet, no edge is left and the table is a circle.
TEST(TableDrawTest, RoundedCornersThatMeet) {
  struct Case {
    const char* what;
    int width;
    int height;
    int corners;
    int row;  // the height of a first row, 0 for none
    const char* fills;
  };
  constexpr int kTop = Table::kTopLeft | Table::kTopRight;
  constexpr int kAll = kTop | Table::kBottomLeft | Table::kBottomRight;
  const Case cases[] = {
      {"a table two radii wide", 200, 300, kTop, 0,
       "path\n"
       "  edge 202,100 202,302\n"
       "  edge 202,302 -2,302\n"
       "  edge -2,302 -2,100\n"
       "  arc 100,100 r102 180-360\n"
       "fill p0 m1 FFFFFF\n"
       "path\n"
       "  edge 200,100 200,300\n"
       "  edge 200,300 0,300\n"
       "  edge 0,300 0,100\n"
       "  arc 100,100 r98 180-360\n"
       "fill p0 m1 00FF00\n"},
      {"a row shorter than the radius", 300, 300, kTop, 50,
       "path\n"
       "  edge 284,50 16,50\n"
       "  arc 100,100 r98 210-270\n"  // about the top-left centre, not the bottom-left
       "  edge 100,0 200,0\n"
       "  arc 200,100 r98 270-330\n"
       "fill p0 m1 00FF00\n"},
      {"a round table", 200, 200, kAll, 0,
       "path\n"
       "  arc 100,100 r102 0-90\n"
       "  arc 100,100 r102 90-180\n"
       "  arc 100,100 r102 180-270\n"
       "  arc 100,100 r102 270-360\n"
       "fill p0 m1 FFFFFF\n"
       "path\n"
       "  arc 100,100 r98 0-90\n"
       "  arc 100,100 r98 90-180\n"
       "  arc 100,100 r98 180-270\n"
       "  arc 100,100 r98 270-360\n"
       "fill p0 m1 00FF00\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Grid grid(c.width, c.height, 5, Table::kSingle);
    grid.table->SetCornerFlags(c.corners);
    grid.table->SetOpaque(c.row == 0);
    TableHLine* bottom = grid.bottom;
    if (c.row != 0) bottom = grid.AddH(c.row, grid.left, grid.right, 1, 0);
    grid.AddCell(grid.left, grid.top, grid.right, bottom)->SetFill(0, 2, 0x00FF00);
    const std::string drawn = grid.Drawn();
    EXPECT_EQ(drawn.substr(0, drawn.find("arc 100,100 r100")), c.fills);
  }
}

// A diagonal near a rounded corner whose circle a wide border has shrunk misses the circle:
// its end in the corner's region goes to where it leaves the corner's quadrant.
TEST(TableDrawTest, DiagonalMissingTheShrunkCornerCircleEndsAtTheQuadrantEdge) {
  Grid grid(400, 300, 5, Table::kSingle);
  grid.table->SetCornerFlags(Table::kTopLeft);
  grid.left->SetWidth(150);  // the clipping circle: 100 - 1 - 150 * 2 / 5 = 39
  TableVLine* v = grid.AddV(200, grid.top, grid.bottom, 1, 0);
  TableHLine* h = grid.AddH(40, grid.left, v, 1, 0);
  auto* diagonal = new TableDLine(grid.table.get());
  diagonal->SetCorners(grid.left, grid.top, v, h);
  diagonal->SetWidth(2);
  ASSERT_TRUE(grid.table->GetDLines().Append(diagonal));
  // From (56, 1), 3/8 of the borders in, toward (200, 40): the line passes 78 from the centre
  // (100, 100) and leaves the quadrant where x reaches 100.
  EXPECT_EQ(grid.Drawn(),
            "arc 100,100 r100 180-270 w150 000000\n"
            "line 100,0 402,0 w5 s0 000000\n"
            "line -74,300 402,300 w5 s0 000000\n"
            "line 100,40 200,40 w1 s0 000000\n"  // cut where the corner's region begins
            "line 0,100 0,302 w150 s0 000000\n"
            "line 400,-2 400,302 w5 s0 000000\n"
            "line 200,2 200,298 w1 s0 000000\n"
            "line 100,12 200,40 w2 s0 000000\n");
}

// The list's numbering repaints, in the view, each label that changes in any of its tables,
// and draws the labels of all its tables.
TEST(TableDrawTest, NumbersAcrossTheListRepaintTheirLabels) {
  TableList list;
  for (int x : {0, 300}) {
    Table* table = Table::Create(x, 0, x + 200, 100, 2, 0, 0);
    ASSERT_TRUE(list.Append(table));
    ASSERT_TRUE(table->RebuildCells());
  }
  auto* first = static_cast<TableFrame*>(list.FirstTable()->GetCells().First());
  auto* second = static_cast<TableFrame*>(list.NextTable(list.FirstTable())->GetCells().First());
  FakeView view;  // 2 document units a pixel
  EXPECT_EQ(list.SetOrderNumber(first, 1, &view), 2);
  EXPECT_EQ(list.SetOrderNumber(second, 1, &view), 3);  // the first becomes 2
  // The first cell's new label; then its old and new ones as it moves up, and the second's.
  const std::vector<std::vector<int>> areas = {
      {-1, -1, 25, 25}, {-1, -1, 25, 25}, {-1, -1, 25, 25}, {299, -1, 325, 25}};
  EXPECT_EQ(view.areas, areas);
  EXPECT_EQ(first->GetOrderNumber(), 2);
  DrawLog log(0.5f);
  list.DrawOrderNumbers(log);
  EXPECT_EQ(log.text,
            "rect 4,4 24,24 p0 m1 FFFFFF\n"
            "font 20 x 20 dir 8000 colour 000080\n"
            "char 4,4 2\n"
            "rect 304,4 324,24 p0 m1 FFFFFF\n"
            "font 20 x 20 dir 8000 colour 000080\n"
            "char 304,4 1\n");
  view.areas.clear();
  auto* ruling = static_cast<BaseTableHVLine*>(list.FirstTable()->GetVLines().First());
  EXPECT_EQ(list.SetLineNumber(ruling, 12, &view), 13);
  EXPECT_EQ(view.areas.size(), 1u);

  // Field numbers, not the order numbers, and the rulings' labels of every table.
  EXPECT_EQ(list.SetFieldNumber(second, 5), 6);
  auto* other =
      static_cast<BaseTableHVLine*>(list.NextTable(list.FirstTable())->GetHLines().First());
  EXPECT_EQ(list.SetLineNumber(other, 13), 14);
  log.text.clear();
  list.DrawFieldNumbers(log);
  list.DrawLineNumbers(log);
  EXPECT_EQ(log.text,
            "rect 304,4 324,24 p0 m1 FFFFFF\n"
            "font 20 x 20 dir 8000 colour 000080\n"
            "char 304,4 5\n"
            "rect -19,6 20,26 p0 m1 FFFFFF\n"  // centred on the first table's left border
            "font 20 x 20 dir 8000 colour 000080\n"
            "char -19,6 1\n"
            "char 0,6 2\n"
            "rect 306,-9 346,10 p0 m1 FFFFFF\n"  // on the second table's top border
            "font 20 x 20 dir 8000 colour 000080\n"
            "char 306,-9 1\n"
            "char 326,-9 3\n");
}
}  // namespace
