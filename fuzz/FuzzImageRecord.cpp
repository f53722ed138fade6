// Feeds arbitrary bytes to the image element record reader, then turns and converts what it
// read: nothing may be read or written outside its buffers.
#include <cstddef>
#include <cstdint>

#include "base/Memory.h"
#include "fuzz/FuzzStream.h"
#include "render/ImageData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1)) return 0;
  ImageData element;
  int page = 0;
  if (element.Read(stream, 256 + (data[0] & 1), page) && element.Rotate(data[0] * 3))
    element.Convert(data[0] % 5, data[0] % 3, 0, nullptr);
  return 0;
}
