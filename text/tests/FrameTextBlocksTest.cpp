// Multi-line blocks and paragraphs of a frame text. Texts are written in a small notation:
// a lowercase letter is a plain word, an uppercase one the same word inside a block, "{"
// marks the next word as a block's first, "}" is an end marker, "|" a line end and "/" a line
// end inside a block. Every text an operation leaves is also checked against the block rules
// by a checker that knows nothing of the code under test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>

#include "base/Memory.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"
#include "text/TextReadContext.h"
#include "text/tests/TextTestSupport.h"

namespace {

FrameTextWord& WordAt(FrameText& text, std::int32_t index) {
  return *dynamic_cast<FrameTextWord*>(text.GetWord(index));
}

FrameTextWord* NewWord(int code, int marks) {
  auto* word = new FrameTextWord(code, 0, 0, 41, 100, 0, 0, 0, nullptr, 0, 1);
  word->SetMarks(marks);
  return word;
}

/// Appends the words of the notation, bypassing the frame's own insertion rules.
void Fill(FrameText& text, const std::string& notation) {
  int pending = 0;
  for (const char c : notation) {
    if (c == '{') {
      pending = FrameTextWord::kBlockStart;
      continue;
    }
    int code = std::tolower(static_cast<unsigned char>(c));
    int marks = std::isupper(static_cast<unsigned char>(c)) ? FrameTextWord::kInBlock : 0;
    if (c == '}') {
      code = BaseWord::kBlockEnd;
      marks = FrameTextWord::kInBlock;
    } else if (c == '|' || c == '/') {
      code = BaseWord::kLineEnd;
      marks = c == '/' ? FrameTextWord::kInBlock : 0;
    }
    ASSERT_TRUE(
        text.BaseTextStream::InsertWord(text.GetCount(), NewWord(code, marks | pending), nullptr));
    pending = 0;
  }
}

std::string Describe(FrameText& text) {
  std::string out;
  for (std::int32_t i = 0; i < text.GetCount(); ++i) {
    const FrameTextWord& word = WordAt(text, i);
    const bool inBlock = word.HasMark(FrameTextWord::kInBlock);
    if (word.HasMark(FrameTextWord::kBlockStart)) out += '{';
    if (word.GetCode() == BaseWord::kBlockEnd)
      out += '}';
    else if (word.GetCode() == BaseWord::kLineEnd)
      out += inBlock ? '/' : '|';
    else
      out += static_cast<char>(inBlock ? std::toupper(word.GetCode()) : word.GetCode());
  }
  return out;
}

/// Empty when the blocks are well-formed: block words carry the block mark, each block's
/// first word the start mark, one end marker closes each block, and blocks do not nest.
std::string BlockFault(FrameText& text) {
  bool open = false;
  for (std::int32_t i = 0; i < text.GetCount(); ++i) {
    const FrameTextWord& word = WordAt(text, i);
    const bool start = word.HasMark(FrameTextWord::kBlockStart);
    const bool member = word.HasMark(FrameTextWord::kInBlock);
    const bool marker = word.GetCode() == BaseWord::kBlockEnd;
    const std::string at = " at " + std::to_string(i);
    if (start && !member) return "start mark without block mark" + at;
    if (marker && !member) return "end marker outside a block" + at;
    if (open) {
      if (!member) return "block left without end marker" + at;
      if (start) return "nested block" + at;
      if (marker) open = false;
    } else if (member) {
      if (!start) return "block word before any block start" + at;
      open = !marker;  // a lone marker with the start mark is an empty block
    }
  }
  return open ? "block without end marker" : "";
}

void Select(FrameText& text, int a, int b) {
  text.ClearSelection(nullptr, 0, BaseTextStream::kAllVisible);
  if (a >= 0) text.Select(a, b, nullptr, 0, BaseTextStream::kAllVisible);
}

// --- navigation ------------------------------------------------------------------------------

TEST(FrameTextBlocksTest, ParagraphsLinesAndSegments) {
  // ab|c{D/E}f|g : line starts (as a layout leaves them) at 0, 3 and 10, sub-lines at 4 and 6,
  // the line continuing after the block at 8.
  FrameText text;
  Fill(text, "ab|c{D/E}f|g");
  for (const int i : {0, 3, 10}) WordAt(text, i).SetMark(FrameTextWord::kLineStart, true);
  for (const int i : {0, 3, 4, 6, 8, 10})
    WordAt(text, i).SetMark(FrameTextWord::kSegmentStart, true);
  EXPECT_FALSE(text.IsParagraphEndAt(5));  // a line end inside a block
  struct Case {
    int index, paraStart, paraEnd, lineStart, lineEnd, segStart, segEnd;
  };
  const Case cases[] = {
      {0, 0, 2, 0, 2, 0, 2},        {2, 0, 2, 0, 2, 0, 2}, {4, 3, 9, 3, 9, 4, 5},
      {5, 3, 9, 3, 9, 4, 5},        {6, 3, 9, 3, 9, 6, 7}, {8, 3, 9, 3, 9, 8, 9},
      {10, 10, 10, 10, 10, 10, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text.ParagraphStart(c.index), c.paraStart) << c.index;
    EXPECT_EQ(text.ParagraphEnd(c.index), c.paraEnd) << c.index;
    EXPECT_EQ(text.LineStart(c.index), c.lineStart) << c.index;
    EXPECT_EQ(text.LineEnd(c.index), c.lineEnd) << c.index;
    EXPECT_EQ(text.ParagraphFlagStart(c.index), c.segStart) << c.index;
    EXPECT_EQ(text.ParagraphFlagEnd(c.index), c.segEnd) << c.index;
  }
  // Past the end: the last word's line; ParagraphEnd leaves it alone.
  EXPECT_EQ(text.ParagraphEnd(11), 11);
  EXPECT_EQ(text.ParagraphEnd(-1), -1);
  EXPECT_EQ(text.LineStart(11), 10);
  EXPECT_EQ(text.LineEnd(11), 10);
  EXPECT_EQ(text.ParagraphFlagStart(11), 10);
  EXPECT_EQ(text.ParagraphStart(11), 10);
}

/// The paragraph start as the words give it: back one word at a time to a paragraph end.
std::int32_t WalkedParagraphStart(FrameText& text, std::int32_t index) {
  index = std::clamp(index, 0, text.GetCount());
  while (index > 0 && !text.IsParagraphEndAt(index - 1)) --index;
  return index;
}

TEST(FrameTextBlocksTest, RememberedParagraphStartsAnswerAsTheWalk) {
  // ParagraphStart remembers what it found, so that a long field's frames do not walk back
  // over the whole paragraph each. Asked frame after frame, then after edits before, inside
  // and after what it remembers, and after a layout rewrote the block marks, it must answer
  // as the walk back over the words does. Chunks hold up to 1000 words and split in halves.
  const auto plain = [](int n) { return std::string(static_cast<std::size_t>(n), 'a'); };
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"one paragraph over three chunks", plain(2600)},
      {"paragraph ends at chunk edges", plain(499) + "|" + plain(499) + "||" + plain(998) + "|"},
      {"empty paragraphs, a leading line end", "|||" + plain(1200) + "||||" + plain(900) + "|"},
      {"line ends inside a block", plain(800) + "{A/A/A}" + plain(1500)},
      {"a line end marked in a block outside one", plain(800) + "/" + plain(1500)},
  };
  enum class Edit { kWord, kLineEnd, kRemove, kBlock, kLayout };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameText text;
    text.SetRect(0, 0, 2000, 400);
    Fill(text, c.text);
    const auto check = [&text](std::int32_t index, const char* after) {
      EXPECT_EQ(text.ParagraphStart(index), WalkedParagraphStart(text, index))
          << index << " after " << after;
    };
    // The frames of a flow, each starting where the one before ended, mostly mid-paragraph.
    const auto frames = [&](const char* after) {
      for (std::int32_t from = 0; from <= text.GetCount() + 1; from += 131) check(from, after);
      check(text.GetCount(), after);
    };
    frames("filling");
    for (const std::int32_t at : {0, 5, 498, 499, 500, 999, 1000, 1500, 2550}) {
      for (const Edit edit :
           {Edit::kWord, Edit::kLineEnd, Edit::kRemove, Edit::kBlock, Edit::kLayout}) {
        text.ParagraphStart(at + 200);  // something remembered around the edit
        const char* name = "";
        switch (edit) {
          case Edit::kWord:
          case Edit::kLineEnd: {
            name = edit == Edit::kWord ? "a word typed" : "a line end typed";
            const int code = edit == Edit::kWord ? 'b' : BaseWord::kLineEnd;
            ASSERT_TRUE(text.InsertWord(at, NewWord(code, 0), nullptr));
            break;
          }
          case Edit::kRemove:
            name = "a word removed";
            static_cast<void>(text.DeleteWord(at));
            break;
          case Edit::kBlock:
            name = "a block made around a line end";
            ASSERT_TRUE(text.InsertWord(at + 2, NewWord(BaseWord::kLineEnd, 0), nullptr));
            Select(text, at, at + 4);
            text.MakeBlock(at);
            Select(text, -1, -1);
            break;
          case Edit::kLayout:
            name = "a layout from the word";
            text.Layout(nullptr, at);
            break;
        }
        for (const std::int32_t i : {at - 1, at, at + 1, at + 2, at + 3, at + 7, at + 300})
          check(i, name);
        frames(name);
      }
    }
  }
}

