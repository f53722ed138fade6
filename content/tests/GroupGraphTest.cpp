// Figures: the figure record with its fill-mode conversion for older documents and its refusals,
// the fill that only a wholly closed figure keeps, walking along several chains, scaling about
// the figure's corner, copying, and cutting a chain in the middle into two.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "base/Error.h"
#include "base/Memory.h"
#include "content/GroupGraph.h"
#include "content/LineText.h"
#include "content/tests/FigureTestSupport.h"
#include "platform/draw/RecordingDevice.h"
#include "render/GDI.h"
#include "testsupport/Big5Print.h"
#include "text/BaseWord.h"
#include "text/TextReadContext.h"

namespace {

// Returns the record's bytes and adds the record's share to sum, which the caller must have set.
std::string Written(const GroupGraph& figure, std::int32_t& sum) {
  Memory out;
  EXPECT_TRUE(out.Open("f"));
  EXPECT_TRUE(figure.Write(out, sum));
  return MemoryBytes(out);
}

// Returns Read's own result without checking it, so the same helper serves the refusal tests. The
// version decides how the fill mode byte is understood.
bool ReadFigure(GroupGraph& figure, const std::string& bytes, int version, std::int32_t& sum) {
  Memory in;
  LoadMemory(in, bytes);
  return figure.Read(in, sum, version, TextReadContext{});
}

// A closed triangle of three lines.
const std::string kTriangle = Bytes({1}) + Le32(3) + LineRecord(0, 0, 100, 0) +
                              LineRecord(100, 0, 0, 100) + LineRecord(0, 100, 0, 0);
// The leading byte 1 and the piece count 3 are summed along with the three line records.
constexpr std::int32_t kTriangleSum =
    1 + 3 + LineSum(0, 0, 100, 0) + LineSum(100, 0, 0, 100) + LineSum(0, 100, 0, 0);

// A figure record is the pattern and mode bytes, colour, reserved word, chain count, the chains,
// and last the word count of the text along the path, here 0.
std::string FigureBytes(int pattern, int mode, std::int32_t colour, std::int32_t reserved) {
  return Bytes({pattern, mode}) + Le32(colour) + Le32(reserved) + Le32(1) + kTriangle + Le32(0);
}

// Goes through GetFill, which reports an inverted fill as a pattern fill. Tests that need the
// stored mode look at the written record instead.
std::tuple<int, int, std::int32_t> Fill(GroupGraph& figure) {
  int pattern = 0, mode = 0, reserved = 0;
  std::int32_t colour = 0;
  figure.GetFill(pattern, mode, colour, reserved);
  EXPECT_EQ(reserved, 0);
  return {pattern, mode, colour};
}

TEST(GroupGraphRecord, ReadsAndWritesBackByteForByteWithTheReservedWordSummedOnReadOnly) {
  ClearError();
  GroupGraph figure;
  std::int32_t sum = 0;
  ASSERT_TRUE(ReadFigure(figure, FigureBytes(3, 2, 0x00FF00, 7), 260, sum));
  EXPECT_FALSE(HasError());
  // The reserved 7 counts in the sum on reading but is not kept: the record written back holds 0
  // there, and its sum is smaller by 7.
  EXPECT_EQ(sum, 3 + 2 + 0x00FF00 + 7 + 1 + kTriangleSum);
  EXPECT_TRUE(figure.IsFillable());
  EXPECT_EQ(Fill(figure), std::make_tuple(3, 2, 0x00FF00));
  // The diagonal from (100,0) to (0,100) is about 141.4 long and counts as 141, since lengths are
  // whole units.
  EXPECT_EQ(figure.GetTotalLength(), 100 + 141 + 100);
  EXPECT_EQ(figure.GetLineText(), nullptr);
  std::int32_t writeSum = 0;
  EXPECT_EQ(Written(figure, writeSum), FigureBytes(3, 2, 0x00FF00, 0));
  EXPECT_EQ(writeSum, 3 + 2 + 0x00FF00 + 1 + kTriangleSum);
}

TEST(GroupGraphRecord, OlderDocumentsStoreTheFillModeAsADrawingMode) {
  const struct {
    int version;
    std::int32_t colour;
    int mode;
    int expected;
  } cases[] = {
      {259, 0, 3, GroupGraph::kInvertFill},         {259, 0x00FF00, 1, GroupGraph::kPatternFill},
      {259, 0xFFFFFF, 0, GroupGraph::kNoFill},      {259, 0, 0, GroupGraph::kPatternFill},
      {258, 0x123456, 3, GroupGraph::kPatternFill}, {260, 0, 3, 3},
      {260, 0x00FF00, 1, GroupGraph::kInvertFill},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.version << " colour " << c.colour << " mode " << c.mode);
    GroupGraph figure;
    std::int32_t sum = 0;
    ASSERT_TRUE(ReadFigure(figure, FigureBytes(0, c.mode, c.colour, 0), c.version, sum));
    std::int32_t unused = 0;
    // Written back, not through GetFill, which would turn an inverted fill into a pattern.
    EXPECT_EQ(static_cast<unsigned char>(Written(figure, unused)[1]), c.expected);
  }
}

