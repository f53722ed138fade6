// Feeds arbitrary bytes to the ZVI reader, its signature written over the first bytes so
// that random inputs get past it: nothing may be read or written outside its buffers.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "base/Memory.h"
#include "render/BaseImage.h"
#include "render/ZviFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Memory stream;
  stream.Open("c");
  stream.Write(data, static_cast<std::int32_t>(size));
  stream.Seek(0, 0);
  stream.Write("ZVI\0\0\x01", static_cast<std::int32_t>(std::min<std::size_t>(size, 6)));
  stream.Open(nullptr);
  BaseImage image;
  ReadZviFile(image, stream);
  return 0;
}
