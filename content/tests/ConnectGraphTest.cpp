// Chains of pieces: the record in both flag forms, the append and insert rules, closing,
// splitting and joining, and the drawing of a chain with one set of attributes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

#include "base/Error.h"
#include "base/Memory.h"
#include "content/tests/PieceTestSupport.h"
#include "platform/draw/RecordingDevice.h"
#include "render/GDI.h"
#include "testsupport/Big5Print.h"
#include "testsupport/render/ImageTestUtil.h"

namespace {

// Four bytes: x, then y, each a 16-bit little-endian value.
std::string Point(int x, int y) { return Le16(x) + Le16(y); }

// Width 5, style 0x83, colour 0xFF.
const std::string kLineData = Le16(5) + Bytes({0x83}) + Le32(0xFF);
// Values are summed as whole numbers, not byte by byte: 5 + 131 + 255 = 391.
constexpr std::int32_t kLineDataSum = 5 + 0x83 + 0xFF;
// Type 6, a point count of 2, the centre, then the radius 90 given once for each axis.
const std::string kCircle = Le16(6) + Le16(2) + Point(400, 400) + Point(90, 90) + kLineData;
// The type is not part of the sum: 2 + 800 + 180 + 391 = 1373, with no 6 in it.
constexpr std::int32_t kCircleSum = 2 + 800 + 180 + kLineDataSum;
const std::string kLine = Le16(0) + Le16(2) + Point(0, 0) + Point(10, 0) + kLineData;
// The count, the one coordinate that is not zero and the attributes: 2 + 10 + 391 = 403. A line
// has type 0, so only the circle shows that the type is left out.
constexpr std::int32_t kLineSum = 2 + 10 + kLineDataSum;

// Width 1 and colour 0. The caller owns the piece until a chain accepts it.
GraphLine* Line(int x1, int y1, int x2, int y2, int style = 0) {
  return new GraphLine(x1, y1, x2, y2, nullptr, 1, style, 0);
}

// A chain of lines through the points, open.
void Polyline(ConnectGraph& chain, std::initializer_list<std::pair<int, int>> points) {
  // Points into the initializer list's own array, which outlives the loop. The first point only
  // sets the start, so four points make three lines.
  const std::pair<int, int>* previous = nullptr;
  for (const auto& p : points) {
    if (previous != nullptr) {
      // A failed ASSERT returns from this helper only; the calling test runs on with a shorter
      // chain.
      ASSERT_TRUE(
          chain.AppendPiece(Line(previous->first, previous->second, p.first, p.second), nullptr));
    }
    previous = &p;
  }
}

// A borrowed pointer. The edit tests fetch it again for each call, since an edit may change what
// stands at the index.
BaseGraph* PieceAt(ConnectGraph& chain, int index) {
  return static_cast<BaseGraph*>(chain.GetPieces().At(index));
}

// Also checks that each piece names this chain as its owner, so a comparison of the text covers
// ownership after joins, splits and edits too.
std::string Describe(ConnectGraph& chain) {
  std::ostringstream out;
  out << (chain.IsClosed() ? "closed" : "open");
  for (Object* o = chain.GetPieces().First(); o != nullptr; o = chain.GetPieces().Next(o)) {
    auto* piece = static_cast<BaseGraph*>(o);
    int sx = 0, sy = 0, ex = 0, ey = 0;
    piece->GetStart(sx, sy);
    piece->GetEnd(ex, ey);
    out << " (" << sx << ',' << sy << ")-(" << ex << ',' << ey << ')';
    EXPECT_EQ(piece->GetOwner(), &chain);
  }
  return out.str();
}

// Adds to the sum it is given, so callers start from 0. It uses EXPECT because ASSERT does not
// compile in a function that returns a value.
std::string Written(const ConnectGraph& chain, std::int32_t& sum) {
  Memory out;
  EXPECT_TRUE(out.Open("c"));
  EXPECT_TRUE(chain.Write(out, sum));
  return MemoryBytes(out);
}

struct RecordCase {
  const char* what;
  int version;
  std::string bytes;
  // Kept apart from writeSum because the two differ for a closed chain with the two-byte flag.
  std::int32_t readSum;
  std::string rewritten;  // at the current version
  std::int32_t writeSum;
};

TEST(ConnectGraphRecord, ReadsBothFlagFormsAndWritesTheByteForm) {
  // A closed two-byte flag adds -1 to the sum when read, the byte form adds 1. The same circle
  // therefore reads as -1 + 1 + 1373 = 1373 and is written back as 1375. An open flag adds 0 in
  // either form. Version 257 takes two bytes for the flag, 258 and 260 take one, which pins the
  // switch between 257 and 258.
  const RecordCase cases[] = {
      {"closed, current", 260, Bytes({1}) + Le32(1) + kCircle, 1 + 1 + kCircleSum,
       Bytes({1}) + Le32(1) + kCircle, 1 + 1 + kCircleSum},
      {"closed, int16 flag", 257, Le16(1) + Le32(1) + kCircle, -1 + 1 + kCircleSum,
       Bytes({1}) + Le32(1) + kCircle, 1 + 1 + kCircleSum},
      {"open, int16 flag", 257, Le16(0) + Le32(2) + kLine + kLine, 2 + 2 * kLineSum,
       Bytes({0}) + Le32(2) + kLine + kLine, 2 + 2 * kLineSum},
      {"open, current", 258, Bytes({0}) + Le32(2) + kLine + kLine, 2 + 2 * kLineSum,
       Bytes({0}) + Le32(2) + kLine + kLine, 2 + 2 * kLineSum},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.what);
    ClearError();
    Memory in;
    LoadMemory(in, c.bytes);
    ConnectGraph chain;
    std::int32_t sum = 0;
    ASSERT_TRUE(chain.Read(in, sum, c.version));
    EXPECT_FALSE(HasError());
    EXPECT_EQ(sum, c.readSum);
    // The record must be used up to its last byte; a flag read in the wrong width would shift what
    // follows.
    EXPECT_EQ(in.Tell(), in.GetSize());
    std::int32_t writeSum = 0;
    EXPECT_EQ(Written(chain, writeSum), c.rewritten);
    EXPECT_EQ(writeSum, c.writeSum);
    // Only the open cases have two pieces, each a line of length 10; the circle case skips this
    // check.
    if (chain.GetPieces().GetCount() == 2) {
      EXPECT_EQ(chain.GetTotalLength(), 20);
    }
  }
}

