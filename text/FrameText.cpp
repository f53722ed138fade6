// The frame text's settings, its words, copying, and the words the layout adds.
#include "text/FrameText.h"

#include <algorithm>
#include <new>

#include "base/Error.h"
#include "text/FrameAdditionalWord.h"
#include "text/FrameTextWord.h"

FrameText::FrameText() = default;

// Pending words belong to the frame from AddPending on, so those that no CommitPending has moved
// are deleted here.
FrameText::~FrameText() { pending.DeleteAll(); }

// --- words of this stream's class ----------------------------------------------------------

BaseWord* FrameText::NewWordCopy(const BaseWord& source) {
  // Gives null when memory runs out, as the other two makers of words do; callers must check.
  return new (std::nothrow) FrameTextWord(source.GetCode(), source);
}

// Line offset, alignments and indents come from the frame's current defaults, not from the caller,
// so changing those fields beforehand changes the words made; ReplaceText relies on this.
BaseWord* FrameText::NewWord(int code, std::uint32_t color, int font, int size, int scale,
                             int style, int wordDirection, std::uint32_t backColor, Object* object,
                             int blockAttr, int shade, std::uint32_t shadeColor) {
  auto* word =
      new (std::nothrow) FrameTextWord(code, color, font, size, scale, style, wordDirection,
                                       backColor, object, lineOffset, smallAlign);
  if (word == nullptr) {
    // The object is taken over even on failure, so the caller must not delete it after a null
    // result.
    delete object;
    return nullptr;
  }
  word->SetLineAlign(lineAlign);
  word->SetIndents(firstIndent, startIndent, endIndent);
  word->SetBlockAttr(blockAttr);
  word->SetShade(shade, shadeColor);
  return word;
}

BaseWord* FrameText::NewWordToRead() { return new (std::nothrow) FrameTextWord(); }

void FrameText::InvalidateFrom(std::int32_t index) {
  BaseTextStream::InvalidateFrom(index);
  // Texts read or typed word by word hold no hyphens yet: no call for each word.
  if (additional.GetCount() > 0) DropAdditionalFrom(index);
  // The remembered paragraph and the noted places both go by word index, which a change of the
  // words can make stale.
  ForgetParagraphsFrom(index);
  placesBefore.clear();
}

// --- selection and replacement ---------------------------------------------------------------

void FrameText::Select(std::int32_t a, std::int32_t b, GDI* gdi, std::int32_t visFirst,
                       std::int32_t visLast) {
  SelectRange(a, b, gdi, visFirst, visLast, true);
}

void FrameText::ClearSelection(GDI* gdi, std::int32_t visFirst, std::int32_t visLast) {
  ClearSelectionRange(gdi, visFirst, visLast, true);
}

bool FrameText::ReplaceText(std::int32_t& first, std::int32_t& last, const char* text) {
  // The two defaults are borrowed for the replacement and put back on success and failure alike,
  // so later typing is not affected.
  const std::uint8_t savedOffset = lineOffset;
  const std::uint8_t savedSmall = smallAlign;
  // The attributes must be fetched before the base call, which replaces the word that carries
  // them. An empty range (last below first) keeps the frame's defaults, and a last index past the
  // end is taken as the last word.
  if (last >= first) {
    if (const auto* word =
            dynamic_cast<const FrameTextWord*>(GetWord(std::min(last, GetCount() - 1)))) {
      lineOffset = static_cast<std::uint8_t>(word->GetLineOffset());
      smallAlign = static_cast<std::uint8_t>(word->GetSmallAlign());
    }
  }
  const bool replaced = BaseTextStream::ReplaceText(first, last, text);
  lineOffset = savedOffset;
  smallAlign = savedSmall;
  return replaced;
}

// --- copying -----------------------------------------------------------------------------------

bool FrameText::CopyFrom(const BaseTextStream& other) {
  // Without this check, copying a frame onto itself would clear its own hyphens first.
  if (&other == this) return true;
  // The hyphens point at the old words by index and would be wrong for the copied ones. They are
  // gone even if the copy then fails.
  additional.Clear();
  if (!BaseTextStream::CopyFrom(other)) return false;
  if (const auto* frame = dynamic_cast<const FrameText*>(&other))
    SetRect(frame->x1, frame->y1, frame->x2, frame->y2);
  CopyFormat(&other);
  if (const auto* frame = dynamic_cast<const FrameText*>(&other)) {
    // A whole copy also keeps what a format copy leaves, so that it writes the same bytes
    // (the undo records are such copies).
    constexpr std::uint8_t kKept = kWidowControl | kDigitAlign;
    // Takes just the two bits 0x60 from the source: own flags 0x22 and source flags 0x52 give
    // 0x42. It must follow CopyFormat, which leaves these bits alone.
    frameFlags = static_cast<std::uint8_t>((frameFlags & ~kKept) | (frame->frameFlags & kKept));
    lineOffset = frame->lineOffset;
  }
  return true;
}

