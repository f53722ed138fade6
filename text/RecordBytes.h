// A little-endian record assembled in memory and written with one call, or read with one call
// and taken apart in order: the word and frame records go through the stream as whole
// records, not field by field.
#pragma once

#include <cstdint>

#include "base/BaseFileIO.h"

class RecordBytes {
 public:
  /// The largest record: a frame word's own fields and the long form of its base record
  /// (written as one), larger than a word's long form of the oldest version.
  static constexpr int kCapacity = 40;

  void PutByte(std::uint32_t value) { bytes[n++] = static_cast<unsigned char>(value); }
  void PutShort(std::uint32_t value) {
    PutByte(value);
    PutByte(value >> 8);
  }
  void PutLong(std::uint32_t value) {
    PutShort(value);
    PutShort(value >> 16);
  }
  [[nodiscard]] bool WriteTo(BaseFileIO& stream) const { return stream.Write(bytes, n); }

  /// Reads size bytes (at most kCapacity), to be taken apart from the start.
  [[nodiscard]] bool ReadFrom(BaseFileIO& stream, int size) {
    n = 0;
    return size >= 0 && size <= kCapacity && stream.Read(bytes, size) == size;
  }
  std::uint8_t TakeByte() { return bytes[n++]; }
  std::uint16_t TakeUShort() {
    const auto value = static_cast<std::uint16_t>(bytes[n] | bytes[n + 1] << 8);
    n += 2;
    return value;
  }
  std::int16_t TakeShort() { return static_cast<std::int16_t>(TakeUShort()); }
  std::uint32_t TakeLong() {
    const std::uint32_t low = TakeUShort();
    return low | static_cast<std::uint32_t>(TakeUShort()) << 16;
  }
  void Skip(int count) { n += count; }

 private:
  unsigned char bytes[kCapacity] = {};
  int n = 0;
};
