// An outline item number found at the start of a paragraph (一、 （一） １、 1.1 a. ① ...):
// its 16-bit value, the words it is made of, and the level numbers of a dotted number.
//
// The value has three forms:
//   numbered symbol  the numbered-symbol code 0x1000 | variant << 11 | style << 8 | n
//   dotted number    0x2000 | level << 8 | n   (level = dots before the last number)
//   other            kind bits | 0x100 when bracketed | n (1..99)
#pragma once

#include <array>
#include <cstdint>

class BaseWord;

struct ItemNumber {
  static constexpr int kSymbol = 0x1000;
  static constexpr int kDotted = 0x2000;
  static constexpr int kBracketed = 0x100;
  static constexpr int kMaxLevels = 16;
  // Kind bits of the other forms.
  static constexpr int kAsciiDigits = 0x000;
  static constexpr int kFullWidthDigits = 0x200;
  static constexpr int kLowerLetters = 0x400;
  static constexpr int kChinese = 0x600;
  static constexpr int kUpperLetters = 0x800;
  static constexpr int kUpperChinese = 0xA00;
  static constexpr int kKindMask = 0xE00;
  // Kind indexes: the first four are the kinds of DigitCodeKind.
  static constexpr int kIndexFullWidth = 0;
  static constexpr int kIndexChinese = 1;
  static constexpr int kIndexUpperChinese = 2;
  static constexpr int kIndexAscii = 3;
  static constexpr int kIndexLowerLetter = 4;
  static constexpr int kIndexUpperLetter = 5;

  static bool IsDotted(int value) { return (value & kDotted) != 0; }
  static bool IsSymbol(int value) { return !IsDotted(value) && (value & kSymbol) != 0; }
  /// The last number: n of every form.
  static int NumberOf(int value) { return value & 0xFF; }
  /// The level of a dotted number.
  static int LevelOf(int value) { return value >> 8 & 0x0F; }
  /// 0..5 of the other forms: bits 10-11, plus 3 when bit 9 is clear.
  static int KindIndexOf(int value) {
    return (value >> 10 & 3) + ((value & kFullWidthDigits) != 0 ? 0 : 3);
  }
  static int KindBitsOf(int kindIndex) {
    static constexpr int kBits[] = {kFullWidthDigits, kChinese,      kUpperChinese,
                                    kAsciiDigits,     kLowerLetters, kUpperLetters};
    return kBits[kindIndex];
  }

  int value = 0;
  /// The opening bracket (bracketed forms only), the first numeral (the template of new
  /// numeral characters) and the terminator (the closing bracket, ".", "、" or "．"; for a
  /// dotted number its first dot). Words of the stream, null where the form has none.
  BaseWord* bracket = nullptr;
  BaseWord* firstNumeral = nullptr;
  BaseWord* terminator = nullptr;
  /// Where the first numeral and the terminator stand (-1 where there is none).
  std::int32_t numeralIndex = -1;
  std::int32_t terminatorIndex = -1;
  /// A dotted number's levels as read: each level's number and how many digits it had.
  int levelCount = 0;
  std::array<int, kMaxLevels> levels{};
  std::array<int, kMaxLevels> levelDigits{};
};
