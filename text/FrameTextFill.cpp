// Line filling: the words of a frame text broken into lines under the punctuation rules, the
// English breaking modes and the multi-line blocks, each word given its provisional place,
// current size, scale and rotation; every finished line handed to the aligners.
#include <algorithm>
#include <new>

#include "base/Error.h"
#include "render/FontData.h"
#include "render/FontWidths.h"
#include "text/FrameAdditionalWord.h"
#include "text/FrameText.h"
#include "text/FrameTextGrid.h"
#include "text/FrameTextWord.h"
#include "text/Hyphenation.h"

namespace {

// The closing 0 ends the search in InTable, so a new code has to be added before it; the order of
// the others does not matter. The same holds for kNoLineEnd.
constexpr std::uint16_t kNoLineStart[] = {
    0xA141, 0xA142, 0xA143, 0xA146, 0xA147, 0xA148, 0xA149, 0xA15E, 0xA160, 0xA162, 0xA164, 0xA166,
    0xA168, 0xA16A, 0xA16C, 0xA16E, 0xA170, 0xA172, 0xA1D6, 0xA174, 0xA176, 0xA178, 0xA17A, 0xA17C,
    0xA1A6, 0xA1A8, 0xA1AA, 0xA1AC, 0xA24A, 0xA24B, 0xA248, 0xA258, 0xA14B, 0x2C,   0x2E,   0x3B,
    0x3A,   0x3F,   0x21,   0x29,   0x5D,   0x7D,   0x3E,   0x27,   0x25,   0};
constexpr std::uint16_t kNoLineEnd[] = {
    0xA15D, 0xA15F, 0xA161, 0xA163, 0xA165, 0xA167, 0xA169, 0xA16B, 0xA16D, 0xA16F,
    0xA1D5, 0xA171, 0xA173, 0xA175, 0xA177, 0xA179, 0xA17B, 0xA1A5, 0xA1A7, 0xA1A9,
    0xA1AB, 0xA243, 0xA244, 0x28,   0x5B,   0x7B,   0x3C,   0x60,   0x24,   0};

// Walks the table up to its 0 entry, so a code of 0 is reported as not listed.
bool InTable(const std::uint16_t* table, int code) {
  for (; *table != 0; ++table)
    if (*table == code) return true;
  return false;
}

FrameTextWord* AsFrameWord(BaseWord* word) {
  return word != nullptr ? word->AsFrameTextWord() : nullptr;
}

}  // namespace

bool FrameText::IsNoLineStartChar(int code) { return InTable(kNoLineStart, code); }

bool FrameText::IsNoLineEndChar(int code) { return InTable(kNoLineEnd, code); }

// --- measures --------------------------------------------------------------------------------

int FrameText::GetTurnedOrSingleAdvance(const BaseWord& word, int& cross, int& along,
                                        FontData* fonts) const {
  // Gives the word's extent along the line and across it, and returns the part of the cell that
  // callers take off the advance.
  const int code = word.GetCode();
  int w = 0;
  int h = 0;
  word.GetCellSize(w, h);
  const bool turned = word.IsTurned();
  const bool horizontal = IsHorizontal();
  // Control codes have no length along the line but still report a cross extent, which the filler
  // uses for the line height and for its test against the frame's end.
  if (code < 32) {
    if (turned) std::swap(w, h);
    along = 0;
    cross = horizontal ? h : w;
    return 0;
  }
  int offset = 0;
  // The width is looked up with the unturned cell width, so this must come before the swap below.
  // Codes from 256 up keep an offset of 0 and fill their whole cell.
  if (code < 256) {
    offset = fonts != nullptr ? fonts->CharWidth(code, word.GetFont(), w, IsDigitAlign())
                              : GetHalfCharWidth(code, word.GetFont(), w, IsDigitAlign());
  }
  if (turned) std::swap(w, h);
  if (horizontal) {
    along = w;
    cross = h;
    // The offset belongs to the cell's own width. It counts only where that width lies along the
    // line: for unturned words in horizontal lines and for turned words in vertical ones.
    return turned ? 0 : offset;
  }
  along = h;
  cross = w;
  return turned ? offset : 0;
}

int FrameText::ShrunkSize(int size) const {
  // The result is kept at 0 or above: with a shrinkAmount of 5 a size of 24 becomes 19, with 30 it
  // becomes 0. Callers that divide by a size must guard against that 0.
  if ((frameFlags & kShrunk) != 0) size = shrinkAmount > 3000 ? 0 : size - shrinkAmount;
  return std::max(size, 0);
}

// Takes the first size shared by three words in a row before the paragraph ends, so a single large
// initial does not set the measure. Sizes 40, 24, 24, 24 give 24; sizes 40, 24, 24 give 40, the
// first word's own size.
int FrameText::LineSizeAt(std::int32_t index) {
  const BaseWord* word = GetWord(index);
  if (word == nullptr) return ShrunkSize(defSize);
  if (!IsParagraphEnd(word)) {
    int run = 0;
    int runSize = -1;
    for (std::int32_t i = index; i < GetCount(); ++i) {
      const BaseWord* w = GetWord(i);
      if (IsParagraphEnd(w)) break;
      if (w->GetSize() == runSize) {
        if (++run == 3) return ShrunkSize(runSize);
      } else {
        runSize = w->GetSize();
        run = 1;
      }
    }
  }
  return ShrunkSize(word->GetSize());
}

