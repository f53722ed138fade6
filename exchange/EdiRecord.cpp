// The fixed-width records of the fixed-record exchange file.
#include "exchange/EdiRecord.h"

#include <algorithm>
#include <cstdio>

#include "base/Big5View.h"

EdiRecord::EdiRecord(char type, std::string_view number, int sequence) : bytes(kSize, ' ') {
  bytes[0] = 'O';
  bytes[1] = 'D';
  bytes[2] = '0';
  bytes[3] = type;
  Put(kNumberAt, kNumberWidth, number);
  char digits[8];
  std::snprintf(digits, sizeof digits, "%03d", std::clamp(sequence, 0, 999));
  Put(kSequenceAt, 3, digits);
}

void EdiRecord::Put(std::size_t offset, std::size_t width, std::string_view text) {
  // Clamping the offset first keeps kSize - offset from wrapping; offset 250 with width 10 then
  // writes only 6 bytes.
  offset = std::min(offset, kSize);
  width = std::min(width, kSize - offset);
  text = text.substr(0, std::min(text.find('\0'), text.size()));
  const std::size_t length = Big5View(text).CutLength(width);
  bytes.replace(offset, length, text.substr(0, length));
  // Blanks overwrite whatever an earlier Put left in the field, and the record stays 256 bytes
  // long.
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(offset + length),
            bytes.begin() + static_cast<std::ptrdiff_t>(offset + width), ' ');
}

std::size_t EdiRecord::PieceLength(std::string_view text, std::size_t width) {
  std::size_t length = Big5View(text).CutLength(width);
  // For "abcd\r\nef" and width 5 the piece shrinks to 4, and the next starts with the CR LF. A
  // piece of one byte is not shrunk, so a caller's loop still advances.
  if (length > 1 && length < text.size() && text[length - 1] == '\r' && text[length] == '\n')
    --length;
  return length;
}
