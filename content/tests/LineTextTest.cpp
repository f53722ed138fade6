// Text along a figure's path: where each character's cell lands on straight and circular
// paths (checked against the path's own geometry), graded sizes, scales and angles, the
// alignments, the rotation modes, a text too long for its path, the records, the cursor keys,
// the caret and the hit test.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/KeyCode.h"
#include "base/Memory.h"
#include "content/ConnectGraph.h"
#include "content/GraphCircleCurve.h"
#include "content/GroupGraph.h"
#include "content/LineText.h"
#include "content/LineTextWord.h"
#include "content/tests/FigureTestSupport.h"
#include "render/FontAttr.h"
#include "render/FontWidths.h"
#include "text/TextReadContext.h"
#include "text/tests/TextTestSupport.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
/// Five characters of one cell each.
const char kFive[] = "天地玄黃宇";

/// The centre of a word's drawn cell.
void CellCentre(const BaseWord& word, double& x, double& y) {
  FontAttr attr;
  word.MakeFontSpec(attr, false);
  int w = 0, h = 0;
  GetCharCellSize(attr, w, h);
  int left = 0, top = 0;
  word.GetPosition(left, top);
  x = left + w / 2;
  y = top + h / 2;
}

/// A figure of one straight line, or of one arc of radius 150 about (200, 200) from 180 to
/// 360 degrees, with a text of the given characters of size 40 and spacing 2.
struct PathText {
  GroupGraph figure;
  LineText* text = nullptr;

