// Feeds arbitrary bytes to the reader of the print offsets file: counts and names must be
// bounded by the bytes at hand.
#include <cstddef>
#include <cstdint>

#include "base/Memory.h"
#include "fuzz/FuzzStream.h"
#include "render/PrintOffsetFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Memory stream;
  if (!FillStream(stream, data, size)) return 0;
  for (const auto& entry : ReadPrintOffsets(stream)) {
    if (entry.name.size() >= 80) __builtin_trap();
  }
  return 0;
}
