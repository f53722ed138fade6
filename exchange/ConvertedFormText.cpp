// The text of a converted old cell: its characters as frame-text words of text version 258,
// codes mixed with the keystream seeded by the running sum, then its frame-text format.
#include <cstdint>

#include "base/BaseFileIO.h"
#include "base/LFSR.h"
#include "base/RunningSum.h"
#include "exchange/ConvertedFormWriter.h"
#include "exchange/OldTableForm.h"

namespace {

constexpr int kWordFlags = 8;
constexpr int kSmallAlign = 2;
constexpr int kLongForm = 1;
constexpr int kSecondScale = 100;
constexpr int kItalic = 0x0F00;
constexpr int kOverlayMark = 259;
constexpr int kBlank = 32;

/// The code as this system stores it: the old blank, line end and hyphen, the form-overlay
/// mark for 0xFF00 on; the object codes (which would make a reader look for an object) blank.
int ConvertCode(int code) {
  switch (code) {
    case 0:
      return kBlank;
    case 1:
      return 13;
    case 2:
      return '-';
    default:
      break;
  }
  if (code >= 0xFF00) return kOverlayMark;
  if (code >= 256 && code < kOverlayMark) return kBlank;
  return code;
}

/// The old half-width font codes 'U' to '`' name fonts of the old Chinese table.
int ConvertFont(int font) {
  static const int kFonts[] = {19, 19, 28, 28, 20, 20, 21, 21, 7, 7, 29, 30};
  return font >= 'U' && font <= '`' ? kFonts[font - 'U'] : font;
}

/// Width classes 0-5 narrow the character by 10 % a step; 6 on widen it, marked by bit 0x80.
int ScaleOf(int widthClass) {
  return widthClass <= 5 ? 100 - 10 * widthClass : (150 - 10 * widthClass) | 0x80;
}

}  // namespace

bool ConvertedFormWriter::WriteWords(int item, const OldTextFormat& format) {
  const OldTextBlock* block = form.GetTextBlock(item);
  // A cell named by its text shows the name, not the text; the final terminator is not kept.
  const int count = block != nullptr && format.count > 0 && form.GetOldCellName(item).empty()
                        ? format.count - 1
                        : 0;
  if (!Long(count)) return false;
  LFSR keys;
  for (int i = 0; i < count; ++i) {
    const int code = ConvertCode(block->Code(i));
    const int font = ConvertFont(block->FontCode(i));
    const int size = block->SizeWord(i) & 0x07FF;
    const int turns = block->SizeWord(i) >> 13;
    const int rotation = turns <= 3 ? 90 * turns : 0;
    const int scale = ScaleOf(block->Attribute(i) & 0x0F);
    const int style = (block->Attribute(i) & 0xC000) == 0x8000 ? kItalic : 0;
    const unsigned char head[] = {
        kWordFlags, static_cast<unsigned char>(format.lineAlign), kSmallAlign, 0, 0, 0, 0, 0, 0, 0,
        kLongForm};
    AddToChecksum(sum, static_cast<std::uint16_t>(kWordFlags + format.lineAlign));
    keys.Seed(static_cast<std::uint32_t>(sum));
    const auto mixed = static_cast<std::uint16_t>(code ^ keys.Next());
    const unsigned char zeros[6] = {};
    if (!stream.Write(head, sizeof head) || !stream.WriteUShort(mixed) ||
        !stream.Write(zeros, sizeof zeros) || !stream.WriteShort(static_cast<std::int16_t>(font)) ||
        !stream.WriteShort(static_cast<std::int16_t>(size)) ||
        !stream.WriteShort(static_cast<std::int16_t>(size)) ||
        !stream.WriteChar(static_cast<char>(scale)) || !stream.WriteChar(kSecondScale) ||
        !stream.WriteShort(static_cast<std::int16_t>(style)) ||
        !stream.WriteShort(static_cast<std::int16_t>(rotation)) || !stream.WriteShort(0))
      return false;
    AddToChecksum(
        sum, static_cast<std::uint16_t>(code + static_cast<std::uint16_t>(font) + 2 * size + scale +
                                        kSecondScale + style + rotation));
  }
  return true;
}

bool ConvertedFormWriter::WriteFormat(const OldTextFormat& format) {
  const auto& m = format.margins;
  // The rectangle, the layout bytes, the spacings and indents, the flags and the limit.
  const int values[] = {m[0],
                        m[2],
                        m[1],
                        m[3],
                        format.direction,
                        format.placement,
                        format.lineAlign,
                        format.englishBreak,
                        kSmallAlign,
                        format.charSpacing,
                        format.lineSpacing,
                        50,
                        25,
                        0,
                        0,
                        0,
                        format.layoutFlags,
                        50};
  std::int32_t frameSum = 0;
  for (std::size_t i = 0; i < std::size(values); ++i) {
    const bool isByte = (i >= 4 && i < 9) || i >= 16;
    const bool written = isByte ? stream.WriteChar(static_cast<char>(values[i]))
                                : stream.WriteShort(static_cast<std::int16_t>(values[i]));
    if (!written) return false;
    frameSum +=
        isByte ? static_cast<std::uint8_t>(values[i]) : static_cast<std::int16_t>(values[i]);
  }
  AddToChecksum(sum, static_cast<std::uint32_t>(frameSum));
  constexpr int kChineseFont = 3;
  constexpr int kEnglishFont = 1;
  constexpr int kScale = 100;
  const unsigned char colour[6] = {};
  AddToChecksum(
      sum, static_cast<std::uint16_t>(kChineseFont + kEnglishFont +
                                      static_cast<std::uint16_t>(format.defaultSize) + kScale));
  return stream.Write(colour, sizeof colour) && stream.WriteShort(kChineseFont) &&
         stream.WriteShort(kEnglishFont) && stream.WriteShort(format.defaultSize) &&
         stream.WriteChar(static_cast<char>(kScale)) && stream.WriteShort(0) &&
         stream.WriteShort(0) && stream.WriteLong(0);
}
