// Feeds arbitrary bytes to the TIFF reader, a little-endian signature written over the first
// bytes so that random inputs get past it: strips and tiles of every depth, several pages;
// nothing may be read or written outside the buffers, and no claimed size may be allocated
// unchecked.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw/TiffCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string signature("II*\0", 4);
  const std::size_t head = std::min(bytes.size(), signature.size());
  bytes.replace(0, head, signature, 0, head);
  std::vector<platform::RasterImage> pages;
  static_cast<void>(platform::DecodeTiff(bytes, pages));
  return 0;
}
