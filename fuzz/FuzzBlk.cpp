// Feeds arbitrary bytes to the BLK reader: nothing may be read or written outside its buffers.
#include <cstddef>
#include <cstdint>

#include "base/Memory.h"
#include "fuzz/FuzzStream.h"
#include "render/BaseImage.h"
#include "render/BlkFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Memory stream;
  if (!FillStream(stream, data, size)) return 0;
  BaseImage image;
  ReadBlkFile(image, stream);
  return 0;
}
