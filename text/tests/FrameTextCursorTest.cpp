// The caret in a laid-out frame text: the cursor keys in every writing direction, the caret's
// place, and hit testing that gives back the index whose caret stands at the point.
#include <gtest/gtest.h>

#include <string>

#include "base/KeyCode.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"
#include "text/tests/FrameTextLines.h"

namespace {

using frametext_test::LayOut;

constexpr int kEnd = kVirtualKey | 0x23;
constexpr int kHome = kVirtualKey | 0x24;
constexpr int kLeft = kVirtualKey | 0x25;
constexpr int kUp = kVirtualKey | 0x26;
constexpr int kRight = kVirtualKey | 0x27;
constexpr int kDown = kVirtualKey | 0x28;

constexpr int kSize = 40;
/// Twelve characters: three lines of four in a frame 170 long (four cells of 40 and three
/// spacings of 2 fit, five do not).
const char* const kTwelve = "一二三四五六七八九十百千";

/// A frame of the direction whose lines are 170 long and that has room for many lines.
/// The line length of the test frames.
constexpr int kLength = 170;

void MakeFrame(FrameText& frame, int direction, const char* text, int length = kLength) {
  frame.SetDirection(direction);
  if (frame.IsHorizontal()) {
    frame.SetRect(100, 100, 100 + length, 600);
  } else {
    frame.SetRect(100, 100, 600, 100 + length);
  }
  frame.SetDefaultSize(kSize);
  frame.SetLineAlign(FrameTextWord::kRagged);
  ASSERT_TRUE(frame.InsertText(text, 0, false, direction, 0, 0, BaseWord::kNoShadeColor));
  LayOut(frame);
}

struct Caret {
  int x = 0, y = 0, w = 0, h = 0;
};

Caret CaretAt(FrameText& frame, std::int32_t index, int size = kSize) {
  Caret c;
  frame.GetCaretPosition(index, size, c.x, c.y, c.w, c.h, nullptr);
  return c;
}

TEST(FrameTextCursorTest, ArrowKeysFollowTheWritingDirection) {
  // From index 5 (second line, second character): the words the four arrows reach.
  struct Case {
    int direction;
    std::int32_t left, right, up, down;
  };
  const Case cases[] = {
      {FrameText::kLeftToRight, 4, 6, 1, 9}, {FrameText::kRightToLeft, 6, 4, 1, 9},
      {FrameText::kVertical, 9, 1, 4, 6},    {FrameText::kVerticalLeftToRight, 1, 9, 4, 6},
      {FrameText::kBottomToTop, 1, 9, 6, 4}, {FrameText::kFreePlacement, 4, 6, 4, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("direction " + std::to_string(c.direction));
    FrameText frame;
    MakeFrame(frame, c.direction, kTwelve);
    const std::pair<int, std::int32_t> keys[] = {
        {kLeft, c.left}, {kRight, c.right}, {kUp, c.up}, {kDown, c.down}};
    for (const auto& [key, expected] : keys) {
      int hint = -1;
      const std::int32_t moved = frame.MoveCursor(key, 5, nullptr, hint);
      EXPECT_EQ(moved, expected) << "key " << std::hex << key;
      // Moves across lines say which way they went.
      const bool lineMove = moved == 1 || moved == 9;
      EXPECT_EQ(hint, !lineMove ? 0 : moved == 1 ? 1 : 2) << "key " << std::hex << key;
    }
  }
}

TEST(FrameTextCursorTest, HomeEndAndJumpsStayInsideTheText) {
  FrameText frame;
  MakeFrame(frame, FrameText::kLeftToRight, kTwelve);
  struct Case {
    int key;
    std::int32_t from, expected;
  };
  const Case cases[] = {
      {kHome, 6, 4},
      {kEnd, 5, 7},   // a wrapped line: its last word
      {kEnd, 9, 12},  // the last line of a text without a final line end: after the text
      {kCtrlKey | kHome, 7, 0},
      {kCtrlKey | kEnd, 3, 12},
      {kCtrlKey | kLeft, 10, 2},
      {kCtrlKey | kLeft, 5, 0},
      {kCtrlKey | kRight, 5, 12},
      {kLeft, 0, 0},
      {kRight, 12, 12},
      {kUp, 2, 2},      // on the first line nothing above
      {kDown, 10, 10},  // on the last line nothing below
      {kDown, 12, 12},
      {'A', 40, 12},  // another key only clamps
  };
  for (const Case& c : cases) {
    int hint = 0;
    EXPECT_EQ(frame.MoveCursor(c.key, c.from, nullptr, hint), c.expected)
        << "key " << std::hex << c.key << std::dec << " from " << c.from;
  }
}

TEST(FrameTextCursorTest, EndStopsAtALineEndAndTheCaretAfterItStartsTheNextLine) {
  for (const int direction :
       {FrameText::kLeftToRight, FrameText::kRightToLeft, FrameText::kVertical,
        FrameText::kVerticalLeftToRight, FrameText::kBottomToTop}) {
    SCOPED_TRACE("direction " + std::to_string(direction));
    FrameText frame;
    MakeFrame(frame, direction, "一二\n");
    int hint = 0;
    EXPECT_EQ(frame.MoveCursor(kEnd, 0, nullptr, hint), 2);
    // Down from the line end goes after the text, Up from there comes back to the line.
    EXPECT_EQ(frame.LineEndNear(1, nullptr), 3);
    EXPECT_EQ(frame.LineStartNear(3, nullptr), 0);

    int x = 0;
    int y = 0;
    frame.GetWord(0)->GetPosition(x, y);
    const Caret after = CaretAt(frame, 3);
    const int d = kSize + frame.GetParagraphSpacing();
    int expectedX = x + d;
    int expectedY = 100;
    switch (direction) {
      case FrameText::kLeftToRight:
        expectedX = 100, expectedY = y + d;
        break;
      case FrameText::kRightToLeft:
        expectedX = 270 - kSize / 2, expectedY = y + d;
        break;
      case FrameText::kVertical:
        expectedX = x - d;
        break;
      case FrameText::kBottomToTop:
        expectedY = 270 - kSize / 2;
        break;
      default:
        break;
    }
    EXPECT_EQ(after.x, expectedX);
    EXPECT_EQ(after.y, expectedY);
  }
}

TEST(FrameTextCursorTest, TheCaretOfAnEmptyTextStandsAtTheFirstLinesStart) {
  struct Case {
    int direction;
    int x, y;
  };
  // Rectangles 100..270 along the lines; half-size carets of 20.
  const Case cases[] = {
      {FrameText::kLeftToRight, 100, 100}, {FrameText::kRightToLeft, 250, 100},
      {FrameText::kVertical, 600, 100},    {FrameText::kVerticalLeftToRight, 100, 100},
      {FrameText::kBottomToTop, 100, 250}, {FrameText::kFreePlacement, 100, 100},
  };
  for (const Case& c : cases) {
    FrameText frame;
    MakeFrame(frame, c.direction, "");
    const Caret caret = CaretAt(frame, 0);
    EXPECT_EQ(caret.x, c.x - (c.direction == FrameText::kVertical ? kSize : 0)) << c.direction;
    EXPECT_EQ(caret.y, c.y) << c.direction;
    EXPECT_EQ(caret.w * caret.h, kSize * kSize / 2) << c.direction;
    int hint = 0;
    for (const int key : {kEnd, kHome, kUp, kDown, kLeft, kRight})
      EXPECT_EQ(frame.MoveCursor(key, 0, nullptr, hint), 0) << c.direction << " key " << key;
  }
}

/// Where a click puts the caret at c: one unit into the line, and in the directions that read
/// toward larger coordinates one unit on along it. (A caret stands at its word's top-left
/// corner: the start of the word's cell in those directions, its end in directions 1 and 4.)
void Probe(int direction, const Caret& c, int& x, int& y) {
  const bool reversed =
      direction == FrameText::kRightToLeft || direction == FrameText::kBottomToTop;
  const bool horizontal = direction < FrameText::kVertical || direction > FrameText::kBottomToTop;
  x = c.x + (horizontal && reversed ? 0 : 1);
  y = c.y + (!horizontal && reversed ? 0 : 1);
}

TEST(FrameTextCursorTest, HitTestAtTheCaretGivesItsIndexInEveryDirection) {
  // Two paragraphs, the first wrapping; the text does not end in a line end.
  const char* text = "一二三四五六\n七八九";
  for (int direction = 0; direction <= FrameText::kFreePlacement; ++direction) {
    SCOPED_TRACE("direction " + std::to_string(direction));
    FrameText frame;
    // Free words that pass the frame's edge are put back at its edge, on top of others: give
    // them room, so that every word has a place of its own.
    MakeFrame(frame, direction, text, direction == FrameText::kFreePlacement ? 500 : kLength);
    const std::int32_t count = frame.GetCount();
    // In free placement there are no lines to be after: the nearest word answers.
    const std::int32_t last = direction == FrameText::kFreePlacement ? count - 1 : count;
    for (std::int32_t index = 0; index <= last; ++index) {
      int x = 0;
      int y = 0;
      Probe(direction, CaretAt(frame, index), x, y);
      int distance = -1;
      EXPECT_EQ(frame.HitTest(x, y, 0, count - 1, nullptr, &distance), index)
          << "index " << index << " at " << x << "," << y;
      EXPECT_GE(distance, 0);
    }
  }
}

TEST(FrameTextCursorTest, PointsBesideTheLinesHitTheirEnds) {
  FrameText frame;
  MakeFrame(frame, FrameText::kLeftToRight, kTwelve);
  // Lines at y 100, 165 and 230, 40 high; words at x 100, 142, 184, 226.
  struct Case {
    int x, y;
    std::int32_t expected;
  };
  const Case cases[] = {
      {20, 170, 4},    // left of a line's first word: that word
      {20, 90, 0},     // above the text
      {400, 240, 12},  // right of the last line: after the text
      {400, 170, 7},   // right of another line: its last word
      {183, 120, 1},   // in the spacing after a word: that word
      {160, 400, 9},   // below the text: the last line
  };
  for (const Case& c : cases) {
    EXPECT_EQ(frame.HitTest(c.x, c.y, 0, frame.GetCount() - 1, nullptr, nullptr), c.expected)
        << c.x << "," << c.y;
  }
}

TEST(FrameTextCursorTest, PointsBesideTheColumnsHitTheirEnds) {
  // Columns 40 wide across 100..600, characters along 100..270; direction 2 puts the first
  // column at the right (x 560, 495, 430), direction 4 at the left (x 100, 165, 230) with
  // each column read upward from its bottom.
  struct Case {
    int direction;
    int x, y;
    std::int32_t expected;
  };
  const Case cases[] = {
      {FrameText::kVertical, 580, 400, 3},     // below the first column: its last word
      {FrameText::kVertical, 700, 150, 0},     // right of the first column: the text's start
      {FrameText::kVertical, 400, 120, 8},     // left of the last column: its word beside
      {FrameText::kVertical, 440, 400, 12},    // below the last column: after the text
      {FrameText::kBottomToTop, 120, 290, 0},  // below the first column: its first word
      {FrameText::kBottomToTop, 120, 50, 3},   // above the first column: its last word
      {FrameText::kBottomToTop, 50, 200, 0},   // left of the first column
      {FrameText::kBottomToTop, 250, 50, 12},  // above the last column: after the text
  };
  for (const Case& c : cases) {
    FrameText frame;
    MakeFrame(frame, c.direction, kTwelve);
    EXPECT_EQ(frame.HitTest(c.x, c.y, 0, frame.GetCount() - 1, nullptr, nullptr), c.expected)
        << "direction " << c.direction << " at " << c.x << "," << c.y;
  }
}

TEST(FrameTextCursorTest, UpAndDownInsideABlockMoveBetweenItsSubLines) {
  // One line "a[bc/de]f" whose block sets "bc" above "de", placed by hand.
  constexpr auto kIn = FrameTextWord::kInBlock;
  constexpr auto kSegment = FrameTextWord::kSegmentStart;
  struct Word {
    int code, marks, x, y;
  };
  const Word words[] = {
      {'a', FrameTextWord::kLineStart | kSegment, 0, 0},
      {'b', FrameTextWord::kBlockStart | kIn | kSegment, 50, 0},
      {'c', kIn, 70, 0},
      {BaseWord::kLineEnd, kIn, 90, 0},
      {'d', kIn | kSegment, 50, 25},
      {'e', kIn, 70, 25},
      {BaseWord::kBlockEnd, kIn, 90, 25},
      {'f', kSegment, 100, 0},
  };
  FrameText frame;
  frame.SetRect(0, 0, 1000, 1000);
  for (const Word& w : words) {
    auto* word = new FrameTextWord(w.code, 0, 0, 20, 100, 0, 0, 0, nullptr, 0, 1);
    word->SetMarks(w.marks);
    word->SetPosition(w.x, w.y);
    ASSERT_TRUE(frame.BaseTextStream::InsertWord(frame.GetCount(), word, nullptr));
  }
  struct Case {
    bool up;
    std::int32_t from, expected;
  };
  const Case cases[] = {
      {true, 5, 2},                 // e to the c above it
      {true, 4, 1},                 // d to b
      {false, 2, 5},                // c to the e below it
      {false, 1, 4}, {true, 2, 2},  // the first sub-line: the line above, and there is none
      {false, 5, 5},                // the last sub-line: the line below, and there is none
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.up ? frame.LineStartNear(c.from, nullptr) : frame.LineEndNear(c.from, nullptr),
              c.expected)
        << (c.up ? "up from " : "down from ") << c.from;
  }
}

TEST(FrameTextCursorTest, AFreeWordWithoutAPlaceGoesWhereTheCaretStands) {
  FrameText frame;
  frame.SetDirection(FrameText::kFreePlacement);
  frame.SetRect(100, 100, 500, 500);
  frame.SetDefaultSize(kSize);
  ASSERT_TRUE(frame.InsertText("一二", 0, false, 5, 0, 0, BaseWord::kNoShadeColor));
  // A word that has a place keeps it.
  auto* placed = new FrameTextWord(0xA454, 0, 0, kSize, 100, 0, 0, 0, nullptr, 0, 1);
  placed->SetPosition(300, 320);
  ASSERT_TRUE(frame.InsertWord(1, placed, nullptr));
  const std::pair<int, int> expected[] = {{100, 100}, {300, 320}, {140, 100}};
  for (std::int32_t i = 0; i < 3; ++i) {
    int x = 0;
    int y = 0;
    frame.GetWord(i)->GetPosition(x, y);
    EXPECT_EQ(std::make_pair(x, y), expected[i]) << "word " << i;
  }
}

}  // namespace
