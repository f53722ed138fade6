// Paragraphs, laid-out lines and line segments of a frame text, and the setters that give
// their words alignments, offsets and indents.
#include <algorithm>

#include "text/FrameText.h"
#include "text/FrameTextWord.h"
#include "text/WordMarks.h"

namespace {}  // namespace

// Null both when there is no word at the index and when the word there is not a frame word, so
// callers test the result.
FrameTextWord* FrameText::FrameWordAt(std::int32_t index) {
  BaseWord* word = GetWord(index);
  return word != nullptr ? word->AsFrameTextWord() : nullptr;
}

// --- navigation ------------------------------------------------------------------------------

bool FrameText::IsParagraphEnd(const BaseWord* word) {
  if (word == nullptr) return false;
  const int code = word->GetCode();
  if (code != BaseWord::kLineEnd && code != BaseWord::kFrameBreak && code != BaseWord::kPageBreak)
    return false;
  // A line end inside a block does not end the paragraph. The answer depends on the kInBlock mark,
  // which the filler sets, so it reflects the last fill.
  return !WordHasMark(word->AsFrameTextWord(), FrameTextWord::kInBlock);
}

bool FrameText::IsParagraphEndAt(std::int32_t index) { return IsParagraphEnd(GetWord(index)); }

std::int32_t FrameText::ParagraphStart(std::int32_t index) {
  index = std::clamp(index, 0, GetCount());
  // No paragraph end lies between knownStart and knownEnd, so every index within that run shares
  // its start.
  if (index >= knownStart && index <= knownEnd) return knownStart;
  // Back to a paragraph end, or to the end of the run known to hold none.
  std::int32_t start = index;
  while (start > 0 && !IsParagraphEndAt(start - 1)) {
    // Reaching the known run from behind saves walking through it: with 10 to 50 known, index 60
    // steps back to 50, jumps to 10 and leaves 10 to 60 known.
    if (start == knownEnd) {
      start = knownStart;
      break;
    }
    --start;
  }
  knownStart = start;
  knownEnd = index;
  return start;
}

void FrameText::ForgetParagraphsFrom(std::int32_t index) {
  // A change at the index leaves the words before it, and so the run up to it, as they were.
  if (index < knownStart)
    knownEnd = -1;
  else
    knownEnd = std::min(knownEnd, index);
}

// The paragraph's end word belongs to it. A last paragraph without one ends at the last word, and
// an index outside the text comes back unchanged.
std::int32_t FrameText::ParagraphEnd(std::int32_t index) {
  if (index < 0 || index >= GetCount()) return index;
  while (index < GetCount() - 1 && !IsParagraphEndAt(index)) ++index;
  return index;
}

// Relies on the kLineStart marks of the last fill. Index 0 counts as a line start even without a
// mark, and an empty text gives 0.
std::int32_t FrameText::LineStart(std::int32_t index) {
  index = std::min(index, GetCount() - 1);
  while (index > 0 && !WordHasMark(FrameWordAt(index), FrameTextWord::kLineStart)) --index;
  return std::max(index, 0);
}

// The line ends before the next word marked as a line start, or at the last word. For an empty
// text the result is -1, which ForFrameWords treats as an empty range.
std::int32_t FrameText::LineEnd(std::int32_t index) {
  const std::int32_t count = GetCount();
  if (index >= count) return count - 1;
  index = std::max(index, 0);
  while (index + 1 < count && !WordHasMark(FrameWordAt(index + 1), FrameTextWord::kLineStart))
    ++index;
  return index;
}

// Goes by segment marks rather than line marks, so inside a block it finds the sub-line and not
// the whole line.
std::int32_t FrameText::ParagraphFlagStart(std::int32_t index) {
  index = std::min(index, GetCount() - 1);
  while (index > 0 && !WordHasMark(FrameWordAt(index), FrameTextWord::kSegmentStart)) --index;
  return std::max(index, 0);
}

std::int32_t FrameText::ParagraphFlagEnd(std::int32_t index) {
  const std::int32_t count = GetCount();
  if (index >= count) return count - 1;
  index = std::max(index, 0);
  while (index + 1 < count && !WordHasMark(FrameWordAt(index + 1), FrameTextWord::kSegmentStart))
    ++index;
  return index;
}