// Turns an indent of n characters into a length. With n 2, size 20, cs 4 and avail 220 the pitch
// is 24 and the plain length 48; a justified line has 9 cells and a remainder of 8, which adds 2
// and gives 50.
int FrameText::IndentLength(int n, int size, int cs, int avail, int align) {
  if (avail <= 0 || n <= 0 || size <= 0) return 0;
  int pitch = size + cs;
  // A negative spacing as large as the size would otherwise lead to a division by zero.
  if (pitch == 0) pitch = 1;
  const int cells = (cs + avail) / pitch;
  int length = n * (size + cs);
  if (cells > 0 && align == FrameTextWord::kJustify) {
    // A justified line spreads its remainder over its cells, the first ones taking one unit more.
    // The indent takes the share of the cells it covers, so that it stays level with the
    // characters of full lines.
    const int rem = (cs + avail) % pitch;
    length += n * (rem / cells) + std::min(n, rem % cells);
  }
  // An indent that would not leave room for at least one more cell is dropped altogether.
  return avail < pitch + length ? 0 : length;
}

int FrameText::FirstIndentLength(std::int32_t paraStart, int cs, int avail) {
  const auto* word = AsFrameWord(GetWord(paraStart));
  if (word == nullptr) return 0;
  return IndentLength(word->GetFirstIndent(), ShrunkSize(word->GetSize()), cs, avail,
                      word->GetLineAlign());
}

// The number of characters comes from the line's first word, but size and alignment come from the
// paragraph's first word, so lines with equal indents start level even when their own sizes
// differ.
int FrameText::StartIndentLength(std::int32_t paraStart, std::int32_t lineStart, int cs,
                                 int avail) {
  const auto* para = AsFrameWord(GetWord(paraStart));
  const auto* line = AsFrameWord(GetWord(lineStart));
  if (para == nullptr || line == nullptr) return 0;
  return IndentLength(line->GetStartIndent(), ShrunkSize(para->GetSize()), cs, avail,
                      para->GetLineAlign());
}

int FrameText::EndIndentLength(std::int32_t paraStart, std::int32_t lineStart, int cs) {
  const auto* para = AsFrameWord(GetWord(paraStart));
  const auto* line = AsFrameWord(GetWord(lineStart));
  if (para == nullptr || line == nullptr) return 0;
  // The spacing after the last indented cell is not counted: 2 cells of size 20 with cs 4 give 44.
  // An indent of 0 would come out as -cs, hence the lower bound.
  return std::max(0, line->GetEndIndent() * (cs + ShrunkSize(para->GetSize())) - cs);
}

FrameText::Grid FrameText::MakeGrid(std::int32_t paraStart, int l0, int l1, int cs) {
  // LineSizeAt can return 0 in a shrunk frame, so the cell size is raised to at least 1.
  return Grid(l0, l1, std::max(1, LineSizeAt(paraStart)), cs);
}

// --- positions in the filler's orientation ---------------------------------------------------

int FrameText::AlongOf(const BaseWord& word) const {
  int x = 0;
  int y = 0;
  word.GetPosition(x, y);
  return IsHorizontal() ? x : y;
}

int FrameText::CrossOf(const BaseWord& word) const {
  int x = 0;
  int y = 0;
  word.GetPosition(x, y);
  return IsHorizontal() ? y : x;
}

// Takes the shift in line terms and maps it to x and y, so callers need not know the direction of
// the text.
void FrameText::MoveWord(BaseWord& word, int along, int cross) const {
  if (along == 0 && cross == 0) return;
  int x = 0;
  int y = 0;
  word.GetPosition(x, y);
  if (IsHorizontal())
    word.SetPosition(x + along, y + cross);
  else
    word.SetPosition(x + cross, y + along);
}

// --- the filler ------------------------------------------------------------------------------

// The working state of one fill run.
class FrameText::LineFiller {
 public:
  LineFiller(FrameText& frame, FontData* fonts) : f(frame), fonts(fonts) {}
  int Run(int& textEndOut);

 private:
  // Limit on the letters kept for hyphenation. Overflow does not look for a word break once this
  // many letters have been collected.
  static constexpr int kMaxLetters = 40;
  // Why the last segment ended.
  enum State {
    // The state is chosen in WalkSegment, Overflow or BlockDecision and acted on in FinishState,
    // which closes the line, the sub-line or the block accordingly.
    kLine = 0,
    kSubLine = 1,
    kBlockEnd = 2,
    // The words before the first block of a line are done; the line stays open and the block's own
    // segments follow.
    kFirstBlock = 3,
    kMoreBlocks = 4,
    // The last stretch of a line that holds blocks is done, so the whole line can be aligned at
    // once.
    kBlockLine = 5
  };
  // What ends the walk of one segment: the segment, the run with a result, or a failed run.
  enum class Walk { kSegment, kDone, kFail };

