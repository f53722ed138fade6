// Reads bounded by what the stream still holds: a read past the end would post a read
// error of its own, and the converters say what is wrong with the file instead.
#include "exchange/DosReader.h"

#include "base/BaseFileIO.h"

bool DosReader::AtEnd() { return in.GetRemaining() == 0; }

bool DosReader::Read(void* out, std::int32_t n) {
  return n >= 0 && n <= in.GetRemaining() && in.Read(out, n) == n;
}

bool DosReader::Skip(std::int32_t n) {
  return n >= 0 && n <= in.GetRemaining() && in.Seek(n, 1) >= 0;
}

bool DosReader::Word(std::uint16_t& value) {
  std::uint8_t bytes[2];
  if (!Read(bytes, 2)) return false;
  value = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
  return true;
}

bool DosReader::Short(std::int16_t& value) {
  std::uint16_t word = 0;
  if (!Word(word)) return false;
  value = static_cast<std::int16_t>(word);
  return true;
}

bool DosReader::Long(std::int32_t& value) {
  std::uint8_t bytes[4];
  if (!Read(bytes, 4)) return false;
  value = static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                    static_cast<std::uint32_t>(bytes[3]) << 24);
  return true;
}
