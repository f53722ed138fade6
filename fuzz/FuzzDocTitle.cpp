// Feeds arbitrary header bytes to the title reader: short, truncated and garbled headers must
// give an empty or cut title, never a read past the data.
#include <cstddef>
#include <cstdint>

#include "base/DocTitle.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratch scratch("title", ".qel");
  if (!scratch.Fill(data, size)) return 0;
  char title[DocumentTitleSize];
  ReadDocumentTitle(scratch.path.c_str(), title);
  return 0;
}