  explicit PathText(bool arc, const char* chars = kFive, int x1 = 20, int y1 = 30, int x2 = 380,
                    int y2 = 230) {
    if (arc) {
      auto* chain = new ConnectGraph(&figure);
      static_cast<void>(chain->AppendPiece(
          new GraphCircleCurve(200, 200, 150, 180, 360, nullptr, 0, 0, 0), nullptr));
      static_cast<void>(figure.AddChain(chain, nullptr));
    } else {
      AddPolyline(figure, {{x1, y1}, {x2, y2}}, false);
    }
    text = new LineText(&figure);
    figure.SetLineText(text);
    text->SetDefaultSize(40);
    EXPECT_TRUE(text->InsertText(chars, 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  }
  LineTextWord& Word(int i) { return *static_cast<LineTextWord*>(text->GetWord(i)); }
  void LayOut() { EXPECT_EQ(text->LayoutAlongPath(nullptr), text->GetCount()); }
};

/// The point of an exact path at arc length s, its tangent angle (atan2, degrees in 0..360)
/// and its right-hand normal.
struct Exact {
  double x, y, angle, nx, ny;
};

Exact OnLine(double s, double x1, double y1, double x2, double y2) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
  const double angle = std::fmod(std::atan2(uy, ux) / kDegree + 360.0, 360.0);
  return {x1 + s * ux, y1 + s * uy, angle, -uy, ux};
}

Exact OnArc(double s) {
  const double a = 180.0 * kDegree + s / 150.0;
  const double tx = -std::sin(a), ty = std::cos(a);
  const double angle = std::fmod(std::atan2(ty, tx) / kDegree + 360.0, 360.0);
  return {200 + 150 * std::cos(a), 200 + 150 * std::sin(a), angle, -ty, tx};
}

double AngleDifference(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return std::min(d, 360.0 - d);
}

// Each character's cell is centred at its arc length from the path's start (the leading gap
// plus its distance from the text's start) and at its normal offset across, turned by the
// path's tangent; direction 1 counts the arc length from the path's end.
TEST(LineTextLayout, EachCellIsCentredOnThePathAtItsArcLengthAndTurnedByTheTangent) {
  const struct {
    const char* what;
    bool arc;
    int lead;
    int direction;
    int smallAlign;  // of the middle word, made smaller
  } cases[] = {
      {"straight, no gap", false, 0, 0, 1},
      {"straight, two characters' gap", false, 2, 0, 1},
      {"straight, backward", false, 1, 1, 1},
      {"arc, no gap", true, 0, 0, 1},
      {"arc, one character's gap, small word at the top", true, 1, 0, 0},
      {"arc, backward, small word at the bottom", true, 1, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PathText t(c.arc);
    t.text->SetLeadCount(c.lead);
    t.text->SetDirection(c.direction);
    t.Word(2).SetSize(20);
    t.Word(2).SetSmallAlign(c.smallAlign);
    t.LayOut();
    const double length = t.figure.GetTotalLength();
    const int lead = c.lead == 0 ? 0 : c.lead * 42 - 2;
    double along = lead;
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      const int size = t.Word(i).GetSize();
      const double s = along + size / 2;
      along += size + 2;
      const double fromStart = c.direction == 1 ? length - s : s;
      const Exact e = c.arc ? OnArc(fromStart) : OnLine(fromStart, 20, 30, 380, 230);
      const int across = i != 2 || c.smallAlign == 1 ? 0 : c.smallAlign == 0 ? -10 : 10;
      EXPECT_EQ(t.Word(i).GetNormalOffset(), across);
      double x = 0, y = 0;
      CellCentre(t.Word(i), x, y);
      if (!c.arc) {
        EXPECT_NEAR(x, e.x + across * e.nx, 1.0);
        EXPECT_NEAR(y, e.y + across * e.ny, 1.0);
        EXPECT_LE(AngleDifference(t.Word(i).GetRotation(), e.angle), 1.0);
        continue;
      }
      // The arc is walked as a polygon of whole-unit corners a degree apart, whose direction
      // is that of the corner's degree: across, the cell lies on the circle within a unit,
      // along it within the polygon's lag, turned within its degree.
      const double polar = std::atan2(y - 200, x - 200) / kDegree + 360.0;
      EXPECT_NEAR(std::hypot(x - 200, y - 200), 150 - across, 1.5);
      const double fromItsStart =
          (c.direction == 1 ? 360.0 - polar : polar - 180.0) * kDegree * 150;
      EXPECT_NEAR(fromItsStart, s, 3.0);
      const Exact local = OnArc((polar - 180.0) * kDegree * 150);
      EXPECT_LE(AngleDifference(t.Word(i).GetRotation(), local.angle), 1.5);
    }
  }
}

TEST(LineTextLayout, GradualSizesScalesAndAnglesRunFromTheFirstToTheLastCharacter) {
  PathText t(false);
  t.Word(0).SetSize(40);
  t.Word(4).SetSize(20);
  t.Word(0).SetScale(100);
  t.Word(4).SetScale(60 | 0x80);  // the height at 60 %: a reduction of -40
  t.Word(0).SetDirection(0);
  t.Word(4).SetDirection(40);
  t.text->SetGradualSize(true);
  t.text->SetGradualScale(true);
  t.text->SetRotationMode(LineText::kGradualAngle);
  t.LayOut();
  const int sizes[5] = {40, 35, 30, 25, 20};
  const int scales[5] = {100, 90 | 0x80, 80 | 0x80, 70 | 0x80, 60 | 0x80};
  const int angles[5] = {0, 10, 20, 30, 40};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(t.Word(i).GetCurrentSize(), sizes[i]);
    EXPECT_EQ(t.Word(i).GetCurrentScale(), scales[i]);
    EXPECT_EQ(t.Word(i).GetRotation(), angles[i]);
  }
  // Without the flags every word keeps its own size and scale.
  t.text->SetGradualSize(false);
  t.text->SetGradualScale(false);
  t.LayOut();
  EXPECT_EQ(t.Word(2).GetCurrentSize(), 40);
  EXPECT_EQ(t.Word(2).GetCurrentScale(), 100);
  EXPECT_EQ(t.Word(4).GetCurrentSize(), 20);
}

