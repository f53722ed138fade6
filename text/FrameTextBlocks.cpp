// Multi-line blocks of a frame text: making, leaving and dissolving them, and keeping them
// well-formed when words are typed, removed, pasted, read or written.
#include <algorithm>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"
#include "text/WordMarks.h"

namespace {

// A block is a run of words that all carry kInBlock, the first also kBlockStart, closed by an end
// marker word. An empty block is a lone marker with both marks. The functions below keep to this
// form.
constexpr std::uint8_t kBlockMarks = FrameTextWord::kBlockStart | FrameTextWord::kInBlock;
/// The block marks and those of the layout's lines and segments.
constexpr std::uint8_t kPlacementMarks =
    kBlockMarks | FrameTextWord::kLineStart | FrameTextWord::kSegmentStart;

// The code alone is not enough: a kBlockEnd word whose kInBlock mark was cleared no longer counts.
// DissolveBlocks relies on this when it deletes markers.
bool IsEndMarker(const FrameTextWord* word) {
  return word != nullptr && word->GetCode() == BaseWord::kBlockEnd &&
         word->HasMark(FrameTextWord::kInBlock);
}

bool IsLineEndCode(const BaseWord* word) {
  const int code = word->GetCode();
  return code == BaseWord::kLineEnd || code == BaseWord::kFrameBreak ||
         code == BaseWord::kPageBreak;
}

void ClearMarks(FrameTextWord* word, std::uint8_t marks) {
  word->SetMarks(word->GetMarks() & ~marks);
}

}  // namespace

// The caller owns the marker until an insertion succeeds and must delete it otherwise. It comes
// with kInBlock but without kBlockStart, so only a caller making an empty block adds that mark. On
// failure the error is already posted and null is returned.
FrameTextWord* FrameText::NewEndMarker() {
  auto* marker =
      dynamic_cast<FrameTextWord*>(NewWord(BaseWord::kBlockEnd, 0, 0, kDefaultSize, 100, 0, 0, 0,
                                           nullptr, 0, 0, BaseWord::kNoShadeColor));
  if (marker == nullptr) {
    PostError(ERR_NO_MEMORY);
    return nullptr;
  }
  marker->SetMarks(FrameTextWord::kInBlock);
  marker->SetLineAlign(FrameTextWord::kDistribute);
  return marker;
}

// Blocks do not nest, so from a word inside a block the first marker found is that block's own.
// From a word outside, it would be the marker of some later block, so callers check kInBlock
// first.
std::int32_t FrameText::FindEndMarker(std::int32_t index) {
  for (std::int32_t i = std::max(index, 0); i < GetCount(); ++i)
    if (IsEndMarker(FrameWordAt(i))) return i;
  return -1;
}

// --- the editors' block commands ------------------------------------------------------------

std::int32_t FrameText::MakeBlock(std::int32_t index) {
  if (hasSelection) {
    std::int32_t first = selStart;
    std::int32_t last = selEnd;
    // Blocks touched by the selection go first, since wrapping them as they are would leave
    // markers and starts inside the new block. The call works on copies, so the selection is read
    // again afterwards.
    DissolveBlocks(first, last);
    // The selection followed the deleted end markers.
    if (!hasSelection) return index;
    first = selStart;
    last = std::min(selEnd, GetCount() - 1);
    FrameTextWord* marker = NewEndMarker();
    if (marker == nullptr) return index;
    // The base method is called directly because FrameText::InsertWord would clear the marker's
    // kInBlock and take it again only from a following word in a block.
    if (!BaseTextStream::InsertWord(last + 1, marker, nullptr)) {
      delete marker;
      return index;
    }
    InvalidateFrom(first);
    for (std::int32_t i = first; i <= last; ++i) {
      if (FrameTextWord* word = FrameWordAt(i)) {
        word->SetLineAlign(FrameTextWord::kDistribute);
        word->SetMark(FrameTextWord::kInBlock, true);
        word->SetMark(FrameTextWord::kBlockStart, i == first);
      }
    }
    return index;
  }
  index = std::clamp(index, 0, GetCount());
  // Inside a block nothing is made, which keeps blocks from nesting.
  if (WordHasMark(FrameWordAt(index), FrameTextWord::kInBlock)) return index;
  FrameTextWord* marker = NewEndMarker();
  if (marker == nullptr) return index;
  if (!BaseTextStream::InsertWord(index, marker, nullptr)) {
    delete marker;
    return index;
  }
  // The marker is now start and end at once. A word inserted at this index lands before it and
  // takes over kBlockStart in InsertWord.
  marker->SetMark(FrameTextWord::kBlockStart, true);
  return index;
}

