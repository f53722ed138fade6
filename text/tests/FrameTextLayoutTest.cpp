// Line filling and placement of frame texts, over test faces whose widths are fixed: every
// single-byte character is half a cell wide, so positions follow from sizes and spacings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Big5.h"
#include "render/FontTables.h"
#include "testsupport/render/FontTestSupport.h"
#include "text/Big5Code.h"
#include "text/FrameAdditionalWord.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"
#include "text/Hyphenation.h"
#include "text/tests/TextTestSupport.h"

namespace {

// The macro must expand to a quoted string, since it is joined to "/data" as adjacent literals.
// SetUp reads the hyphenation table from here.
const std::string kDataDir = ZV_SOURCE_DIR "/data";

// Sizes are given relative to the text, not the page: width is the length of a line and height the
// room for stacking lines, and Make turns them for the vertical directions. A test that assigns
// flags replaces the whole set, so it also switches off kAvoidEdgePunct; use |= to keep it.
struct Settings {
  int width = 400;
  int height = 600;
  int direction = FrameText::kLeftToRight;
  int placement = FrameText::kPlaceTop;
  int align = FrameTextWord::kJustify;
  int cs = 2;
  int lineSpacing = 25;
  int paragraphSpacing = 25;
  int englishBreak = FrameText::kBreakSyllables;
  int flags = FrameText::kAvoidEdgePunct;
  int size = 40;
  int firstIndent = 0;
};

// Gives each test fixed glyph widths and the hyphenation table, plus helpers to build a frame, lay
// it out and print the result. With the defaults a Chinese character advances 42 (40 plus spacing
// 2) and a letter 21 (20 plus 1), which is where most expected positions come from.
class FrameLayoutTest : public FontTablesFixture {
 protected:
  void SetUp() override {
    FontTablesFixture::SetUp();
    UseHalfCellWidths();
    // A fatal assertion inside a called helper returns only from that helper, so the failure has
    // to be checked here before going on.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(LoadHyphenTable(kDataDir.c_str()));
  }

  /// A frame at (0, 0) holding the text (Big5; "\n" a line end) with the settings.
  static void Make(FrameText& frame, const char* text, const Settings& s) {
    // ASSERT_TRUE works only in functions returning void, which is why the caller passes in the
    // frame to be filled.
    frame.SetDirection(s.direction);
    frame.SetPlacement(s.placement);
    frame.SetCharSpacing(s.cs);
    frame.SetLineSpacing(s.lineSpacing);
    frame.SetParagraphSpacing(s.paragraphSpacing);
    frame.SetEnglishBreak(s.englishBreak);
    // Each flag is set explicitly on or off, so one missing from s.flags is cleared rather than
    // left at whatever a new frame starts with.
    for (const std::uint8_t flag : {FrameText::kAvoidEdgePunct, FrameText::kOneLine,
                                    FrameText::kTurnEnglish, FrameText::kShrinkToFit}) {
      const bool on = (s.flags & flag) != 0;
      if (flag == FrameText::kAvoidEdgePunct) frame.SetAvoidEdgePunct(on);
      if (flag == FrameText::kOneLine) frame.SetOneLine(on);
      if (flag == FrameText::kTurnEnglish) frame.SetTurnEnglish(on);
      if (flag == FrameText::kShrinkToFit) frame.SetShrinkToFit(on);
    }
    frame.SetLineAlign(s.align);
    frame.SetFirstIndent(s.firstIndent);
    frame.SetDefaultSize(s.size);
    // The range test relies on the vertical directions having consecutive values, 2 to 4.
    const bool vertical =
        s.direction >= FrameText::kVertical && s.direction <= FrameText::kBottomToTop;
    // Sides are swapped for vertical text so that the line length stays s.width. The default 400
    // by 600 becomes a frame 600 wide and 400 tall, still with lines of 400.
    frame.SetRect(0, 0, vertical ? s.height : s.width, vertical ? s.width : s.height);
    // Tabs are inserted as words: text insertion drops control bytes.
    std::string rest = text;
    // Each round appends the text up to the next tab and then the tab itself. "a\tb" goes in as
    // "a", a tab word, "b". Without a tab, substr(0, npos) is the whole rest and the loop ends
    // after one insertion.
    for (;;) {
      const std::size_t tab = rest.find('\t');
      ASSERT_TRUE(frame.InsertText(rest.substr(0, tab).c_str(), frame.GetCount(), false, 0, 0, 0,
                                   BaseWord::kNoShadeColor));
      if (tab == std::string::npos) break;
      ASSERT_TRUE(frame.InsertWord(frame.GetCount(),
                                   frame.NewWord(BaseWord::kTab, 0, 0, s.size, 100, 0, 0, 0,
                                                 nullptr, 0, 0, BaseWord::kNoShadeColor),
                                   nullptr));
      rest = rest.substr(tab + 1);
    }
  }