  bool Setup();
  void StartSegment();
  Walk WalkSegment();
  /// The layout marks of a word about to be placed, then SizeWord.
  void PrepareWord(FrameTextWord& word, std::int32_t r);
  /// The current size, scale and rotation of the word at r.
  void SizeWord(FrameTextWord& word, std::int32_t r);
  void BlockDecision(std::int32_t r);
  /// The overflow rules at word r; returns true when the break is cancelled.
  bool Overflow(std::int32_t r, int code);
  /// Breaks an English word at r; the new break index.
  std::int32_t BreakEnglish(std::int32_t r);
  void AddHyphen(std::int32_t owner);
  void EndSegment();
  void FinishState(int end, bool empty);
  void AlignBlockSubLines();
  /// The alignment of a line holding blocks: its first word's, or that of its first word
  /// outside blocks, or of the word before it.
  int BlockLineType();
  /// Sets layoutEnd and marks the word there; the line count.
  int FinishReturn(std::int32_t end);
  // Inside a block both flags are set, so inBlock must be tested first: an overflow there ends a
  // sub-line, not the line.
  int StateAtOverflow() const { return inBlock ? kSubLine : lineHasBlock ? kBlockLine : kLine; }
  std::int32_t WordsOfSegment(bool dropTrailing) const;
  int SegmentEndPosition(std::int32_t first, std::int32_t last, bool withHyphen);
  bool IsLineEndCode(int code) const { return code == 13 || code == 3 || code == 4; }
  static bool IsLetter(int code) { return (code | 0x20) >= 'a' && (code | 0x20) <= 'z'; }
  static bool IsSpaceOrControl(const BaseWord* w) { return w != nullptr && w->GetCode() <= 32; }
  void SetPlace(BaseWord& word, int along, int stack) const {
    if (horizontal)
      word.SetPosition(along, stack);
    else
      word.SetPosition(stack, along);
  }
  // Codes up to 255 are followed by half the spacing, rounded towards zero: with cs 5 that is 2.
  // AddHyphen and SegmentEndPosition use the same half and must stay in step with it.
  int SpacingAfter(int code) const { return code > 255 ? cs : cs / 2; }

  FrameText& f;
  FontData* fonts;
  bool horizontal = true;
  // l0 and l1 bound the frame along the line, s0 and s1 in the direction in which lines stack; the
  // rest of the filler works in these terms for both text directions.
  int l0 = 0, l1 = 0, s0 = 0, s1 = 0;
  int cs = 0, lineSp = 0, paraSp = 0, multiSp = 0;
  bool oneLine = false, shrink = false, edgePunct = false;
  std::int32_t count = 0;
  // Paragraph.
  std::int32_t paraStart = 0;
  int paraFirstIndent = 0;
  Grid grid;
  // Segment.
  std::int32_t segFirst = 0;
  std::int32_t segLast = -1;  ///< the segment's last index when it ends
  // pen0 and limit are the segment's two ends, pen is the place of the next word, and hung counts
  // the characters Overflow has let pass beyond the limit.
  int pen0 = 0, limit = 0, align = 0, pen = 0, maxCross = 0, hung = 0;
  int prevCode = 0xA140;
  // The run of letters directly before the current word within this segment. BreakEnglish relies
  // on letterCount to find where the English word began.
  char letters[kMaxLetters + 1] = {};
  int letterCount = 0;
  bool endedAtLineEnd = false;  ///< line end or end of text
  FrameAdditionalWord* hyphen = nullptr;
  int segStackPos = 0;
  // Lines and blocks.
  bool lineHasBlock = false, inBlock = false, stop = false;
  // While compression is below 100, pen stays in uncompressed units and the placed positions are
  // scaled towards blockStart.
  int blockStart = 0, blockWidest = 0, compression = 100;
  std::int32_t blockFirst = 0;
  std::int32_t lineFirst = 0;
  // units counts what the aligner of a block line may shift apart: each word outside blocks, and
  // each block as one.
  int lineTop = 0, lineHeight = 0, units = 0, linePen0 = 0;
  // textEnd moves on with every segment, finishedEnd only when a line is complete, so a line that
  // has to be given up can be taken back.
  int stackPos = 0, textEnd = 0, finishedEnd = 0;
  State state = kLine;
  int lines = 0;
  int doneResult = 0;
  // Overflow returns false both for an ended segment and for a run that must fail; this flag tells
  // the two apart.
  bool failed = false;
};

// Returns the number of lines, or -1 when the fill fails; textEnd is left untouched in that case.
int FrameText::FillLines(int& textEnd, FontData* fonts) {
  LineFiller filler(*this, fonts);
  return filler.Run(textEnd);
}

