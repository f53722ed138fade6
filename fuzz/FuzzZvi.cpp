// Feeds arbitrary bytes to the ZVI reader, its signature written over the first bytes so
// that random inputs get past it: nothing may be read or written outside its buffers.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/Memory.h"
#include "fuzz/FuzzStream.h"
#include "render/BaseImage.h"
#include "render/ZviFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Memory stream;
  if (!FillStream(stream, data, size, std::string_view("ZVI\0\0\x01", 6))) return 0;
  BaseImage image;
  ReadZviFile(image, stream);
  return 0;
}
