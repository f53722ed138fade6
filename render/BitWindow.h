// A 16-bit window onto the bits of a row's data, most significant bit first; bits beyond
// the data read as 0.
#pragma once

#include <cstdint>

class BitWindow {
 public:
  BitWindow(const unsigned char* bytes, int size) : data(bytes), length(size < 0 ? 0 : size) {}

  /// The next 16 bits.
  unsigned Peek() const;
  void Consume(int n) { position += n; }
  /// The next n bits (0-16) as a number, consumed.
  unsigned Take(int n);

 private:
  unsigned ByteAt(std::int64_t index) const { return index < length ? data[index] : 0; }

  const unsigned char* data;
  std::int64_t length;
  std::int64_t position = 0;  // in bits
};
