// Feeds arbitrary bytes to the Windows bitmap reader, its signature written over the first bytes so
// that random inputs get past it: nothing may be read or written outside its buffers.
#include <cstddef>
#include <cstdint>

#include "base/Memory.h"
#include "fuzz/FuzzStream.h"
#include "render/BaseImage.h"
#include "render/BmpFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Memory stream;
  if (!FillStream(stream, data, size, "BM")) return 0;
  BaseImage image;
  ReadBmpFile(image, stream);
  return 0;
}