// Four characters of 40 with spacing 2 make 166 units on a horizontal line of 400.
TEST(LineTextLayout, AlignmentsPlaceTheTextWithinTheGapsAlongThePath) {
  const struct {
    int align;
    int tail;
    int first;
    int last;  // the cell centres' x
  } cases[] = {
      {2, 0, 20, 146},
      {LineText::kAlignEnd, 0, 254, 380},
      {LineText::kAlignEnd, 1, 214, 340},
      {LineText::kAlignCentre, 0, 137, 263},
      {LineText::kAlignDistribute, 0, 20, 380},
      {LineText::kAlignDistribute, 1, 20, 340},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "align " << c.align << " tail " << c.tail);
    PathText t(false, "天地玄黃", 0, 100, 400, 100);
    t.text->SetLineAlign(c.align);
    t.text->SetTailCount(c.tail);
    t.LayOut();
    double x = 0, y = 0;
    CellCentre(t.Word(0), x, y);
    EXPECT_EQ(x, c.first);
    EXPECT_EQ(y, 100);
    CellCentre(t.Word(3), x, y);
    EXPECT_EQ(x, c.last);
  }
  // Distributed: the spare 234 units go in equal steps between the characters.
  PathText t(false, "天地玄黃", 0, 100, 400, 100);
  t.text->SetLineAlign(LineText::kAlignDistribute);
  t.LayOut();
  const int offsets[4] = {20, 140, 260, 380};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(t.Word(i).GetPathOffset(), offsets[i]);
}

// On a line going down at 45 degrees, with every character's own angle 30.
TEST(LineTextLayout, RotationModesTurnByThePathByTheCharacterOrByBoth) {
  const struct {
    int mode;
    int direction;
    const char* chars;
    int angle;
  } cases[] = {
      {LineText::kAlongPath, 0, "天地", 45},    {LineText::kOwnAngle, 0, "天地", 30},
      {LineText::kPathPlusOwn, 0, "天地", 75},  {LineText::kGradualAngle, 0, "天地", 30},
      {LineText::kAlongPath, 2, "天地", 315},   {LineText::kAlongPath, 2, "ab", 45},
      {LineText::kPathPlusOwn, 3, "天地", 345},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "mode " << c.mode << " direction " << c.direction << " " << c.chars[0]);
    PathText t(false, c.chars, 0, 0, 300, 300);
    for (int i = 0; i < 2; ++i) t.Word(i).SetDirection(30);
    t.text->SetRotationMode(c.mode);
    t.text->SetDirection(c.direction);
    t.LayOut();
    EXPECT_NEAR(t.Word(0).GetRotation(), c.angle, 1);
    EXPECT_NEAR(t.Word(1).GetRotation(), c.angle, 1);
  }
  // Without turning single-byte characters back, a vertical text turns them as well.
  PathText t(false, "ab", 0, 0, 300, 300);
  t.text->SetTurnEnglish(false);
  t.text->SetDirection(2);
  t.LayOut();
  EXPECT_NEAR(t.Word(0).GetRotation(), 315, 1);
}

// Five characters of 40 with spacing 2 make 208 units; a line of 104 halves everything,
// the leading gap too.
TEST(LineTextLayout, ATextLongerThanItsPathShrinksAsAWhole) {
  PathText t(false, kFive, 0, 100, 104, 100);
  t.text->SetLeadCount(1);
  t.LayOut();
  double lead = 0, y = 0;
  CellCentre(t.Word(0), lead, y);
  EXPECT_EQ(lead, 20 + 10);
  t.text->SetLeadCount(0);
  t.LayOut();
  ASSERT_EQ(t.figure.GetTotalLength(), 104);
  const double factor = 104.0 / 208.0;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(t.Word(i).GetCurrentSize(), 20);
    const int offset = static_cast<int>((20 + 42 * i) * factor);
    EXPECT_EQ(t.Word(i).GetPathOffset(), offset);
    double x = 0, y = 0;
    CellCentre(t.Word(i), x, y);
    EXPECT_NEAR(x, offset, 1.0);
  }
}

