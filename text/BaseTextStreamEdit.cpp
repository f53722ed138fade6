// The text stream's selected words: their format changed in place, and copies of them
// inserted into this or another stream.
#include <algorithm>
#include <new>

#include "base/Error.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"

namespace {

/// Calls `change` on each word of start..end that exists; the index of the first word for
/// which it returned true, or -1.
template <typename Change>
std::int32_t ForEachWord(BaseTextStream& stream, std::int32_t start, std::int32_t end,
                         Change change) {
  std::int32_t first = -1;
  // The end is clamped once, before the loop, so `change` must not add or delete words. An empty
  // stream gives an end of -1 and the loop does not run.
  end = std::min(end, stream.GetCount() - 1);
  for (std::int32_t i = std::max(start, 0); i <= end; ++i) {
    // `change` comes before the test of `first`, so words after the first changed one are still
    // visited.
    if (change(*stream.GetWord(i)) && first < 0) first = i;
  }
  return first;
}

}  // namespace

// --- the format of the selected words ------------------------------------------------------

void BaseTextStream::SetSelectionFonts(int chineseFont, int englishFont) {
  // The two passes split the words at code 256, so each selected word takes exactly one of the two
  // fonts.
  SetSelectionChineseFont(chineseFont);
  SetSelectionAsciiFont(englishFont);
}

void BaseTextStream::SetSelectionChineseFont(int font) {
  if (!hasSelection) return;
  const std::int32_t first = ForEachWord(*this, selStart, selEnd, [font](BaseWord& word) {
    if (word.GetCode() <= 255) return false;
    word.SetFont(font);
    return true;
  });
  // The first changed word is known only after the pass; a selection with no double-byte code
  // leaves the layout alone.
  if (first >= 0) InvalidateFrom(first);
}

void BaseTextStream::SetSelectionAsciiFont(int font) {
  if (!hasSelection) return;
  const std::int32_t first = ForEachWord(*this, selStart, selEnd, [font](BaseWord& word) {
    if (word.GetCode() >= 256) return false;
    word.SetFont(font);
    return true;
  });
  if (first >= 0) InvalidateFrom(first);
}

void BaseTextStream::SetSelectionColors(std::uint32_t color, std::uint32_t backColor) {
  if (!hasSelection) return;
  InvalidateFrom(selStart);
  ForEachWord(*this, selStart, selEnd, [&](BaseWord& word) {
    word.SetColor(color);
    word.SetBackColor(backColor);
    return true;
  });
}

void BaseTextStream::SetSelectionFormat(int size, int scale, int style, int direction) {
  if (!hasSelection) return;
  InvalidateFrom(selStart);
  ForEachWord(*this, selStart, selEnd, [&](BaseWord& word) {
    word.SetSize(size);
    word.SetScale(scale);
    word.SetStyle(style);
    word.SetDirection(direction);
    return true;
  });
}

void BaseTextStream::SetSelectionSize(int size) {
  if (!hasSelection) return;
  InvalidateFrom(selStart);
  ForEachWord(*this, selStart, selEnd, [size](BaseWord& word) {
    word.SetSize(size);
    return true;
  });
}

void BaseTextStream::SetSelectionScale(int scale) {
  if (!hasSelection) return;
  InvalidateFrom(selStart);
  ForEachWord(*this, selStart, selEnd, [scale](BaseWord& word) {
    word.SetScale(scale);
    return true;
  });
}

void BaseTextStream::SetSelectionSlant(int angle) {
  if (!hasSelection) return;
  InvalidateFrom(selStart);
  ForEachWord(*this, selStart, selEnd, [angle](BaseWord& word) {
    // The slant sits above the low byte of the style, which is kept: angle 10 on a style of 0x0103
    // gives 10 * 256 + 3 = 2563.
    word.SetStyle(angle * 256 + (word.GetStyle() & 0xFF));
    return true;
  });
}

void BaseTextStream::SetSelectionDirectionBits(int mask, int value) {
  if (!hasSelection) return;
  InvalidateFrom(selStart);
  ForEachWord(*this, selStart, selEnd, [mask, value](BaseWord& word) {
    // Only the bits in `mask` are cleared, but `value` goes in whole: direction 6 with mask 3 and
    // value 1 becomes 4 | 1 = 5.
    word.SetDirection(value | (word.GetDirection() & ~mask));
    return true;
  });
}

