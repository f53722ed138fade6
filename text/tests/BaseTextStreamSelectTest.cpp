// The selection of text streams on screen: which words a change of selection inverts, the
// picture after any run of selections against a fresh drawing, a text not printed, the word
// nearest a point, range bounds, the selection's format setters, and copies of a selection
// between streams.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/Error.h"
#include "platform/draw/RasterDevice.h"
#include "platform/draw/RecordingDevice.h"
#include "render/FontTables.h"
#include "render/GDI.h"
#include "testsupport/Big5Print.h"
#include "testsupport/NothrowFailure.h"
#include "testsupport/render/FontTestSupport.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"
#include "text/Big5Code.h"
#include "text/tests/TextTestSupport.h"

namespace {

using platform::RasterDevice;
using platform::RecordingDevice;

constexpr int kPitch = 20;  // a letter of size 40 advances 20 units

/// Letters of size 40 in a row, word i at (i x kPitch, 0).
void FillRow(BaseTextStream& stream, const std::string& letters) {
  // The default size is set before the insertion so that the new words take size 40, on which the
  // 20-unit pitch rests.
  stream.SetDefaultSize(40);
  ASSERT_TRUE(stream.InsertText(letters.c_str(), stream.GetCount(), false, 0, 0, 0,
                                BaseWord::kNoShadeColor));
  // Every word of the stream is placed again from its index, so a second call on the same stream
  // would still give one even row. A failed assertion above returns from this helper only, not
  // from the calling test.
  for (std::int32_t i = 0; i < stream.GetCount(); ++i)
    stream.GetWord(i)->SetPosition(i * kPitch, 0);
}

/// The words whose highlight was inverted, in the order drawn, read from the polygons'
/// first corners.
std::vector<int> InvertedWords(const RecordingDevice& device) {
  std::vector<int> words;
  for (const std::string& line : device.Lines()) {
    // The prefix is 12 characters long, so the number read below is the x of the first corner.
    // "polypolygon 100 0 ..." gives 100 / 20 = word 5. This holds only at scale 1 with the words
    // placed by FillRow.
    if (line.rfind("polypolygon ", 0) != 0) continue;
    words.push_back(std::stoi(line.substr(12)) / kPitch);
  }
  return words;
}

// The indices a to b, both included; empty when b is less than a.
std::vector<int> Span(int a, int b) {
  std::vector<int> words;
  for (int i = a; i <= b; ++i) words.push_back(i);
  return words;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(BaseTextStreamSelectTest, ASelectionChangeInvertsOnlyTheDifference) {
  struct Case {
    // The old selection is made without a device.
    int oldFirst, oldLast;  // -1: no selection before
    int a, b;
    // Only words from visFirst to visLast may be drawn. The selection itself is not cut to them.
    int visFirst, visLast;
    std::vector<int> inverted;
    bool selected;
    // What GetSelection must return afterwards, even where no selection is left.
    int selStart, selEnd;
  };
  const int kAll = BaseTextStream::kAllVisible;
  // The expected lists are in drawing order. Going from 5..9 to 3..7 leaves 5..7 inverted as they
  // are and inverts 3, 4, 8 and 9; with only 4..8 visible, that leaves 4 and 8. When the ranges do
  // not meet, the new one is drawn first and the old one after it. Ends given in reverse are
  // swapped, and a negative start becomes 0.
  const Case cases[] = {
      {-1, -1, 5, 9, 0, kAll, Span(5, 9), true, 5, 9},
      {5, 9, 3, 7, 0, kAll, Join(Span(3, 4), Span(8, 9)), true, 3, 7},
      {5, 9, 7, 3, 0, kAll, Join(Span(3, 4), Span(8, 9)), true, 3, 7},
      {5, 9, 20, 25, 0, kAll, Join(Span(20, 25), Span(5, 9)), true, 20, 25},
      {5, 9, 6, 12, 0, kAll, Join(Span(5, 5), Span(10, 12)), true, 6, 12},
      {5, 9, 5, 9, 0, kAll, {}, true, 5, 9},
      {5, 9, 3, 7, 4, 8, {4, 8}, true, 3, 7},
      // The end is clamped to the text; both ends past it clear the selection.
      {5, 9, 27, 99, 0, kAll, Join(Span(27, 29), Span(5, 9)), true, 27, 29},
      {5, 9, 40, 50, 0, kAll, Span(5, 9), false, 5, 9},
      {-1, -1, -4, 1, 0, kAll, Span(0, 1), true, 0, 1},
  };
  for (const Case& c : cases) {
    BaseTextStream stream;
    FillRow(stream, std::string(30, 'a'));
    RecordingDevice device;
    GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 10000, 10000);
    if (c.oldFirst >= 0) stream.Select(c.oldFirst, c.oldLast, nullptr, 0, kAll);
    // Drops what was recorded so far, so that the lines read below come from SelectRange alone.
    device.Clear();
    stream.SelectRange(c.a, c.b, &gdi, c.visFirst, c.visLast, false);
    const std::string label = std::to_string(c.a) + ".." + std::to_string(c.b);
    EXPECT_EQ(InvertedWords(device), c.inverted) << label;
    EXPECT_EQ(stream.HasSelection(), c.selected) << label;
    std::int32_t start = -1, end = -1;
    // A cleared selection keeps its old ends: after 40..50 on 30 words the range still reads 5..9.
    // HasSelection must therefore be asked before the range is trusted.
    stream.GetSelection(start, end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(c.selStart, c.selEnd)) << label;
  }
}

TEST(BaseTextStreamSelectTest, TheHighlightIsTheAdvanceBoxOfEachWordInverted) {
  BaseTextStream stream;
  FillRow(stream, "a");
  ASSERT_TRUE(stream.InsertText("中", 1, false, 0, 0, 0, BaseWord::kNoShadeColor));
  stream.GetWord(1)->SetPosition(100, 50);
  RecordingDevice device;
  GDI gdi(&device, 0, 0, 2.0f, 2.0f, 0, 0, 10000, 10000);
  device.Clear();
  stream.SelectRange(0, 1, &gdi, 0, BaseTextStream::kAllVisible, false);
  // A letter its advance wide, a double-byte character its cell; in dots at scale 2.
  const std::string text = device.Text();
  // The NOT raster operation ignores the pen and brush and flips the pixels, so drawing the same
  // polygon twice restores the picture. Selection changes rely on this to undo a highlight.
  EXPECT_NE(text.find("rop2 not"), std::string::npos) << text;
  // The letter's box of 20 x 40 units becomes 40 x 80 dots. The 40-unit cell at (100, 50) starts
  // at dot (200, 100) and ends at (280, 180). Each polygon repeats its first corner to close.
  EXPECT_NE(text.find("polypolygon 0 0 40 0 40 80 0 80 0 0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("polypolygon 200 100 280 100 280 180 200 180 200 100\n"), std::string::npos)
      << text;
}

// On a raster device, whatever run of selections is made, the picture equals a fresh drawing
// of the text with the final selection inverted once.
class SelectionPictureTest : public FontTablesFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up before the faces are loaded. A failed assertion here keeps the
    // test body from running.
    FontTablesFixture::SetUp();
    ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), WesternFace("Arial")}));
  }
};

