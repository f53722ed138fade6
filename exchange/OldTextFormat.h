// The text format of a cell of an old table-form data file, in the terms of a frame text:
// writing direction, placement, line alignment and English break mode by the old codes.
#pragma once

#include <array>
#include <cstdint>

class OldTextBlock;

struct OldTextFormat {
  int count = 0;
  int direction = 0;
  int englishBreak = 0;
  int lineAlign = 0;
  int placement = 0;
  std::int16_t lineSpacing = 0;
  std::int16_t charSpacing = 0;
  std::array<std::int8_t, 4> margins = {};
  std::int16_t defaultSize = 0;
  std::uint8_t layoutFlags = 0;
  std::int16_t fieldNumber = 0;

  /// The format of a text block; a code outside a table takes the table's first value.
  static OldTextFormat Of(const OldTextBlock& block);
};