// --- block operations ----------------------------------------------------------------------

enum class Op { Make, Skip, Dissolve, Remove };

TEST(FrameTextBlocksTest, BlockOperations) {
  struct Case {
    const char* text;
    Op op;
    int selFirst, selLast;  ///< -1: no selection
    int index;
    const char* expected;
    int result;  ///< index returned; for Remove 1 when a word came out
  };
  const Case cases[] = {
      // An empty block at the caret; none inside a block.
      {"ab", Op::Make, -1, -1, 1, "a{}b", 1},
      {"ab", Op::Make, -1, -1, 2, "ab{}", 2},
      {"a{BC}", Op::Make, -1, -1, 2, "a{BC}", 2},
      // A selection becomes a block; one overlapping a block dissolves it first.
      {"abcd", Op::Make, 1, 2, 0, "a{BC}d", 0},
      {"{AB}cd", Op::Make, 1, 3, 5, "a{BC}d", 5},
      {"a{B/C}d", Op::Make, 0, 1, 0, "{AB}|cd", 0},
      // Leaving a block.
      {"a{BC}d", Op::Skip, -1, -1, 1, "a{BC}d", 4},
      {"a{BC}d", Op::Skip, -1, -1, 0, "a{BC}d", 0},
      {"a{}d", Op::Skip, -1, -1, 1, "ad", 1},
      {"a{BC}d", Op::Skip, 2, 2, 2, "abcd", 2},
      // Dissolving widens to whole blocks.
      {"a{BC}d{E}f", Op::Dissolve, 2, 7, 0, "abcdef", 0},
      {"a{BC}{}", Op::Dissolve, 0, 5, 0, "abc", 0},
      // Removal: never a non-empty block's end marker, always an empty block.
      {"a{BC}", Op::Remove, -1, -1, 4, "a{BC}", 0},
      {"a{}", Op::Remove, -1, -1, 1, "a", 1},
      {"a{BC}", Op::Remove, -1, -1, 1, "a{C}", 1},
      {"a{B}", Op::Remove, -1, -1, 1, "a{}", 1},
      {"a{B}", Op::Remove, -1, -1, 5, "a{B}", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FrameText text;
    Fill(text, c.text);
    Select(text, c.selFirst, c.selLast);
    int result = 0;
    switch (c.op) {
      case Op::Make:
        result = text.MakeBlock(c.index);
        break;
      case Op::Skip:
        result = text.SkipBlock(c.index);
        break;
      case Op::Dissolve: {
        std::int32_t first = c.selFirst;
        std::int32_t last = c.selLast;
        text.DissolveBlocks(first, last);
        break;
      }
      case Op::Remove: {
        BaseWord* word = text.RemoveWord(c.index);
        result = word != nullptr;
        delete word;
        break;
      }
    }
    EXPECT_EQ(Describe(text), c.expected);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(BlockFault(text), "");
  }
}

TEST(FrameTextBlocksTest, DeletingARangeThatEndsABlockKeepsOnlyItsEndMarker) {
  // The end marker of a block that keeps a word stays; every other word of the range goes.
  FrameText text;
  Fill(text, "a{BC}de");
  Select(text, 2, 5);
  EXPECT_EQ(text.DeleteSelection(), 3);
  EXPECT_EQ(Describe(text), "a{B}");
  EXPECT_EQ(BlockFault(text), "");
}

TEST(FrameTextBlocksTest, MadeBlockAndItsMarker) {
  FrameText text;
  Fill(text, "abcd");
  Select(text, 1, 2);
  text.MakeBlock(1);
  for (const int i : {1, 2, 3}) EXPECT_EQ(WordAt(text, i).GetLineAlign(), 5) << i;
  EXPECT_NE(WordAt(text, 0).GetLineAlign(), 5);
  const FrameTextWord& marker = WordAt(text, 3);
  EXPECT_EQ(marker.GetSize(), 41);
  EXPECT_EQ(marker.GetScale(), 100);
  EXPECT_EQ(marker.GetShadeColor(), BaseWord::kNoShadeColor);
}

TEST(FrameTextBlocksTest, DissolvedBlockTakesTheAlignmentOfTheLineAfterIt) {
  FrameText text;
  Fill(text, "a{B/CD}e");
  for (std::int32_t i = 1; i <= 5; ++i) WordAt(text, i).SetLineAlign(5);
  WordAt(text, 0).SetLineAlign(0);
  WordAt(text, 6).SetLineAlign(3);
  std::int32_t first = 2;
  std::int32_t last = 2;
  text.DissolveBlocks(first, last);
  EXPECT_EQ(Describe(text), "ab|cde");
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 4);  // the marker at 5 deleted
  // The last sub-line joins the line after the block; the first keeps the block's alignment.
  const int expected[] = {0, 5, 5, 3, 3, 3};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(WordAt(text, i).GetLineAlign(), expected[i]) << i;
}

