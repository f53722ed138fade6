// The piece record byte for byte for each piece type, its share of the running sum (the type
// code not included), reading into an empty piece with the derived values recomputed, and a
// point count that is not the type's own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/Error.h"
#include "base/Memory.h"
#include "content/tests/PieceTestSupport.h"
#include "testsupport/Big5Print.h"
#include "testsupport/render/ImageTestUtil.h"

namespace graph_record_test {

// Every point takes four bytes in the record, x before y. Scalars use the same form with the value
// repeated.
std::string Point(int x, int y) { return Le16(x) + Le16(y); }

struct RecordCase {
  const char* what;
  // Builds the piece through its public constructor, so the expected bytes are compared with a
  // piece that was never read from a record.
  std::function<std::unique_ptr<BaseGraph>()> make;
  std::string bytes;
  std::int32_t sum;  // added to the running sum
};

// Line attributes of every case: width 5, style 0x83 (dash 3, arrow at the start), colour red.
const std::string kLineData = Le16(5) + Bytes({0x83}) + Le32(0x0000FF);
// 5 + 131 + 255 = 391. Each attribute enters the sum once as a whole number, not byte by byte.
constexpr std::int32_t kLineDataSum = 5 + 0x83 + 0xFF;

// Each record is the type code, the point count, the points in index order and the line
// attributes. The sum starts at the count: for the line, 2 + 10 + 20 + 300 - 40 = 292, plus 391
// for the attributes makes 683.
std::vector<RecordCase> Cases() {
  return {
      {"line", [] { return std::make_unique<GraphLine>(10, 20, 300, -40, nullptr, 5, 0x83, 0xFF); },
       Le16(0) + Le16(2) + Point(10, 20) + Point(300, -40) + kLineData,
       2 + 10 + 20 + 300 - 40 + kLineDataSum},
      {"zavon curve",
       [] {
         // The single control point is written once, between start and end, so the count is 3 even
         // though the curve also answers as a four-point bezier.
         return std::make_unique<GraphZavonCurve>(0, 0, 100, 0, 50, 100, nullptr, 5, 0x83, 0xFF);
       },
       Le16(1) + Le16(3) + Point(0, 0) + Point(50, 100) + Point(100, 0) + kLineData,
       3 + 150 + 100 + kLineDataSum},
      {"bezier curve",
       [] {
         // The end is the second constructor pair but the last point written. The sum's terms are
         // the points' coordinate sums: 1 + 2, 50 - 60, 200 + 70 and 300 + 4.
         return std::make_unique<GraphBezierCurve>(1, 2, 300, 4, 50, -60, 200, 70, nullptr, 5, 0x83,
                                                   0xFF);
       },
       Le16(2) + Le16(4) + Point(1, 2) + Point(50, -60) + Point(200, 70) + Point(300, 4) +
           kLineData,
       4 + 3 - 10 + 270 + 304 + kLineDataSum},
      {"circle arc",
       [] {
         // A scalar is written in both coordinates and so counts twice in the sum: radius 80 adds
         // 160, the angles 30 and 200 add 60 and 400.
         return std::make_unique<GraphCircleCurve>(500, 600, 80, 30, 200, nullptr, 5, 0x83, 0xFF);
       },
       Le16(3) + Le16(4) + Point(500, 600) + Point(80, 80) + Point(30, 30) + Point(200, 200) +
           kLineData,
       4 + 1100 + 160 + 60 + 400 + kLineDataSum},
      {"ellipse arc",
       [] {
         // The start angle 350 is greater than the end angle 10, so the arc passes through 0. Both
         // angles are stored as given, without being reordered.
         return std::make_unique<GraphEllipseCurve>(500, 600, 120, 60, 350, 10, 15, nullptr, 5,
                                                    0x83, 0xFF);
       },
       Le16(4) + Le16(5) + Point(500, 600) + Point(120, 60) + Point(350, 350) + Point(10, 10) +
           Point(15, 15) + kLineData,
       5 + 1100 + 180 + 700 + 20 + 30 + kLineDataSum},
      {"three-point arc",
       [] {
         return std::make_unique<GraphP3CircleCurve>(0, 0, 200, 0, 100, 100, nullptr, 5, 0x83,
                                                     0xFF);
       },
       Le16(5) + Le16(3) + Point(0, 0) + Point(200, 0) + Point(100, 100) + kLineData,
       3 + 200 + 200 + kLineDataSum},
      {"circle", [] { return std::make_unique<GraphCircle>(400, 400, 90, nullptr, 5, 0x83, 0xFF); },
       Le16(6) + Le16(2) + Point(400, 400) + Point(90, 90) + kLineData,
       2 + 800 + 180 + kLineDataSum},
      {"ellipse",
       [] { return std::make_unique<GraphEllipse>(400, 400, 90, 40, 30, nullptr, 5, 0x83, 0xFF); },
       Le16(7) + Le16(3) + Point(400, 400) + Point(90, 40) + Point(30, 30) + kLineData,
       3 + 800 + 130 + 60 + kLineDataSum},
  };
}

// The sum is carried in and out, so callers choose its starting value. The checks are EXPECT
// because gtest's ASSERT macros cannot be used in a function that returns a value.
std::string Written(const BaseGraph& piece, std::int32_t& sum) {
  Memory out;
  EXPECT_TRUE(out.Open("c"));
  EXPECT_TRUE(piece.Write(out, sum));
  return MemoryBytes(out);
}

TEST(GraphRecord, EachTypeWritesReadsAndWritesAgainByteForByte) {
  for (const RecordCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<BaseGraph> piece = c.make();
    // A start other than zero shows that Write adds to the running sum and does not overwrite it.
    std::int32_t sum = 7;
    EXPECT_EQ(Written(*piece, sum), c.bytes);
    EXPECT_EQ(sum, 7 + c.sum) << "the type code is not summed";

    // The chain reader takes the type code and makes an empty piece of that type.
    Memory in;
    LoadMemory(in, c.bytes);
    // The type has to be consumed here, because Read on a piece begins at the point count.
    const int type = in.ReadShort();
    EXPECT_EQ(type, piece->GetType());
    const std::unique_ptr<BaseGraph> read = EmptyPiece(type);
    std::int32_t readSum = 7;
    ASSERT_TRUE(read->Read(in, readSum));
    EXPECT_EQ(readSum, 7 + c.sum);
    // The whole record must be consumed, since the next piece of a chain would start at this
    // position.
    EXPECT_EQ(in.Tell(), static_cast<std::int32_t>(c.bytes.size()));
    EXPECT_EQ(read->GetLength(), piece->GetLength()) << "points are set through SetPoint";
    EXPECT_GT(read->GetLength(), 0);
    std::int32_t again = 0;
    EXPECT_EQ(Written(*read, again), c.bytes);
  }
}

TEST(GraphRecord, ThreePointArcReadBackIsItsCircle) {
  const std::unique_ptr<BaseGraph> read = EmptyPiece(BaseGraph::kP3CircleCurve);
  Memory in;
  // Begins at the count, without a type code, because the piece has already been made.
  LoadMemory(in, Le16(3) + Point(0, 0) + Point(200, 0) + Point(100, 100) + kLineData);
  std::int32_t sum = 0;
  ASSERT_TRUE(read->Read(in, sum));
  auto& arc = static_cast<GraphP3CircleCurve&>(*read);
  ASSERT_TRUE(arc.IsArc());
  int cx = 0, cy = 0, r = 0, a0 = 0, a1 = 0;
  // (0,0), (200,0) and (100,100) are all 100 away from (100,0), which fixes the centre and the
  // radius.
  arc.GetCircle(cx, cy, r, a0, a1);
  EXPECT_EQ(cx, 100);
  EXPECT_EQ(cy, 0);
  EXPECT_EQ(r, 100);
}

TEST(GraphRecord, CountOtherThanTheTypesIsRefusedWithNothingMoreRead) {
  // The error text outlives a single call, so an older one is cleared before the refusal is
  // checked.
  ClearError();
  // A circle's record with three points.
  const std::string bytes = Le16(3) + Point(400, 400) + Point(90, 90) + Point(1, 1) + kLineData;
  const std::unique_ptr<BaseGraph> circle = EmptyPiece(BaseGraph::kCircle);
  Memory in;
  LoadMemory(in, bytes);
  std::int32_t sum = 11;
  EXPECT_FALSE(circle->Read(in, sum));
  EXPECT_EQ(Big5(GetErrorText()), Big5("圖形資料不正確"));
  EXPECT_EQ(in.Tell(), 2) << "only the count is read";
  EXPECT_EQ(sum, 11);
  // Starting from -1 proves that GetPoint wrote the 0, and so that the refused record left the
  // piece empty.
  int x = -1, y = -1;
  circle->GetPoint(0, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(circle->GetWidth(), 0);
}

}  // namespace graph_record_test