// With a selection, the blocks it touches are dissolved. Without one, an empty block is deleted,
// and from inside a filled block the result is the position just after its end marker. Outside a
// block the index is returned as it came.
std::int32_t FrameText::SkipBlock(std::int32_t index) {
  if (hasSelection) {
    std::int32_t first = selStart;
    std::int32_t last = selEnd;
    DissolveBlocks(first, last);
    return index;
  }
  const FrameTextWord* word = FrameWordAt(index);
  if (!WordHasMark(word, FrameTextWord::kInBlock)) return index;
  if (IsEndMarker(word) && word->HasMark(FrameTextWord::kBlockStart)) {
    static_cast<void>(DeleteWord(index));
    return index;
  }
  const std::int32_t marker = FindEndMarker(index);
  return marker < 0 ? index : marker + 1;
}

// Both bounds are in and out: they return widened to whole blocks, less the markers deleted. With
// a block at 4 to 8, its marker at 8, a call with 5 and 6 widens to 4 and 8 and returns 4 and 7.
void FrameText::DissolveBlocks(std::int32_t& first, std::int32_t& last) {
  first = std::max(first, 0);
  last = std::min(last, GetCount() - 1);
  if (last < first) return;
  // Widen to whole blocks.
  while (first > 0 && WordHasMark(FrameWordAt(first), FrameTextWord::kInBlock) &&
         !WordHasMark(FrameWordAt(first), FrameTextWord::kBlockStart))
    --first;
  // A range that ends on an end marker already covers that block's end and needs no widening.
  if (WordHasMark(FrameWordAt(last), FrameTextWord::kInBlock) && !IsEndMarker(FrameWordAt(last))) {
    const std::int32_t marker = FindEndMarker(last);
    if (marker >= 0) last = marker;
  }
  InvalidateFrom(first);
  std::int32_t blockFirst = first;
  std::int32_t i = first;
  while (i <= last) {
    FrameTextWord* word = FrameWordAt(i);
    if (word == nullptr) {
      ++i;
      continue;
    }
    // Remembers where the current block begins, so that the alignment pass below does not run back
    // into words before it.
    if (word->HasMark(FrameTextWord::kBlockStart)) blockFirst = i;
    if (!IsEndMarker(word)) {
      ClearMarks(word, kPlacementMarks);
      ++i;
      continue;
    }
    // The block's last sub-line continues into the line after the block: it takes that
    // line's alignment.
    const FrameTextWord* next = FrameWordAt(i + 1);
    if (next != nullptr && !next->HasMark(FrameTextWord::kInBlock)) {
      // Walks back from the marker to the nearest line end. In a block of A, line end, B, C and
      // marker, only C and B change alignment; A keeps its own.
      for (std::int32_t j = i - 1; j >= blockFirst && !IsLineEndCode(GetWord(j)); --j)
        if (FrameTextWord* segmentWord = FrameWordAt(j))
          segmentWord->SetLineAlign(next->GetLineAlign());
    }
    // The marks go before the deletion because RemoveWord refuses the end marker of a filled
    // block, and without kInBlock the word is no longer one.
    ClearMarks(word, kPlacementMarks);
    if (!DeleteWord(i)) static_cast<void>(DeleteWordDirect(i));
    // The index stays put, as the next word has moved into this place; only the end of the range
    // shrinks.
    --last;
  }
}

// --- words inserted, removed, read and written ---------------------------------------------

