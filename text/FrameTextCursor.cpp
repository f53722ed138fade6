// The caret in a laid-out frame text: what each cursor key means in each writing direction,
// the nearest word on the neighbouring line, where the caret stands, and the word under a
// point.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "base/KeyCode.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"
#include "text/WordMarks.h"

namespace {

/// Ctrl+Left and Ctrl+Right jump this many words.
constexpr int kWordJump = 8;
/// The boundary before the first word of a line, beyond any position.
constexpr int kFarBoundary = 20000;

/// What an arrow key does in one direction.
enum class Move { Back, Forward, PreviousLine, NextLine };

/// The arrow keys' moves by direction 0-5: Left, Right, Up, Down.
constexpr Move kArrowMoves[6][4] = {
    {Move::Back, Move::Forward, Move::PreviousLine, Move::NextLine},
    {Move::Forward, Move::Back, Move::PreviousLine, Move::NextLine},
    {Move::NextLine, Move::PreviousLine, Move::Back, Move::Forward},
    {Move::PreviousLine, Move::NextLine, Move::Back, Move::Forward},
    {Move::PreviousLine, Move::NextLine, Move::Forward, Move::Back},
    {Move::Back, Move::Forward, Move::Back, Move::Forward},
};

/// A word's advance box along one axis of the line.
struct Span {
  int start = 0;
  int end = 0;
};

}  // namespace

// --- cursor keys ------------------------------------------------------------------------------

std::int32_t FrameText::MoveCursor(int key, std::int32_t index, FontData* fonts, int& hint) {
  // hint reports a step between lines: 1 to the previous line, 2 to the next, 0 for every other
  // key. It is cleared first because End and Home return early.
  hint = 0;
  const std::int32_t count = GetCount();
  if (key == kEndKey) {
    if (count == 0) return 0;
    const std::int32_t end = LineEnd(index);
    // On the last line End goes past the last word, to count, unless that word is a paragraph end.
    // With 10 words it gives 10, but 9 when word 9 ends a paragraph.
    return end == count - 1 && !IsParagraphEndAt(end) ? count : end;
  }
  if (key == kHomeKey) return LineStart(index);
  std::int32_t result = index;
  if (key == (kCtrlKey | kEndKey)) {
    result = count;
  } else if (key == (kCtrlKey | kHomeKey)) {
    result = 0;
  } else if (key == (kCtrlKey | kLeftKey)) {
    result = index - kWordJump;
  } else if (key == (kCtrlKey | kRightKey)) {
    result = index + kWordJump;
  } else if (key >= kLeftKey && key <= kDownKey) {
    // The key codes run Left, Up, Right, Down, but the table's columns run Left, Right, Up, Down.
    // Up is kLeftKey + 1, so kColumn[1] picks column 2. Capping the direction keeps the row inside
    // the table.
    static constexpr int kColumn[4] = {0, 2, 1, 3};  // Left, Up, Right, Down
    switch (kArrowMoves[std::min<int>(direction, kFreePlacement)][kColumn[key - kLeftKey]]) {
      case Move::Back:
        result = index - 1;
        break;
      case Move::Forward:
        result = index + 1;
        break;
      case Move::PreviousLine:
        hint = 1;
        result = LineStartNear(index, fonts);
        break;
      case Move::NextLine:
        hint = 2;
        result = LineEndNear(index, fonts);
        break;
    }
  }
  // The jumps and steps above may overshoot either end: from index 3, Ctrl+Left gives -5, which
  // becomes 0. count itself is a valid caret place, after the last word.
  return std::clamp(result, 0, count);
}

