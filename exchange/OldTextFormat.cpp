#include "exchange/OldTextFormat.h"

#include <iterator>

#include "exchange/OldTextBlock.h"

namespace {

// The old codes in the terms of a frame text, row by code.
constexpr int kDirections[] = {0, 2, 1, 5, 0, 3, 4};
constexpr int kLineAligns[] = {4, 0, 3, 5, 2, 1};
constexpr int kPlacements[] = {2, 0, 3};
constexpr int kEnglishBreaks[] = {1, 0, 2};
constexpr int kBottomToTopCode = 4;

/// The table's value for the code; a code the table lacks takes its first row.
template <std::size_t N>
int ByCode(const int (&table)[N], int code) {
  return code >= 0 && static_cast<std::size_t>(code) < N ? table[code] : table[0];
}

}  // namespace

OldTextFormat OldTextFormat::Of(const OldTextBlock& block) {
  const int word = block.FormatWord();
  const int directionCode = word >> 8 & 0x0F;
  OldTextFormat format;
  format.count = block.Count();
  format.direction = ByCode(kDirections, directionCode);
  format.englishBreak = ByCode(kEnglishBreaks, word >> 12 & 0x03);
  format.lineAlign = ByCode(kLineAligns, word >> 4 & 0x0F);
  format.placement = ByCode(kPlacements, word & 0x0F);
  format.lineSpacing = block.LineSpacing();
  format.charSpacing = block.CharSpacing();
  for (int i = 0; i < 4; ++i) format.margins[static_cast<std::size_t>(i)] = block.Margin(i);
  format.defaultSize = block.Count() > 0 ? static_cast<std::int16_t>(block.SizeWord(0)) : 0;
  format.layoutFlags = directionCode == kBottomToTopCode ? 0x4C : 0x0C;
  format.fieldNumber = block.FieldNumber();
  return format;
}
