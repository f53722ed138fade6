// Reading big-endian fields from bytes in memory, bounded by what is there: a read past the
// end gives 0 and marks the reader failed, so a reader checks once after a group of fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

class BigEndianReader {
 public:
  explicit BigEndianReader(std::string_view bytes, std::size_t at = 0) : data(bytes), position(at) {
    if (at > bytes.size()) failed = true;
  }

  std::uint8_t U8() { return static_cast<std::uint8_t>(Take(1)); }
  std::uint16_t U16() { return static_cast<std::uint16_t>(Take(2)); }
  std::uint32_t U32() { return static_cast<std::uint32_t>(Take(4)); }
  std::int16_t S16() { return static_cast<std::int16_t>(U16()); }
  /// `count` bytes in place; null (and failed) when fewer are left.
  const std::uint8_t* Bytes(std::size_t count);
  void Skip(std::size_t count) { static_cast<void>(Bytes(count)); }

  bool Ok() const { return !failed; }
  std::size_t Position() const { return position; }
  std::size_t Left() const { return failed ? 0 : data.size() - position; }

 private:
  std::uint32_t Take(std::size_t count);

  std::string_view data;
  std::size_t position = 0;
  bool failed = false;
};
