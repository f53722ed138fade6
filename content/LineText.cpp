// The text along a path: its words' class, its settings and their format record, copying.
#include "content/LineText.h"

#include <algorithm>
#include <new>

#include "base/BaseFileIO.h"
#include "base/RunningSum.h"
#include "content/LineTextWord.h"

LineText::LineText(GroupGraph* path) : graph(path) {}

// The copy keeps the small alignment of a source that is itself a LineTextWord; unlike NewWord, it
// does not apply this text's default.
BaseWord* LineText::NewWordCopy(const BaseWord& source) {
  return new (std::nothrow) LineTextWord(source.GetCode(), source);
}

// Takes ownership of the object at once: when the allocation fails the object is deleted here, so
// the caller must not delete it after a null result.
BaseWord* LineText::NewWord(int code, std::uint32_t color, int font, int size, int scale, int style,
                            int wordDirection, std::uint32_t backColor, Object* object,
                            int blockAttr, int shade, std::uint32_t shadeColor) {
  auto* word = new (std::nothrow) LineTextWord(code, color, font, size, scale, style, wordDirection,
                                               backColor, object, smallAlign);
  if (word == nullptr) {
    delete object;
    return nullptr;
  }
  word->SetBlockAttr(blockAttr);
  word->SetShade(shade, shadeColor);
  return word;
}

// The unchecked cast holds because NewWord and NewWordCopy both create LineTextWord objects; a
// word of another type must not enter this stream.
LineTextWord* LineText::PathWord(std::int32_t index) {
  return static_cast<LineTextWord*>(GetWord(index));
}

// --- settings -----------------------------------------------------------------------------

void LineText::SetDirection(int value) {
  InvalidateFrom(0);
  direction = static_cast<std::uint8_t>(value);
}

void LineText::SetLineAlign(int value) {
  InvalidateFrom(0);
  align = static_cast<std::uint8_t>(value);
}

void LineText::SetCharSpacing(int value) {
  InvalidateFrom(0);
  charSpacing = static_cast<std::int16_t>(value);
}

void LineText::SetFlag(std::uint8_t flag, bool on) {
  InvalidateFrom(0);
  // From 0x01, turning 0x02 on gives 0x03, and then turning 0x01 off leaves 0x02; the other bits
  // keep their state.
  pathFlags = static_cast<std::uint8_t>(on ? pathFlags | flag : pathFlags & ~flag);
}

// The count is kept in a signed byte, so callers must stay within -128 to 127. The layout treats a
// count that gives a negative gap as no gap.
void LineText::SetLeadCount(int value) {
  InvalidateFrom(0);
  leadCount = static_cast<std::int8_t>(value);
}

void LineText::SetTailCount(int value) {
  InvalidateFrom(0);
  tailCount = static_cast<std::int8_t>(value);
}

void LineText::SetRotationMode(int value) {
  InvalidateFrom(0);
  rotationMode = static_cast<std::uint8_t>(value);
}

void LineText::SetSelectionSmallAlign(int value) {
  if (!HasSelection()) return;
  InvalidateFrom(selStart);
  // The selection's end is inclusive and may lie past the text: with five words, a selection from
  // 2 to 9 changes words 2 to 4.
  const std::int32_t last = std::min(selEnd, GetCount() - 1);
  for (std::int32_t i = std::max(selStart, 0); i <= last; ++i) PathWord(i)->SetSmallAlign(value);
}

// --- copying and format record -----------------------------------------------------------

bool LineText::CopyFrom(const BaseTextStream& other) {
  if (!BaseTextStream::CopyFrom(other)) return false;
  // Another kind of stream gives only its words, and this text keeps its own settings. The path is
  // not copied in either case, so the copy stays on its own figure.
  const auto* text = dynamic_cast<const LineText*>(&other);
  if (text != nullptr) {
    leadCount = text->leadCount;
    tailCount = text->tailCount;
    charSpacing = text->charSpacing;
    pathFlags = text->pathFlags;
    direction = text->direction;
    align = text->align;
    smallAlign = text->smallAlign;
    rotationMode = text->rotationMode;
  }
  InvalidateFrom(0);
  return true;
}

// ReadFormat takes the fields in this order and these widths, with the stream's own format last,
// so the two must change together or stored texts become unreadable.
bool LineText::WriteFormat(BaseFileIO& stream, std::int32_t& checksum) const {
  static_cast<void>(stream.WriteChar(static_cast<char>(direction)));
  static_cast<void>(stream.WriteChar(static_cast<char>(align)));
  static_cast<void>(stream.WriteChar(static_cast<char>(smallAlign)));
  static_cast<void>(stream.WriteShort(charSpacing));
  static_cast<void>(stream.WriteShort(leadCount));
  static_cast<void>(stream.WriteShort(tailCount));
  static_cast<void>(stream.WriteChar(static_cast<char>(pathFlags)));
  static_cast<void>(stream.WriteChar(static_cast<char>(rotationMode)));
  for (int value : {int{direction}, int{align}, int{smallAlign}, int{charSpacing}, int{leadCount},
                    int{tailCount}, int{pathFlags}, int{rotationMode}})
    AddToChecksum(checksum, static_cast<std::uint32_t>(value));
  return BaseTextStream::WriteFormat(stream, checksum);
}

bool LineText::ReadFormat(BaseFileIO& stream, std::int32_t& checksum,
                          const TextReadContext& context) {
  direction = stream.ReadUChar();
  align = stream.ReadUChar();
  smallAlign = stream.ReadUChar();
  charSpacing = stream.ReadShort();
  leadCount = static_cast<std::int8_t>(stream.ReadShort());
  tailCount = static_cast<std::int8_t>(stream.ReadShort());
  pathFlags = stream.ReadUChar();
  rotationMode = stream.ReadUChar();
  // Sums the values as kept, after the lead and tail counts were narrowed to a byte. This matches
  // the writer, which widened them from a byte.
  for (int value : {int{direction}, int{align}, int{smallAlign}, int{charSpacing}, int{leadCount},
                    int{tailCount}, int{pathFlags}, int{rotationMode}})
    AddToChecksum(checksum, static_cast<std::uint32_t>(value));
  // Comes before the base read because the settings have already changed, so the old layout is
  // stale even when that read fails.
  InvalidateFrom(0);
  return BaseTextStream::ReadFormat(stream, checksum, context);
}

std::int32_t LineText::ConvertPunctuationForDirection(std::int32_t first, std::int32_t last) {
  return ConvertRangePunctuation(IsHorizontal(), first, last);
}