bool FrameText::LineFiller::Setup() {
  horizontal = f.IsHorizontal();
  if (horizontal) {
    l0 = f.x1, l1 = f.x2, s0 = f.y1, s1 = f.y2;
  } else {
    l0 = f.y1, l1 = f.y2, s0 = f.x1, s1 = f.x2;
  }
  if (s0 >= s1 || l0 >= l1) return false;
  cs = f.charSpacing;
  lineSp = f.lineSpacing;
  paraSp = f.paragraphSpacing;
  multiSp = f.multiLineSpacing;
  if ((f.frameFlags & kShrunk) != 0) {
    // A shrunk frame gives up the spacing between lines, paragraphs and sub-lines, while the
    // character spacing goes only with its own flag.
    lineSp = paraSp = multiSp = 0;
    if ((f.frameFlags & kShrinkSpacing) != 0) cs = 0;
  }
  oneLine = (f.frameFlags & kOneLine) != 0;
  shrink = (f.frameFlags & kShrinkToFit) != 0;
  edgePunct = (f.frameFlags & kAvoidEdgePunct) != 0;
  count = f.GetCount();
  // The frame may begin in the middle of a paragraph that started earlier, yet indents and grid
  // depend on that paragraph's first word.
  paraStart = f.ParagraphStart(f.layoutStart);
  if (const auto* word = AsFrameWord(f.GetWord(paraStart)))
    paraFirstIndent = word->GetFirstIndent();
  grid = f.MakeGrid(paraStart, l0, l1, cs);
  segFirst = f.layoutStart;
  stackPos = textEnd = finishedEnd = s0;
  return true;
}

int FrameText::LineFiller::Run(int& textEndOut) {
  if (!Setup()) return -1;
  // lines grows only when a whole line is finished, so a one-line frame still walks all the
  // segments of a line that holds blocks.
  while (lines < 1 || !oneLine) {
    StartSegment();
    switch (WalkSegment()) {
      case Walk::kFail:
        return -1;
      case Walk::kDone:
        textEndOut = textEnd;
        return doneResult;
      case Walk::kSegment:
        break;
    }
    EndSegment();
  }
  // A one-line frame after its line: with shrink to fit, words left over must shrink.
  if (shrink && segFirst < count) {
    const BaseWord* last = f.GetWord(segFirst - 1);
    // Words that remain after a line end are no reason to fail; words cut off by a break anywhere
    // else are.
    if (last == nullptr || !IsLineEndCode(last->GetCode())) return -1;
  }
  textEndOut = textEnd;
  return FinishReturn(segFirst);
}

int FrameText::LineFiller::FinishReturn(std::int32_t end) {
  f.layoutEnd = end;
  // The mark on the first word left out lets FrameText::LineEnd stop at the last word of this
  // frame. At the end of the text there is no word to mark.
  if (auto* word = AsFrameWord(f.GetWord(end)))
    word->SetMarks(word->GetMarks() | FrameTextWord::kLineStart | FrameTextWord::kSegmentStart);
  return lines;
}

void FrameText::LineFiller::StartSegment() {
  // The end indent is measured first because it narrows the room in which the start indent must
  // fit.
  const int endLen = f.EndIndentLength(paraStart, segFirst, cs);
  int indentLen = 0;
  if (segFirst == paraStart) {
    indentLen = f.FirstIndentLength(paraStart, cs, l1 - l0 - endLen);
    if (paraStart < count) {
      if (const auto* word = AsFrameWord(f.GetWord(paraStart)))
        paraFirstIndent = word->GetFirstIndent();
      grid = f.MakeGrid(paraStart, l0, l1, cs);
    }
  } else {
    indentLen = f.StartIndentLength(paraStart, segFirst, cs, l1 - l0 - endLen);
  }
  // Once the line holds a block, segments begin at blockStart: the sub-lines inside the block, and
  // the text that goes on after it.
  pen0 = lineHasBlock ? blockStart : l0 + indentLen;
  // Large indents could put the limit before the start; the segment then has no room instead of a
  // negative one.
  limit = std::max(l1 - endLen, pen0);
  align = f.GetLineAlignAt(segFirst);
  if (align == FrameTextWord::kJustifyGrid) pen0 = grid.Snap(pen0);
  pen = pen0;
  maxCross = hung = letterCount = 0;
  // This is not a letter, so WalkSegment drops the kern of the segment's first word and nothing is
  // placed before pen0.
  prevCode = BaseWord::kFullWidthSpace;
  endedAtLineEnd = false;
  hyphen = nullptr;
  segStackPos = stackPos;
}

// Inline, as PrepareWord: the fill sizes every word it walks.
inline void FrameText::LineFiller::SizeWord(FrameTextWord& word, std::int32_t r) {
  f.NotePlaceBefore(r, word);
  const int code = word.GetCode();
  // Only control codes and frame names look at the word before.
  const bool looksBack = code < 32 || code == BaseWord::kFrameName;
  const BaseWord* previous = looksBack && r > 0 ? f.GetWord(r - 1) : nullptr;
  // Control codes take over size and scale from the word before, so they do not make a line higher
  // than its text. A line end directly after another one stands on an empty line and keeps its own
  // size.
  if (code < 32 && previous != nullptr &&
      !(IsLineEndCode(code) && IsLineEndCode(previous->GetCode()))) {
    word.SetSize(previous->GetSize());
    word.SetScale(previous->GetScale());
  }
  word.SetCurrentSize(f.ShrunkSize(word.GetSize()));
  word.SetCurrentScale(word.GetScale());
  if (code == BaseWord::kFrameName && previous != nullptr) {
    const auto* p = dynamic_cast<const FrameTextWord*>(previous);
    if (p == nullptr || !p->HasMark(FrameTextWord::kGenerated))
      word.SetCurrentScale(horizontal ? 0 : 128);
  }
  int rotation = word.GetDirectionAngle();
  if (!horizontal && code >= 32 && code <= 255 && f.IsTurnEnglish()) rotation += 90;
  word.SetRotation(rotation);
}

