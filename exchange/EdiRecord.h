// One 256-byte record of the fixed-record exchange file (*.edi): blanks, then fields placed
// at their offsets, each cut to its width on a character boundary and blank-padded.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class EdiRecord {
 public:
  static constexpr std::size_t kSize = 256;
  /// The head of every record: the type "OD0n", the document number, the sequence.
  static constexpr std::size_t kNumberAt = 4;
  static constexpr std::size_t kNumberWidth = 10;
  static constexpr std::size_t kSequenceAt = 14;
  static constexpr std::size_t kBodyAt = 17;

  /// The record of type '1'..'8' with the document number and the sequence (three digits;
  /// from 999 on every record carries 999).
  EdiRecord(char type, std::string_view number, int sequence);

  /// The text (up to a zero byte) at the offset, cut to `width` on a character boundary,
  /// blanks after it.
  void Put(std::size_t offset, std::size_t width, std::string_view text);
  void PutChar(std::size_t offset, char c) { bytes[offset] = c; }
  const std::string& Bytes() const { return bytes; }

  /// The longest head of the text of at most `width` bytes that ends on a character
  /// boundary, never between the CR and LF of a line end.
  static std::size_t PieceLength(std::string_view text, std::size_t width);

 private:
  std::string bytes;
};