// --- setters ----------------------------------------------------------------------------------

namespace {

/// Calls apply on every frame word of first..last (clamped).
template <typename Apply>
void ForFrameWords(FrameText& text, std::int32_t first, std::int32_t last, Apply apply) {
  // In an empty text last becomes -1 and the loop does not run, so GetWord is asked only for
  // indexes that exist.
  first = std::max(first, 0);
  last = std::min(last, text.GetCount() - 1);
  for (std::int32_t i = first; i <= last; ++i)
    if (auto* word = text.GetWord(i)->AsFrameTextWord()) apply(*word);
}

}  // namespace

void FrameText::SetSelectionLineOffset(int value) {
  if (!hasSelection) return;
  InvalidateFrom(selStart);
  ForFrameWords(*this, selStart, selEnd, [value](FrameTextWord& w) { w.SetLineOffset(value); });
}

void FrameText::SetSelectionSmallAlign(int value) {
  if (!hasSelection) return;
  InvalidateFrom(selStart);
  ForFrameWords(*this, selStart, selEnd, [value](FrameTextWord& w) { w.SetSmallAlign(value); });
}

void FrameText::SetSelectionLineAlign(int value) {
  if (!hasSelection) return;
  // Alignment is read from the first word of a segment, so the selection is widened to whole
  // segments; otherwise a selection starting in mid-line would have no effect on that line.
  const std::int32_t first = ParagraphFlagStart(selStart);
  InvalidateFrom(first);
  ForFrameWords(*this, first, ParagraphFlagEnd(selEnd),
                [value](FrameTextWord& w) { w.SetLineAlign(value); });
}

void FrameText::SetSelectionIndents(int first, int start, int end) {
  if (!hasSelection || GetCount() == 0) return;
  const std::int32_t lineFirst = LineStart(selStart);
  const std::int32_t paragraphFirst = ParagraphStart(lineFirst);
  InvalidateFrom(std::min(paragraphFirst, lineFirst));
  // The first indent is read from the paragraph's first word, which may lie before the selected
  // lines, so it is set there too while that word's other indents are kept.
  if (FrameTextWord* word = FrameWordAt(paragraphFirst))
    word->SetIndents(first, word->GetStartIndent(), word->GetEndIndent());
  // Start and end indents are read from the first word of each line, so they are given to whole
  // lines.
  ForFrameWords(*this, lineFirst, LineEnd(selEnd),
                [=](FrameTextWord& w) { w.SetIndents(first, start, end); });
}

void FrameText::SetLineAlignAt(std::int32_t index, int value) {
  if (GetCount() == 0) return;
  if (index >= GetCount()) {
    index = GetCount() - 1;
    // Behind a final paragraph end the index stands on an empty line that has no word to carry the
    // alignment. Otherwise it is taken as the last word.
    if (IsParagraphEndAt(index)) return;
  }
  index = std::max(index, 0);
  // Inside a block only the sub-line around the index changes, not the line that holds the block.
  if (WordHasMark(FrameWordAt(index), FrameTextWord::kInBlock)) {
    const std::int32_t first = ParagraphFlagStart(index);
    InvalidateFrom(first);
    ForFrameWords(*this, first, ParagraphFlagEnd(index),
                  [value](FrameTextWord& w) { w.SetLineAlign(value); });
    return;
  }
  const std::int32_t first = LineStart(index);
  InvalidateFrom(first);
  ForFrameWords(*this, first, LineEnd(index), [value](FrameTextWord& w) {
    // The sub-lines of blocks on this line keep their own alignment.
    if (!w.HasMark(FrameTextWord::kInBlock)) w.SetLineAlign(value);
  });
}

void FrameText::SetParagraphIndents(std::int32_t index, int first, int start, int end) {
  if (GetCount() == 0) return;
  if (index >= GetCount()) {
    index = GetCount() - 1;
    if (IsParagraphEndAt(index)) return;
  }
  index = std::max(index, 0);
  const std::int32_t paragraphFirst = ParagraphStart(index);
  InvalidateFrom(paragraphFirst);
  // Every word gets all three values, so the indents still hold when a later fill breaks the lines
  // at other words.
  ForFrameWords(*this, paragraphFirst, ParagraphEnd(index),
                [=](FrameTextWord& w) { w.SetIndents(first, start, end); });
}