inline void FrameText::LineFiller::PrepareWord(FrameTextWord& word, std::int32_t r) {
  // The marks left by an earlier fill are dropped and set anew as lines and segments end; only
  // these two kinds survive.
  word.SetMarks(word.GetMarks() & (FrameTextWord::kBlockStart | FrameTextWord::kGenerated));
  if (inBlock) word.SetMark(FrameTextWord::kInBlock, true);
  SizeWord(word, r);
}

// Places words from segFirst on until something ends the segment, and leaves segLast and state for
// EndSegment. The order of the tests matters: block start, block end, room in the stacking
// direction, line end, and last the room along the line.
FrameText::LineFiller::Walk FrameText::LineFiller::WalkSegment() {
  std::int32_t r = segFirst;
  for (;;) {
    // After a frame or page break stop is set, and the text is treated as if it ended there.
    FrameTextWord* word = stop ? nullptr : AsFrameWord(f.GetWord(r));
    if (word == nullptr) {
      if (lineHasBlock) {
        if (state == kBlockLine) {
          f.layoutEnd = segFirst;
          doneResult = lines;
          return Walk::kDone;
        }
        state = kBlockLine;
      } else {
        // Nothing has been placed since the last segment, so the run is complete and no empty line
        // is added.
        if (r == segFirst) {
          doneResult = FinishReturn(segFirst);
          return Walk::kDone;
        }
        state = kLine;
      }
      endedAtLineEnd = true;
      segLast = r - 1;
      return Walk::kSegment;
    }
    PrepareWord(*word, r);
    int code = word->GetCode();
    if (code == BaseWord::kBlockEnd && !inBlock) {
      // A stray end marker takes the place of a space.
      word->ChangeCode(' ');
      code = ' ';
    }
    // Only codes above 255 that are at least as large as the grid's cell snap to it; narrower or
    // smaller words follow on freely.
    if (align == FrameTextWord::kJustifyGrid && code > 255 && word->GetCurrentSize() >= grid.size)
      pen = grid.Snap(pen);
    int cross = 0;
    int along = 0;
    int kern = f.GetWordAdvance(*word, cross, along, fonts);
    // The kern counts only behind a letter; after anything else the word keeps its full extent.
    if (!IsLetter(prevCode)) kern = 0;
    int position = pen - kern;
    const bool compressed = inBlock && compression < 100;
    if (compressed) {
      const bool turned = word->IsTurned();
      word->ApplyScale(turned == horizontal ? compression + 128 : compression);
      // Scales the distance from the block's start: with blockStart 100 and compression 50, a
      // position of 180 becomes 140.
      position = blockStart + (position - blockStart) * compression / 100;
    }
    SetPlace(*word, position, stackPos);
    const int advance = along - kern;
    word->SetIndents(paraFirstIndent, word->GetStartIndent(), word->GetEndIndent());
    // The segment ends before this word, so it is walked again as the first word of the next
    // segment. By then inBlock is set when the block stays on the line, and the mark no longer
    // stops the walk.
    if (word->HasMark(FrameTextWord::kBlockStart) && !inBlock) {
      BlockDecision(r);
      segLast = r - 1;
      return Walk::kSegment;
    }
    if (code == BaseWord::kBlockEnd) {  // inside a block
      maxCross = std::max(maxCross, cross);
      segLast = r;
      state = kBlockEnd;
      return Walk::kSegment;
    }
    // Tested for every word, because a larger one further on can make the line too high even when
    // its first words fit.
    if (stackPos + cross > s1) {
      if (shrink && !oneLine) return Walk::kFail;
      // A one-line frame lets the sub-lines of a block run past its end, since there is no further
      // line to move them to.
      if (!(oneLine && inBlock)) {
        // A line holding a block is not finished until it ends: it goes to the next frame
        // whole.
        textEnd = finishedEnd;
        doneResult = FinishReturn(inBlock || lineHasBlock ? lineFirst : segFirst);
        // Not even the first line fits. Reporting success would leave a frame that takes no words.
        if (f.layoutEnd == f.layoutStart) return Walk::kFail;
        return Walk::kDone;
      }
    }
    if (IsLineEndCode(code)) {
      maxCross = std::max(maxCross, cross);
      segLast = r;
      // A line end inside a block ends just a sub-line; the paragraph, with its indents and grid,
      // goes on.
      if (!inBlock) paraStart = r + 1;
      state = inBlock ? kSubLine : lineHasBlock ? kBlockLine : kLine;
      if (!inBlock && code != BaseWord::kLineEnd) stop = true;
      endedAtLineEnd = !inBlock;
      return Walk::kSegment;
    }
    // The spacing after the word is left out of the test, so a word may end exactly at the limit.
    const int next = pen + advance;
    const int checked = compressed ? blockStart + (next - blockStart) * compression / 100 : next;
    if (checked > limit && !Overflow(r, code)) return failed ? Walk::kFail : Walk::kSegment;
    pen = next + SpacingAfter(code);
    if (IsLetter(code)) {
      if (letterCount < kMaxLetters) letters[letterCount++] = static_cast<char>(code);
    } else {
      letterCount = 0;
    }
    maxCross = std::max(maxCross, cross);
    // Tab stops lie at every second cell. With l0 0, a pitch of 24 and no longer gaps, a pen at 60
    // or at 80 moves on to 96.
    if (code == BaseWord::kTab) {
      int k = (pen - l0) / grid.pitch;
      k -= k % 2;
      const int stopAt = grid.CellStart(k + 2);
      if (stopAt >= pen) pen = stopAt;
    }
    prevCode = code;
    ++r;
  }
}

