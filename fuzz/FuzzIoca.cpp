// Feeds arbitrary bytes to the IOCA reader as the fields after a segment's begin and its image
// content's begin, so that random inputs get past them: nothing may be read outside the
// segments' bytes, and no claimed picture size may be allocated unchecked; a further segment
// in the bytes is read as the next page.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/imgtake32/IocaFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes("\x70\x00\x91\x01\xFF", 5);
  bytes.append(reinterpret_cast<const char*>(data), size);
  ImagePages pages;
  ImageError error = ImageError::kUnknown;
  std::size_t faultPage = 0;
  ReadIocaPages(bytes, pages, error, faultPage);
  return 0;
}
