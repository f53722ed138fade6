// The graphics layer: its record with its own sum, a tampered or broken record leaving the
// layer as it was, the builders of the drawing commands, and the operations over a rectangle.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "base/Error.h"
#include "base/Memory.h"
#include "content/GraphData.h"
#include "content/LineText.h"
#include "content/tests/FigureTestSupport.h"
#include "testsupport/Big5Print.h"
#include "testsupport/NothrowFailure.h"
#include "text/BaseWord.h"
#include "text/CharacterConversion.h"
#include "text/TextReadContext.h"

namespace {

constexpr int kVersion = GraphData::kVersion;
// Compared in full, so that a refusal for a wrong sum is told apart from any other read error.
const char kChecksumText[] = "圖形檢查碼不對，圖形資料有問題";

// Joins the figures with " || ", while DescribeFigure joins the chains of one figure with " | ".
// The expected strings therefore show whether two chains share a figure. An empty layer gives an
// empty string.
std::string Describe(GraphData& layer) {
  std::string out;
  for (Object* o = layer.GetList().First(); o != nullptr; o = layer.GetList().Next(o)) {
    if (!out.empty()) out += " || ";
    out += DescribeFigure(*static_cast<GroupGraph*>(o));
  }
  return out;
}

std::string Written(const GraphData& layer, int left, int top, int right, int bottom) {
  Memory out;
  // EXPECT is used because ASSERT cannot stand in a function that returns a value; after a failure
  // the bytes written so far are still returned and compared.
  EXPECT_TRUE(out.Open("g"));
  EXPECT_TRUE(layer.WriteInRect(out, left, top, right, bottom));
  return MemoryBytes(out);
}

// Appends to what the layer already holds; dx and dy shift only the figures being read.
bool ReadInto(GraphData& layer, const std::string& bytes, int dx = 0, int dy = 0) {
  Memory in;
  LoadMemory(in, bytes);
  return layer.ReadAppend(in, dx, dy, kVersion, TextReadContext{});
}

// Each call makes a separate figure, so the order of calls is the order in Describe. The record
// tests pass width 2 to match kFigureLineData.
void AddLine(GraphData& layer, int x1, int y1, int x2, int y2, int width = 0) {
  ASSERT_TRUE(layer.AddShape(NewLine(x1, y1, x2, y2, width), nullptr));
}

TEST(GraphDataRecord, WritesTheFiguresInsideWithTheirSumAndAnEmptySelectionAsZeroAlone) {
  GraphData layer;
  AddLine(layer, 10, 20, 110, 20, 2);
  AddLine(layer, 3000, 3000, 3100, 3000, 2);
  // The second line lies outside the rectangle, so the count is 1. The line's share of the sum is
  // 2 + 160 for the coordinates + 257 for the line data = 419, and the figure adds 0xFFFFFF + 1 +
  // 1, giving 16777636.
  EXPECT_EQ(Written(layer, 0, 0, 1000, 1000),
            Le32(1) + LineFigure(10, 20, 110, 20) + Le32(LineFigureSum(10, 20, 110, 20)));
  EXPECT_EQ(Written(layer, 5000, 5000, 6000, 6000), Le32(0));

  GraphData copy;
  // A lone zero count is a complete record: the read succeeds without expecting a sum after it.
  ASSERT_TRUE(ReadInto(copy, Le32(0)));
  EXPECT_FALSE(copy.HasFigures());
  // The sum covers the coordinates as stored. Shifting by (5, -3) changes the total of the points,
  // yet the read succeeds, so the check must not be made over the shifted values.
  ASSERT_TRUE(ReadInto(copy, Written(layer, 0, 0, 8000, 8000), 5, -3));
  EXPECT_EQ(Describe(copy), "open (15,17)-(115,17) || open (3005,2997)-(3105,2997)");
}

TEST(GraphDataRecord, AChangedPointFailsTheSumAndLeavesTheLayerAsItWas) {
  const std::string record =
      Le32(1) + LineFigure(10, 20, 110, 20) + Le32(LineFigureSum(10, 20, 110, 20));
  // The 14 bytes are two single bytes and three 32-bit values, the 5 are the closed flag and the
  // piece count, and the 4 are the piece's type and the 16-bit value after it. The first point
  // thus starts at byte 27.
  const std::size_t firstPoint = 4 + 14 + 5 + 4;  // count, fill and counts, piece head
  // Visits the eight bytes of the two points. Adding 1 to a low byte raises the sum by 1, to a
  // high byte by 256, and none of these bytes wraps, so each change must be noticed.
  for (std::size_t at = firstPoint; at < firstPoint + 8; ++at) {
    SCOPED_TRACE(at);
    std::string tampered = record;
    tampered[at] = static_cast<char>(tampered[at] + 1);
    // The error outlives an iteration, so without this a later round could pass on the text left
    // by an earlier one.
    ClearError();
    GraphData layer;
    // A figure from before the read shows that only appended figures are taken back.
    AddLine(layer, 0, 0, 5, 5);
    EXPECT_FALSE(ReadInto(layer, tampered));
    EXPECT_EQ(Big5(GetErrorText()), Big5(kChecksumText));
    EXPECT_EQ(Describe(layer), "open (0,0)-(5,5)");
  }
}

// A failure inside any figure takes back every figure the call appended, the good ones
// before it included, so that nothing half-read is shown or saved with the page.
TEST(GraphDataRecord, AFailedReadRemovesEveryFigureItAppended) {
  // Comes first in each record, so that there is a complete figure to take back when the next one
  // fails. It is 42 bytes long: the cut at 30 falls inside the line's second point, and its last
  // four bytes are the word count that the second case replaces with 3.
  const std::string good = LineFigure(10, 20, 110, 20);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"second figure cut short", Le32(2) + good + good.substr(0, 30)},
      {"second figure with words along its path",
       Le32(2) + good + good.substr(0, good.size() - 4) + Le32(3) + std::string(40, '\0')},
      {"second figure with no chain",
       Le32(2) + good + Bytes({0, 0}) + Le32(0) + Le32(0) + Le32(0) + std::string(40, '\0')},
      {"more figures than the bytes hold", Le32(1000) + good + Le32(0)},
  };
  // The zero bytes that pad two of the records keep them from ending right at the altered count,
  // so the refusal is not merely one of a record cut off there.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearError();
    GraphData layer;
    AddLine(layer, 0, 0, 5, 5);
    EXPECT_FALSE(ReadInto(layer, c.bytes));
    EXPECT_TRUE(HasError());
    EXPECT_EQ(Describe(layer), "open (0,0)-(5,5)");
  }
}