std::int32_t FrameText::NormalizeBlocks(std::int32_t first, std::int32_t last) {
  first = std::max(first, 0);
  last = std::min(last, GetCount() - 1);
  if (last < first) return last;
  FrameTextWord* after = FrameWordAt(last + 1);
  if (WordHasMark(after, FrameTextWord::kInBlock)) {
    // Put inside a block: the words join it.
    for (std::int32_t i = first; i <= last;) {
      FrameTextWord* word = FrameWordAt(i);
      // The surrounding block has its own end marker, and a second one would close it too early.
      if (IsEndMarker(word)) {
        static_cast<void>(DeleteWordDirect(i));
        --last;
        continue;
      }
      if (word != nullptr) {
        ClearMarks(word, FrameTextWord::kBlockStart);
        word->SetMark(FrameTextWord::kInBlock, true);
      }
      ++i;
    }
    // The words landed before the block's first word, so the start mark moves to the first of
    // them. If only markers were put in, none are left and the old start keeps its mark.
    if (after->HasMark(FrameTextWord::kBlockStart) && last >= first) {
      if (FrameTextWord* word = FrameWordAt(first)) {
        after->SetMark(FrameTextWord::kBlockStart, false);
        word->SetMark(FrameTextWord::kBlockStart, true);
      }
    }
  } else {
    // The tail of a block without its start: plain words, its end marker gone.
    FrameTextWord* head = FrameWordAt(first);
    if (WordHasMark(head, FrameTextWord::kInBlock) && !head->HasMark(FrameTextWord::kBlockStart)) {
      for (std::int32_t i = first; i <= last; ++i) {
        FrameTextWord* word = FrameWordAt(i);
        if (word == nullptr) continue;
        if (IsEndMarker(word)) {
          static_cast<void>(DeleteWordDirect(i));
          --last;
          // Stops at the cut block's own marker, so that whole blocks further on keep their marks.
          break;
        }
        ClearMarks(word, kPlacementMarks);
      }
    }
    // The head of a block without its end marker: plain words too.
    FrameTextWord* tail = FrameWordAt(last);
    // The range may have become empty above, when it held nothing but a stray end marker; last is
    // then first - 1 and must not be touched.
    if (last >= first && WordHasMark(tail, FrameTextWord::kInBlock) && !IsEndMarker(tail)) {
      for (std::int32_t i = last; i >= first; --i) {
        FrameTextWord* word = FrameWordAt(i);
        if (word == nullptr) continue;
        const bool blockFirst = word->HasMark(FrameTextWord::kBlockStart);
        ClearMarks(word, kPlacementMarks);
        // The block's start is the last word to clear; anything before it belongs to other text or
        // to whole blocks.
        if (blockFirst) break;
      }
    }
  }
  // Words that continue a paragraph take its first indent.
  const FrameTextWord* before = FrameWordAt(first - 1);
  if (before != nullptr && !IsParagraphEnd(before)) {
    const int indent = before->GetFirstIndent();
    for (std::int32_t i = first; i <= last; ++i) {
      if (FrameTextWord* word = FrameWordAt(i))
        word->SetIndents(indent, word->GetStartIndent(), word->GetEndIndent());
      // The paragraph's closing word still takes the indent; words after it belong to other
      // paragraphs and keep theirs.
      if (IsParagraphEndAt(i)) break;
    }
  }
  return last;
}

// After the base insertion, the word takes block marks, indents and alignment from its neighbours.
// The following word decides membership: typed just before an end marker, a word joins the block;
// typed just after it, the word stays outside unless another block follows.
bool FrameText::InsertWord(std::int32_t index, BaseWord* word, FontData* fonts) {
  index = std::clamp(index, 0, GetCount());
  if (word != nullptr && direction == kFreePlacement) {
    // A free word given no place of its own goes where the caret stands.
    int x = 0;
    int y = 0;
    word->GetPosition(x, y);
    if (x == BaseWord::kNotLaidOut && y == BaseWord::kNotLaidOut) {
      int w = 0;
      int h = 0;
      GetCaretPosition(index, 0, x, y, w, h, fonts);
      word->SetPosition(x, y);
    }
  }
  if (!BaseTextStream::InsertWord(index, word, fonts)) return false;
  auto* inserted = word->AsFrameTextWord();
  if (inserted == nullptr) return true;
  // Appended at the end, the word has none after it: no look-up to find that out.
  FrameTextWord* next = index + 1 < GetCount() ? FrameWordAt(index + 1) : nullptr;
  const FrameTextWord* previous = FrameWordAt(index - 1);
  // Block membership comes from where the word lands, never from the word itself.
  ClearMarks(inserted, kBlockMarks);
  if (WordHasMark(next, FrameTextWord::kInBlock)) inserted->SetMark(FrameTextWord::kInBlock, true);
  // The block now begins with the new word. Before the lone marker of an empty block, this leaves
  // the marker as a plain end marker.
  if (WordHasMark(next, FrameTextWord::kBlockStart)) {
    next->SetMark(FrameTextWord::kBlockStart, false);
    inserted->SetMark(FrameTextWord::kBlockStart, true);
  }
  // Before a line start the word becomes part of that line and takes its indents. Otherwise it
  // follows the word before, unless that one ended a line, in which case it keeps its own.
  if (WordHasMark(next, FrameTextWord::kLineStart))
    inserted->SetIndents(next->GetFirstIndent(), next->GetStartIndent(), next->GetEndIndent());
  else if (previous != nullptr && !IsLineEndCode(previous))
    inserted->SetIndents(previous->GetFirstIndent(), previous->GetStartIndent(),
                         previous->GetEndIndent());
  if (WordHasMark(next, FrameTextWord::kSegmentStart)) {
    inserted->SetLineAlign(next->GetLineAlign());
  } else if (previous == nullptr || IsLineEndCode(previous)) {
    // A new line keeps the word's own alignment.
  } else if (previous->GetCode() != BaseWord::kBlockEnd) {
    inserted->SetLineAlign(previous->GetLineAlign());
  } else if (next != nullptr) {
    inserted->SetLineAlign(next->GetLineAlign());
  } else {
    // After a block at the end: the alignment of the line the block sits in.
    for (std::int32_t i = index - 1; i >= 0; --i) {
      const FrameTextWord* earlier = FrameWordAt(i);
      if (earlier != nullptr && !earlier->HasMark(FrameTextWord::kInBlock)) {
        inserted->SetLineAlign(earlier->GetLineAlign());
        break;
      }
    }
  }
  return true;
}

