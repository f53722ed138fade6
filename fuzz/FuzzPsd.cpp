// Feeds arbitrary bytes to the Photoshop reader, its signature and version written over the
// first bytes so that random inputs get past them: nothing may be read or written outside its
// buffers, and no claimed size may be allocated unchecked.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "render/BaseImage.h"
#include "tools/imgtake32/PsdFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string signature("8BPS\0\x01", 6);
  const std::size_t head = std::min(bytes.size(), signature.size());
  bytes.replace(0, head, signature, 0, head);
  BaseImage image;
  ImageError error = ImageError::kUnknown;
  platform::Resolution resolution;
  ReadPsdFile(bytes, image, resolution, error);
  return 0;
}