TEST(GroupGraphRecord, RefusesBadChainCountsAndTextWordsWithTheFigureError) {
  const struct {
    const char* what;
    std::string bytes;
    // A failed read does not empty the figure. Bad chain counts are refused before any chain is
    // kept, though the third case carries one readable chain. A bad word count is found only after
    // the chains, so the chain already read stays.
    int chainsLeft;
  } cases[] = {
      {"no chain", Bytes({0, 0}) + Le32(0xFFFFFF) + Le32(0) + Le32(0) + Le32(0), 0},
      {"negative chain count", Bytes({0, 0}) + Le32(0xFFFFFF) + Le32(0) + Le32(-2) + kTriangle, 0},
      {"more chains than the bytes hold",
       Bytes({0, 0}) + Le32(0xFFFFFF) + Le32(0) + Le32(0x01000000) + kTriangle + Le32(0), 0},
      {"more words along the path than the bytes hold",
       Bytes({0, 0}) + Le32(0xFFFFFF) + Le32(0) + Le32(1) + kTriangle + Le32(1) + Bytes({0, 0, 0}),
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearError();
    GroupGraph figure;
    std::int32_t sum = 0;
    EXPECT_FALSE(ReadFigure(figure, c.bytes, 260, sum));
    EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_BAD_DATA, "圖形")));
    EXPECT_EQ(figure.GetChains().GetCount(), c.chainsLeft);
  }
}

// A text without words is no text in the record. A text with words comes back with its words
// and settings, laid out along the figure read; a word list whose length is not the figure's
// word count is refused.
TEST(GroupGraphRecord, TheTextAlongTheFigureIsWrittenOnlyWithWordsAndComesBackLaidOut) {
  GroupGraph figure;
  AddPolyline(figure, {{0, 0}, {100, 0}}, false);
  figure.SetLineText(new LineText(&figure));
  std::int32_t sum = 0;
  const std::string bare = Written(figure, sum);
  // The record ends with the text's word count, and 0 there means that nothing follows.
  EXPECT_EQ(bare.substr(bare.size() - 4), Le32(0));
  GroupGraph back;
  std::int32_t readSum = 0;
  ASSERT_TRUE(ReadFigure(back, bare, 260, readSum));
  EXPECT_EQ(back.GetLineText(), nullptr);

  LineText& text = *figure.GetLineText();
  ASSERT_TRUE(text.InsertText("ab", 0, false, 0, 0, 0, 0));
  text.SetCharSpacing(5);
  text.SetRotationMode(LineText::kOwnAngle);
  EXPECT_EQ(figure.GetTextWordCount(), 2);
  sum = 0;
  const std::string withWords = Written(figure, sum);
  // Both records are the same up to the word count, so it sits at the same offset, and the words
  // and settings follow it.
  EXPECT_EQ(withWords.substr(bare.size() - 4, 4), Le32(2));
  readSum = 0;
  ASSERT_TRUE(ReadFigure(back, withWords, 260, readSum));
  EXPECT_EQ(readSum, sum);
  ASSERT_NE(back.GetLineText(), nullptr);
  // The text has to refer to the figure it was read into, because its layout follows that figure's
  // path.
  EXPECT_EQ(back.GetLineText()->GetGraph(), &back);
  EXPECT_EQ(back.GetLineText()->GetCharSpacing(), 5);
  EXPECT_EQ(back.GetLineText()->GetRotationMode(), LineText::kOwnAngle);
  int x = 0, y = 0;
  back.GetLineText()->GetWord(1)->GetPosition(x, y);
  // Reading alone lays the text out, so no separate layout call is needed before its positions are
  // used.
  EXPECT_NE(x, BaseWord::kNotLaidOut);
  std::int32_t againSum = 0;
  EXPECT_EQ(Written(back, againSum), withWords);

  std::string miscounted = withWords;
  // Changes only the figure's word count to 1. The word list still holds two words, and the
  // disagreement is what gets refused.
  miscounted.replace(bare.size() - 4, 4, Le32(1));
  ClearError();
  EXPECT_FALSE(ReadFigure(back, miscounted, 260, readSum));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_BAD_DATA, "圖形")));
  // The text from the earlier successful read is gone as well, so a failed read leaves no old text
  // on the figure.
  EXPECT_EQ(back.GetLineText(), nullptr);
}