// --- pasting and reading -------------------------------------------------------------------

TEST(FrameTextBlocksTest, PastedWordsFitTheBlocksAroundThem) {
  struct Case {
    const char* target;
    const char* source;
    int selFirst, selLast;  ///< of the source
    int index;
    const char* expected;
  };
  const Case cases[] = {
      // A whole block into another block: its words join, its marker goes.
      {"a{BC}d", "{XY}", 0, 2, 2, "a{BXYC}d"},
      // At a block's first word: the pasted words take over the start.
      {"a{BC}d", "xy", 0, 1, 1, "a{XYBC}d"},
      {"a{}", "xy", 0, 1, 1, "a{XY}"},
      // The tail of a block: plain words, its marker gone.
      {"ad", "{XYZ}w", 1, 4, 1, "ayzwd"},
      // The head of a block without its marker: plain words.
      {"ad", "w{XYZ}", 0, 2, 1, "awxyd"},
      // Complete blocks stay.
      {"ad", "w{XY}", 0, 3, 1, "aw{XY}d"},
      {"a|d", "{}", 0, 0, 2, "a|{}d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.target) + " + " + c.source);
    FrameText text;
    Fill(text, c.target);
    FrameText source;
    Fill(source, c.source);
    Select(source, c.selFirst, c.selLast);
    std::int32_t last = -1;
    ASSERT_TRUE(text.InsertSelectionOf(c.index, &source, true, last));
    EXPECT_EQ(Describe(text), c.expected);
    EXPECT_EQ(BlockFault(text), "");
    // last is the final pasted word: the target's words follow it.
    const std::string target = c.target;
    const auto targetWords =
        static_cast<int>(target.size() - std::count(target.begin(), target.end(), '{'));
    EXPECT_EQ(text.GetCount() - last - 1, targetWords - c.index);
  }
}

TEST(FrameTextBlocksTest, PastedWordsContinuingAParagraphTakeItsFirstIndent) {
  FrameText text;
  Fill(text, "ab");
  WordAt(text, 0).SetIndents(4, 1, 2);
  FrameText source;
  Fill(source, "x|y");
  std::int32_t last = 0;
  ASSERT_TRUE(text.InsertStream(&source, 1, last));
  EXPECT_EQ(last, 3);
  const int firstIndents[] = {4, 4, 4, 0, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(WordAt(text, i).GetFirstIndent(), firstIndents[i]) << i;
}

TEST(FrameTextBlocksTest, RangeCuttingTwoBlocksIsWrittenWellFormed) {
  FrameText text;
  Fill(text, "{ABC}d{EFG}");
  Memory file;
  ASSERT_TRUE(file.Open("c"));
  std::int32_t sum = 0;
  ASSERT_TRUE(text.WriteWords(file, sum, 1, 7));  // B C } d { E F
  const std::string bytes = MemoryBytes(file);
  EXPECT_EQ(bytes.substr(0, 4), Le32(8));    // one more than the range
  EXPECT_EQ(Describe(text), "{ABC}d{EFG}");  // the text itself unchanged
  FrameText copy;
  Memory in;
  LoadMemory(in, bytes);
  std::int32_t readSum = 0;
  ASSERT_TRUE(copy.ReadWords(in, readSum, TextReadContext{}, 0));
  EXPECT_EQ(readSum, sum);
  EXPECT_EQ(Describe(copy), "{BC}d{EFG}");
}

TEST(FrameTextBlocksTest, WordsReadIntoABlockJoinIt) {
  FrameText source;
  Fill(source, "{XY}");
  Memory file;
  ASSERT_TRUE(file.Open("c"));
  std::int32_t sum = 0;
  ASSERT_TRUE(source.WriteWords(file, sum, 0, 2));
  FrameText text;
  Fill(text, "{AB}");
  Memory in;
  LoadMemory(in, MemoryBytes(file));
  std::int32_t readSum = 0;
  ASSERT_TRUE(text.ReadWords(in, readSum, TextReadContext{}, 1));
  EXPECT_EQ(Describe(text), "{AXYB}");
}

// --- typing -------------------------------------------------------------------------------

TEST(FrameTextBlocksTest, TypedWordTakesItsNeighboursSettings) {
  struct Case {
    const char* text;
    int index;
    const char* expected;
    int align;        ///< of the typed word
    int firstIndent;  ///< of the typed word
  };
  // Word i has line alignment i % 4 and indents (10 + i, 0, 0); word 2 starts a line.
  const Case cases[] = {
      {"abc", 2, "abxc", 1, 12},        // a line start's indents; the previous word's alignment
      {"abc", 1, "axbc", 0, 10},        // the previous word's indents
      {"a|c", 2, "a|xc", 3, 0},         // after a line end: own alignment and indents
      {"a{BC}d", 1, "a{XBC}d", 0, 10},  // at a block's start: joins it
      {"a{BC}d", 4, "a{BC}xd", 0, 13},  // after a marker: the next word's alignment
      {"a{BC}", 4, "a{BC}x", 0, 13},    // at the end after a marker: the line's alignment
      {"{}", 0, "{X}", 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FrameText text;
    text.SetLineAlign(3);
    Fill(text, c.text);
    for (std::int32_t i = 0; i < text.GetCount(); ++i) {
      WordAt(text, i).SetLineAlign(i % 4);
      WordAt(text, i).SetIndents(10 + i, 0, 0);
    }
    if (text.GetCount() > 2) WordAt(text, 2).SetMark(FrameTextWord::kLineStart, true);
    if (std::string(c.text) == "a|c") WordAt(text, 2).SetMark(FrameTextWord::kLineStart, false);
    BaseWord* word = text.NewWord('x', 0, 0, 41, 100, 0, 0, 0, nullptr, 0, 0, 0);
    ASSERT_TRUE(text.InsertWord(c.index, word, nullptr));
    EXPECT_EQ(Describe(text), c.expected);
    EXPECT_EQ(WordAt(text, c.index).GetLineAlign(), c.align);
    EXPECT_EQ(WordAt(text, c.index).GetFirstIndent(), c.firstIndent);
    EXPECT_EQ(BlockFault(text), "");
  }
}

// --- setters --------------------------------------------------------------------------------

TEST(FrameTextBlocksTest, LineAlignmentOfALineLeavesItsBlocksAlone) {
  FrameText text;
  Fill(text, "a{B/C}d|e");
  WordAt(text, 0).SetMark(FrameTextWord::kLineStart, true);
  WordAt(text, 7).SetMark(FrameTextWord::kLineStart, true);
  for (const int i : {0, 1, 3, 5, 7}) WordAt(text, i).SetMark(FrameTextWord::kSegmentStart, true);
  for (std::int32_t i = 0; i < text.GetCount(); ++i) WordAt(text, i).SetLineAlign(5);
  text.SetLineAlignAt(0, 4);
  const int afterLine[] = {4, 5, 5, 5, 5, 4, 4, 5};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(WordAt(text, i).GetLineAlign(), afterLine[i]) << i;
  text.SetLineAlignAt(3, 2);  // a block word: its sub-line only
  EXPECT_EQ(WordAt(text, 3).GetLineAlign(), 2);
  EXPECT_EQ(WordAt(text, 4).GetLineAlign(), 2);
  EXPECT_EQ(WordAt(text, 1).GetLineAlign(), 5);
  // Past the end: the last word's line, unless the text ends in a paragraph end.
  text.SetLineAlignAt(99, 1);
  EXPECT_EQ(WordAt(text, 7).GetLineAlign(), 1);
  Fill(text, "|");
  text.SetLineAlignAt(99, 0);
  EXPECT_EQ(WordAt(text, 8).GetLineAlign(), FrameTextWord::kRagged);
}

TEST(FrameTextBlocksTest, IndentSetters) {
  FrameText text;
  Fill(text, "ab|cde|f");
  for (const int i : {0, 3, 5, 7}) WordAt(text, i).SetMark(FrameTextWord::kLineStart, true);
  // The selection widened to its lines; the paragraph's start also takes the first indent.
  Select(text, 5, 5);
  text.SetSelectionIndents(3, 2, 1);
  EXPECT_EQ(WordAt(text, 3).GetFirstIndent(), 3);
  EXPECT_EQ(WordAt(text, 3).GetStartIndent(), 0);
  for (const int i : {5, 6}) {
    EXPECT_EQ(WordAt(text, i).GetFirstIndent(), 3);
    EXPECT_EQ(WordAt(text, i).GetStartIndent(), 2);
    EXPECT_EQ(WordAt(text, i).GetEndIndent(), 1);
  }
  EXPECT_EQ(WordAt(text, 4).GetStartIndent(), 0);
  // A whole paragraph.
  text.SetParagraphIndents(1, 7, 8, 9);
  for (const int i : {0, 1, 2}) EXPECT_EQ(WordAt(text, i).GetStartIndent(), 8) << i;
  EXPECT_EQ(WordAt(text, 3).GetStartIndent(), 0);
}

// --- the block rules hold whatever the editing ---------------------------------------------

TEST(FrameTextBlocksTest, RandomEditingKeepsBlocksWellFormed) {
  std::mt19937 random(17);
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  FrameText text;
  Fill(text, "abc|d{EF}g");
  for (int step = 0; step < 3000; ++step) {
    const int count = text.GetCount();
    const int a = pick(count + 1);
    const int b = std::min(count - 1, a + pick(6));
    std::string op;
    switch (pick(9)) {
      case 0:
      case 1: {
        op = "type";
        const int code = pick(5) == 0 ? BaseWord::kLineEnd : 'a' + pick(26);
        BaseWord* word = text.NewWord(code, 0, 0, 41, 100, 0, 0, 0, nullptr, 0, 0, 0);
        if (!text.InsertWord(a, word, nullptr)) delete word;
        break;
      }
      case 2:
        op = "remove";
        static_cast<void>(text.DeleteWord(a));
        break;
      case 3:
        op = "make";
        Select(text, pick(2) == 0 ? -1 : a, b);
        text.MakeBlock(a);
        break;
      case 4: {
        op = "dissolve";
        std::int32_t first = a;
        std::int32_t last = b;
        text.DissolveBlocks(first, last);
        break;
      }
      case 5:
        op = "skip";
        Select(text, -1, -1);
        text.SkipBlock(a);
        break;
      case 6: {
        op = "paste";
        if (count == 0) break;
        FrameText source;
        ASSERT_TRUE(source.CopyFrom(text));
        Select(source, std::min(a, count - 1), b);
        std::int32_t last = 0;
        ASSERT_TRUE(text.InsertSelectionOf(pick(count + 1), &source, true, last));
        break;
      }
      case 7:
      case 8: {
        op = "write and read";
        Memory file;
        ASSERT_TRUE(file.Open("c"));
        std::int32_t sum = 0;
        ASSERT_TRUE(text.WriteWords(file, sum, std::min(a, count - 1), b));
        Memory in;
        LoadMemory(in, MemoryBytes(file));
        FrameText alone;
        std::int32_t readSum = 0;
        ASSERT_TRUE(alone.ReadWords(in, readSum, TextReadContext{}, 0));
        ASSERT_EQ(BlockFault(alone), "") << Describe(text) << " " << a << ".." << b;
        Memory again;
        LoadMemory(again, MemoryBytes(file));
        readSum = 0;
        ASSERT_TRUE(text.ReadWords(again, readSum, TextReadContext{}, pick(count + 1)));
        break;
      }
    }
    ASSERT_EQ(BlockFault(text), "")
        << "after " << op << " at step " << step << ": " << Describe(text);
    if (text.GetCount() > 60) {
      Select(text, 0, 30);
      static_cast<void>(text.DeleteSelection());
      ASSERT_EQ(BlockFault(text), "") << Describe(text);
    }
  }
}

}  // namespace