TEST(ConnectGraphRecord, RefusesBadCountsAndTypes) {
  // One line takes 19 bytes, far too few for a count of 1000000. In the last case the circle with
  // the wrong point count is itself left in the chain, hence 1.
  const struct {
    const char* what;
    std::string bytes;
    // Pieces the chain holds after the refusal: a bad count is refused before a piece is made,
    // while pieces made before a later failure stay.
    int piecesLeft;
  } cases[] = {
      {"count 0", Bytes({0}) + Le32(0) + kLine, 0},
      {"negative count", Bytes({0}) + Le32(-1) + kLine, 0},
      {"count beyond the bytes left", Bytes({0}) + Le32(1000000) + kLine, 0},
      {"unknown type after a good piece", Bytes({0}) + Le32(2) + kLine + Le16(8) + kLine, 1},
      {"circle with a count of 3",
       Bytes({1}) + Le32(1) + Le16(6) + Le16(3) + Point(1, 1) + Point(2, 2) + Point(3, 3) +
           kLineData,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearError();
    Memory in;
    LoadMemory(in, c.bytes);
    ConnectGraph chain;
    // Without this line a refusal that forgot to clear the chain would go unnoticed in the cases
    // that expect 0.
    ASSERT_TRUE(chain.AppendPiece(Line(0, 0, 1, 1), nullptr));  // cleared by the read
    std::int32_t sum = 0;
    EXPECT_FALSE(chain.Read(in, sum, 260));
    EXPECT_EQ(Big5(GetErrorText()), Big5("圖形資料不正確"));
    EXPECT_EQ(chain.GetPieces().GetCount(), c.piecesLeft);
  }
}

TEST(ConnectGraph, NewPieceMakesEachTypeAndRefusesOthers) {
  for (int type = 0; type < BaseGraph::kTypeCount; ++type) {
    // The caller owns what NewPiece returns; the unique_ptr frees it at the end of each round.
    std::unique_ptr<BaseGraph> piece(ConnectGraph::NewPiece(type));
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->GetType(), type);
  }
  // One below the lowest type, one above the ellipse's 7, and a value far outside; each must give
  // null and post the error.
  for (int type : {-1, 8, 0x7fff}) {
    ClearError();
    EXPECT_EQ(ConnectGraph::NewPiece(type), nullptr);
    EXPECT_EQ(Big5(GetErrorText()), Big5("圖形資料不正確"));
  }
}