// Here result is the value the builder must return and layer the Describe text afterwards, empty
// where the command is refused.
struct BuildCase {
  const char* what;
  std::function<bool(GraphData&)> build;
  bool result;
  const char* layer;
};

TEST(GraphDataBuild, TheDrawingCommandsMakeTheirChains) {
  const int tx[] = {0, 100, 0}, ty[] = {0, 0, 100};
  // The first two points coincide. AddLinesTo makes no piece of zero length, so three points give
  // one line.
  const int rx[] = {0, 0, 100}, ry[] = {0, 0, 0};
  // The expected corners follow from integer arithmetic. The regular polygon starts at angle 0,
  // (150,100), and goes clockwise on the page. The diamond of 101 by 51 halves to 50 and 25,
  // rounding down. The parallelogram keeps only the larger part of the drag beyond (100,50):
  // (130,55) is 30 across and 5 down, so it slants 30 sideways, and (105,80) slants 30 down.
  const BuildCase cases[] = {
      {"polygon of two points",
       [&](GraphData& l) { return l.AddPolygon(2, tx, ty, 0, 0, 0, nullptr); }, false, ""},
      {"polygon of three points",
       [&](GraphData& l) { return l.AddPolygon(3, tx, ty, 0, 0, 0, nullptr); }, true,
       "closed (0,0)-(100,0) (100,0)-(0,100) (0,100)-(0,0)"},
      {"lines through a repeated point",
       [&](GraphData& l) { return l.AddLinesTo(l.NewChain(nullptr), 3, rx, ry, 0, 0, 0, nullptr); },
       true, "open (0,0)-(100,0)"},
      {"regular polygon of 4",
       [](GraphData& l) { return l.AddRegularPolygon(100, 100, 50, 4, 0, 0, 0, nullptr); }, true,
       "closed (150,100)-(100,150) (100,150)-(50,100) (50,100)-(100,50) (100,50)-(150,100)"},
      {"regular polygon of 2",
       [](GraphData& l) { return l.AddRegularPolygon(100, 100, 50, 2, 0, 0, 0, nullptr); }, false,
       ""},
      {"sector", [](GraphData& l) { return l.AddSector(0, 0, 100, 0, 90, 0, 0, 0, nullptr); }, true,
       "closed (100,0)-(0,100) (0,100)-(0,0) (0,0)-(100,0)"},
      {"diamond", [](GraphData& l) { return l.AddDiamond(0, 0, 101, 51, 0, 0, 0, nullptr); }, true,
       "closed (50,0)-(101,25) (101,25)-(50,51) (50,51)-(0,25) (0,25)-(50,0)"},
      {"parallelogram dragged sideways",
       [](GraphData& l) { return l.AddParallelogram(0, 0, 100, 50, 130, 55, 0, 0, 0, nullptr); },
       true, "closed (0,0)-(30,50) (30,50)-(130,50) (130,50)-(100,0) (100,0)-(0,0)"},
      {"parallelogram dragged down",
       [](GraphData& l) { return l.AddParallelogram(0, 0, 100, 50, 105, 80, 0, 0, 0, nullptr); },
       true, "closed (0,0)-(100,30) (100,30)-(100,80) (100,80)-(0,50) (0,50)-(0,0)"},
      {"triangle",
       [](GraphData& l) { return l.AddTriangle(0, 0, 100, 0, 100, 50, 0, 0, 0, nullptr); }, true,
       "closed (0,0)-(100,0) (100,0)-(100,50) (100,50)-(0,0)"},
      {"a chain of the caller's",
       [](GraphData& l) {
         // Made without a figure; after AddChain its group must be the figure the layer created
         // for it.
         auto* chain = new ConnectGraph;
         EXPECT_TRUE(chain->AppendPiece(NewLine(0, 0, 30, 40), nullptr));
         return l.AddChain(chain, nullptr) && chain->GetGroup() == l.GetList().First();
       },
       true, "open (0,0)-(30,40)"},
  };
  for (const BuildCase& c : cases) {
    SCOPED_TRACE(c.what);
    ClearError();
    GraphData layer;
    EXPECT_EQ(c.build(layer), c.result);
    EXPECT_EQ(Describe(layer), c.layer);
    // Also holds for the refused commands: too few corners give false without setting an error.
    EXPECT_FALSE(HasError());
  }
}