// Returns null for a word that must stay: a generated one, or the end marker of a block that still
// has words. An empty block's marker can be removed.
BaseWord* FrameText::RemoveWord(std::int32_t index) {
  FrameTextWord* word = FrameWordAt(index);
  if (word != nullptr) {
    if (word->HasMark(FrameTextWord::kGenerated)) return nullptr;
    if (IsEndMarker(word) && !word->HasMark(FrameTextWord::kBlockStart)) return nullptr;
    // The next word inherits the start. When the block's only word goes, that is the end marker,
    // which leaves an empty block as MakeBlock creates it.
    if (word->HasMark(FrameTextWord::kBlockStart) && !IsEndMarker(word)) {
      if (FrameTextWord* next = FrameWordAt(index + 1))
        next->SetMark(FrameTextWord::kBlockStart, true);
    }
  }
  return BaseTextStream::RemoveWord(index);
}

// Writes a range that may cut through blocks so that it reads as whole ones: a cut head is marked
// as a start, a cut tail gets a temporary end marker. For a block at 3 to 7, writing 4 to 5 gives
// three records: word 4 as start, word 5 and a marker.
bool FrameText::WriteWords(BaseFileIO& stream, std::int32_t& checksum, std::int32_t first,
                           std::int32_t last) {
  first = std::max(first, 0);
  last = std::min(last, GetCount() - 1);
  if (last < first) return BaseTextStream::WriteWords(stream, checksum, first, last);
  FrameTextWord* head = FrameWordAt(first);
  const FrameTextWord* tail = FrameWordAt(last);
  const bool cutHead =
      WordHasMark(head, FrameTextWord::kInBlock) && !head->HasMark(FrameTextWord::kBlockStart);
  const bool cutTail = WordHasMark(tail, FrameTextWord::kInBlock) && !IsEndMarker(tail);
  FrameTextWord* marker = nullptr;
  if (cutTail) {
    // Made before anything is written, so that running out of memory leaves the stream and
    // checksum untouched.
    marker = NewEndMarker();
    if (marker == nullptr) return false;
  }
  const std::int32_t n = last - first + 1 + (cutTail ? 1 : 0);
  // Added as unsigned, so that an overflow wraps instead of being undefined.
  checksum = static_cast<std::int32_t>(static_cast<std::uint32_t>(checksum) +
                                       static_cast<std::uint32_t>(n));
  bool written = stream.WriteLong(n);
  if (cutHead) head->SetMark(FrameTextWord::kBlockStart, true);
  written = written && WriteWordRecords(stream, checksum, first, last);
  // The text itself must not change, so the borrowed mark is taken back even after a failed write.
  if (cutHead) head->SetMark(FrameTextWord::kBlockStart, false);
  if (marker != nullptr) {
    written = written && marker->Write(stream, checksum);
    delete marker;
  }
  return written;
}

bool FrameText::ReadWords(BaseFileIO& stream, std::int32_t& checksum,
                          const TextReadContext& context, std::int32_t index) {
  index = std::clamp(index, 0, GetCount());
  const std::int32_t before = GetCount();
  if (!BaseTextStream::ReadWords(stream, checksum, context, index)) return false;
  // The growth in count tells how many words came in: from 20 to 23 words at index 5, the range is
  // 5 to 7. With none read, the range is empty and NormalizeBlocks does nothing.
  static_cast<void>(NormalizeBlocks(index, index + GetCount() - before - 1));
  return true;
}

bool FrameText::InsertSelectionOf(std::int32_t index, BaseTextStream* source, bool exact,
                                  std::int32_t& last) {
  const std::int32_t before = GetCount();
  if (!BaseTextStream::InsertSelectionOf(index, source, exact, last)) return false;
  // The first inserted word is worked out from the last one and the growth in count: last 7 and
  // three new words give 5. The caller's last is then corrected for any end markers dropped.
  last = NormalizeBlocks(last - (GetCount() - before) + 1, last);
  return true;
}