TEST(ConnectGraph, AppendAndInsertRules) {
  // The rules in the table: appending to a closed chain is refused, a circle closes the chain it
  // enters, and inserting goes ahead even on a closed chain.
  const struct {
    const char* what;
    bool startClosed;      // the chain holds a closed square of lines
    bool startWithCircle;  // the chain holds a circle
    bool appendCircle;
    bool useInsert;
    bool accepted;
    bool closedAfter;
  } cases[] = {
      {"line to empty", false, false, false, false, true, false},
      {"circle to empty closes", false, false, true, false, true, true},
      {"line after a circle", false, true, false, false, false, true},
      {"circle after a circle", false, true, true, false, false, true},
      {"line to a closed chain", true, false, false, false, false, true},
      {"insert ignores the closed flag", true, false, false, true, true, true},
      {"insert of a circle closes", false, false, true, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearError();
    ConnectGraph chain;
    if (c.startClosed) {
      // The last point repeats the first, so Close finds the ends already met and the square keeps
      // its four lines.
      Polyline(chain, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
      ASSERT_TRUE(chain.Close(nullptr));
    }
    if (c.startWithCircle) {
      ASSERT_TRUE(chain.AppendPiece(new GraphCircle(5, 5, 5, nullptr, 1, 0, 0), nullptr));
    }
    const int before = chain.GetPieces().GetCount();
    // The cast gives both branches of the conditional the same pointer type.
    BaseGraph* piece = c.appendCircle
                           ? static_cast<BaseGraph*>(new GraphCircle(0, 0, 3, nullptr, 1, 0, 0))
                           : Line(0, 0, 7, 0);
    const bool accepted = c.useInsert ? chain.InsertPiece(nullptr, piece, nullptr)
                                      : chain.AppendPiece(piece, nullptr);
    EXPECT_EQ(accepted, c.accepted);
    // A refused piece is an ordinary answer, not an error, so nothing may be posted in either
    // case.
    EXPECT_FALSE(HasError());
    EXPECT_EQ(chain.IsClosed(), c.closedAfter);
    EXPECT_EQ(chain.GetPieces().GetCount(), before + (accepted ? 1 : 0));
    if (accepted) {
      EXPECT_EQ(piece->GetOwner(), &chain);
    } else {
      // A refused piece still belongs to the caller; deleting an accepted one here would free it
      // twice, as the chain owns it.
      delete piece;
    }
  }
}

TEST(ConnectGraph, CloseAddsALineOnlyWhenTheEndsDiffer) {
  ConnectGraph open;
  Polyline(open, {{0, 0}, {10, 0}, {10, 10}});
  ASSERT_TRUE(open.Close(nullptr));
  EXPECT_EQ(Describe(open), "closed (0,0)-(10,0) (10,0)-(10,10) (10,10)-(0,0)");
  // The closing line from (10,10) to (0,0) is about 14.14 long and counts as 14.
  EXPECT_EQ(open.GetTotalLength(), 34);  // 10 + 10 + 14
  auto* added = static_cast<BaseGraph*>(open.GetPieces().Last());
  EXPECT_EQ(added->GetWidth(), 1);

  ConnectGraph met;
  Polyline(met, {{0, 0}, {10, 0}, {0, 0}});
  ASSERT_TRUE(met.Close(nullptr));
  EXPECT_EQ(Describe(met), "closed (0,0)-(10,0) (10,0)-(0,0)");
  // Closing a closed chain succeeds and adds nothing.
  ASSERT_TRUE(met.Close(nullptr));
  EXPECT_EQ(met.GetPieces().GetCount(), 2);
}

TEST(ConnectGraph, SplitTurnsAClosedChainAndRemovesEndsOfAnOpenOne) {
  ConnectGraph square;
  Polyline(square, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
  ASSERT_TRUE(square.Close(nullptr));
  // Piece 1, from (10,0) to (10,10), is removed. The chain opens at the gap: the pieces behind it
  // come first and the former first piece moves to the end, leaving 40 - 10 = 30.
  ASSERT_TRUE(square.Split(static_cast<BaseGraph*>(square.GetPieces().At(1)), nullptr));
  EXPECT_EQ(Describe(square), "open (10,10)-(0,10) (0,10)-(0,0) (0,0)-(10,0)");
  EXPECT_EQ(square.GetTotalLength(), 30);

  // The chain is open from here on, so splitting at its first or last piece just removes that
  // piece, down to an empty chain of length 0.
  ASSERT_TRUE(square.Split(static_cast<BaseGraph*>(square.GetPieces().First()), nullptr));
  EXPECT_EQ(Describe(square), "open (0,10)-(0,0) (0,0)-(10,0)");
  ASSERT_TRUE(square.Split(static_cast<BaseGraph*>(square.GetPieces().Last()), nullptr));
  EXPECT_EQ(Describe(square), "open (0,10)-(0,0)");
  ASSERT_TRUE(square.Split(static_cast<BaseGraph*>(square.GetPieces().First()), nullptr));
  EXPECT_TRUE(square.IsEmpty());
  EXPECT_EQ(square.GetTotalLength(), 0);

  ConnectGraph open;
  Polyline(open, {{0, 0}, {10, 0}, {20, 0}, {30, 0}});
  // A middle piece of an open chain is refused, as taking it out would leave two separate parts;
  // the chain must come through unchanged.
  EXPECT_FALSE(open.Split(PieceAt(open, 1), nullptr));
  EXPECT_EQ(Describe(open), "open (0,0)-(10,0) (10,0)-(20,0) (20,0)-(30,0)");

  // A piece that is not in the chain is refused. It lives on the stack, so the chain must not take
  // it over or delete it.
  GraphLine stranger(0, 0, 1, 1, nullptr, 1, 0, 0);
  EXPECT_FALSE(square.Split(&stranger, nullptr));
}

TEST(ConnectGraph, JoinMovesTheOtherChainOntoThisEnd) {
  ConnectGraph chain, other, empty;
  Polyline(chain, {{0, 0}, {10, 0}});
  Polyline(other, {{100, 100}, {100, 110}, {90, 110}});
  // The other chain is shifted so that its start (100,100) lands on this end (10,0), a move of
  // (-90,-100). Its point (90,110) thus becomes (0,10).
  chain.Join(other, nullptr);
  EXPECT_EQ(Describe(chain), "open (0,0)-(10,0) (10,0)-(10,10) (10,10)-(0,10)");
  EXPECT_EQ(chain.GetTotalLength(), 30);
  // The pieces are moved, not copied, so the other chain ends up empty, its length back at 0.
  EXPECT_TRUE(other.IsEmpty());
  EXPECT_EQ(other.GetTotalLength(), 0);
  chain.Join(empty, nullptr);
  EXPECT_EQ(chain.GetPieces().GetCount(), 3);
}

/// Logs each line call's style and the dash phase it was handed, then moves the phase on.
class DashLoggingGDI : public GDI {
 public:
  explicit DashLoggingGDI(platform::DrawDevice* device)
      : GDI(device, 0, 0, 1, 1, 0, 0, 5000, 5000) {}
  // The phase arrives through pointers. Changing it here shows whether the chain hands the same
  // two variables on to the next piece.
  void DrawLine(int, int, int, int, int width, int style, Colour colour, int* dashIndex,
                int* dashRest) override {
    std::ostringstream out;
    // Style and colour are logged in hexadecimal, the width and the phase in decimal.
    out << '[' << width << ' ' << std::hex << style << ' ' << colour << std::dec << " phase "
        << *dashIndex << ',' << *dashRest << ']';
    log += out.str();
    ++*dashIndex;
    *dashRest += 10;
  }
  std::string log;
};

TEST(ConnectGraphDraw, FirstPieceAttributesArrowsAtTheChainEndsAndOneDashPhase) {
  platform::RecordingDevice device;
  // Style 0xc2 is the line style 2 with an arrow bit for each end, 0x80 at the start and 0x40 at
  // the end. With three lines the first gets 0x82, the middle one 2 and the last 0x42. The phase
  // grows by 1 and 10 per call, so the third line sees 2,20.
  const struct {
    const char* what;
    int lines;
    const char* log;
  } cases[] = {
      {"one line keeps both arrows", 1, "[3 c2 abc phase 0,0]"},
      {"two lines", 2, "[3 82 abc phase 0,0][3 42 abc phase 1,10]"},
      {"three lines", 3, "[3 82 abc phase 0,0][3 2 abc phase 1,10][3 42 abc phase 2,20]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ConnectGraph chain;
    for (int i = 0; i < c.lines; ++i) {
      // Later pieces carry attributes of their own that the drawing ignores.
      auto* line = i == 0 ? new GraphLine(0, 0, 10, 0, nullptr, 3, 0xc2, 0xabc)
                          : new GraphLine(10 * i, 0, 10 * i + 10, 0, nullptr, 9, 0xc5, 0x777);
      ASSERT_TRUE(chain.AppendPiece(line, nullptr));
    }
    DashLoggingGDI gdi(&device);
    chain.Draw(gdi, 0, 0);
    EXPECT_EQ(gdi.log, c.log);
  }
}

TEST(ConnectGraphEdit, MovingAPieceDragsFreeNeighboursAndIsRefusedNextToAnArc) {
  ConnectGraph lines;
  Polyline(lines, {{0, 0}, {10, 0}, {20, 0}, {30, 0}});
  // Both ends of the middle line drop by 5 and the neighbours follow at the joints, while the
  // outer ends (0,0) and (30,0) stay where they were.
  ASSERT_TRUE(lines.MovePiece(PieceAt(lines, 1), 0, 5, nullptr));
  EXPECT_EQ(Describe(lines), "open (0,0)-(10,5) (10,5)-(20,5) (20,5)-(30,0)");

  ConnectGraph withArc;
  Polyline(withArc, {{0, 0}, {10, 0}});
  // The arc has its centre at (20,0) and radius 10, so at 180 degrees it starts at (10,0), right
  // on the line's end.
  ASSERT_TRUE(
      withArc.AppendPiece(new GraphCircleCurve(20, 0, 10, 180, 360, nullptr, 1, 0, 0), nullptr));
  const std::string before = Describe(withArc);
  // The refusal must come before anything has moved, which the unchanged description proves.
  EXPECT_FALSE(withArc.MovePiece(PieceAt(withArc, 0), 0, 5, nullptr));
  EXPECT_EQ(Describe(withArc), before);
  // The line's start is joined to nothing: its free end moves, the arc's joint is kept.
  EXPECT_TRUE(withArc.ApplyHandle(PieceAt(withArc, 0), 0, 0, 7, nullptr));
  // Handle 1 is the line's end at the joint with the arc, so it is refused and the end stays at
  // (10,0).
  EXPECT_FALSE(withArc.ApplyHandle(PieceAt(withArc, 0), 1, 10, 7, nullptr));
  int x = 0, y = 0;
  PieceAt(withArc, 0)->GetEnd(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(10, 0));
}

TEST(ConnectGraphEdit, ApplyHandleKeepsAClosedChainJoinedAcrossItsEnds) {
  ConnectGraph triangle;
  Polyline(triangle, {{0, 0}, {10, 0}, {0, 10}});
  ASSERT_TRUE(triangle.Close(nullptr));
  // Handle 0 of the first piece is the point where the closed chain meets itself, so the end of
  // the last piece has to move along.
  ASSERT_TRUE(triangle.ApplyHandle(PieceAt(triangle, 0), 0, -5, -5, nullptr));
  EXPECT_EQ(Describe(triangle), "closed (-5,-5)-(10,0) (10,0)-(0,10) (0,10)-(-5,-5)");
}

TEST(ConnectGraphEdit, ConversionsAndSplitLineKeepEndsAndAttributes) {
  ConnectGraph chain;
  ASSERT_TRUE(chain.AppendPiece(Line(0, 0, 100, 0, 0x41), nullptr));
  // Each conversion starts from the result of the one before. Ends and style are compared once the
  // piece is a line again, so a loss in any step would show.
  ASSERT_TRUE(chain.ToBezier(PieceAt(chain, 0), 30, 40, 70, 40));
  EXPECT_EQ(PieceAt(chain, 0)->GetType(), BaseGraph::kBezierCurve);
  ASSERT_TRUE(chain.ToZavonCurve(PieceAt(chain, 0), 50, 50));
  EXPECT_EQ(PieceAt(chain, 0)->GetType(), BaseGraph::kZavonCurve);
  ASSERT_TRUE(chain.ToP3Circle(PieceAt(chain, 0), 50, 50));
  EXPECT_EQ(PieceAt(chain, 0)->GetType(), BaseGraph::kP3CircleCurve);
  ASSERT_TRUE(chain.ToLine(PieceAt(chain, 0)));
  EXPECT_EQ(Describe(chain), "open (0,0)-(100,0)");
  EXPECT_EQ(PieceAt(chain, 0)->GetStyle(), 0x41);
  // The cut at (40,0) gives lines of 40 and 60. Both carry the style 0x41, and the total stays
  // 100.
  ASSERT_TRUE(chain.SplitLine(PieceAt(chain, 0), 40, 0, nullptr));
  EXPECT_EQ(Describe(chain), "open (0,0)-(40,0) (40,0)-(100,0)");
  EXPECT_EQ(PieceAt(chain, 1)->GetStyle(), 0x41);
  EXPECT_EQ(chain.GetTotalLength(), 100);
}

TEST(ConnectGraphEdit, ReshapeTurnsTheDragIntoRadiusAndAngles) {
  ConnectGraph chain;
  ASSERT_TRUE(chain.AppendPiece(new GraphCircle(0, 0, 10, nullptr, 1, 0, 0), nullptr));
  // The handle dragged to (30,40) lies 50 from the centre, since 30² + 40² = 50², and a circle
  // takes that distance for both radii.
  ASSERT_TRUE(
      chain.ReshapePiece(PieceAt(chain, 0), 1, 30, 40, nullptr, ConnectGraph::kNoHeldAngle));
  int rx = 0, ry = 0;
  PieceAt(chain, 0)->GetPoint(1, rx, ry);
  EXPECT_EQ(std::make_pair(rx, ry), std::make_pair(50, 50));

  ConnectGraph arc;
  ASSERT_TRUE(
      arc.AppendPiece(new GraphEllipseCurve(0, 0, 20, 10, 0, 90, 0, nullptr, 1, 0, 0), nullptr));
  // Dragged to 270 degrees past the end: the start goes 360 lower to stay below the end.
  ASSERT_TRUE(arc.ReshapePiece(PieceAt(arc, 0), 2, 0, -10, nullptr, ConnectGraph::kNoHeldAngle));
  int start = 0, unused = 0;
  // Point 2 of an elliptical arc holds angles instead of a position; its first value is the start,
  // 270 - 360 = -90.
  PieceAt(arc, 0)->GetPoint(2, start, unused);
  EXPECT_EQ(start, -90);
  // Handle 1 sets one radius per axis from the size of the offset, so the -5 becomes 5.
  ASSERT_TRUE(arc.ReshapePiece(PieceAt(arc, 0), 1, -5, 8, nullptr, ConnectGraph::kNoHeldAngle));
  PieceAt(arc, 0)->GetPoint(1, rx, ry);
  EXPECT_EQ(std::make_pair(rx, ry), std::make_pair(5, 8));
}

TEST(ConnectGraph, PointAtWalksThePiecesAndStopsAtTheEnd) {
  ConnectGraph chain;
  int x = -1, y = -1;
  float dx = 0, dy = 0;
  // An empty chain has no piece to walk, so it answers with the origin and a direction along x.
  chain.PointAt(5, x, y, &dx, &dy);
  EXPECT_EQ(std::make_tuple(x, y, dx, dy), std::make_tuple(0, 0, 1.0f, 0.0f));
  Polyline(chain, {{0, 0}, {10, 0}, {10, 20}});
  // Distance 15 uses up the first line's 10 and goes 5 down the second, to (10,5). The chain is 30
  // long, so 500 stops at its end (10,20).
  const struct {
    int distance, x, y;
  } cases[] = {{0, 0, 0}, {9, 9, 0}, {10, 10, 0}, {15, 10, 5}, {30, 10, 20}, {500, 10, 20}};
  for (const auto& c : cases) {
    // The direction is optional: null pointers leave it out.
    chain.PointAt(c.distance, x, y, nullptr, nullptr);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.x, c.y)) << c.distance;
  }
  int l = 0, t = 0, r = 0, b = 0;
  chain.GetBounds(l, t, r, b);
  // The chain's own bounds count as holding it; moving the left edge in by one is enough to fail.
  EXPECT_TRUE(chain.IsInside(l, t, r, b));
  EXPECT_FALSE(chain.IsInside(l + 1, t, r, b));
}

// Shows the stored points as they are, so for a circle or an ellipse the pairs after the first
// hold radii or angles, not positions.
std::string Points(BaseGraph& piece) {
  std::ostringstream out;
  out << piece.GetType() << ':';
  for (int i = 0; i < piece.GetPointCount(); ++i) {
    int x = 0, y = 0;
    piece.GetPoint(i, x, y);
    out << " (" << x << ',' << y << ')';
  }
  return out.str();
}

// Points scale about the piece's bounds, which reach one unit past the points for the pen
// of width 1: hence the odd units.
TEST(ConnectGraphScale, CirclesStretchedUnevenlyBecomeEllipses) {
  // A circle at (100,100) with radius 50 has its left bound at 49, so doubling takes the centre to
  // 49 + 51 * 2 = 151. With an unchanged y factor the radii become 100 and 50 and the type changes
  // from 6 to 7. The line's y of 20 goes to 19 + 1 * 0.5 = 19.5, cut to 19. Three points in a row
  // fit no circle, so that arc comes out as a line.
  const struct {
    const char* what;
    // A function, so that the piece is made only when its case runs; the chain then owns it.
    std::function<BaseGraph*()> make;
    float sx, sy;
    const char* after;
  } cases[] = {
      {"circle by (2, 1)", [] { return new GraphCircle(100, 100, 50, nullptr, 1, 0, 0); }, 2, 1,
       "7: (151,100) (100,50) (0,0)"},
      {"circle by (2, 2)", [] { return new GraphCircle(100, 100, 50, nullptr, 1, 0, 0); }, 2, 2,
       "6: (151,151) (100,100)"},
      {"lines scale about the top left", [] { return Line(10, 20, 30, 60); }, 2, 0.5f,
       "0: (11,19) (51,39)"},
      {"collinear three-point arc",
       [] { return new GraphP3CircleCurve(0, 0, 20, 0, 10, 0, nullptr, 1, 0, 0); }, 3, 1,
       "0: (2,0) (62,0)"},
      {"factor beyond the ratio's range on a radius of 0",
       [] { return new GraphEllipse(0, 0, 0, 0, 0, nullptr, 1, 0, 0); }, 20000, 20000,
       "7: (0,0) (0,0) (0,0)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ConnectGraph chain;
    ASSERT_TRUE(chain.AppendPiece(c.make(), nullptr));
    chain.Scale(c.sx, c.sy, nullptr);
    ASSERT_EQ(chain.GetPieces().GetCount(), 1);
    EXPECT_EQ(Points(*PieceAt(chain, 0)), c.after);
    // Scaling can change the type of a piece, so the owner and the chain's length are checked
    // again afterwards.
    EXPECT_EQ(PieceAt(chain, 0)->GetOwner(), &chain);
    EXPECT_EQ(chain.GetTotalLength(), PieceAt(chain, 0)->GetLength());
  }
}

TEST(ConnectGraph, CopyFromTakesEveryPieceAndTheClosedFlag) {
  ConnectGraph square, copy;
  Polyline(square, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  ASSERT_TRUE(square.Close(nullptr));
  // The control points of a Bezier piece do not show in Describe, which prints ends only;
  // comparing Points as well catches a copy that loses them.
  ASSERT_TRUE(square.ToBezier(PieceAt(square, 1), 20, 3, 20, 7));
  // The target starts with a line of its own, which the copy has to replace rather than extend.
  Polyline(copy, {{5, 5}, {6, 6}});
  ASSERT_TRUE(copy.CopyFrom(square, nullptr));
  EXPECT_EQ(Describe(copy), Describe(square));
  EXPECT_EQ(Points(*PieceAt(copy, 1)), Points(*PieceAt(square, 1)));
  EXPECT_EQ(copy.GetTotalLength(), square.GetTotalLength());
}

TEST(ConnectGraph, NearestEndPrefersAnArcHandleOnATieAndNearestPieceTheFirst) {
  ConnectGraph chain;
  // The line's end and the arc's start meet at (10, 0): the arc's angle handle wins the tie.
  ASSERT_TRUE(chain.AppendPiece(Line(30, 0, 10, 0), nullptr));
  ASSERT_TRUE(
      chain.AppendPiece(new GraphEllipseCurve(0, 0, 10, 10, 0, 90, 0, nullptr, 1, 0, 0), nullptr));
  int handle = -1, distance = 0;
  EXPECT_EQ(chain.FindNearestEnd(10, 0, handle, distance), PieceAt(chain, 1));
  // Handle 2 is the arc's start angle, at distance 0 just like the line's end.
  EXPECT_EQ(std::make_pair(handle, distance), std::make_pair(2, 0));
  EXPECT_EQ(chain.FindNearestEnd(30, 0, handle, distance), PieceAt(chain, 0));
  EXPECT_EQ(std::make_pair(handle, distance), std::make_pair(0, 0));
  // (20,3) lies 3 off the line and about 10 off the arc, so the line is found.
  EXPECT_EQ(chain.FindNearestPiece(20, 3, distance), PieceAt(chain, 0));
  EXPECT_EQ(distance, 3);
  ConnectGraph empty;
  EXPECT_EQ(empty.FindNearestPiece(0, 0, distance), nullptr);
  int l = 0, t = 0, r = 0, b = 0;
  empty.GetBounds(l, t, r, b);
  // Left and top start at the largest value, right and bottom at the smallest, so the bounds of an
  // empty chain are inside out.
  EXPECT_EQ(std::make_tuple(l, t, r, b), std::make_tuple(0x7fff, 0x7fff, -0x7fff, -0x7fff));
}

// Through the real drawing interface: dotted lines with arrows at both ends on every piece.
// One arrow head at the chain's start and one at its end; the dots keep their spacing of 11
// across the joints at 20 and 40 (a fresh phase on each piece would start again 5 along it).
TEST(ConnectGraphDraw, DeviceShowsTwoArrowHeadsAndDotsSpacedAcrossTheJoints) {
  platform::RecordingDevice device;
  GDI gdi(&device, 0, 0, 1, 1, 0, 0, 5000, 5000);
  ConnectGraph chain;
  ASSERT_TRUE(chain.AppendPiece(new GraphLine(0, 0, 20, 0, nullptr, 1, 0xc2, 0), nullptr));
  ASSERT_TRUE(chain.AppendPiece(new GraphLine(20, 0, 40, 0, nullptr, 1, 0xc2, 0), nullptr));
  ASSERT_TRUE(chain.AppendPiece(new GraphLine(40, 0, 40, 20, nullptr, 1, 0xc2, 0), nullptr));
  chain.Draw(gdi, 0, 0);
  // The dots sit at 5, 16, 27 and 38 along the chain. The next falls at 49, which is 9 down the
  // third line, hence the ellipse at (40,9). The two filled heads have their tips at (0,0) and
  // (40,20).
  EXPECT_EQ(device.Text(),
            "rop2 copypen\nclip none\npen solid 1 0x000000\nbrush solid 0x000000\n"
            "textcolor 0x000000\n"
            "polypolygon 0 0 6 1 6 0 0 0\n"
            "ellipse 5 0 6 1\nellipse 16 0 17 1\nellipse 27 0 28 1\nellipse 38 0 39 1\n"
            "polypolygon 40 20 41 14 39 14 40 20\n"
            "ellipse 40 9 41 10\n");
}

}  // namespace