// Measures from the caret's place at index to each word's place, adding the horizontal and
// vertical differences. The earlier word wins a tie; if clipping leaves no words, first is
// returned.
std::int32_t FrameText::NearestWord(std::int32_t first, std::int32_t last, std::int32_t index,
                                    FontData* fonts) {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  GetCaretPosition(index, 0, x, y, w, h, fonts);
  std::int32_t best = first;
  int bestDistance = std::numeric_limits<int>::max();
  for (std::int32_t i = std::max(first, 0); i <= std::min(last, GetCount() - 1); ++i) {
    int wx = 0;
    int wy = 0;
    GetWord(i)->GetPosition(wx, wy);
    const int distance = std::abs(wx - x) + std::abs(wy - y);
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return best;
}

std::int32_t FrameText::LineStartNear(std::int32_t index, FontData* fonts) {
  const std::int32_t count = GetCount();
  if (index < 1 || count == 0) return 0;
  const BaseWord* word = GetWord(index);
  if (WordHasMark(word, FrameTextWord::kInBlock)) {
    // Inside a block the lines are its segments, so the step goes to the segment before. From the
    // segment that starts the block, the ordinary line step below takes over.
    const std::int32_t segment = ParagraphFlagStart(index);
    if (segment > 0 && !WordHasMark(GetWord(segment), FrameTextWord::kBlockStart))
      return NearestWord(ParagraphFlagStart(segment - 1), segment - 1, index, fonts);
  }
  // The caret after a final paragraph end stands on an empty line of its own, so the line above is
  // the last one holding words.
  if (index >= count && IsParagraphEndAt(count - 1))
    return NearestWord(LineStart(count - 1), count - 1, index, fonts);
  const std::int32_t line = LineStart(index);
  if (line == 0) return index;
  return NearestWord(LineStart(line - 1), line - 1, index, fonts);
}

std::int32_t FrameText::LineEndNear(std::int32_t index, FontData* fonts) {
  const std::int32_t count = GetCount();
  if (count == 0) return 0;
  const BaseWord* word = GetWord(index);
  if (WordHasMark(word, FrameTextWord::kInBlock)) {
    // Searches the next segment of the block; from the one that closes with kBlockEnd the ordinary
    // line step leads out.
    const std::int32_t segmentEnd = ParagraphFlagEnd(index);
    const BaseWord* last = GetWord(segmentEnd);
    if (segmentEnd + 1 < count && last != nullptr && last->GetCode() != BaseWord::kBlockEnd)
      return NearestWord(segmentEnd + 1, ParagraphFlagEnd(segmentEnd + 1), index, fonts);
  }
  const std::int32_t lineEnd = LineEnd(index);
  // Below the last line there is only the empty line that a final paragraph end opens, at count;
  // without one the caret stays.
  if (lineEnd >= count - 1) return IsParagraphEndAt(count - 1) ? count : index;
  return NearestWord(lineEnd + 1, LineEnd(lineEnd + 1), index, fonts);
}

// --- caret and hit testing ------------------------------------------------------------------

void FrameText::GetCaretPosition(std::int32_t index, int size, int& x, int& y, int& w, int& h,
                                 FontData* fonts) {
  w = h = size;
  if (IsHorizontal()) {
    w /= 2;
  } else {
    h /= 2;
  }
  const std::int32_t count = GetCount();
  if (count == 0) {
    // An empty text has no word to measure from, so the caret takes the corner where writing
    // begins, moved in by its own size from a right or bottom edge.
    x = direction == kRightToLeft || direction == kVertical ? x2 - w : x1;
    y = direction == kBottomToTop ? y2 - h : y1;
    return;
  }
  if (index < count) {
    GetWord(std::max(index, 0))->GetPosition(x, y);
    return;
  }
  const BaseWord& last = *GetWord(count - 1);
  last.GetPosition(x, y);
  int cross = 0;
  int along = 0;
  static_cast<void>(GetWordAdvance(last, cross, along, fonts));
  if (last.GetCode() == BaseWord::kLineEnd) {
    // After a final paragraph end the caret starts the next line.
    const int d = cross + paragraphSpacing;
    // Each case steps one line on by d and returns to the line's starting edge. With an advance of
    // 20 and a spacing of 4, horizontal text moves y by 24.
    switch (direction) {
      case kRightToLeft:
        y += d, x = x2 - w;
        break;
      case kVertical:
        x -= d, y = y1;
        break;
      case kVerticalLeftToRight:
        x += d, y = y1;
        break;
      case kBottomToTop:
        x += d, y = y2 - h;
        break;
      default:
        y += d, x = x1;
        break;
    }
    return;
  }
  switch (direction) {
    case kRightToLeft:
      x -= w;
      break;
    case kVertical:
    case kVerticalLeftToRight:
      y += along;
      break;
    case kBottomToTop:
      y -= h / 2;
      break;
    default:
      x += along;
      break;
  }
}

std::int32_t FrameText::HitTest(int x, int y, std::int32_t first, std::int32_t last,
                                FontData* fonts, int* distance) {
  int near = std::numeric_limits<int>::max();
  const std::int32_t count = GetCount();
  const std::int32_t hit = BaseTextStream::HitTest(x, y, first, last, fonts, &near);
  if (distance != nullptr) *distance = near;
  // The base class's answer stands when it reports distance 0, and for empty or freely placed
  // text. Otherwise the loop below picks the word, though distance keeps the base class's figure.
  if (count == 0 || near == 0 || direction == kFreePlacement) return hit;
  first = std::max(first, 0);
  last = std::min(last, count - 1);
  if (last < first) return hit;
  // Along the line the reversed directions run toward smaller coordinates.
  const bool reversed = direction == kRightToLeft || direction == kBottomToTop;
  const int point = IsHorizontal() ? x : y;
  std::int32_t result = first;
  int boundary = 0;
  // Later words overwrite the result, so the last line reached before the break decides.
  for (std::int32_t i = first; i <= last; ++i) {
    const BaseWord& word = *GetWord(i);
    int wx = 0;
    int wy = 0;
    int width = 0;
    int height = 0;
    word.GetPosition(wx, wy);
    static_cast<void>(word.GetExtent(width, height, fonts, IsDigitAlign()));
    // Stop at the first line beyond the point.
    if (IsHorizontal()           ? y < wy
        : direction == kVertical ? x > wx + (width != 0 ? width : word.GetCurrentSize())
                                 : x < wx)
      break;
    const bool lineStart = i == first || WordHasMark(&word, FrameTextWord::kLineStart);
    if (lineStart) boundary = reversed ? kFarBoundary : -kFarBoundary;
    const Span span = IsHorizontal() ? Span{wx, wx + width} : Span{wy, wy + height};
    const int nearEdge = reversed ? span.end : span.start;
    const int farEdge = reversed ? span.start : span.end;
    const bool inside = point >= span.start && point <= span.end;
    // A gap runs from the far edge of the word before to the near edge of this one. With words at
    // 10-20 and 30-40, point 25 goes to the first; ahead of a line's first word, that word is
    // taken.
    const bool gap =
        reversed ? point > nearEdge && point < boundary : point < nearEdge && point > boundary;
    const bool past = reversed ? point < farEdge : point > farEdge;
    if (inside) {
      result = i;
    } else if (gap) {
      result = lineStart ? i : i - 1;
    } else if (past) {
      // Holds until a later word claims the point; past the text's very last word the answer is
      // count, the caret after it.
      result = i == count - 1 ? count : i;
    }
    boundary = farEdge;
  }
  return result;
}