bool FrameText::LineFiller::Overflow(std::int32_t r, int code) {
  const auto overflowState = static_cast<State>(StateAtOverflow());
  // The segment's first word does not fit. Behind a block, an empty segment closes the line and
  // the word begins the next one, where it has more room.
  if (r == segFirst) {
    if (overflowState == kBlockLine) {
      segLast = r - 1;
      state = kBlockLine;
      return false;
    }
    if (shrink) {
      failed = true;
      return false;
    }
    return true;  // a word longer than the line gets a line of its own
  }
  // breakAt is the index that will begin the next line, and looked is the code to be tested at the
  // edge.
  std::int32_t breakAt = r;
  int looked = code;
  const int mode = f.englishBreak;
  // An overflowing space stays at the end of its line, where the word count leaves it out, so the
  // next line does not begin with it.
  if (code == ' ') {
    breakAt = r + 1;
  } else if (IsLetter(code) && (mode == kBreakWholeWords || mode == kBreakSyllables) &&
             letterCount >= 1 && letterCount < kMaxLetters && !inBlock) {
    breakAt = BreakEnglish(r);
    const BaseWord* at = f.GetWord(breakAt);
    looked = hyphen != nullptr ? FrameAdditionalWord::kHyphen : at != nullptr ? at->GetCode() : 0;
  }
  if (edgePunct && !inBlock) {
    if (IsNoLineStartChar(looked)) {
      // Two such characters may stand beyond the limit; the third one is not let through and the
      // line breaks.
      if (++hung < 3) return true;  // hangs beyond the limit
    } else {
      const BaseWord* at = f.GetWord(breakAt);
      const BaseWord* before = f.GetWord(breakAt - 1);
      if (at != nullptr && at->GetCode() == BaseWord::kFrameName && before != nullptr &&
          IsNoLineStartChar(before->GetCode()))
        ++breakAt;
      const BaseWord* lastKept = f.GetWord(breakAt - 1);
      // A character that may not end a line moves to the next one, provided at least one word
      // stays here. Without that condition the segment could become empty and the fill would not
      // advance.
      if (breakAt - segFirst >= 2 && lastKept != nullptr && IsNoLineEndChar(lastKept->GetCode()))
        --breakAt;
    }
  }
  segLast = breakAt - 1;
  state = overflowState;
  return false;
}

// Chooses between a syllable break, moving the whole word down, and cutting it at r. It relies on
// letterCount holding exactly the letters between the word's start and r.
std::int32_t FrameText::LineFiller::BreakEnglish(std::int32_t r) {
  const int before = letterCount;
  const std::int32_t wordStart = r - before;
  if (f.englishBreak == kBreakSyllables) {
    char buffer[kMaxLetters + 1];
    int length = 0;
    for (; length < before; ++length) buffer[length] = letters[length];
    // The letters that did not fit are added from the text, because hyphenation needs the whole
    // word and not just its placed part.
    for (std::int32_t i = r; length < kMaxLetters; ++i, ++length) {
      const BaseWord* w = f.GetWord(i);
      if (w == nullptr || !IsLetter(w->GetCode())) break;
      buffer[length] = static_cast<char>(w->GetCode());
    }
    buffer[length] = '\0';
    // Byte 1 stands before each letter where the word may break.
    int breakBefore = -1;
    int letter = 0;
    // Keeps the last break that lies at or before r. For a result of "let", byte 1, "ter" with 4
    // letters placed, breakBefore becomes 3: the hyphen follows "let" and the next line begins
    // with "ter".
    for (const char* p = HyphenateWord(buffer); *p != '\0' && letter <= before; ++p) {
      if (*p == 1)
        breakBefore = letter;
      else
        ++letter;
    }
    if (breakBefore > 0 && wordStart + breakBefore > segFirst) {
      AddHyphen(wordStart + breakBefore - 1);
      return wordStart + breakBefore;
    }
  }
  // A word that already begins the segment cannot move down as a whole, as the line would be left
  // empty; it is cut at r.
  return wordStart == segFirst ? r : wordStart;
}