// A text of no positive length cannot be shrunk by a ratio: it starts at the path's start
// at its own size.
TEST(LineTextLayout, ATextOfNoLengthOnAShortPathStartsAtThePathsStartUnscaled) {
  const struct {
    const char* what;
    const char* chars;
    int spacing;
  } cases[] = {
      {"only a line end", "\r", 2},
      {"spacing that cancels the characters", "天地", -80},
      {"spacing below the characters", "天地", -120},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PathText t(false, c.chars, 0, 100, 30, 100);
    t.text->SetCharSpacing(c.spacing);
    t.text->SetLeadCount(1);
    t.text->SetTailCount(1);
    t.LayOut();
    const int n = t.text->GetCount();
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(t.Word(i).GetCurrentSize(), 40);
      int x = 0, y = 0;
      t.Word(i).GetPosition(x, y);
      EXPECT_LT(std::abs(x), 200);
    }
    if (t.Word(0).GetCode() >= 32) {
      double x = 0, y = 0;
      CellCentre(t.Word(0), x, y);
      EXPECT_EQ(x, 20);
    }
  }
}

TEST(LineTextCursor, KeysMoveByOneOrEightWordsAndStayWithinTheText) {
  PathText t(false);
  const struct {
    int key;
    int from;
    int to;
  } cases[] = {
      {kVirtualKey | 0x23, 2, 5},
      {kCtrlKey | kVirtualKey | 0x23, 0, 5},
      {kVirtualKey | 0x24, 4, 0},
      {kCtrlKey | kVirtualKey | 0x24, 4, 0},
      {kVirtualKey | 0x25, 2, 1},
      {kVirtualKey | 0x26, 2, 1},
      {kVirtualKey | 0x27, 2, 3},
      {kVirtualKey | 0x28, 2, 3},
      {kVirtualKey | 0x25, 0, 0},
      {kVirtualKey | 0x27, 5, 5},
      {kCtrlKey | kVirtualKey | 0x25, 4, 0},
      {kCtrlKey | kVirtualKey | 0x27, 1, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.key << std::dec << " from " << c.from);
    EXPECT_EQ(t.text->MoveCursor(c.key, c.from), c.to);
  }
}

// On a horizontal line from (0, 100): the words' centres at 20, 62, ..., 188.
TEST(LineTextCursor, TheCaretIsCentredOnItsWordOrJustPastTheLastOne) {
  for (int direction : {0, 1}) {
    SCOPED_TRACE(direction);
    PathText t(false, kFive, 0, 100, 400, 100);
    t.text->SetDirection(direction);
    t.LayOut();
    const auto along = [&](int d) { return direction == 1 ? 400 - d : d; };
    int x = 0, y = 0, w = 0, h = 0;
    t.text->GetCaretPosition(1, 10, x, y, w, h);
    EXPECT_EQ(w, 10);
    EXPECT_EQ(h, 10);
    EXPECT_EQ(x, along(62) - 5);
    EXPECT_EQ(y, 95);
    t.text->GetCaretPosition(5, 10, x, y, w, h);
    EXPECT_EQ(x, along(188 + 20 + 5) - 5);
  }
  PathText empty(false, "", 0, 100, 400, 100);
  int x = 0, y = 0, w = 0, h = 0;
  empty.text->GetCaretPosition(0, 10, x, y, w, h);
  EXPECT_EQ(x, -5);
  EXPECT_EQ(y, 95);
}

TEST(LineTextCursor, AHitGivesTheWordUnderThePointOrTheNearestOrTheEnd) {
  PathText t(false, kFive, 0, 100, 400, 100);
  t.LayOut();
  const struct {
    int x, y;
    int index;
    int distance;
  } cases[] = {
      {62, 100, 1, 0},     // inside the second cell
      {84, 100, 2, 0},     // on the third cell's edge
      {62, 150, 1, 30},    // below the second cell
      {20, 300, 0, 180},   // far below the first
      {250, 100, 4, 42},   // past the end, but near
      {400, 100, 5, 192},  // far past the end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    int distance = -1;
    EXPECT_EQ(t.text->HitTest(c.x, c.y, 0, 4, nullptr, &distance), c.index);
    EXPECT_EQ(distance, c.distance);
  }
  int distance = -1;
  EXPECT_EQ(t.text->HitTest(62, 100, 3, 1, nullptr, &distance), 3);
  PathText empty(false, "", 0, 100, 400, 100);
  EXPECT_EQ(empty.text->HitTest(62, 100, 0, 4, nullptr, &distance), 0);
}

// --- records ---------------------------------------------------------------------------------