// The pixels row by row as text. The commas keep values such as 1,23 and 12,3 apart. The size is
// not written, so only devices of equal size should be compared.
std::string Pixels(const RasterDevice& device) {
  std::string pixels;
  const platform::DeviceCaps caps = device.Caps();
  for (int y = 0; y < caps.height; ++y)
    for (int x = 0; x < caps.width; ++x) pixels += std::to_string(device.GetPixel(x, y)) + ",";
  return pixels;
}

TEST_F(SelectionPictureTest, AnyRunOfSelectionsEqualsTheFinalSelectionDrawnOnce) {
  // A fixed seed repeats the same run each time, so a failing round can be reproduced.
  std::mt19937 random(2103);
  BaseTextStream stream;
  stream.SetDefaultSize(30);
  ASSERT_TRUE(
      stream.InsertText("Ab中文gQ國字xy.,甲乙丙Wm", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  // Zero stands here three times, so upright words come up in about three draws of seven, among
  // quarter turns and one slanted angle.
  const int angles[] = {0, 90, 180, 270, 30, 0, 0};
  for (std::int32_t i = 0; i < stream.GetCount(); ++i) {
    BaseWord& word = *stream.GetWord(i);
    // Six words to a row, 40 units apart, with rows 45 apart: word 7 lies at (60, 65).
    word.SetPosition(20 + i % 6 * 40, 20 + i / 6 * 45);
    word.SetDirection(angles[random() % std::size(angles)]);
  }
  const int count = stream.GetCount();
  for (int round = 0; round < 12; ++round) {
    // Odd rounds turn the adjustment on. The text and its highlight must get the same value
    // throughout a round, or the boxes inverted and the boxes drawn could differ.
    const bool rotateAdjust = round % 2 == 1;
    // The stream outlives the round, so the selection left by the previous one is dropped, without
    // drawing, before the plain text is drawn.
    stream.ClearSelection(nullptr, 0, BaseTextStream::kAllVisible);
    RasterDevice selected(280, 200);
    GDI gdi(&selected, 0, 0, 1.0f, 1.0f, 0, 0, 2800, 2000);
    stream.DrawRange(gdi, 0, 0, 0, count - 1, rotateAdjust, false);
    // One to eight changes, each drawn over the picture the last one left.
    for (int step = 1 + static_cast<int>(random() % 8); step > 0; --step) {
      // With 17 words the ends run from -2 to 18, so they reach past both ends of the text and may
      // come in reverse order.
      const int a = static_cast<int>(random() % (count + 4)) - 2;
      const int b = static_cast<int>(random() % (count + 4)) - 2;
      if (random() % 6 == 0) {
        stream.ClearSelectionRange(&gdi, 0, BaseTextStream::kAllVisible, rotateAdjust);
      } else {
        stream.SelectRange(a, b, &gdi, 0, BaseTextStream::kAllVisible, rotateAdjust);
      }
    }
    RasterDevice fresh(280, 200);
    GDI freshGdi(&fresh, 0, 0, 1.0f, 1.0f, 0, 0, 2800, 2000);
    // The selection is still held by the stream, so this one call draws the text and inverts the
    // highlight once. A word inverted once too often or too seldom in the steps above would make
    // the pictures differ.
    stream.DrawRange(freshGdi, 0, 0, 0, count - 1, rotateAdjust, false);
    EXPECT_EQ(Pixels(selected), Pixels(fresh)) << "round " << round;

    // The highlight shows at all.
    if (!stream.HasSelection()) continue;
    // Two pictures without any highlight would also be equal, so the text is drawn once more
    // unselected and must differ. This comes last because it drops the selection.
    stream.ClearSelection(nullptr, 0, BaseTextStream::kAllVisible);
    RasterDevice plain(280, 200);
    GDI plainGdi(&plain, 0, 0, 1.0f, 1.0f, 0, 0, 2800, 2000);
    stream.DrawRange(plainGdi, 0, 0, 0, count - 1, rotateAdjust, false);
    EXPECT_NE(Pixels(plain), Pixels(fresh)) << "round " << round;
  }
}

TEST(BaseTextStreamSelectTest, ATextNotPrintedDrawsOnlyOnScreen) {
  BaseTextStream stream;
  FillRow(stream, "ab");
  stream.SetNotPrinted(true);
  for (const bool screen : {true, false}) {
    RecordingDevice device;
    GDI gdi(&device, 0, 0, 1.0f, 1.0f, 0, 0, 10000, 10000);
    gdi.SetScreen(screen);
    device.Clear();
    stream.Draw(gdi, 0, 0, 0, BaseTextStream::kAllVisible, false);
    // Output is expected exactly when the device is marked as a screen.
    EXPECT_EQ(device.Lines().empty(), !screen) << device.Text();
  }
}

TEST(BaseTextStreamSelectTest, HitTestFindsTheWordAtOrNearestToAPoint) {
  BaseTextStream stream;
  FillRow(stream, "ab");
  ASSERT_TRUE(stream.InsertText("中", 2, false, 0, 0, 0, BaseWord::kNoShadeColor));
  stream.GetWord(2)->SetPosition(40, 0);
  // Advance boxes: a 0..20, b 20..40, 中 40..80, all 0..40 high.
  struct Case {
    // The expected distances fit a measure to the middle of the nearest edge, rounded down. From
    // (20, 50) the bottom middles of a and b, (10, 40) and (30, 40), are both the root of 200
    // away, which gives 14 and not 10. A point inside a box has distance 0.
    int x, y, first, last, index, distance;
  };
  // (20, 10) lies on the edge of a and b: the first holds it. (20, 50) is as near the bottoms
  // of a and b: the later wins. (100, 20) is nearest the right edge of 中. An empty range
  // gives its first word and no distance.
  const Case cases[] = {
      {10, 10, 0, 99, 0, 0},   {20, 10, 0, 99, 0, 0},   {20, 50, 0, 99, 1, 14},
      {100, 20, 0, 99, 2, 20}, {-10, 20, 0, 99, 0, 10}, {10, 10, 1, 1, 1, 14},
      {10, 10, -3, 0, 0, 0},   {10, 10, 2, 1, 2, -1},
  };
  for (const Case& c : cases) {
    // Starts at -1 to show that an empty range leaves the distance unwritten.
    int distance = -1;
    EXPECT_EQ(stream.HitTest(c.x, c.y, c.first, c.last, nullptr, &distance), c.index)
        << c.x << "," << c.y;
    EXPECT_EQ(distance, c.distance) << c.x << "," << c.y;
  }
  BaseTextStream empty;
  // An empty text also answers 0, which is no valid word index there, so a caller must check the
  // count. The distance pointer may be null.
  EXPECT_EQ(empty.HitTest(0, 0, 0, 99, nullptr, nullptr), 0);
}

TEST(BaseTextStreamSelectTest, BoundsHoldTheGlyphsOfARangeAndTheAdvancesOfTheSelection) {
  BaseTextStream stream;
  FillRow(stream, "ab");
  ASSERT_TRUE(stream.InsertText("中", 2, false, 0, 0, 0, BaseWord::kNoShadeColor));
  stream.GetWord(2)->SetPosition(40, 10);
  const auto range = [&](int first, int last) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    stream.GetRangeBounds(first, last, x1, y1, x2, y2);
    return std::vector<int>{x1, y1, x2, y2};
  };
  const auto selection = [&]() {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    stream.GetSelectionBounds(x1, y1, x2, y2, nullptr);
    return std::vector<int>{x1, y1, x2, y2};
  };
  // Bounds of no words come back inverted, with the left greater than the right, both for a range
  // past the end and for a missing selection. A caller must test for this before using them.
  const std::vector<int> none = {0x7FFF, 0x7FFF, -0x7FFF, -0x7FFF};
  EXPECT_EQ(range(0, 99), (std::vector<int>{0, 0, 80, 50}));
  EXPECT_EQ(range(1, 1), (std::vector<int>{20, 0, 40, 40}));
  EXPECT_EQ(range(3, 9), none);
  EXPECT_EQ(selection(), none);
  stream.Select(1, 2, nullptr, 0, BaseTextStream::kAllVisible);
  // The union of b at 20..40 by 0..40 and the double-byte cell at 40..80 by 10..50.
  EXPECT_EQ(selection(), (std::vector<int>{20, 0, 80, 50}));
}

// Records the layout invalidations.
class InvalidationStream : public BaseTextStream {
 public:
  void InvalidateFrom(std::int32_t index) override { invalidated.push_back(index); }
  std::vector<std::int32_t> invalidated;
};

TEST(BaseTextStreamSelectTest, SelectionSettersChangeOnlyTheSelectedWords) {
  InvalidationStream stream;
  FillRow(stream, "a中b文c");
  // Drops what filling the row recorded.
  stream.invalidated.clear();
  stream.SetSelectionSlant(5);  // no selection: nothing
  EXPECT_TRUE(stream.invalidated.empty());

  stream.Select(1, 3, nullptr, 0, BaseTextStream::kAllVisible);
  stream.SetSelectionChineseFont(4);
  stream.SetSelectionAsciiFont(6);
  // Each setter invalidates once, from the first word it changes and not from the start of the
  // selection: the Chinese font from word 1, the ASCII font from word 2.
  EXPECT_EQ(stream.invalidated, (std::vector<std::int32_t>{1, 2}));
  std::vector<int> fonts;
  for (int i = 0; i < 5; ++i) fonts.push_back(stream.GetWord(i)->GetFont());
  const int english = GetDefaultEnglishFont();
  EXPECT_EQ(fonts, (std::vector<int>{english, 4, 6, 4, english}));

  stream.GetWord(2)->SetStyle(0x0307);
  stream.SetSelectionSlant(9);
  // The slant replaces the high byte, 3 by 9, and the low byte 07 stays.
  EXPECT_EQ(stream.GetWord(2)->GetStyle(), 0x0907);
  stream.GetWord(2)->SetDirection(0x0800 | 90);
  // The first argument masks the bits to replace: 90 gives way to 180, while 0x0800 lies outside
  // 0x01FF and is kept.
  stream.SetSelectionDirectionBits(0x01FF, 180);
  EXPECT_EQ(stream.GetWord(2)->GetDirection(), 0x0800 | 180);
  EXPECT_EQ(stream.GetWord(0)->GetDirection(), 0);

  stream.GetWord(2)->SetPosition(40, 0);
  // Emptied so that only the attribute change below can fill the rectangle.
  stream.ResetDirtyRect();
  stream.SetSelectionBlockAttr(BaseWord::kInverse, 2, 0xFF);
  EXPECT_EQ(stream.GetWord(3)->GetBlockAttr(), BaseWord::kInverse);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  stream.TakeDirtyRect(x1, y1, x2, y2);
  EXPECT_LE(x1, x2) << "the changed words are to be repainted";

  // The move is relative: (40, 0) becomes (45, 7), and word 0 outside the selection stays.
  stream.MoveSelection(5, 7);
  int x = 0, y = 0;
  stream.GetWord(2)->GetPosition(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(45, 7));
  stream.GetWord(0)->GetPosition(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(0, 0));
}

std::string Letters(BaseTextStream& stream) {
  std::string letters;
  // The cast keeps one byte of each code, so this suits texts of single-byte letters only.
  for (const int code : Codes(stream)) letters += static_cast<char>(code);
  return letters;
}

TEST(BaseTextStreamSelectTest, ASelectionCopiedIntoItsOwnStream) {
  struct Case {
    int selFirst, selLast, index;
    bool inserted;
    std::string letters;
    // The index of the last word copied in, then the selection, which stays on the original words.
    // A copy of two words at index 0 ends at 1 and pushes the selection from 2..3 to 4..5. Index
    // 99 is clamped to the end, 6, so the copy ends at 7.
    int last, selStart, selEnd;
  };
  const Case cases[] = {
      {2, 3, 2, true, "abcdcdef", 3, 4, 5},  // at the selection's start: before it
      {2, 3, 3, false, "abcdef", -9, 2, 3},  // inside it
      {2, 3, 4, true, "abcdcdef", 5, 2, 3},  // right after it
      {2, 3, 0, true, "cdabcdef", 1, 4, 5}, {2, 3, 99, true, "abcdefcd", 7, 2, 3},
  };
  for (const Case& c : cases) {
    BaseTextStream stream;
    FillRow(stream, "abcdef");
    stream.Select(c.selFirst, c.selLast, nullptr, 0, BaseTextStream::kAllVisible);
    // A refused copy must leave this value as it is.
    std::int32_t last = -9;
    EXPECT_EQ(stream.InsertSelectionOf(c.index, &stream, true, last), c.inserted) << c.index;
    EXPECT_EQ(Letters(stream), c.letters) << c.index;
    EXPECT_EQ(last, c.last) << c.index;
    std::int32_t start = 0, end = 0;
    stream.GetSelection(start, end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(c.selStart, c.selEnd)) << c.index;
  }
}

TEST(BaseTextStreamSelectTest, MovedWordsEndUpSelectedWhereTheyWereInserted) {
  struct Case {
    // The index counts in the text before the move. Moving b and c to 5, before f, takes two words
    // from in front of it, so they land at 3..4.
    int index;
    std::string letters;
    int selStart, selEnd;
  };
  for (const Case& c : {Case{5, "adebcf", 3, 4}, Case{0, "bcadef", 0, 1}}) {
    BaseTextStream stream;
    FillRow(stream, "abcdef");
    stream.Select(1, 2, nullptr, 0, BaseTextStream::kAllVisible);
    ASSERT_TRUE(stream.MoveSelectionFrom(c.index, &stream, false));
    EXPECT_EQ(Letters(stream), c.letters);
    std::int32_t start = 0, end = 0;
    stream.GetSelection(start, end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(c.selStart, c.selEnd)) << c.index;
  }

  BaseTextStream source;
  BaseTextStream target;
  FillRow(source, "xyz");
  FillRow(target, "ab");
  EXPECT_FALSE(target.MoveSelectionFrom(1, &source, true));  // nothing selected
  source.Select(0, 1, nullptr, 0, BaseTextStream::kAllVisible);
  ASSERT_TRUE(target.MoveSelectionFrom(1, &source, true));
  EXPECT_EQ(Letters(target), "axyb");
  EXPECT_EQ(Letters(source), "z");
  // The moved words leave the source, and its selection goes with them; the target selects them at
  // their new place.
  EXPECT_FALSE(source.HasSelection());
  std::int32_t start = 0, end = 0;
  target.GetSelection(start, end);
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(1, 2));
}