// The owner must have been placed already, as the hyphen's position, size, scale and rotation come
// from it. If no hyphen can be made, hyphen stays null and the line breaks without one.
void FrameText::LineFiller::AddHyphen(std::int32_t owner) {
  BaseWord* ownerWord = f.GetWord(owner);
  auto* word = new (std::nothrow) FrameAdditionalWord(*ownerWord, owner);
  if (word == nullptr) {
    PostError(ERR_NO_MEMORY);
    return;
  }
  word->SetMarks(FrameTextWord::kGenerated);
  word->SetCurrentSize(ownerWord->GetCurrentSize());
  word->SetCurrentScale(ownerWord->GetCurrentScale());
  word->SetRotation(ownerWord->GetRotation());
  int cross = 0;
  int along = 0;
  const int ownerKern = f.GetWordAdvance(*ownerWord, cross, along, fonts);
  int hyphenAlong = 0;
  const int hyphenKern = f.GetWordAdvance(*word, cross, hyphenAlong, fonts);
  const int x = f.AlongOf(*ownerWord) + along - ownerKern + cs / 2 - hyphenKern;
  SetPlace(*word, x, f.CrossOf(*ownerWord));
  if (f.AddPending(word)) hyphen = word;
}

// Reads the places given by WalkSegment, so it has to run before the aligners move the words.
int FrameText::LineFiller::SegmentEndPosition(std::int32_t first, std::int32_t last,
                                              bool withHyphen) {
  if (last < first) return pen0;
  std::int32_t e = last;
  // A trailing space or control code does not count towards the length unless it is the only word.
  // With a hyphen the last word is a letter, so there is nothing to skip.
  if (!withHyphen && e > first && IsSpaceOrControl(f.GetWord(e))) --e;
  const BaseWord* word = f.GetWord(e);
  int cross = 0;
  int along = 0;
  f.GetWordAdvance(*word, cross, along, fonts);
  int end = f.AlongOf(*word) + along;
  if (withHyphen) {
    const int kern = f.GetWordAdvance(*hyphen, cross, along, fonts);
    end += cs / 2 + along - kern;
  }
  return end;
}

std::int32_t FrameText::LineFiller::WordsOfSegment(bool dropTrailing) const {
  std::int32_t n = segLast - segFirst + 1;
  if (n <= 0) return 0;
  if (dropTrailing && IsSpaceOrControl(f.GetWord(segLast))) --n;
  return n;
}

void FrameText::LineFiller::EndSegment() {
  const bool empty = segLast < segFirst;
  const int end = empty ? pen0 : SegmentEndPosition(segFirst, segLast, hyphen != nullptr);
  // Within a block the height reaches from the line's top to the foot of the current sub-line;
  // beside the blocks it is simply the highest word. The line keeps the largest of these.
  if (lineHasBlock)
    lineHeight = std::max(lineHeight, inBlock ? stackPos + maxCross - lineTop : maxCross);
  textEnd = stackPos + maxCross;
  stackPos = textEnd + (inBlock ? multiSp : endedAtLineEnd ? paraSp : lineSp);
  // The mark can be set only now, since PrepareWord clears it while the segment is walked.
  if (!empty) AsFrameWord(f.GetWord(segFirst))->SetMark(FrameTextWord::kSegmentStart, true);
  FinishState(end, empty);
  // FinishState still needs the old segFirst. After an empty segment segLast is segFirst - 1, so
  // the next walk begins at the same word with the new state.
  segFirst = segLast + 1;
}

void FrameText::LineFiller::FinishState(int end, bool empty) {
  const BaseWord* lastWord = empty ? nullptr : f.GetWord(segLast);
  const bool lastLine =
      endedAtLineEnd || (lastWord != nullptr && lastWord->GetCode() == BaseWord::kTab);
  switch (state) {
    case kLine:
      if (empty) break;
      AsFrameWord(f.GetWord(segFirst))->SetMark(FrameTextWord::kLineStart, true);
      f.AlignLine(f.GetLineAlignAt(segFirst), segFirst, segLast, WordsOfSegment(true), end, pen0,
                  limit, maxCross, cs, lastLine, fonts);
      ++lines;
      finishedEnd = textEnd;
      break;
    case kSubLine:
      blockWidest = std::max(blockWidest, end);
      break;
    case kBlockEnd:
      inBlock = false;
      blockWidest = std::max(blockWidest, end);
      if (auto* after = AsFrameWord(f.GetWord(segLast + 1)))
        after->SetMark(FrameTextWord::kSegmentStart, true);
      // Sub-lines wait until the end marker, because the block's width, against which they are
      // aligned, is known only when all of them have been measured.
      AlignBlockSubLines();
      ++units;
      blockStart = blockWidest + cs;  // the line goes on after the block
      // The text behind the block returns to the top of the line, undoing the advance of the
      // sub-lines.
      stackPos = lineTop;
      break;
    case kFirstBlock:
      lineHasBlock = true;
      lineFirst = segFirst;
      lineTop = segStackPos;
      lineHeight = maxCross;
      // A trailing space counts here, as it stands inside the line, in front of the block.
      units = WordsOfSegment(false);
      linePen0 = pen0;
      inBlock = true;
      blockFirst = segLast + 1;
      // A block at the very beginning of the line gets no spacing before it.
      blockStart = blockWidest = end + (empty ? 0 : cs);
      stackPos = lineTop;
      break;
    case kMoreBlocks:
      units += WordsOfSegment(false);
      inBlock = true;
      blockFirst = segLast + 1;
      blockStart = blockWidest = end + cs;
      stackPos = lineTop;
      break;
    case kBlockLine: {
      units += WordsOfSegment(true);
      AsFrameWord(f.GetWord(lineFirst))
          ->SetMarks(f.FrameWordAt(lineFirst)->GetMarks() | FrameTextWord::kLineStart |
                     FrameTextWord::kSegmentStart);
      if (auto* after = AsFrameWord(f.GetWord(segLast + 1)))
        after->SetMarks(after->GetMarks() | FrameTextWord::kLineStart |
                        FrameTextWord::kSegmentStart);
      ++lines;
      f.AlignBlockLine(BlockLineType(), lineFirst, segLast, units, end, linePen0, limit, lineHeight,
                       cs, s1 - lineTop, lastLine, fonts);
      // In a one-line frame a block may be higher than the room left; the end reported is then
      // held at the frame's end.
      stackPos = std::min(lineTop + lineHeight, s1);
      textEnd = finishedEnd = stackPos;
      stackPos += endedAtLineEnd ? paraSp : lineSp;
      lineHasBlock = false;
      break;
    }
  }
}

