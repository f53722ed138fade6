// The text of one table item of an old table-form data file: a 22-byte head, then per
// character its font code, character code, size word and attribute word (and four arrays
// nobody uses). Kept as the stored bytes; every accessor stays inside them.
#pragma once

#include <cstdint>
#include <vector>

class OldTextBlock {
 public:
  static constexpr int kHead = 22;
  /// Bytes per character: font byte, code, size, four unused words, attribute.
  static constexpr int kPerChar = 15;
  static constexpr int kMostChars = 1500;

  /// The block of n characters; `rest` holds the bytes from offset 2 on (n × 15 + 20).
  OldTextBlock(int n, std::vector<std::uint8_t> rest);

  int Count() const { return count; }
  int FormatWord() const { return ShortAt(2); }
  std::int16_t FieldNumber() const { return ShortAt(4); }
  std::int16_t LineSpacing() const { return ShortAt(14); }
  std::int16_t CharSpacing() const { return ShortAt(16); }
  /// Margins 1-4: high and low byte of offset 18, high and low byte of offset 20.
  std::int8_t Margin(int index) const;
  int FontCode(int i) const { return bytes[static_cast<std::size_t>(kHead + i)]; }
  std::uint16_t Code(int i) const { return UShortAt(kHead + count + 2 * i); }
  std::uint16_t SizeWord(int i) const { return UShortAt(kHead + 3 * count + 2 * i); }
  std::uint16_t Attribute(int i) const { return UShortAt(kHead + 13 * count + 2 * i); }

 private:
  std::uint16_t UShortAt(int offset) const;
  std::int16_t ShortAt(int offset) const { return static_cast<std::int16_t>(UShortAt(offset)); }

  int count;
  std::vector<std::uint8_t> bytes;  ///< the whole block, n in front
};