  /// Makes first..last a multi-line block.
  static void Block(FrameText& frame, std::int32_t first, std::int32_t last) {
    // Both ends are included, and the indexes count line ends too: in "一二丙丁\n戊己三" the range 2 to 6
    // covers 丙丁, the line end and 戊己. MakeBlock needs the selection in place, so it is cleared
    // only afterwards.
    frame.Select(first, last, nullptr, 0, BaseTextStream::kAllVisible);
    frame.MakeBlock(first);
    frame.ClearSelection(nullptr, 0, BaseTextStream::kAllVisible);
  }

  // The cast result is dereferenced unchecked, so i must be a valid index of a word that is a
  // FrameTextWord.
  static FrameTextWord& At(FrameText& frame, std::int32_t i) {
    return *dynamic_cast<FrameTextWord*>(frame.GetWord(i));
  }

  // The line end and the tab are tested before the general control case so that they keep readable
  // names; other controls print as a number, the frame break \x03 as "^3". Codes above 255 are two
  // Big5 bytes, high byte first: 0xA141 becomes A1 41, the full-width comma.
  static std::string Shown(int code) {
    if (code == BaseWord::kLineEnd) return "\\n";
    if (code == BaseWord::kTab) return "\\t";
    if (code < 32) return "^" + std::to_string(code);
    std::string big5;
    if (code > 255) big5 += static_cast<char>(code >> 8);
    big5 += static_cast<char>(code & 0xFF);
    return platform::Big5ToUtf8(big5);
  }

  // The golden files hold this exact format, so a change here invalidates them all. Size and scale
  // are compared with the fixed 40/100, not with the frame's default size, so in a frame of
  // another size every word carries the "s" part. The size shown is the current one, after
  // shrinking.
  static std::string Line(const BaseWord& word) {
    int x = 0, y = 0;
    word.GetPosition(x, y);
    std::string out = Shown(word.GetCode()) + " " + std::to_string(x) + "," + std::to_string(y);
    if (word.GetCurrentSize() != 40 || word.GetCurrentScale() != 100)
      out += " s" + std::to_string(word.GetCurrentSize()) + "/" +
             std::to_string(word.GetCurrentScale());
    if (word.GetRotation() != 0) out += " r" + std::to_string(word.GetRotation());
    if (const auto* f = dynamic_cast<const FrameTextWord*>(&word))
      if (f->GetMarks() != 0) out += " m" + std::to_string(f->GetMarks());
    return out;
  }

  /// index, character, position, current size/scale (when not 40/100), rotation, marks; then
  /// the hyphens with their owners.
  static std::string Dump(FrameText& frame) {
    std::string out;
    for (std::int32_t i = 0; i < frame.GetCount(); ++i)
      out += std::to_string(i) + " " + Line(*frame.GetWord(i)) + "\n";
    BaseTextStream& extra = frame.GetAdditional();
    // Hyphens live in a stream of their own and are printed from its last entry to its first;
    // golden files and flow comparisons depend on that order.
    for (std::int32_t i = extra.GetCount() - 1; i >= 0; --i) {
      const auto& hyphen = *dynamic_cast<FrameAdditionalWord*>(extra.GetWord(i));
      out += "after " + std::to_string(hyphen.GetOwnerIndex()) + " " + Line(hyphen) + "\n";
    }
    return out;
  }