int FrameText::LineFiller::BlockLineType() {
  const auto* first = f.FrameWordAt(lineFirst);
  if (first != nullptr && !first->HasMark(FrameTextWord::kInBlock)) return first->GetLineAlign();
  for (std::int32_t i = lineFirst + 1; i <= segLast; ++i) {
    const auto* word = f.FrameWordAt(i);
    if (word != nullptr && !word->HasMark(FrameTextWord::kInBlock)) return word->GetLineAlign();
  }
  return f.GetLineAlignAt(lineFirst - 1);
}

void FrameText::LineFiller::AlignBlockSubLines() {
  // Sub-lines run from one segment mark to the next, the last one up to the end marker.
  bool lastLine = true;  // the first sub-line
  std::int32_t a = blockFirst;
  while (a <= segLast) {
    std::int32_t b = a;
    while (b < segLast && !f.FrameWordAt(b + 1)->HasMark(FrameTextWord::kSegmentStart)) ++b;
    std::int32_t n = b - a + 1;
    if (IsSpaceOrControl(f.GetWord(b))) --n;
    // No hyphen is passed, because Overflow does not hyphenate inside blocks.
    const int end = SegmentEndPosition(a, b, false);
    f.AlignLine(f.GetLineAlignAt(a), a, b, n, end, blockStart, blockWidest, 0, cs, lastLine, fonts);
    const int lastCode = f.GetWord(b)->GetCode();
    lastLine = IsLineEndCode(lastCode) || lastCode == BaseWord::kTab;
    a = b + 1;
  }
}

// Decides at a block's first word whether the block stays on this line, if need be compressed, or
// begins the next one. It measures the block without placing it, and leaves the answer in state
// and compression.
void FrameText::LineFiller::BlockDecision(std::int32_t r) {
  compression = 100;
  bool move = false;
  // A block that begins a line without earlier blocks has nowhere better to go, so it stays at
  // full width. This also keeps a block that was just moved down from being moved again.
  if (lineHasBlock || r != segFirst) {
    const int start = align == FrameTextWord::kJustifyGrid ? grid.Snap(pen) : pen;
    int bpen = start;
    int subEnd = start;
    int widest = start;
    int wordAlign = f.GetLineAlignAt(r);
    int previous = BaseWord::kFullWidthSpace;
    // Repeats the pen arithmetic of WalkSegment, apart from the tab stops; a change to kern,
    // spacing or snapping there has to be made here too.
    for (std::int32_t i = r;; ++i) {
      FrameTextWord* word = f.FrameWordAt(i);
      if (word == nullptr) break;
      SizeWord(*word, i);
      const int code = word->GetCode();
      if (wordAlign == FrameTextWord::kJustifyGrid && code > 255 &&
          word->GetCurrentSize() >= grid.size)
        bpen = grid.Snap(bpen);
      int cross = 0;
      int along = 0;
      int kern = f.GetWordAdvance(*word, cross, along, fonts);
      if (!IsLetter(previous)) kern = 0;
      const int wordEnd = bpen + along - kern;
      if (code >= 32) subEnd = wordEnd;
      bpen = wordEnd + SpacingAfter(code);
      if (IsLineEndCode(code) || code == BaseWord::kBlockEnd) {
        widest = std::max(widest, subEnd);
        bpen = subEnd = start;
        wordAlign = word->GetLineAlign();
      }
      if (code == BaseWord::kBlockEnd) break;
      previous = code;
    }
    const int width = widest - start;
    if (width != 0 && widest > limit) {
      // The percentage that fits, less one for rounding: from start 100 to limit 300 with a width
      // of 250 it is 80 - 1 = 79.
      int c = (limit - start) * 100 / width - 1;
      c = std::max(c, 1);
      if (c > 99) c = 100;
      // The block moves down when no room is left or when it would be squeezed below
      // multiLineLimit percent. The compression stored then goes unused, as the next line sets it
      // back to 100.
      move = width < 1 || limit - start < 1 || c < f.multiLineLimit;
      compression = c;
    }
  }
  if (move)
    state = lineHasBlock ? kBlockLine : kLine;
  else
    state = lineHasBlock ? kMoreBlocks : kFirstBlock;
}