TEST(GraphDataEdit, ScalingARectangleScalesAboutItsCornerAndIgnoresTheOffsetAtFactorOne) {
  // The offset is added after scaling: with factor 2 and dx 10, x 100 becomes 100 * 2 + 10 = 210,
  // not 220. A factor other than 1 on one axis is enough for the offset to count, as the last case
  // shows, where y goes from 100 to 107. The line at x 2000 lies outside the rectangle and stays.
  const struct {
    float sx, sy;
    int dx, dy;
    const char* after;
  } cases[] = {
      {1, 1, 50, 0, "open (100,100)-(200,100) || open (2000,0)-(2100,0)"},
      {2, 2, 10, 0, "open (210,200)-(410,200) || open (2000,0)-(2100,0)"},
      {0.5f, 1, 0, 7, "open (50,107)-(100,107) || open (2000,0)-(2100,0)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sx << ' ' << c.sy);
    GraphData layer;
    AddLine(layer, 100, 100, 200, 100);
    AddLine(layer, 2000, 0, 2100, 0);
    layer.ScaleInRect(0, 0, 1000, 1000, c.sx, c.sy, c.dx, c.dy, nullptr);
    EXPECT_EQ(Describe(layer), c.after);
  }
}

// A chain that cannot be given a figure of its own stays the caller's, and no figure is left.
TEST(GraphDataBuild, AChainTheLayerCannotTakeStaysTheCallers) {
  // Keeps ownership during the failing rounds. The same chain is offered again each time, so a
  // failed AddChain must neither delete nor change it.
  std::unique_ptr<ConnectGraph> chain(new ConnectGraph);
  ASSERT_TRUE(chain->AppendPiece(NewLine(0, 0, 30, 40), nullptr));
  GraphData layer;
  bool added = false;
  // Raises the number until AddChain succeeds, so that the failure comes at a later point each
  // round. The limit of 20 ends the loop if it never succeeds, and the assertion after it then
  // reports that.
  for (int allowed = 0; !added && allowed < 20; ++allowed) {
    SCOPED_TRACE(allowed);
    {
      // Has a block of its own so that the forced failure ends before the checks run.
      NothrowFailure failure(allowed);
      added = layer.AddChain(chain.get(), nullptr);
    }
    if (!added) {
      EXPECT_FALSE(layer.HasFigures());
    }
  }
  ASSERT_TRUE(added);
  EXPECT_EQ(Describe(layer), "open (0,0)-(30,40)");
  static_cast<void>(chain.release());  // the layer's now
}

// The whole layer scales about the corner of its bounds, without an offset.
TEST(GraphDataEdit, ScalingAllScalesAboutTheCornerOfTheLayer) {
  GraphData layer;
  AddLine(layer, 100, 100, 200, 100);
  AddLine(layer, 2000, 0, 2100, 0);
  // The corner is (100, 0), the smallest x and y over both lines. So x 2000 becomes 100 + 1900 * 2
  // = 3900, and y 100 becomes 0 + 100 * 3 = 300.
  layer.ScaleAll(2, 3, nullptr);
  EXPECT_EQ(Describe(layer), "open (100,300)-(300,300) || open (3900,0)-(4100,0)");
}

TEST(GraphDataEdit, ResizingAndSizingScaleEachFigureInsideAboutItsOwnCorner) {
  // The first figure keeps its corner (100,100) when its size changes: doubling 100 by 50 puts the
  // far end at (300,200). A requested height of 0 is raised to 1, hence the 101, and asking for
  // the present size changes nothing. The second figure is outside the rectangle in each case.
  const struct {
    const char* what;
    std::function<void(GraphData&)> edit;
    const char* after;
  } cases[] = {
      {"resize by 2", [](GraphData& l) { l.ResizeInRect(0, 0, 1000, 1000, 2, nullptr); },
       "open (100,100)-(300,200) || open (2000,0)-(2100,50)"},
      {"set the size", [](GraphData& l) { l.SetSizeInRect(0, 0, 1000, 1000, 50, 0, nullptr); },
       "open (100,100)-(150,101) || open (2000,0)-(2100,50)"},
      {"set the size it has",
       [](GraphData& l) { l.SetSizeInRect(0, 0, 1000, 1000, 100, 50, nullptr); },
       "open (100,100)-(200,150) || open (2000,0)-(2100,50)"},
      {"move", [](GraphData& l) { l.MoveInRect(0, 0, 1000, 1000, -100, 5, nullptr); },
       "open (0,105)-(100,155) || open (2000,0)-(2100,50)"},
      {"delete", [](GraphData& l) { l.DeleteInRect(0, 0, 1000, 1000); }, "open (2000,0)-(2100,50)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GraphData layer;
    AddLine(layer, 100, 100, 200, 150);
    AddLine(layer, 2000, 0, 2100, 50);
    c.edit(layer);
    EXPECT_EQ(Describe(layer), c.after);
  }
}

TEST(GraphDataEdit, BoundsAndFillsInARectangleConcernTheFiguresWhollyInside) {
  GraphData layer;
  const int xs[] = {0, 100, 100}, ys[] = {0, 0, 100};
  ASSERT_TRUE(layer.AddPolygon(3, xs, ys, 0, 0, 0, nullptr));
  AddLine(layer, 0, 200, 300, 200);
  AddLine(layer, 900, 900, 2000, 2000);
  // The four values go in as the rectangle and come back as the bounds of the figures inside. The
  // triangle and the first line together reach from (0,0) to (300,200).
  int l = -10, t = -10, r = 500, b = 500;
  ASSERT_TRUE(layer.GetBoundsInRect(l, t, r, b));
  EXPECT_EQ(std::make_tuple(l, t, r, b), std::make_tuple(0, 0, 300, 200));
  l = 3000, t = 3000, r = 4000, b = 4000;
  // With no figure inside, the call returns false and the rectangle must come back unchanged.
  EXPECT_FALSE(layer.GetBoundsInRect(l, t, r, b));
  EXPECT_EQ(std::make_tuple(l, t, r, b), std::make_tuple(3000, 3000, 4000, 4000));

  layer.SetFillInRect(-10, -10, 500, 500, 4, GroupGraph::kPatternFill, 0x00FF00, 0);
  Memory out;
  ASSERT_TRUE(out.Open("g"));
  ASSERT_TRUE(layer.WriteInRect(out, -10, -10, 500, 500));
  // The record starts with a 4-byte count, so the first figure's fill begins at byte 4: pattern,
  // fill kind, then the colour.
  const std::string bytes = MemoryBytes(out);
  // The closed triangle takes the fill; the open line stays without.
  EXPECT_EQ(bytes.substr(4, 6), Bytes({4, 2}) + Le32(0x00FF00));
  // Counted from the end, since the triangle before it has a different length. The line's figure
  // takes 14 + 5 + 19 + 4 = 42 bytes and the sum after it 4.
  const std::size_t second = bytes.size() - 4 - (14 + 5 + 19 + 4);
  EXPECT_EQ(bytes.substr(second, 6), Bytes({0, 0}) + Le32(0xFFFFFF));
}

TEST(GraphDataEdit, RemovingTheLastPieceOfAFigureDeletesTheFigure) {
  GraphData layer;
  AddLine(layer, 0, 0, 100, 0);
  AddLine(layer, 0, 50, 100, 50);
  int distance = 0;
  // The point is 3 from the first line and 47 from the second.
  BaseGraph* piece = layer.FindNearestPiece(50, 3, distance);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(distance, 3);
  // The line is the only piece of its figure. If the emptied figure stayed in the list, Describe
  // would show an extra separator.
  ASSERT_TRUE(layer.RemovePiece(piece, nullptr));
  EXPECT_EQ(Describe(layer), "open (0,50)-(100,50)");
}

// Over figures and their chains the first strictly nearer end wins; nothing is found beyond
// the far distance.
TEST(GraphDataEdit, TheNearestEndIsTheFirstStrictlyNearerOverFiguresAndChains) {
  GraphData layer;
  AddLine(layer, 0, 0, 100, 0);
  AddLine(layer, 0, 500, 100, 500);
  auto* second = static_cast<GroupGraph*>(layer.GetList().Last());
  // Gives the second figure another chain, so that the search has to go on past a figure's first
  // chain.
  AddPolyline(*second, {{300, 0}, {400, 0}}, false);
  auto* firstFigure = static_cast<GroupGraph*>(layer.GetList().First());
  BaseGraph* first = static_cast<ConnectGraph*>(firstFigure->GetChains().First())->FirstPiece();
  BaseGraph* later = static_cast<ConnectGraph*>(second->GetChains().Last())->FirstPiece();
  // Handle 0 is the start of a piece and 1 its end. Point (200,0) is 100 from both (100,0) and
  // (300,0), so the earlier figure wins. Point (404,3) is 4 and 3 away from (400,0), which gives
  // 5.
  const struct {
    int x, y;
    BaseGraph* piece;
    int handle, distance;
  } cases[] = {
      {290, 0, later, 0, 10},   // the second chain of the second figure
      {110, 0, first, 1, 10},   // the end of the first figure's line
      {200, 0, first, 1, 100},  // a tie across the figures: the first
      {404, 3, later, 1, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    int handle = -1, distance = 0;
    EXPECT_EQ(layer.FindNearestEnd(c.x, c.y, handle, distance), c.piece);
    EXPECT_EQ(std::make_pair(handle, distance), std::make_pair(c.handle, c.distance));
  }
  int handle = -1, distance = 0;
  // The nearest end, (0,500), is 39500 away, so the search reports no piece and the far distance
  // itself.
  EXPECT_EQ(layer.FindNearestEnd(0, 40000, handle, distance), nullptr);
  EXPECT_EQ(distance, BaseGraph::kFarAway);
}

// Every figure's text is converted even after an earlier one reported a change.
TEST(GraphDataText, ConversionsVisitEveryFigureAndCountTheirWords) {
  GraphData layer;
  AddLine(layer, 0, 0, 100, 0);
  AddLine(layer, 0, 50, 100, 50);
  AddLine(layer, 0, 90, 100, 90);
  // Only two of the three figures get a text, so the counting and converting must also pass over a
  // figure that has none.
  LineText* texts[2] = {};
  for (int i = 0; i < 2; ++i) {
    auto* figure = static_cast<GroupGraph*>(layer.GetList().At(i));
    texts[i] = new LineText(figure);
    figure->SetLineText(texts[i]);
    ASSERT_TRUE(texts[i]->InsertText(i == 0 ? "a1" : "b", 0, false, 0, 0, 0, 0));
  }
  EXPECT_EQ(layer.CountTextWords(), 3);
  // Changes the letters and leaves the digit in "a1" for the later call. The second text is
  // checked because a loop that stopped at the first reported change would leave "b" as it was.
  EXPECT_TRUE(layer.ConvertTexts(kLettersToFull));
  EXPECT_EQ(texts[0]->GetWord(0)->GetCode(), kFullWidthSmallA);
  EXPECT_EQ(texts[1]->GetWord(0)->GetCode(), kFullWidthSmallA + 1);
  // With no half-width letter left the call must return false, since the result tells whether
  // anything changed.
  EXPECT_FALSE(layer.ConvertTexts(kLettersToFull));
  EXPECT_TRUE(layer.ConvertTexts(kDigitsToFull));
  EXPECT_EQ(texts[0]->GetWord(1)->GetCode(), kFullWidthDigitZero + 1);
}

TEST(GraphDataEdit, LineAttributesGoToTheChainsInsideOnly) {
  GraphData layer;
  ConnectGraph* chain = layer.NewChain(nullptr);
  ASSERT_TRUE(chain->AppendPiece(NewLine(0, 0, 100, 0), nullptr));
  auto* figure = chain->GetGroup();
  // Puts a second chain outside the rectangle but in the same figure. Testing the figure as a
  // whole would colour both chains or neither.
  AddPolyline(*figure, {{500, 0}, {600, 0}}, false);
  layer.SetLineColorInRect(-10, -10, 200, 200, 0x00FF00);
  auto* other = static_cast<ConnectGraph*>(figure->GetChains().Last());
  EXPECT_EQ(chain->FirstPiece()->GetColor(), 0x00FF00);
  EXPECT_EQ(other->FirstPiece()->GetColor(), 0xFF);
}

TEST(GraphDataEdit, DeletingPiecesInARectangleCutsChainsAndDropsWholeFigures) {
  // The rectangles reach 5 beyond the pieces they are meant to hold. Neighbouring pieces then have
  // just one end inside and must stay. Taking out the middle piece leaves two chains in one
  // figure, shown by the single bar, while a figure that loses its last piece disappears.
  const struct {
    const char* what;
    int left, top, right, bottom;
    const char* after;
  } cases[] = {
      {"middle piece", 95, -5, 205, 5,
       "open (0,0)-(100,0) | open (200,0)-(300,0) || open (0,500)-(100,500)"},
      {"a whole figure", -5, 495, 105, 505, "open (0,0)-(100,0) (100,0)-(200,0) (200,0)-(300,0)"},
      {"two pieces of the chain", -5, -5, 205, 5, "open (200,0)-(300,0) || open (0,500)-(100,500)"},
      {"nothing inside", 5000, 5000, 6000, 6000,
       "open (0,0)-(100,0) (100,0)-(200,0) (200,0)-(300,0) || open (0,500)-(100,500)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GraphData layer;
    const int xs[] = {0, 100, 200, 300}, ys[] = {0, 0, 0, 0};
    ASSERT_TRUE(layer.AddLinesTo(layer.NewChain(nullptr), 4, xs, ys, 0, 0, 0, nullptr));
    AddLine(layer, 0, 500, 100, 500);
    layer.DeletePiecesInRect(c.left, c.top, c.right, c.bottom, nullptr);
    EXPECT_EQ(Describe(layer), c.after);
  }
}

TEST(GraphDataEdit, TheTextFigureIsTheClosedOneAroundThePointWithTheShortestSide) {
  GraphData layer;
  // The large square has sides of 1000; the small one inside it is 500 by 200, so its size counts
  // as 200. The open line passes through the first point asked for and must not be chosen.
  const int bx[] = {0, 1000, 1000, 0}, by[] = {0, 0, 1000, 1000};
  const int sx[] = {100, 600, 600, 100}, sy[] = {100, 100, 300, 300};
  ASSERT_TRUE(layer.AddPolygon(4, bx, by, 0, 0, 0, nullptr));
  ASSERT_TRUE(layer.AddPolygon(4, sx, sy, 0, 0, 0, nullptr));
  AddLine(layer, 0, 200, 1000, 200);
  const auto* small = static_cast<GroupGraph*>(layer.GetList().At(1));
  int size = 0;
  EXPECT_EQ(layer.FindTextFigure(300, 200, size), small);
  EXPECT_EQ(size, 200);
  // The corner of the small figure still counts as inside it.
  EXPECT_EQ(layer.FindTextFigure(600, 300, size), small);
  EXPECT_EQ(layer.FindTextFigure(800, 800, size), layer.GetList().First());
  EXPECT_EQ(size, 1000);
  EXPECT_EQ(layer.FindTextFigure(2000, 200, size), nullptr);
  // When no closed figure holds the point, the size comes back as 0x7fff, not as the value from
  // the call before.
  EXPECT_EQ(size, 0x7fff);
}

TEST(GraphDataEdit, CopyingARectangleIntoTheSameLayerCopiesEachFigureOnce) {
  GraphData layer;
  AddLine(layer, 0, 0, 100, 0);
  AddLine(layer, 0, 50, 100, 50);
  // The copies land at y 10 and 60, inside the same rectangle and at the end of the same list. A
  // walk that went on into the appended figures would copy the copies again.
  ASSERT_TRUE(layer.CopyInRect(-10, -10, 500, 500, 0, 10, nullptr, nullptr));
  EXPECT_EQ(Describe(layer),
            "open (0,0)-(100,0) || open (0,50)-(100,50) || open (0,10)-(100,10) || "
            "open (0,60)-(100,60)");
  GraphData other;
  ASSERT_TRUE(other.CopyFrom(layer, nullptr));
  EXPECT_EQ(Describe(other), Describe(layer));
}

}  // namespace
