// A little-endian record of the frame text's own fields, assembled in memory and written with
// one call, or read with one call and taken apart in order.
#pragma once

#include <cstdint>

#include "base/BaseFileIO.h"

class FrameTextBytes {
 public:
  static constexpr int kCapacity = 32;

  void PutByte(std::uint32_t value) { bytes[n++] = static_cast<unsigned char>(value); }
  void PutShort(std::uint32_t value) {
    PutByte(value);
    PutByte(value >> 8);
  }
  [[nodiscard]] bool WriteTo(BaseFileIO& stream) const { return stream.Write(bytes, n); }

  /// Reads size bytes (at most kCapacity) to be taken apart from the start.
  [[nodiscard]] bool ReadFrom(BaseFileIO& stream, int size) {
    n = 0;
    return size <= kCapacity && stream.Read(bytes, size) == size;
  }
  std::uint8_t TakeByte() { return bytes[n++]; }
  std::int16_t TakeShort() {
    const auto value = static_cast<std::uint16_t>(bytes[n] | bytes[n + 1] << 8);
    n += 2;
    return static_cast<std::int16_t>(value);
  }
  std::int32_t TakeLong() {
    const auto low = static_cast<std::uint16_t>(TakeShort());
    const auto high = static_cast<std::uint16_t>(TakeShort());
    return static_cast<std::int32_t>(low | static_cast<std::uint32_t>(high) << 16);
  }

 private:
  unsigned char bytes[kCapacity] = {};
  int n = 0;
};
