// Feeds arbitrary bytes to the IOCA reader as the fields after a segment's begin and its image
// content's begin, so that random inputs get past them: nothing may be read outside the
// segment's bytes, and no claimed picture size may be allocated unchecked.
#include <cstddef>
#include <cstdint>
#include <string>

#include "render/BaseImage.h"
#include "tools/imgtake32/IocaFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes("\x70\x00\x91\x01\xFF", 5);
  bytes.append(reinterpret_cast<const char*>(data), size);
  BaseImage image;
  ImageError error = ImageError::kUnknown;
  platform::Resolution resolution;
  ReadIocaFile(bytes, image, resolution, error);
  return 0;
}
