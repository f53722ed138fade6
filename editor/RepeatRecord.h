// The last repeatable modification of the document view: the command that made it and its
// values, so that a single or region repeat makes the same change elsewhere. Kept by the view
// only, never saved.
#pragma once

#include <cstdint>

struct RepeatRecord {
  /// The command identifier of the last repeatable modification; 0 while there is none.
  int command = 0;
  int value1 = 0;
  int value2 = 0;
  int value3 = 0;
  int value4 = 0;
  int value5 = 0;
  int value6 = 0;
  /// Layout (1601) only: bit 0 upright English turned right, bit 1 shrink to fit, bit 2 one
  /// line per column, bit 3 line-start punctuation rule, bit 4 the option of 1666, bit 7 text
  /// not printed.
  std::uint8_t flags = 0;
  /// Layout (1601) only: bit 0 digits aligned.
  std::uint8_t flags2 = 0;
  int colour = 0;
  /// The fourth fill value (1240, 1830) or the second colour of 1548.
  int colour2 = 0;
};