void FrameText::CopyFormat(const BaseTextStream* other) {
  // A source of another stream class has no frame settings, so only the base format is taken from
  // it.
  if (const auto* frame = dynamic_cast<const FrameText*>(other)) {
    direction = frame->direction;
    placement = frame->placement;
    lineAlign = frame->lineAlign;
    englishBreak = frame->englishBreak;
    smallAlign = frame->smallAlign;
    charSpacing = frame->charSpacing;
    lineSpacing = frame->lineSpacing;
    multiLineSpacing = frame->multiLineSpacing;
    paragraphSpacing = frame->paragraphSpacing;
    constexpr std::uint8_t kCopied = kOneLine | kAvoidEdgePunct | kTurnEnglish | kShrinkToFit;
    // Replaces the low four bits and keeps the upper four: own flags 0x2D and source flags 0x52
    // give 0x22. The layout state bits 0x10 and 0x80 thus stay the frame's own.
    frameFlags = static_cast<std::uint8_t>((frameFlags & ~kCopied) | (frame->frameFlags & kCopied));
    multiLineLimit = frame->multiLineLimit;
    firstIndent = frame->firstIndent;
    startIndent = frame->startIndent;
    endIndent = frame->endIndent;
  }
  BaseTextStream::CopyFormat(other);
  InvalidateFrom(0);
}

// --- settings --------------------------------------------------------------------------------

void FrameText::SetRect(int newX1, int newY1, int newX2, int newY2) {
  // Only the first corner counts: moving x2 or y2 alone resizes the frame and leaves the words
  // where they are.
  const bool originMoved = newX1 != x1 || newY1 != y1;
  // Moving from a side not yet set would shift the words by a meaningless distance, such as 100 -
  // 32767.
  const bool wasSet = x1 != kNotSet && y1 != kNotSet;
  if (direction == kFreePlacement && originMoved && wasSet && GetCount() > 0) {
    // Words placed freely keep their place inside the frame.
    const bool hadSelection = hasSelection;
    const std::int32_t oldStart = selStart;
    const std::int32_t oldEnd = selEnd;
    // MoveSelection works on the selection, so it is widened to all words for the call and then
    // restored; the user's selection must not change.
    selStart = 0;
    selEnd = GetCount() - 1;
    // Must run before the new sides are stored, as it needs the old ones: from (100, 50) to (130,
    // 40) the words move by (30, -10).
    MoveSelection(newX1 - x1, newY1 - y1);
    hasSelection = hadSelection;
    selStart = oldStart;
    selEnd = oldEnd;
  }
  x1 = static_cast<std::int16_t>(newX1);
  y1 = static_cast<std::int16_t>(newY1);
  x2 = static_cast<std::int16_t>(newX2);
  y2 = static_cast<std::int16_t>(newY2);
}

void FrameText::GetRect(int& outX1, int& outY1, int& outX2, int& outY2) const {
  outX1 = x1;
  outY1 = y1;
  outX2 = x2;
  outY2 = y2;
}

void FrameText::SetDirection(int value) {
  direction = static_cast<std::uint8_t>(value);
  InvalidateFrom(0);
}

void FrameText::SetPlacement(int value) {
  placement = static_cast<std::uint8_t>(value);
  InvalidateFrom(0);
}

void FrameText::SetEnglishBreak(int value) {
  englishBreak = static_cast<std::uint8_t>(value);
  InvalidateFrom(0);
}

void FrameText::SetCharSpacing(int value) {
  charSpacing = static_cast<std::int16_t>(value);
  InvalidateFrom(0);
}

void FrameText::SetLineSpacing(int value) {
  lineSpacing = static_cast<std::int16_t>(value);
  InvalidateFrom(0);
}

void FrameText::SetMultiLineSpacing(int value) {
  multiLineSpacing = static_cast<std::int16_t>(value);
  InvalidateFrom(0);
}

void FrameText::SetParagraphSpacing(int value) {
  paragraphSpacing = static_cast<std::int16_t>(value);
  InvalidateFrom(0);
}