TEST(GroupGraphFill, OnlyAWhollyClosedFigureKeepsItsFillAndClosingAgainDoesNotBringItBack) {
  GroupGraph figure;
  AddPolyline(figure, {{0, 0}, {100, 0}, {100, 100}}, true);
  AddPolyline(figure, {{200, 0}, {300, 0}, {300, 100}}, true);
  ASSERT_TRUE(figure.IsFillable());
  figure.SetFill(5, GroupGraph::kPatternFill, 0x00FF00, 9);
  EXPECT_EQ(Fill(figure), std::make_tuple(5, 2, 0x00FF00));

  auto* second = static_cast<ConnectGraph*>(figure.GetChains().Last());
  // Taking one piece out of the second chain opens it. The first chain is still closed, but the
  // fill needs all of them closed.
  ASSERT_TRUE(figure.RemovePiece(second->LastPiece(), nullptr));
  EXPECT_FALSE(figure.IsFillable());
  // Losing the fill resets it to pattern 0, mode 0 and white, not just the mode.
  EXPECT_EQ(Fill(figure), std::make_tuple(0, 0, 0xFFFFFF));

  ASSERT_TRUE(second->Close(nullptr));
  // Fillability follows the chains' present state and returns on closing, while the fill values
  // were discarded and have to be set again.
  EXPECT_TRUE(figure.IsFillable());
  EXPECT_EQ(Fill(figure), std::make_tuple(0, 0, 0xFFFFFF));
}

TEST(GroupGraphFill, AnInvertedFillIsReportedAndCopiedAsAPatternFill) {
  GroupGraph figure;
  AddPolyline(figure, {{0, 0}, {100, 0}, {100, 100}}, true);
  figure.SetFill(0, GroupGraph::kInvertFill, 0, 0);
  GroupGraph copy;
  ASSERT_TRUE(copy.CopyFrom(figure, nullptr));
  std::int32_t unused = 0;
  // Written after the copy, the source's record holds mode 2 as well. An inverted mode that
  // neither GetFill nor CopyFrom has met is written back unchanged, so the order of these calls
  // matters.
  EXPECT_EQ(Written(figure, unused)[1], GroupGraph::kPatternFill);
  EXPECT_EQ(Fill(copy), std::make_tuple(0, 2, 0));
  EXPECT_EQ(DescribeFigure(copy), DescribeFigure(figure));
  EXPECT_TRUE(copy.IsFillable());
  EXPECT_EQ(copy.GetTotalLength(), figure.GetTotalLength());
}

