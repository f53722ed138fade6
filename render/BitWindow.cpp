// Reading a row's data bit by bit.
#include "render/BitWindow.h"

unsigned BitWindow::Peek() const {
  const std::int64_t byte = position >> 3;
  const unsigned three = ByteAt(byte) << 16 | ByteAt(byte + 1) << 8 | ByteAt(byte + 2);
  return (three >> (8 - (position & 7))) & 0xFFFF;
}

unsigned BitWindow::Take(int n) {
  if (n <= 0) return 0;
  const unsigned value = Peek() >> (16 - n);
  Consume(n);
  return value;
}
