// Reads font entries from arbitrary bytes, 32 at a time: an entry read must write back to
// bytes that read as the same entry.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/Memory.h"
#include "fuzz/FuzzStream.h"
#include "render/FontEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Memory stream;
  if (!FillStream(stream, data, size)) return 0;
  FontEntry entry;
  Memory copy;
  while (entry.Read(stream)) {
    FontEntry again;
    if (!copy.Open("c") || !entry.Write(copy) || !copy.Open(nullptr)) return 0;
    if (!again.Read(copy) || !(again == entry)) {
      std::fprintf(stderr, "an entry read does not read back as itself\n");
      std::abort();
    }
  }
  return 0;
}