TEST(GroupGraphEdit, RemovingAMiddlePieceCutsTheChainIntoTwoChainsOfTheFigure) {
  const struct {
    const char* what;
    bool closed;
    int piece;
    const char* after;
  } cases[] = {
      {"middle of an open chain", false, 1, "open (0,0)-(10,0) | open (20,0)-(30,0)"},
      {"end of an open chain", false, 2, "open (0,0)-(10,0) (10,0)-(20,0)"},
      {"closed chain, turned first", true, 1, "open (20,0)-(30,0) (30,0)-(0,0) (0,0)-(10,0)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GroupGraph figure;
    AddPolyline(figure, {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, c.closed);
    auto* chain = static_cast<ConnectGraph*>(figure.GetChains().First());
    ASSERT_TRUE(
        figure.RemovePiece(static_cast<BaseGraph*>(chain->GetPieces().At(c.piece)), nullptr));
    EXPECT_EQ(DescribeFigure(figure), c.after);
    int length = 0;
    for (Object* o = figure.GetChains().First(); o != nullptr; o = figure.GetChains().Next(o)) {
      // A chain split off by the cut must also point back to this figure.
      EXPECT_EQ(static_cast<ConnectGraph*>(o)->GetGroup(), &figure);
      length += static_cast<ConnectGraph*>(o)->GetTotalLength();
    }
    // The figure's total has to follow the removal and equal the sum over the chains that are
    // left.
    EXPECT_EQ(figure.GetTotalLength(), length);
  }
}

TEST(GroupGraphGeometry, PointAtWalksTheChainsInOrderAndStopsAtTheLastEnd) {
  GroupGraph figure;
  AddPolyline(figure, {{0, 0}, {100, 0}}, false);
  AddPolyline(figure, {{0, 50}, {60, 50}}, false);
  const struct {
    int distance, x, y;
  } cases[] = {{0, 0, 0}, {30, 30, 0}, {100, 0, 50}, {120, 20, 50}, {160, 60, 50}, {500, 60, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    int x = -1, y = -1;
    figure.PointAt(c.distance, x, y, nullptr, nullptr);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.x, c.y));
  }
  GroupGraph empty;
  int x = -1, y = -1;
  // Set to differ from the expected direction (1,0), so the test shows that a figure without
  // chains writes a direction as well as the point (0,0).
  float dx = 0, dy = 1;
  empty.PointAt(10, x, y, &dx, &dy);
  EXPECT_EQ(std::make_tuple(x, y, dx, dy), std::make_tuple(0, 0, 1.0f, 0.0f));
}

TEST(GroupGraphGeometry, ScalesEveryChainAboutTheFigureCorner) {
  const struct {
    float sx, sy;
    const char* after;
  } cases[] = {
      {1, 1, "open (0,0)-(100,0) | open (40,50)-(60,50)"},
      {2, 2, "open (0,0)-(200,0) | open (80,100)-(120,100)"},
      {0.5f, 1, "open (0,0)-(50,0) | open (20,50)-(30,50)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sx << ' ' << c.sy);
    GroupGraph figure;
    AddPolyline(figure, {{0, 0}, {100, 0}}, false);
    AddPolyline(figure, {{40, 50}, {60, 50}}, false);
    figure.Scale(c.sx, c.sy, nullptr);
    EXPECT_EQ(DescribeFigure(figure), c.after);
  }
}

}  // namespace

namespace {

// The fill is the triangle's path moved by the offset, in the fill colour through copy or in
// black through not-xor, and the outlines follow in the line colour; an open figure has none.
TEST(GroupGraphDraw, DeviceShowsTheFillPathUnderTheOutlines) {
  // The corners (0,0), (40,0) and (40,30) moved by (10,20), with the first one repeated to close
  // the path.
  const std::string fillPath = "polypolygon 10 20 50 20 50 50 10 20\n";
  const std::string firstOutline = "pen solid 1 0x0000FF\nbrush solid 0x0000FF\n";
  const struct {
    const char* what;
    int mode;
    bool closed;
    std::string fill;  // up to the outlines
  } cases[] = {
      {"pattern fill", GroupGraph::kPatternFill, true,
       "pen solid 1 0x00FF00\nbrush solid 0x00FF00\ntextcolor 0x00FF00\n" + fillPath},
      {"inverted fill", GroupGraph::kInvertFill, true,
       "pen solid 1 0x000000\nbrush solid 0x000000\ntextcolor 0x000000\nrop2 notxorpen\n" +
           fillPath + "rop2 copypen\n"},
      {"open figure", GroupGraph::kPatternFill, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::RecordingDevice device;
    GDI gdi(&device, 0, 0, 1, 1, 0, 0, 5000, 5000);
    GroupGraph figure;
    AddPolyline(figure, {{0, 0}, {40, 0}, {40, 30}}, c.closed);
    // The line colour differs from both fill colours, so the recorded pens tell an outline from a
    // fill.
    static_cast<ConnectGraph*>(figure.GetChains().First())->SetLineAttributes(1, 0, 0x0000FF);
    figure.SetFill(0, c.mode, 0x00FF00, 0);
    figure.Draw(gdi, 10, 20);
    const std::string start = "rop2 copypen\nclip none\n" + c.fill + firstOutline;
    // Only the beginning is compared, up to the first outline's pen and brush, which is enough to
    // fix that the fill comes before the outlines.
    EXPECT_EQ(device.Text().substr(0, start.size()), start);
    // No second fill path may follow the outlines. For the open figure, whose expected beginning
    // has no fill, this shows that none is drawn at all.
    EXPECT_EQ(device.Text().find(fillPath, start.size()), std::string::npos);
  }
}

}  // namespace