/// A short word record (font 0) after the running sum, and the sum after it.
std::string ShortWord(int code, int size, std::int32_t& sum) {
  const std::string bytes = Bytes({0}) + Scrambled(code, sum) + Le16(0) + Le16(size);
  sum += static_cast<std::uint16_t>(code + size + 100);  // the scale is summed too
  sum += BaseWord::kNoShadeColor;
  return bytes;
}

/// Two words: 天 bottom-aligned of size 40, 'a' top-aligned of size 20; then the settings
/// direction 1, align 4, small alignment 2, spacing -3, lead 1, tail 2, flags 6, mode 2 and
/// the stream's format (colour 0, flags 0, fonts 0 and 0, size 40, scale 100).
std::string HandWrittenText(std::int32_t& sum) {
  std::string bytes = Le32(2);
  sum += 2;
  bytes += Bytes({0, 2});
  sum += 2;
  bytes += ShortWord(0xA4D1, 40, sum);
  bytes += Bytes({0, 0});
  bytes += ShortWord('a', 20, sum);
  bytes += Bytes({1, 4, 2}) + Le16(-3) + Le16(1) + Le16(2) + Bytes({6, 2});
  sum += 1 + 4 + 2 - 3 + 1 + 2 + 6 + 2;
  bytes += Bytes({0, 0, 0, 0, 0, 0, 0}) + Le16(0) + Le16(0) + Le16(40) + Bytes({100}) + Le16(0) +
           Le16(0);
  sum += 40 + 100;
  return bytes;
}

TEST(LineTextRecord, AHandWrittenTextReadsIntoItsWordsAndSettingsAndWritesBackTheSame) {
  std::int32_t want = 0;
  const std::string bytes = HandWrittenText(want);
  GroupGraph figure;
  LineText text(&figure);
  Memory in;
  LoadMemory(in, bytes);
  std::int32_t sum = 0;
  ASSERT_TRUE(text.ReadWords(in, sum, TextReadContext{}, 0));
  ASSERT_TRUE(text.ReadFormat(in, sum, TextReadContext{}));
  EXPECT_EQ(sum, want);
  ASSERT_EQ(text.GetCount(), 2);
  const auto& first = *static_cast<LineTextWord*>(text.GetWord(0));
  const auto& second = *static_cast<LineTextWord*>(text.GetWord(1));
  EXPECT_EQ(first.GetCode(), 0xA4D1);
  EXPECT_EQ(first.GetSmallAlign(), 2);
  EXPECT_EQ(second.GetCode(), 'a');
  EXPECT_EQ(second.GetSize(), 20);
  EXPECT_EQ(second.GetSmallAlign(), 0);
  EXPECT_EQ(text.GetDirection(), 1);
  EXPECT_EQ(text.GetLineAlign(), 4);
  EXPECT_EQ(text.GetSmallAlign(), 2);
  EXPECT_EQ(text.GetCharSpacing(), -3);
  EXPECT_EQ(text.GetLeadCount(), 1);
  EXPECT_EQ(text.GetTailCount(), 2);
  EXPECT_FALSE(text.GetTurnEnglish());
  EXPECT_TRUE(text.GetGradualSize());
  EXPECT_TRUE(text.GetGradualScale());
  EXPECT_EQ(text.GetRotationMode(), 2);

  Memory out;
  ASSERT_TRUE(out.Open("c"));
  std::int32_t written = 0;
  ASSERT_TRUE(text.WriteWords(out, written, 0, 1));
  ASSERT_TRUE(text.WriteFormat(out, written));
  EXPECT_EQ(MemoryBytes(out), bytes);
  EXPECT_EQ(written, want);

  // A copy takes the words with their small alignment and every setting.
  LineText copy(&figure);
  ASSERT_TRUE(copy.CopyFrom(text));
  EXPECT_EQ(static_cast<LineTextWord*>(copy.GetWord(0))->GetSmallAlign(), 2);
  EXPECT_EQ(copy.GetCharSpacing(), -3);
  EXPECT_EQ(copy.GetRotationMode(), 2);
  EXPECT_EQ(copy.GetTailCount(), 2);
}

}  // namespace