TEST(BaseTextStreamSelectTest, InsertingAStreamKeepsItsSelection) {
  BaseTextStream source;
  BaseTextStream target;
  FillRow(source, "xyz");
  FillRow(target, "ab");
  source.GetWord(1)->SetColor(0x123456);
  // Only z is selected, yet the whole stream is to be inserted.
  source.Select(2, 2, nullptr, 0, BaseTextStream::kAllVisible);
  std::int32_t last = -9;
  ASSERT_TRUE(target.InsertStream(&source, 1, last));
  EXPECT_EQ(Letters(target), "axyzb");
  EXPECT_EQ(last, 3);
  // The copy of y carries its colour along.
  EXPECT_EQ(target.GetWord(2)->GetColor(), 0x123456u);
  std::int32_t start = 0, end = 0;
  source.GetSelection(start, end);
  EXPECT_TRUE(source.HasSelection());
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(2, 2));

  BaseTextStream empty;
  ASSERT_TRUE(target.InsertStream(&empty, 4, last));
  // With nothing to insert the call succeeds and gives back the index itself, not the one before
  // it.
  EXPECT_EQ(last, 4);
}

TEST(BaseTextStreamSelectTest, AFailedCopyLeavesTheTargetAsItWas) {
  BaseTextStream source;
  BaseTextStream target;
  FillRow(source, "xyz");
  FillRow(target, "ab");
  source.Select(0, 2, nullptr, 0, BaseTextStream::kAllVisible);
  // Clears any earlier error, so that the text checked at the end comes from this copy.
  ClearError();
  std::int32_t last = -9;
  {
    const NothrowFailure failure(1);  // the second copy cannot be made
    EXPECT_FALSE(target.InsertSelectionOf(1, &source, false, last));
  }
  // The first copy had succeeded, but no part of the selection may reach the target when a later
  // one fails.
  EXPECT_EQ(Letters(target), "ab");
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorText(ERR_NO_MEMORY)));
}

}  // namespace
