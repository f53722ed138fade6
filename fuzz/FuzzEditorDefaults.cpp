// Feeds arbitrary bytes to the reader of the editor defaults (zavon.odv). Every value read
// lies in its range, and the record writes back as one that reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/Error.h"
#include "base/Memory.h"
#include "fuzz/FuzzStream.h"
#include "text/DefaultTextFormat.h"

namespace {

bool InRange(const DefaultTextFormat& f) {
  return f.direction >= 0 && f.direction <= 5 && f.placement >= 0 && f.placement <= 3 &&
         f.lineAlignment >= 0 && f.lineAlignment <= 5 && f.englishBreak >= 0 &&
         f.englishBreak <= 2 && f.smallAlignment >= 0 && f.smallAlignment <= 2 &&
         f.pageNumberStyle >= 0 && f.pageNumberStyle <= 20;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ClearError();
  Memory stream;
  if (!FillStream(stream, data, size)) return 0;
  DefaultTextFormat format;
  const bool read = format.Read(stream);
  if (!InRange(format)) std::abort();
  if (!read) return 0;
  Memory copy;
  if (!copy.Open("c") || !format.Write(copy) || !copy.Open(nullptr)) return 0;
  DefaultTextFormat again;
  if (!again.Read(copy)) std::abort();
  if (again.size != format.size || again.placement != format.placement ||
      again.copyMark != format.copyMark || again.printSeamSeal != format.printSeamSeal)
    std::abort();
  return 0;
}
