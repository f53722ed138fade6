// Feeds arbitrary bytes to the line reader of a memory stream: no read may leave the buffer.
#include <cstddef>
#include <cstdint>

#include "base/Memory.h"
#include "fuzz/FuzzStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int bufferSize = 1 + data[0] % 64;
  Memory stream;
  if (!FillStream(stream, data + 2, size - 2)) return 0;
  char line[64];
  while (stream.ReadLine(line, bufferSize, true)) {
  }
  return 0;
}
