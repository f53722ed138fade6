// Line placement: the shrink-to-fit loop around the filler, the alignment of each finished
// line along and across itself, and the placement of the whole text in the frame with the
// mirroring of the writing directions.
#include <algorithm>

#include "render/FontData.h"
#include "render/FontWidths.h"
#include "text/FrameAdditionalWord.h"
#include "text/FrameText.h"
#include "text/FrameTextGrid.h"
#include "text/FrameTextWord.h"

namespace {

// Turns the filler's lines into final positions. Layout clears what follows the start word and
// runs PlaceLines, again with growing shrink amounts if the text does not fit and the frame may
// shrink. PlaceLines shifts the filled lines for the placement in the frame and mirrors them for
// the writing direction. The alignment methods handle one line in coordinates that still grow
// along and across it, so they must run before the mirroring. Hyphens wait in the pending list,
// move with their owner words, and are committed at the end of Layout.
constexpr int kLastShrinkAmount = 3010;
constexpr int kShrinkStep = 2;

/// Division rounded toward minus infinity.
int FloorDiv(int a, int b) {
  // Integer division truncates toward zero, so an inexact negative quotient is lowered by one: -7
  // / 3 gives -2 and becomes -3.
  const int q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

/// The spare of a line shared out over its gaps: `per` each, one more for the first `extra`.
struct Spread {
  int shift = 0;
  int per = 0;
  int extra = 0;

  // Rounding down keeps extra at 0 or more for a negative spare too: -7 over 3 gaps gives per -3
  // and extra 2, so the steps are -2, -2 and -3.
  void Distribute(int spare, int gaps) {
    if (gaps <= 0) return;
    per = FloorDiv(spare, gaps);
    extra = spare - per * gaps;
  }
  /// The growth of the shift after one gap.
  int Step(int gapPer) {
    int step = gapPer;
    if (extra > 0) {
      ++step;
      --extra;
    }
    return step;
  }
};

}  // namespace

// --- the whole text ----------------------------------------------------------------------

std::int32_t FrameText::Layout(FontData* fonts, std::int32_t from) {
  from = std::max(from, 0);
  if (from >= GetCount()) return GetCount();
  KeepPlacesBefore(from);
  layoutStart = layoutEnd = from;
  // The first attempt runs unshrunk; PlaceLines tests this flag to decide whether an overflow is a
  // failure.
  frameFlags = static_cast<std::uint8_t>(frameFlags & ~kShrunk);
  DropAdditionalFrom(from);
  // The filler rewrites the block marks from here on.
  ForgetParagraphsFrom(from);
  if (direction == kFreePlacement) {
    PlaceFree(fonts);
  } else if (!PlaceLines(fonts) && (frameFlags & (kShrinkToFit | kOneLine)) != 0) {
    frameFlags |= kShrunk;
    // The first round fills again at amount 0 with kShrunk set, and kShrinkSpacing joins once that
    // fails. The test looks one step ahead, so 3010 is the last amount tried.
    for (shrinkAmount = 0;; shrinkAmount = static_cast<std::int16_t>(shrinkAmount + kShrinkStep)) {
      if (PlaceLines(fonts)) break;
      frameFlags |= kShrinkSpacing;
      if (shrinkAmount + kShrinkStep > kLastShrinkAmount) break;
    }
  }
  // Repeated here because the shrink loop may end on a failed PlaceLines, which can return before
  // it sets these marks.
  if (auto* word = FrameWordAt(layoutEnd))
    word->SetMarks(word->GetMarks() | FrameTextWord::kLineStart | FrameTextWord::kSegmentStart);
  for (auto* object = pending.First(); object != nullptr; object = pending.Next(object)) {
    const auto& hyphen = *static_cast<FrameAdditionalWord*>(object);
    int x = 0, y = 0, w = 0, h = 0;
    hyphen.GetPosition(x, y);
    // The advance comes as cross, then along: that is height and width for horizontal text, and is
    // swapped for the vertical directions.
    GetWordAdvance(hyphen, h, w, fonts);
    if (!IsHorizontal()) std::swap(w, h);
    AddWordDirtyRect(hyphen, x, y, x + w - 1, y + h - 1);
  }
  static_cast<void>(CommitPending());
  return layoutEnd;
}

// A word keeps its position on each axis where its box lies within the frame, and otherwise goes
// to the left or top edge. In a frame from 0 to 100, a word 20 wide at x 90 would end at 110 and
// moves to 0.
void FrameText::PlaceFree(FontData* fonts) {
  layoutEnd = GetCount();
  const int w = std::max(0, x2 - x1);
  const int h = std::max(0, y2 - y1);
  const int m = std::min(w, h);
  for (std::int32_t i = layoutStart; i < GetCount(); ++i) {
    BaseWord* word = GetWord(i);
    int ww = 0, wh = 0, x = 0, y = 0;
    word->GetExtent(ww, wh, fonts, false);
    word->GetPosition(x, y);
    if (x < x1 || x + ww > x2) x = x1;
    if (y < y1 || y + wh > y2) y = y1;
    word->SetPosition(x, y);
    // The word is measured again after resizing so that the dirty rectangle has its new size.
    if (ww > w || wh > h) {
      word->SetCurrentSize(m);
      word->GetExtent(ww, wh, fonts, false);
    }
    AddWordDirtyRect(*word, x, y, x + ww - 1, y + wh - 1);
  }
}

// Returns false when the filler reports no line or when a shrinking pass still overflows; Layout
// then shrinks further if the flags allow it. Hyphens left from an earlier attempt are dropped
// first.
bool FrameText::PlaceLines(FontData* fonts) {
  pending.DeleteAll();
  int textEnd = 0;
  const int lines = FillLines(textEnd, fonts);
  if (lines < 1) return false;
  if (auto* word = FrameWordAt(layoutEnd))
    word->SetMarks(word->GetMarks() | FrameTextWord::kLineStart | FrameTextWord::kSegmentStart);
  const bool horizontal = IsHorizontal();
  const int spare = (horizontal ? y2 : x2) - textEnd;
  const bool shrunk = (frameFlags & kShrunk) != 0;
  int p = placement;
  // Outside a shrinking pass an overflow is accepted: several lines are pulled together by the
  // negative spare, while a single line is left to its placement.
  if (spare < 0) {
    if ((frameFlags & kShrinkToFit) != 0 && shrunk) return false;
    if (lines > 1) p = kPlaceSpread;
  }
  if (shrunk && lines > 1) p = kPlaceSpread;
  if (p == kPlaceSpread && lines == 1) p = kPlaceCentre;
  Spread spread;
  if (p == kPlaceBottom) spread.shift = spare;
  if (p == kPlaceCentre) spread.shift = spare / 2;
  // Each line start takes a step, the first one included, so the shift begins one step back. A
  // spare of 7 over 4 lines gives per 2 and extra 1: the shift goes from -2 to 1, 3, 5 and 7, and
  // the last line uses up the spare.
  if (p == kPlaceSpread) {
    spread.Distribute(spare, lines - 1);
    spread.shift = -spread.per;
  }
  // Top placement has no shift and these two directions need no mirroring, so the filler's
  // positions are already final.
  if (p == kPlaceTop && (direction == kLeftToRight || direction == kVerticalLeftToRight)) {
    AddChangedDirt(layoutStart, layoutEnd - 1, fonts);
    return true;
  }
  // Hyphens lie in the order of their owners, so one pointer can follow them in step with the
  // words.
  auto* hyphen = static_cast<FrameAdditionalWord*>(pending.First());
  for (std::int32_t i = layoutStart; i < layoutEnd; ++i) {
    FrameTextWord* word = FrameWordAt(i);
    if (word == nullptr) continue;
    if (p == kPlaceSpread && word->HasMark(FrameTextWord::kLineStart))
      spread.shift += spread.Step(spread.per);
    const int shift = spread.shift;
    auto place = [&](BaseWord& w) {
      int cross = 0, along = 0, x = 0, y = 0;
      GetWordAdvance(w, cross, along, fonts);
      w.GetPosition(x, y);
      // A position is the box's left or top corner, so mirroring must also take off the box's own
      // length. Right to left in a frame from 10 to 110, a word at 10 with advance 20 goes to 120
      // - 10 - 20 = 90 and ends at 110. Vertical text mirrors its columns, so the shift is
      // subtracted there.
      switch (direction) {
        case kLeftToRight:
          y += shift;
          break;
        case kRightToLeft:
          x = x1 + x2 - x - along;
          y += shift;
          break;
        case kVertical:
          x = x1 + x2 - x - shift - cross;
          break;
        case kVerticalLeftToRight:
          x += shift;
          break;
        case kBottomToTop:
          y = y1 + y2 - y - along;
          x += shift;
          break;
        default:
          break;
      }
      w.SetPosition(x, y);
    };
    place(*word);
    if (hyphen != nullptr && hyphen->GetOwnerIndex() == i) {
      place(*hyphen);
      hyphen = static_cast<FrameAdditionalWord*>(pending.Next(hyphen));
    }
  }
  AddChangedDirt(layoutStart, layoutEnd - 1, fonts);
  return true;
}

void FrameText::AddLaidOutDirt(std::int32_t first, std::int32_t last, FontData* fonts) {
  // One rectangle for the run: the advance boxes, widened as AddWordDirtyRect widens them.
  DirtBox box;
  for (std::int32_t i = first; i <= last; ++i) {
    const BaseWord* word = GetWord(i);
    int cross = 0, along = 0, x = 0, y = 0;
    GetWordAdvance(*word, cross, along, fonts);
    word->GetPosition(x, y);
    const int w = IsHorizontal() ? along : cross;
    const int h = IsHorizontal() ? cross : along;
    // Empty boxes are left out, since the margin would give them an area.
    if (w <= 0 || h <= 0) continue;
    const int margin = std::max(6, word->GetCurrentSize() / 6);
    box.Add(x - margin, y - margin, w + 2 * margin, h + 2 * margin);
  }
  AddDirtyRect(box.x1, box.y1, box.x2, box.y2);
}

// --- one line ------------------------------------------------------------------------------

// Inline: every word of every line asks for its shift.
inline int FrameText::CrossShift(const FrameTextWord& word, int height, FontData* fonts) const {
  const int small = word.GetSmallAlign();
  const int offset = word.GetLineOffset();
  if (small == 0 && offset == FrameTextWord::kNoOffset) return 0;
  int cross = 0, along = 0;
  GetWordAdvance(word, cross, along, fonts);
  int shift = 0;
  // A smaller word is centred by 1 and put at the far edge by 2. Raising or lowering then moves it
  // by half its own height: height 40, cross 20 and alignment 2 give 20, and raising makes that
  // 10.
  if (cross < height) {
    if (small == 1) shift = (height - cross) / 2;
    if (small == 2) shift = height - cross;
  }
  if (offset == FrameTextWord::kRaised) shift -= cross / 2;
  if (offset == FrameTextWord::kLowered) shift += cross / 2;
  return shift;
}

// Tests the last hyphen alone, so it must be called before a later line adds its own. The result
// is null when the owner lies outside the range.
FrameAdditionalWord* FrameText::PendingIn(std::int32_t first, std::int32_t last) {
  // Hyphens are made in text order, each at the end of the segment just finished.
  auto* word = static_cast<FrameAdditionalWord*>(pending.Last());
  if (word == nullptr || word->GetOwnerIndex() < first || word->GetOwnerIndex() > last)
    return nullptr;
  return word;
}

// Returns the same pointer until the owner's index comes up, then moves the hyphen and returns the
// next. Callers must pass rising indices and keep the result.
FrameAdditionalWord* FrameText::ShiftAdditional(FrameAdditionalWord* pendingWord,
                                                std::int32_t index, int along, int cross) {
  if (pendingWord == nullptr || pendingWord->GetOwnerIndex() != index) return pendingWord;
  MoveWord(*pendingWord, along, cross);
  return static_cast<FrameAdditionalWord*>(pending.Next(pendingWord));
}

// The caller keeps runStart between calls, with -1 meaning no open run. The double-byte word that
// ends a run is the target SpreadSpaces widens it to; a run still open after the last word is the
// caller's to finish.
FrameAdditionalWord* FrameText::StepGridRun(std::int32_t& runStart, std::int32_t index,
                                            std::int32_t lineFirst,
                                            FrameAdditionalWord* pendingWord, FontData* fonts) {
  // A run of single-byte words between two double-byte ones is spread between them.
  const BaseWord* word = GetWord(index);
  const int code = word->GetCode();
  if (code < 256 && runStart < 0) {
    runStart = index;
  } else if (code >= 256 && runStart >= 0) {
    pendingWord = SpreadSpaces(runStart, index - 1, AlongOf(*word), 0, false, runStart == lineFirst,
                               false, pendingWord, fonts);
    runStart = -1;
  }
  return pendingWord;
}

int FrameText::MaxCross(std::int32_t first, std::int32_t last, FontData* fonts) {
  int most = 0;
  for (std::int32_t k = first; k <= last; ++k) {
    int cross = 0, along = 0;
    GetWordAdvance(*GetWord(k), cross, along, fonts);
    most = std::max(most, cross);
  }
  return most;
}

// Carries one shift through the line: end and centre alignment set its first value, while
// distribution and justification raise it after each gap. The spare lies between end and limit,
// and n units share it.
void FrameText::AlignLine(int type, std::int32_t first, std::int32_t last, int n, int end,
                          int start, int limit, int height, int cs, bool lastLine,
                          FontData* fonts) {
  if (last < first) return;
  const FrameTextWord* head = FrameWordAt(first);
  const int firstIndent = head->GetFirstIndent();
  const int startIndent = head->GetStartIndent();
  const int endIndent = head->GetEndIndent();
  // The words store the requested alignment, not a substitute chosen below for this line's length.
  const int givenType = type;
  const int gaps = n - 1;
  // The order of the tests matters: a lone distributed unit is centred, but a lone justified one
  // becomes kDistribute only afterwards and, having no gap, stays at the start. Overlong lines of
  // the other types are distributed to pull their words together.
  if (type == FrameTextWord::kDistribute && gaps <= 0) type = FrameTextWord::kCentred;
  if (type == FrameTextWord::kJustify && !lastLine) type = FrameTextWord::kDistribute;
  if ((type == FrameTextWord::kRagged || type == FrameTextWord::kAlignEnd ||
       type == FrameTextWord::kCentred) &&
      end > limit)
    type = FrameTextWord::kDistribute;
  const int spare = limit - end;
  Spread spread;
  if (type == FrameTextWord::kJustify) {
    // The last line keeps the spacing the full lines above it got, when it has room for it.
    const int m = cs + GetWord(last)->GetCurrentSize();
    if (m > 0) {
      // The line is measured in cells of one character and its spacing; cs is added because the
      // last cell needs none after it. With cs 2, size 20 and a length of 230, len is 232 and m
      // 22: 10 cells and a rest of 12, so per is 1 and extra 2.
      const int len = (limit - start) + cs;
      const int cells = len / m;
      const int rem = cells > 0 ? len - cells * m : len;
      if (rem >= spare || cells == 0) {
        // A line shorter than one cell (negative spacing) is distributed too.
        type = FrameTextWord::kDistribute;
      } else {
        spread.per = rem / cells;
        spread.extra = rem % cells;
        if (gaps * spread.per + spread.extra > spare) {
          spread = Spread();
          type = FrameTextWord::kDistribute;
        }
      }
    }
  }
  if (type == FrameTextWord::kAlignEnd) spread.shift = spare;
  if (type == FrameTextWord::kCentred) spread.shift = spare / 2;
  if (type == FrameTextWord::kDistribute) spread.Distribute(spare, gaps);

  FrameAdditionalWord* hyphen = PendingIn(first, last);
  std::int32_t runStart = -1;
  for (std::int32_t i = first; i <= last; ++i) {
    FrameTextWord* word = FrameWordAt(i);
    word->SetIndents(firstIndent, startIndent, endIndent);
    word->SetLineAlign(givenType);
    const int code = word->GetCode();
    if (type == FrameTextWord::kJustifyGrid)
      hyphen = StepGridRun(runStart, i, first, hyphen, fonts);
    const int crossShift =
        word->HasMark(FrameTextWord::kInBlock) ? 0 : CrossShift(*word, height, fonts);
    MoveWord(*word, spread.shift, crossShift);
    hyphen = ShiftAdditional(hyphen, i, spread.shift, crossShift);
    // A step follows each of the first n - 1 words, and words beyond n share the shift reached. On
    // a justified last line a single-byte word adds only half of per.
    if (n - (i - first) >= 2) {
      const int gapPer =
          type == FrameTextWord::kJustify && code < 256 ? spread.per / 2 : spread.per;
      spread.shift += spread.Step(gapPer);
    }
  }
  // A run reaching the line's end has no double-byte word to stop at, so the limit is its target.
  // The last line leaves it unspread.
  if (runStart >= 0 && !lastLine)
    SpreadSpaces(runStart, last, limit, end, true, runStart == first, true, hyphen, fonts);
}

// Widens a single-byte run to fill the stretch up to target. Each side that meets a neighbour
// first gets half a space's width; the rest is shared among those sides and the spaces inside the
// run.
FrameAdditionalWord* FrameText::SpreadSpaces(std::int32_t first, std::int32_t last, int target,
                                             int end, bool endGiven, bool atLineStart,
                                             bool atLineEnd, FrameAdditionalWord* pendingWord,
                                             FontData* fonts) {
  std::int32_t i = last;
  if (atLineEnd)
    while (i > first && GetWord(i)->GetCode() == ' ') --i;
  int spaces = 0;
  for (std::int32_t k = first; k <= i; ++k)
    if (GetWord(k)->GetCode() == ' ') ++spaces;
  if (!endGiven) {
    const BaseWord* word = GetWord(std::max(i, first));
    int cross = 0, along = 0;
    GetWordAdvance(*word, cross, along, fonts);
    end = AlongOf(*word) + along;
  }
  const BaseWord* firstWord = GetWord(first);
  int half = 0;
  int cellHeight = 0;
  firstWord->GetCellSize(half, cellHeight);
  if (fonts != nullptr && firstWord->GetFontSlot() >= 0)
    fonts->CharWidth(' ', firstWord->GetFont(), half, false);
  else
    GetHalfCharWidth(' ', firstWord->GetFont(), half, false);
  half /= 2;
  const int spare = target - end;
  int room = spare;
  int offset = 0;
  int gaps = spaces;
  if (!atLineStart) {
    offset = half;
    ++gaps;
    room -= half;
  }
  if (!atLineEnd) {
    ++gaps;
    room -= half;
  }
  if (gaps <= 0) return pendingWord;
  Spread spread;
  // With a spare of 30, half 4 and two spaces between neighbours, gaps is 4 and room 22, so per is
  // 5 and extra 2. The run starts at 4 + 6 = 10, the spaces raise that to 16 and 21, and 9 remain
  // on the far side. Without room the run is centred in the spare, even a negative one.
  if (room > 0) {
    spread.per = room / gaps;
    spread.extra = room % gaps;
  } else {
    offset = spare / 2;
  }
  if (!atLineStart) offset += spread.Step(spread.per);
  for (std::int32_t k = first; k <= last; ++k) {
    BaseWord* word = GetWord(k);
    if (offset != 0) {
      MoveWord(*word, offset, 0);
      pendingWord = ShiftAdditional(pendingWord, k, offset, 0);
    }
    if (word->GetCode() == ' ') offset += spread.Step(spread.per);
  }
  return pendingWord;
}

// --- a line holding multi-line blocks ---------------------------------------------------------

void FrameText::AlignBlockLine(int type, std::int32_t first, std::int32_t last, int units, int end,
                               int start, int limit, int height, int cs, int room, bool lastLine,
                               FontData* fonts) {
  if (last < first) return;
  const FrameTextWord* head = FrameWordAt(first);
  const int firstIndent = head->GetFirstIndent();
  const int startIndent = head->GetStartIndent();
  const int endIndent = head->GetEndIndent();
  for (std::int32_t i = first; i <= last; ++i) {
    FrameTextWord* word = FrameWordAt(i);
    word->SetIndents(firstIndent, startIndent, endIndent);
    if (!word->HasMark(FrameTextWord::kInBlock)) word->SetLineAlign(type);
  }
  // A whole block counts as one unit, and so does each word outside blocks.
  const int gaps = units - 1;
  const bool single = units == 1 || gaps < 0;
  // A lone justified unit becomes kRagged after the test that centres a lone distributed one, so
  // it stays at the start.
  if (type == FrameTextWord::kDistribute && single) type = FrameTextWord::kCentred;
  if (type == FrameTextWord::kJustify && !lastLine)
    type = single ? FrameTextWord::kRagged : FrameTextWord::kDistribute;
  const int spare = limit - end;
  Spread spread;
  if (type == FrameTextWord::kJustify) {
    const int m = cs + GetWord(last)->GetCurrentSize();
    // The cells are reckoned as in AlignLine, but a line shorter than one cell keeps its spacing,
    // and leftover units count only as far as there are gaps to take them.
    if (m > 0) {
      const int len = cs + (limit - start);
      const int cells = len / m;
      const int rem = cells > 0 ? len % m : len;
      if (cells > 0) {
        spread.per = rem / cells;
        spread.extra = rem % cells;
        if (spare - gaps * spread.per - std::min(gaps, spread.extra) < 0 && !single) {
          spread = Spread();
          type = FrameTextWord::kDistribute;
        }
      }
    }
  }
  if (type == FrameTextWord::kAlignEnd) spread.shift = spare;
  if (type == FrameTextWord::kCentred) spread.shift = spare / 2;
  if (type == FrameTextWord::kDistribute) spread.Distribute(spare, gaps);
  // AlignBlockAcross scales down the blocks that do not fit this height.
  height = std::min(height, room);

  FrameAdditionalWord* hyphen = PendingIn(first, last);
  int unit = 0;  // units passed
  std::int32_t i = first;
  while (i <= last) {
    const FrameTextWord* word = FrameWordAt(i);
    if (word->HasMark(FrameTextWord::kInBlock)) {
      i = AlignBlockAcross(i, last, spread.shift, height, fonts) + 1;
      ++unit;
      if (units - unit >= 1) spread.shift += spread.Step(spread.per);
      continue;
    }
    // A segment outside blocks, up to the next segment mark.
    std::int32_t segEnd = i;
    while (segEnd < last && !FrameWordAt(segEnd + 1)->HasMark(FrameTextWord::kSegmentStart))
      ++segEnd;
    const int segHeight = MaxCross(i, segEnd, fonts);
    std::int32_t runStart = -1;
    for (std::int32_t k = i; k <= segEnd; ++k) {
      FrameTextWord* w = FrameWordAt(k);
      if (type == FrameTextWord::kJustifyGrid)
        hyphen = StepGridRun(runStart, k, first, hyphen, fonts);
      // The segment is centred in the line and the word aligned within the segment: height 40 and
      // segment height 20 add 10 to the word's own shift.
      const int crossShift = (height - segHeight) / 2 + CrossShift(*w, segHeight, fonts);
      MoveWord(*w, spread.shift, crossShift);
      hyphen = ShiftAdditional(hyphen, k, spread.shift, crossShift);
      ++unit;
      if (units - unit >= 1) spread.shift += spread.Step(spread.per);
    }
    if (runStart >= 0) {
      // Sub-lines can start at different places, so the block's smallest position along the line
      // is the target. The block is moved later, but on a grid line the shift stays 0, so that
      // position already holds.
      if (segEnd < last) {
        // Up to the block that follows.
        int blockLeft = 0x7FFF;
        for (std::int32_t k = segEnd + 1; k <= last; ++k) {
          const BaseWord* b = GetWord(k);
          blockLeft = std::min(blockLeft, AlongOf(*b));
          if (b->GetCode() == BaseWord::kBlockEnd) break;
        }
        hyphen = SpreadSpaces(runStart, segEnd, blockLeft, 0, false, runStart == first, false,
                              hyphen, fonts);
      } else if (!lastLine) {
        hyphen = SpreadSpaces(runStart, segEnd, limit, end, true, runStart == first, true, hyphen,
                              fonts);
      }
    }
    i = segEnd + 1;
  }
}

// Returns the index of the block's last word, which is last itself when no end marker comes before
// it.
std::int32_t FrameText::AlignBlockAcross(std::int32_t first, std::int32_t last, int shift,
                                         int height, FontData* fonts) {
  // The block runs to its end marker; each sub-line is aligned across its own height.
  std::int32_t blockEnd = first;
  while (blockEnd < last && GetWord(blockEnd)->GetCode() != BaseWord::kBlockEnd) ++blockEnd;
  std::int32_t a = first;
  while (a <= blockEnd) {
    std::int32_t b = a;
    while (b < blockEnd && !FrameWordAt(b + 1)->HasMark(FrameTextWord::kSegmentStart)) ++b;
    const int subHeight = MaxCross(a, b, fonts);
    for (std::int32_t k = a; k <= b; ++k) {
      FrameTextWord* w = FrameWordAt(k);
      MoveWord(*w, shift, CrossShift(*w, subHeight, fonts));
    }
    a = b + 1;
  }
  // Measured after the sub-lines are aligned, since CrossShift can push words further down.
  int top = CrossOf(*GetWord(first));
  int bottom = top;
  for (std::int32_t k = first; k <= blockEnd; ++k) {
    const BaseWord* w = GetWord(k);
    int cross = 0, along = 0;
    GetWordAdvance(*w, cross, along, fonts);
    bottom = std::max(bottom, CrossOf(*w) + cross);
  }
  const int blockHeight = bottom - top;
  if (height >= blockHeight) {
    const int move = (height - blockHeight) / 2;
    for (std::int32_t k = first; k <= blockEnd; ++k) MoveWord(*GetWord(k), 0, move);
    return blockEnd;
  }
  // One percent is taken off the ratio, with 0 as the floor. A height of 60 for a block of 80
  // gives 75 - 1 = 74, so a word 40 below the top moves to 40 * 74 / 100 = 29 below it.
  const int pct = std::max(0, height * 100 / blockHeight - 1);
  const bool horizontal = IsHorizontal();
  for (std::int32_t k = first; k <= blockEnd; ++k) {
    BaseWord* w = GetWord(k);
    const int cross = CrossOf(*w);
    MoveWord(*w, 0, top + (cross - top) * pct / 100 - cross);
    // The block is taller than height here, so pct is at most 98 and stays distinct from the
    // values with 128 added.
    const bool turned = w->IsTurned();
    // The side across the line: the width of upright vertical and turned horizontal glyphs.
    w->ApplyScale(turned == horizontal ? pct : pct + 128);
  }
  return blockEnd;
}