void FrameText::SetFlag(std::uint8_t flag, bool on) {
  // The default flags 0x0D become 0x0F with kOneLine on, and 0x05 with kShrinkToFit off.
  frameFlags = static_cast<std::uint8_t>(on ? frameFlags | flag : frameFlags & ~flag);
  InvalidateFrom(0);
}

void FrameText::SetMultiLineLimit(int percent) {
  // Clamped before the narrowing to 8 bits: 300 becomes 100, where a bare cast would give 44.
  multiLineLimit =
      static_cast<std::uint8_t>(std::clamp(percent, kMinMultiLineLimit, kMaxMultiLineLimit));
  InvalidateFrom(0);
}

int FrameText::GetLineAlignAt(std::int32_t index) {
  // The cast passes null through, so a missing word and a word of another class both end in the
  // frame's default.
  const auto* word = dynamic_cast<const FrameTextWord*>(GetWord(index));
  return word != nullptr ? word->GetLineAlign() : lineAlign;
}

std::int32_t FrameText::ConvertPunctuationForDirection(std::int32_t first, std::int32_t last) {
  return ConvertRangePunctuation(IsHorizontal(), first, last);
}

std::int32_t FrameText::CountCharacters() {
  std::int32_t characters = 0;
  for (std::int32_t i = 0; i < GetCount(); ++i) {
    const BaseWord* word = GetWord(i);
    const auto* frameWord = word->AsFrameTextWord();
    // Words the layout generated are not part of what the user typed.
    if (frameWord != nullptr && frameWord->HasMark(FrameTextWord::kGenerated)) continue;
    const int code = word->GetCode();
    // Leaves out control codes and the space (32 and below), the codes from kImage up to the first
    // double-byte code, and the full-width space. A double-byte character counts as one.
    if (code > 32 && !(code >= BaseWord::kImage && code < BaseWord::kFirstDoubleByte) &&
        code != BaseWord::kFullWidthSpace)
      ++characters;
  }
  return characters;
}

// --- words added by the layout ---------------------------------------------------------------

void FrameText::DropAdditionalFrom(std::int32_t index) {
  // Decreasing owner order: the words to drop lead the stream. Their glyphs are repainted.
  constexpr int kMargin = 8;
  // With owners 9, 5, 2 and index 5, the words of 9 and 5 go and the loop stops at 2. The
  // decreasing order is what makes this stop right.
  while (additional.GetCount() > 0 &&
         static_cast<FrameAdditionalWord*>(additional.GetWord(0))->GetOwnerIndex() >= index) {
    const BaseWord* word = additional.GetWord(0);
    int x = 0, y = 0, w = 0, h = 0;
    word->GetPosition(x, y);
    word->GetBounds(w, h);
    // The box is inclusive and widened by 8 on each side: x = 100 and w = 20 give 92 to 127. A
    // word without extent has nothing to repaint.
    if (w > 0 && h > 0)
      AddDirtyRect(x - kMargin, y - kMargin, x + w - 1 + kMargin, y + h - 1 + kMargin);
    // Comes last, because the box above is taken from the word.
    additional.DeleteWordDirect(0);
  }
}

bool FrameText::AddPending(FrameAdditionalWord* word) {
  if (word == nullptr) return false;
  // Once appended, the word waits here until CommitPending; a refused one is deleted at once, so
  // the caller never has to.
  if (pending.Append(word)) return true;
  delete word;
  return false;
}

bool FrameText::InsertAdditional(FrameAdditionalWord* word) {
  std::int32_t at = 0;
  // Passing equal owners too keeps words of one owner in the order they came: with owners 9, 5, 2
  // a new 5 goes to index 2. DropAdditionalFrom depends on the decreasing order kept here.
  while (at < additional.GetCount() &&
         static_cast<FrameAdditionalWord*>(additional.GetWord(at))->GetOwnerIndex() >=
             word->GetOwnerIndex())
    ++at;
  return additional.InsertWord(at, word, nullptr);
}

bool FrameText::CommitPending() {
  // A failure is noted and the loop goes on, so the pending list ends empty in every case and the
  // error is posted once.
  bool placed = true;
  while (!pending.IsEmpty()) {
    auto* word = static_cast<FrameAdditionalWord*>(pending.First());
    // Unlinked first, so the word is never held by both lists; if the insertion fails, no list has
    // it and it is deleted here.
    pending.Remove(word);
    if (!InsertAdditional(word)) {
      delete word;
      placed = false;
    }
  }
  if (!placed) PostError(ERR_NO_MEMORY);
  return placed;
}
