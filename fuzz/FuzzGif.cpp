// Feeds arbitrary bytes to the GIF reader, its signature written over the first bytes so
// that random inputs get past it: nothing may be read or written outside its buffers.
#include <cstddef>
#include <cstdint>

#include "base/Memory.h"
#include "fuzz/FuzzStream.h"
#include "render/BaseImage.h"
#include "render/GifFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Memory stream;
  if (!FillStream(stream, data, size, "GIF89a")) return 0;
  BaseImage image;
  ReadGifFile(image, stream);
  return 0;
}
