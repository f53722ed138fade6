// Feeds arbitrary bytes to the QuickDraw picture reader as the opcodes after a picture file's
// header, frame and version opcode: nothing may be read or written outside its buffers, and
// no claimed size may be allocated unchecked.
#include <cstddef>
#include <cstdint>
#include <string>

#include "render/BaseImage.h"
#include "tools/imgtake32/PictFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(512, '\0');
  bytes += std::string("\0\0\0\0\0\0\0\x10\0\x10\0\x11\x02\xFF", 14);
  bytes.append(reinterpret_cast<const char*>(data), size);
  BaseImage image;
  ImageError error = ImageError::kUnknown;
  platform::Resolution resolution;
  ReadPictFile(bytes, image, resolution, error);
  return 0;
}