void BaseTextStream::SetSelectionBlockAttr(int blockAttr, int shade, std::uint32_t shadeColor) {
  if (!hasSelection) return;
  // Blocks and shading change no layout: the boxes are only repainted.
  ForEachWord(*this, selStart, selEnd, [&](BaseWord& word) {
    word.SetBlockAttr(blockAttr);
    word.SetShade(shade, shadeColor);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    word.GetDirtyRect(x1, y1, x2, y2);
    AddWordDirtyRect(word, x1, y1, x2, y2);
    return true;
  });
}

void BaseTextStream::MoveSelection(int dx, int dy) {
  ForEachWord(*this, selStart, selEnd, [dx, dy](BaseWord& word) {
    int x = 0;
    int y = 0;
    word.GetPosition(x, y);
    word.SetPosition(x + dx, y + dy);
    return true;
  });
}

// --- copies between streams ----------------------------------------------------------------

bool BaseTextStream::InsertSelectionOf(std::int32_t index, BaseTextStream* source, bool exact,
                                       std::int32_t& last) {
  if (source == nullptr || !source->hasSelection) return false;
  // A stream's own selection cannot be copied into its inside. With words 3..5 selected, index 4
  // and 5 are refused, while 3 and 6, the two edges, are allowed.
  if (source == this && selStart < index && index <= selEnd) return false;
  index = std::clamp(index, 0, GetCount());
  InvalidateFrom(index);
  // Counted before the loop, because inserting into the same stream makes GetCount() grow.
  const std::int32_t n = std::min(source->selEnd, source->GetCount() - 1) - source->selStart + 1;
  for (std::int32_t k = 0; k < n; ++k) {
    // This stream's own insertion moves a selection at or after the insertion point on, so
    // selStart + k stays the next word to copy when the source is this stream.
    const BaseWord& original = *source->GetWord(source->selStart + k);
    BaseWord* copy = nullptr;
    if (exact) {
      copy = NewWordCopy(original);
    } else {
      // The inexact copy starts as a default word of this stream and is then filled by CopyFrom; a
      // half-filled one is deleted and handled like a failed allocation.
      copy = NewWord(0, 0, 0, kDefaultSize, 100, 0, 0, 0, nullptr, 0, 0, BaseWord::kNoShadeColor);
      if (copy != nullptr && !copy->CopyFrom(original)) {
        delete copy;
        copy = nullptr;
      }
    }
    // The qualified call runs this class's InsertWord even where a derived class overrides it. A
    // copy that was not inserted still belongs to this function and is deleted here.
    if (copy == nullptr || !BaseTextStream::InsertWord(index + k, copy, nullptr)) {
      delete copy;
      PostError(ERR_NO_MEMORY);
      // Each deletion moves the next copy down to `index`, so deleting there k times removes
      // exactly the copies made so far.
      for (std::int32_t i = 0; i < k; ++i) static_cast<void>(DeleteWordDirect(index));
      return false;
    }
  }
  last = index + n - 1;
  return true;
}

bool BaseTextStream::MoveSelectionFrom(std::int32_t index, BaseTextStream* source, bool exact) {
  index = std::clamp(index, 0, GetCount());
  std::int32_t last = 0;
  // The copies go in before anything is deleted, so a failure leaves the source's words in place.
  if (!InsertSelectionOf(index, source, exact, last)) return false;
  // Must be worked out before DeleteSelection. Moving words 2..4 to index 8 puts the copies at
  // 8..10, and deleting the three originals brings them to 5..7. With an index at or before the
  // selection, the insertion has already pushed the selection past it, and the copies stay put.
  const bool movedBack = source == this && selEnd < index;
  const std::int32_t deleted = source->DeleteSelection();
  if (movedBack) {
    index -= deleted;
    last -= deleted;
  }
  SelectRange(index, last, nullptr, 0, kAllVisible, false);
  return true;
}

bool BaseTextStream::InsertStream(BaseTextStream* source, std::int32_t index, std::int32_t& last) {
  if (source == nullptr || source->GetCount() == 0) {
    // Nothing to insert counts as success, and `last` then equals `index`, just as after inserting
    // a single word.
    last = index;
    return true;
  }
  // The source's selection is borrowed to cover its whole text, since InsertSelectionOf copies
  // only selected words. It is put back whether or not the insertion succeeds.
  const bool hadSelection = source->hasSelection;
  const std::int32_t oldStart = source->selStart;
  const std::int32_t oldEnd = source->selEnd;
  source->hasSelection = true;
  source->selStart = 0;
  source->selEnd = source->GetCount() - 1;
  const bool inserted = InsertSelectionOf(index, source, true, last);
  source->hasSelection = hadSelection;
  source->selStart = oldStart;
  source->selEnd = oldEnd;
  return inserted;
}