  /// The indexes of the words that begin laid-out lines.
  static std::vector<int> LineStarts(FrameText& frame) {
    // Runs the layout itself from word 0, so callers need no Layout call before it, and the
    // hyphens read afterwards belong to this run. Words past the placed count are left out, since
    // this run did not reach them.
    std::vector<int> starts;
    const std::int32_t placed = frame.Layout(nullptr, 0);
    for (std::int32_t i = 0; i < placed; ++i)
      if (At(frame, i).HasMark(FrameTextWord::kLineStart)) starts.push_back(i);
    return starts;
  }
};

int X(BaseWord& word) {
  int x = 0, y = 0;
  word.GetPosition(x, y);
  return x;
}

int Y(BaseWord& word) {
  int x = 0, y = 0;
  word.GetPosition(x, y);
  return y;
}

// Adds up the true answers over all 16-bit codes, so a character added to or dropped from a set
// shows as a changed total even if no test names it. No code may be in both sets.
TEST_F(FrameLayoutTest, PunctuationSetsHoldTheirCodes) {
  int start = 0;
  int end = 0;
  for (int code = 0; code < 0x10000; ++code) {
    start += FrameText::IsNoLineStartChar(code);
    end += FrameText::IsNoLineEndChar(code);
    EXPECT_FALSE(FrameText::IsNoLineStartChar(code) && FrameText::IsNoLineEndChar(code)) << code;
  }
  EXPECT_EQ(start, 45);
  EXPECT_EQ(end, 29);
  EXPECT_TRUE(FrameText::IsNoLineStartChar(Big5Code("，")));
  EXPECT_TRUE(FrameText::IsNoLineEndChar(Big5Code("「")));
  EXPECT_FALSE(FrameText::IsNoLineStartChar(0));
}

TEST_F(FrameLayoutTest, IndentAndGridFigures) {
  // 400 units at size 40 and spacing 2: 9 cells of pitch 45 (42 + 24 / 8).
  EXPECT_EQ(FrameText::IndentLength(2, 40, 2, 400, FrameTextWord::kJustify), 90);
  // Ragged lines have no spare to share out, so the indent is two plain advances: 2 x 42 = 84,
  // against 2 x 45 = 90 on the justified grid.
  EXPECT_EQ(FrameText::IndentLength(2, 40, 2, 400, FrameTextWord::kRagged), 84);
  EXPECT_EQ(FrameText::IndentLength(2, 40, 2, 0, FrameTextWord::kJustify), 0);
  // Nine advances take 378 and leave 22, less than one character of 40, so the indent is dropped
  // altogether rather than shortened.
  EXPECT_EQ(FrameText::IndentLength(9, 40, 2, 400, FrameTextWord::kRagged), 0);  // no room left
  // Size 40 with spacing -40 gives a pitch of 0, from which no number of cells can be derived; the
  // answer must be 0.
  EXPECT_EQ(FrameText::IndentLength(2, 40, -40, 400, FrameTextWord::kJustify), 0);

  Settings grid;
  grid.align = FrameTextWord::kJustifyGrid;
  FrameText frame;
  Make(frame, "一二三四五六七八九十", grid);
  ASSERT_EQ(frame.Layout(nullptr, 0), 10);
  // The ninth character stands at 360 and ends exactly at 400. The tenth opens the second row, at
  // 40 + 25 = 65.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(X(*frame.GetWord(i)), 45 * i) << i;
  EXPECT_EQ(X(*frame.GetWord(9)), 0);
  EXPECT_EQ(Y(*frame.GetWord(9)), 65);

  // The layout has to apply the same indent that IndentLength reports for each alignment, even
  // though the three characters do not fill the line.
  for (const auto& [align, x] :
       {std::pair{FrameTextWord::kJustify, 90}, std::pair{FrameTextWord::kRagged, 84}}) {
    Settings indented;
    indented.align = align;
    indented.firstIndent = 2;
    FrameText text;
    Make(text, "一二三", indented);
    text.Layout(nullptr, 0);
    EXPECT_EQ(X(*text.GetWord(0)), x) << align;
  }
}

// Unspread, the lines would stand at 0, 65 and 130. The spare 11 gives each of the two gaps 5, and
// the odd unit goes above the first line: shifts of 1, 6 and 11, so the last line ends at 181,
// flush with the frame. The words checked are 0, 2 and 4 because the line ends take 1 and 3.
TEST_F(FrameLayoutTest, SpreadPlacementMovesLinesByTheShareOfTheSpare) {
  // Three lines of 40 with paragraph spacing 25 end at 170; a frame of 181 leaves 11.
  Settings s;
  s.height = 181;
  s.placement = FrameText::kPlaceSpread;
  FrameText frame;
  Make(frame, "一\n二\n三", s);
  frame.Layout(nullptr, 0);
  EXPECT_EQ(Y(*frame.GetWord(0)), 1);
  EXPECT_EQ(Y(*frame.GetWord(2)), 71);
  EXPECT_EQ(Y(*frame.GetWord(4)), 141);

  s.height = 100;  // a single line is centred
  FrameText one;
  Make(one, "一", s);
  one.Layout(nullptr, 0);
  // Half of the spare: (100 - 40) / 2.
  EXPECT_EQ(Y(*one.GetWord(0)), 30);
}

// Each case lists the index of the first word of every line, so {0, 10} means ten words on the
// first line. At most two closing marks may hang past the ninth character; a third one has to
// start the next line.
TEST_F(FrameLayoutTest, PunctuationAtTheLineEdges) {
  // Nine characters of 40 with spacing 2 fill a line of 400.
  struct Case {
    const char* text;
    int flags;
    std::vector<int> starts;
  } cases[] = {
      {"一二三四五六七八九，十", FrameText::kAvoidEdgePunct, {0, 10}},      // the comma hangs
      {"一二三四五六七八九，。十", FrameText::kAvoidEdgePunct, {0, 11}},    // two hang
      {"一二三四五六七八九，。、十", FrameText::kAvoidEdgePunct, {0, 11}},  // not three
      {"一二三四五六七八九，十", 0, {0, 9}},
      {"一二三四五六七八「九", FrameText::kAvoidEdgePunct, {0, 8}},  // the bracket moves on
      {"一二三四五六七八「九", 0, {0, 9}},
      {"一二三四五六七八九 十", FrameText::kAvoidEdgePunct, {0, 10}},  // the space stays
  };
  for (const Case& c : cases) {
    Settings s;
    s.flags = c.flags;
    FrameText frame;
    Make(frame, c.text, s);
    EXPECT_EQ(LineStarts(frame), c.starts) << platform::Big5ToUtf8(c.text);
  }
  // A hung comma ends the justified line exactly at the limit.
  Settings s;
  FrameText frame;
  Make(frame, "一二三四五六七八九，十", s);
  frame.Layout(nullptr, 0);
  // Ten words of 40 fill the 400 exactly, so the spacing in all nine gaps is squeezed to 0 and the
  // comma starts at 9 x 40.
  EXPECT_EQ(X(*frame.GetWord(9)), 360);
}

// The 16 leading words take 336 and "hyp" brings that to 399. Breaking at any letter therefore
// starts the next line at 19, whole words move "hyphenation" back to its start at 16, and
// syllables keep "hy" plus a hyphen, so the next line starts at 18.
TEST_F(FrameLayoutTest, EnglishBreakModes) {
  // 15 letters and a space take 16 x 21 units; "hyp" still fits, the next "h" does not.
  const char* text = "xxxxxxxxxxxxxxx hyphenation";
  struct Case {
    int mode;
    const char* text;
    std::vector<int> starts;
    int hyphenOwner;  // -1: none
  } cases[] = {
      {FrameText::kBreakAnyLetter, text, {0, 19}, -1},
      {FrameText::kBreakWholeWords, text, {0, 16}, -1},
      {FrameText::kBreakSyllables, text, {0, 18}, 17},
      {FrameText::kBreakSyllables, "xxxxxxxxxxxxxxx abcd", {0, 16}, -1},  // too short
      // A word that begins its line breaks at the overflowing letter.
      {FrameText::kBreakWholeWords, "xxxxxxxxxxxxxxxxxxxxxxx", {0, 19}, -1},
  };
  for (const Case& c : cases) {
    Settings s;
    s.englishBreak = c.mode;
    FrameText frame;
    Make(frame, c.text, s);
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(LineStarts(frame), c.starts);
    BaseTextStream& hyphens = frame.GetAdditional();
    // Modes that add no hyphen must leave the additional stream empty.
    if (c.hyphenOwner < 0) {
      EXPECT_EQ(hyphens.GetCount(), 0);
      continue;
    }
    ASSERT_EQ(hyphens.GetCount(), 1);
    auto& hyphen = *dynamic_cast<FrameAdditionalWord*>(hyphens.GetWord(0));
    EXPECT_EQ(hyphen.GetOwnerIndex(), c.hyphenOwner);
    EXPECT_EQ(hyphen.GetCode(), '-');
    BaseWord& owner = *frame.GetWord(c.hyphenOwner);
    // The hyphen stands one letter advance, 20 + 1, after the letter that owns it. It is not a
    // word of the main text, so it shifts no index: the owner is 17 and the next line starts at
    // 18.
    EXPECT_EQ(X(hyphen), X(owner) + 21);
    EXPECT_EQ(Y(hyphen), Y(owner));
  }
}

TEST_F(FrameLayoutTest, FrameBreakOneLineAndShrinkToFit) {
  Settings s;
  FrameText broken;
  Make(broken, "一二\x03三四", s);
  // The break itself counts as placed: two characters plus the break give 3, the index from which
  // a following frame would go on.
  EXPECT_EQ(broken.Layout(nullptr, 0), 3);

  s.flags = FrameText::kOneLine;
  FrameText oneLine;
  Make(oneLine, "一二三四五六七八九十", s);
  // The tenth character would need a second row, so the layout stops after nine.
  EXPECT_EQ(oneLine.Layout(nullptr, 0), 9);

  // Twelve characters need 8 units off their size and no spacing to share one line.
  s.flags = FrameText::kShrinkToFit;
  // The height holds a single row of 40, so the text cannot wrap and has to shrink.
  s.height = 40;
  FrameText shrunk;
  Make(shrunk, "一二三四五六七八九十一二", s);
  EXPECT_EQ(shrunk.Layout(nullptr, 0), 12);
  for (int i = 0; i < 12; ++i) {
    // Twelve characters of 32 take 384 of the 400. Word 5 stands at 160 + 5 + 5 = 170, and the
    // last at 352 + 11 + 5 = 368, which ends it exactly at 400.
    EXPECT_EQ(shrunk.GetWord(i)->GetCurrentSize(), 32) << i;
    // The last line spreads its 16 spare units: 1 per gap, the first five 1 more.
    EXPECT_EQ(X(*shrunk.GetWord(i)), 32 * i + i + std::min(i, 5)) << i;
  }
  // Both measures must be reported: the reduced size and the spacing given up. The mask leaves out
  // the other flags, such as kShrinkToFit itself.
  EXPECT_EQ(shrunk.GetFlags() & (FrameText::kShrunk | FrameText::kShrinkSpacing),
            FrameText::kShrunk | FrameText::kShrinkSpacing);
  s.flags = FrameText::kShrinkToFit | FrameText::kOneLine;
  FrameText shrunkLine;
  Make(shrunkLine, "一二三四五六七八九十一二", s);
  // Shrinking comes before cutting off: all twelve words are placed, where kOneLine alone would
  // stop at the ninth.
  EXPECT_EQ(shrunkLine.Layout(nullptr, 0), 12);
}

TEST_F(FrameLayoutTest, JustifiedLastLineShorterThanOneCellIsDistributed) {
  // Spacing -10 and a line of 25: no cell of 30 fits, and the line (5 long) leaves 20 spare.
  Settings s;
  s.cs = -10;
  FrameText frame;
  Make(frame, "一二", s);
  frame.Layout(nullptr, 0);
  // AlignLine shifts words from where they already stand, so the frame is laid out first and the
  // expectations are relative to these positions.
  const int x0 = X(*frame.GetWord(0));
  const int x1 = X(*frame.GetWord(1));
  frame.AlignLine(FrameTextWord::kJustify, 0, 1, 2, 5, 0, 25, 40, -10, true, nullptr);
  EXPECT_EQ(X(*frame.GetWord(0)), x0);
  // Two words have a single gap, which receives all 20 spare units.
  EXPECT_EQ(X(*frame.GetWord(1)), x1 + 20);

  // The same arithmetic in a real layout: an empty paragraph in a frame narrower than a cell.
  s.width = 35;
  FrameText narrow;
  Make(narrow, "\n一", s);
  // A character wider than the line is still placed, so both words count and the layout does not
  // stall.
  EXPECT_EQ(narrow.Layout(nullptr, 0), 2);
  EXPECT_EQ(X(*narrow.GetWord(0)), 0);
}

/// A fixed-seed text of Chinese characters, punctuation, English words, digits, spaces and
/// line ends.
std::string RandomText(std::mt19937& random, bool chineseOnly) {
  // The picks below index these two tables by number: 0 to 16 is a piece, 17 to 22 a word, 23 and
  // 24 a line end. Changing the size of either table means changing those limits too.
  static const char* const kPieces[] = {"一", "二", "國", "文", "字", "，", "。", "、", "「",
                                        "」", "（", "）", "：", "！", "？", "》", "《"};
  static const char* const kWords[] = {"hyphenation", "layout", "of", "frames", "2026", "a"};
  std::string text;
  // The standard fixes the output of mt19937 but not how distributions use it, so the same seed
  // may give other texts under another standard library. The tests using these texts therefore
  // check rules, not recorded results.
  const int n = std::uniform_int_distribution<int>(5, 120)(random);
  for (int i = 0; i < n; ++i) {
    // With chineseOnly the pick stops at 16, so the text holds no English words, no spaces and no
    // line ends.
    const int pick = std::uniform_int_distribution<int>(0, chineseOnly ? 16 : 24)(random);
    if (pick < 17)
      text += kPieces[pick];
    else if (pick < 23)
      text += std::string(" ") + kWords[pick - 17] + " ";
    else
      text += "\n";
  }
  return text;
}

Settings RandomSettings(std::mt19937& random) {
  // Lines of at least six characters: in narrower ones two hung marks may take back more than
  // the gaps of the line hold, and words overlap.
  Settings s;
  // The size is drawn first because the least width depends on it: size 60 allows widths from 360
  // up. Reordering the draws changes every case a seed produces.
  s.size = std::uniform_int_distribution<int>(20, 60)(random);
  s.width = std::uniform_int_distribution<int>(6 * s.size, 900)(random);
  s.height = 4000;
  s.cs = std::uniform_int_distribution<int>(0, 8)(random);
  s.englishBreak = std::uniform_int_distribution<int>(0, 2)(random);
  s.firstIndent = std::uniform_int_distribution<int>(0, 2)(random);
  return s;
}

// Checks what must hold for any justified layout: order and a common row within a line, rows
// moving downward, and full lines ending exactly at the limit.
TEST_F(FrameLayoutTest, JustifiedLinesOverRandomTexts) {
  std::mt19937 random(2113);
  for (int round = 0; round < 60; ++round) {
    const Settings s = RandomSettings(random);
    FrameText frame;
    Make(frame, RandomText(random, false).c_str(), s);
    SCOPED_TRACE(round);
    const std::int32_t placed = frame.Layout(nullptr, 0);
    const std::vector<int> starts = LineStarts(frame);
    for (std::size_t k = 0; k < starts.size(); ++k) {
      const int first = starts[k];
      // A line runs up to the word before the next start; the last one ends with the last word
      // placed.
      const int last = k + 1 < starts.size() ? starts[k + 1] - 1 : placed - 1;
      // Words keep their order along the line and share one row.
      for (int i = first + 1; i <= last; ++i) {
        EXPECT_LE(X(*frame.GetWord(i - 1)), X(*frame.GetWord(i))) << i;
        EXPECT_EQ(Y(*frame.GetWord(i - 1)), Y(*frame.GetWord(i))) << i;
      }
      if (k + 1 < starts.size()) {
        EXPECT_LT(Y(*frame.GetWord(first)), Y(*frame.GetWord(last + 1)));
      }
      // A full line (not ended by a line end) of two or more counted words ends at the limit.
      int e = last;
      const int lastCode = frame.GetWord(last)->GetCode();
      // The last line of a paragraph and the last line of the layout need not be filled, so the
      // limit check skips them.
      if (lastCode == BaseWord::kLineEnd || k + 1 == starts.size()) continue;
      if (frame.GetAdditional().GetCount() > 0 &&
          dynamic_cast<FrameAdditionalWord*>(frame.GetAdditional().GetWord(0)) != nullptr) {
        // On a hyphenated line the hyphen follows the last word, so that word itself ends short of
        // the limit. Such a line is recognised by a hyphen whose owner is its last word.
        bool hyphenated = false;
        for (std::int32_t h = 0; h < frame.GetAdditional().GetCount(); ++h)
          hyphenated |= dynamic_cast<FrameAdditionalWord*>(frame.GetAdditional().GetWord(h))
                            ->GetOwnerIndex() == last;
        if (hyphenated) continue;
      }
      // A space or control code closing the line is not counted, so the word before it is the one
      // that must meet the limit.
      if (lastCode <= 32 && e > first) --e;
      // A single counted word has no gap to stretch.
      if (e - first < 1) continue;
      int w = 0, h = 0;
      frame.GetWord(e)->GetExtent(w, h, nullptr, false);
      // The frame starts at x 0, so its right edge equals s.width. The extent is the word's own
      // width, without spacing after it.
      EXPECT_EQ(X(*frame.GetWord(e)) + w, s.width) << "line " << k;
    }
  }
}

TEST_F(FrameLayoutTest, NoLineStartCharactersBeginLinesOnlyAfterTwoHung) {
  std::mt19937 random(2114);
  for (int round = 0; round < 60; ++round) {
    Settings s = RandomSettings(random);
    FrameText frame;
    Make(frame, RandomText(random, true).c_str(), s);
    SCOPED_TRACE(round);
    frame.Layout(nullptr, 0);
    for (const int start : LineStarts(frame)) {
      // A forbidden character may open a line only when the two words before it are also forbidden
      // ones, which already hang on the line above. A start below 2 cannot have two words before
      // it.
      if (start < 2 || !FrameText::IsNoLineStartChar(frame.GetWord(start)->GetCode())) continue;
      if (frame.GetWord(start - 1)->GetCode() == BaseWord::kLineEnd) continue;
      int w = 0, h = 0;
      BaseWord& before = *frame.GetWord(start - 1);
      before.GetExtent(w, h, nullptr, false);
      EXPECT_TRUE(FrameText::IsNoLineStartChar(before.GetCode()) &&
                  FrameText::IsNoLineStartChar(frame.GetWord(start - 2)->GetCode()))
          << "line at " << start;
    }
  }
}

TEST_F(FrameLayoutTest, MirroredDirectionsReflectTheirPartners) {
  // Direction 1 mirrors 0 across the width; 2 and 4 mirror 3, across and along.
  std::mt19937 random(2115);
  for (int round = 0; round < 30; ++round) {
    const Settings base = RandomSettings(random);
    const std::string text = RandomText(random, false);
    // The same text and settings are laid out in both directions of a pair, and the words are
    // compared by index.
    for (const auto& [mirrored, partner] :
         {std::pair{FrameText::kRightToLeft, FrameText::kLeftToRight},
          std::pair{FrameText::kVertical, FrameText::kVerticalLeftToRight},
          std::pair{FrameText::kBottomToTop, FrameText::kVerticalLeftToRight}}) {
      Settings a = base;
      a.direction = mirrored;
      Settings b = base;
      b.direction = partner;
      FrameText one, two;
      Make(one, text.c_str(), a);
      Make(two, text.c_str(), b);
      // The trace number holds both values: 124 is round 12, direction 4.
      SCOPED_TRACE(round * 10 + mirrored);
      ASSERT_EQ(one.Layout(nullptr, 0), two.Layout(nullptr, 0));
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      one.GetRect(x1, y1, x2, y2);
      // Positions are the top left corner of a word, so reflecting one must also take off the
      // word's own extent on the mirrored axis. In a frame from 0 to 400, a word at x 0 that
      // extends 40 has its mirror image at 400 - 0 - 40 = 360. The extent runs along the line for
      // directions 1 and 4 and across it for 2.
      auto check = [&](BaseWord& m, BaseWord& p) {
        int cross = 0, along = 0;
        two.GetWordAdvance(p, cross, along, nullptr);
        if (mirrored == FrameText::kRightToLeft) {
          EXPECT_EQ(X(m), x1 + x2 - X(p) - along);
          EXPECT_EQ(Y(m), Y(p));
        } else if (mirrored == FrameText::kVertical) {
          EXPECT_EQ(X(m), x1 + x2 - X(p) - cross);
          EXPECT_EQ(Y(m), Y(p));
        } else {
          EXPECT_EQ(X(m), X(p));
          EXPECT_EQ(Y(m), y1 + y2 - Y(p) - along);
        }
      };
      const std::int32_t placed = one.Layout(nullptr, 0);
      for (std::int32_t i = 0; i < placed; ++i) check(*one.GetWord(i), *two.GetWord(i));
      // The counts must agree before the hyphens are compared in pairs by index.
      ASSERT_EQ(one.GetAdditional().GetCount(), two.GetAdditional().GetCount());
      for (std::int32_t i = 0; i < one.GetAdditional().GetCount(); ++i)
        check(*one.GetAdditional().GetWord(i), *two.GetAdditional().GetWord(i));
    }
  }
}

TEST_F(FrameLayoutTest, FreePlacementPullsWordsInsideTheFrame) {
  Settings s;
  s.direction = FrameText::kFreePlacement;
  s.width = 300;
  s.height = 100;
  FrameText frame;
  Make(frame, "一二三", s);
  // With free placement the words keep positions of their own, so these are set after the text
  // goes in and before Layout corrects them.
  frame.GetWord(0)->SetPosition(50, 30);   // inside: kept
  frame.GetWord(1)->SetPosition(280, 70);  // passes both edges
  frame.GetWord(2)->SetPosition(-5, 10);   // left of the frame, and too tall for it:
  frame.GetWord(2)->SetSize(150);          // it takes the frame's smaller side
  EXPECT_EQ(frame.Layout(nullptr, 0), 3);
  EXPECT_EQ(Line(*frame.GetWord(0)), platform::Big5ToUtf8("一 50,30"));
  // A coordinate that passes the far edge goes back to the frame's start, not to the nearest fit:
  // 280 + 40 exceeds 300 and 70 + 40 exceeds 100, so both become 0 rather than 260 and 60.
  EXPECT_EQ(Line(*frame.GetWord(1)), platform::Big5ToUtf8("二 0,0"));
  // Cut down to 100, the word at y 10 would still end at 110, so y becomes 0 as well.
  EXPECT_EQ(Line(*frame.GetWord(2)), platform::Big5ToUtf8("三 0,0 s100/100"));
}

TEST_F(FrameLayoutTest, FlowResumedFromAFrameRepeatsTheFlow) {
  // A field flows through frames by laying its text out frame after frame from where the
  // previous one stopped. Resuming the flow from one frame's first word must give every
  // frame from there on what the first flow gave it, hyphens included.
  std::mt19937 random(2116);
  for (int round = 0; round < 20; ++round) {
    Settings s = RandomSettings(random);
    s.height = 300;
    FrameText frame;
    Make(frame, RandomText(random, false).c_str(), s);
    std::vector<std::int32_t> starts;
    std::vector<std::int32_t> ends;
    // Layout returns the index after the last word it placed, which is where the next frame
    // begins. The cap of 40 frames ends the loop even if a layout makes no progress.
    for (std::int32_t from = 0; from < frame.GetCount() && starts.size() < 40;) {
      starts.push_back(from);
      from = frame.Layout(nullptr, from);
      ends.push_back(from);
    }
    const std::string flowed = Dump(frame);
    const std::size_t k = starts.size() / 2;
    // Only the frames from the middle one on are laid out again, in order. The dump covers the
    // whole text, so it also shows whether the words and hyphens of the earlier frames stayed as
    // they were.
    frame.InvalidateFrom(starts[k]);
    for (std::size_t j = k; j < starts.size(); ++j)
      EXPECT_EQ(frame.Layout(nullptr, starts[j]), ends[j]);
    EXPECT_EQ(Dump(frame), flowed) << round;
  }
}

// The name is also the stem of the golden file, so it must be unique. An index of -1 switches the
// block or small-character step off; the other indexes count spaces and line ends as words.
struct GoldenCase {
  const char* name;
  const char* text;
  Settings settings;
  std::int32_t blockFirst = -1;  ///< a block made of blockFirst..blockLast
  std::int32_t blockLast = -1;
  std::int32_t smallFirst = -1;  ///< size 20, bottom-aligned, from smallFirst..smallLast
  std::int32_t smallLast = -1;
};

// Allows a table entry to change a few defaults inside an initializer. The parameter is a plain
// function pointer, so the lambdas passed in cannot capture anything.
Settings With(void (*change)(Settings&)) {
  Settings s;
  change(s);
  return s;
}

// The three block cases differ in the room left on a line of nine cells: two characters ahead of a
// block two wide, five ahead of one six wide, and seven ahead of one five wide.
const GoldenCase kGoldenCases[] = {
    {"chinese_punctuation", "他說：「今天天氣很好，我們去公園散步吧！」然後（大家）都同意了。",
     With([](Settings&) {})},
    {"english_any_letter", "The quick brown fox jumps over hyphenation problems.",
     With([](Settings& s) { s.englishBreak = FrameText::kBreakAnyLetter; })},
    {"english_whole_words", "The quick brown fox jumps over hyphenation problems.",
     With([](Settings& s) { s.englishBreak = FrameText::kBreakWholeWords; })},
    {"english_syllables", "The quick brown fox jumps over hyphenation problems.",
     With([](Settings& s) { s.englishBreak = FrameText::kBreakSyllables; })},
    {"grid_with_tabs", "一\t二三 ab 四五六七八\t九十",
     With([](Settings& s) { s.align = FrameTextWord::kJustifyGrid; })},
    {"ragged", "一二三四五六七八九十一二",
     With([](Settings& s) { s.align = FrameTextWord::kRagged; })},
    {"aligned_end", "一二三四五六七八九十一二",
     With([](Settings& s) { s.align = FrameTextWord::kAlignEnd; })},
    {"centred", "一二三四五六七八九十一二",
     With([](Settings& s) { s.align = FrameTextWord::kCentred; })},
    {"distributed", "一二三四五六七八九十一二",
     With([](Settings& s) { s.align = FrameTextWord::kDistribute; })},
    {"placed_bottom", "一二\n三", With([](Settings& s) {
       s.placement = FrameText::kPlaceBottom;
       // Two lines of 40 with 25 between them take 105, which leaves 95 of the 200 for the
       // placement to use.
       s.height = 200;
     })},
    {"placed_centre", "一二\n三", With([](Settings& s) {
       s.placement = FrameText::kPlaceCentre;
       s.height = 200;
     })},
    {"right_to_left", "一二 ab，三四五六七八九十", With([](Settings& s) { s.direction = 1; })},
    {"vertical", "一二 ab，三四五六七八九十", With([](Settings& s) {
       s.direction = 2;
       // Adds to the default flags, so edge punctuation is still avoided here.
       s.flags |= FrameText::kTurnEnglish;
     })},
    {"vertical_left_to_right", "一二 ab，三四五六七八九十", With([](Settings& s) {
       s.direction = 3;
       s.flags |= FrameText::kTurnEnglish;
     })},
    {"bottom_to_top", "一二 ab，三四五六七八九十", With([](Settings& s) { s.direction = 4; })},
    {"block_accepted", "一二丙丁\n戊己三", With([](Settings&) {}), 2, 6},
    {"block_compressed", "一二三四五丙丁戊己庚辛\n壬三", With([](Settings&) {}), 5, 12},
    {"block_moved", "一二三四五六七丙丁戊己庚\n辛三", With([](Settings&) {}), 7, 13},
    {"one_line", "一二三四五六七八九十", With([](Settings& s) { s.flags = FrameText::kOneLine; })},
    {"shrink_to_fit", "一二三四五六七八九十一二", With([](Settings& s) {
       s.flags = FrameText::kShrinkToFit;
       s.height = 40;
     })},
    {"small_characters", "一二小字三四", With([](Settings&) {}), -1, -1, 2, 3},
    // A one-line frame lower than its block: the block is squeezed across the line.
    {"block_squeezed", "一二丙丁\n戊己三", With([](Settings& s) {
       s.flags = FrameText::kOneLine;
       s.height = 60;
     }),
     2, 6},
};

TEST_F(FrameLayoutTest, GoldenLayouts) {
  // When the variable is set, even to an empty value, the files in the source tree are rewritten
  // and nothing is compared.
  const bool write = std::getenv("ZV_WRITE_GOLDEN") != nullptr;
  for (const GoldenCase& c : kGoldenCases) {
    FrameText frame;
    Make(frame, c.text, c.settings);
    if (c.blockFirst >= 0) Block(frame, c.blockFirst, c.blockLast);
    if (c.smallFirst >= 0) {
      frame.Select(c.smallFirst, c.smallLast, nullptr, 0, BaseTextStream::kAllVisible);
      frame.SetSelectionSize(20);
      frame.SetSelectionSmallAlign(2);
      // Only the last of the small characters is selected again and raised, so one case covers
      // both a bottom-aligned and a raised small character.
      frame.Select(c.smallLast, c.smallLast, nullptr, 0, BaseTextStream::kAllVisible);
      frame.SetSelectionLineOffset(FrameTextWord::kRaised);
    }
    frame.Layout(nullptr, 0);
    const std::string dump = Dump(frame);
    const std::string path =
        std::string(ZV_SOURCE_DIR "/text/tests/data/layouts/") + c.name + ".txt";
    if (write) {
      std::ofstream(path, std::ios::binary) << dump;
      continue;
    }
    // Binary mode keeps line ends as they are on every platform. A file that cannot be opened
    // leaves the golden text empty, so the comparison fails instead of passing unnoticed.
    std::ifstream file(path, std::ios::binary);
    std::stringstream golden;
    golden << file.rdbuf();
    EXPECT_EQ(dump, golden.str()) << c.name;
  }
}

}  // namespace
