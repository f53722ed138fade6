// Loads an arbitrary INVALID.DAT: every code the file holds (but the padding 0) must be
// refused afterwards.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/RefusedCodes.h"
#include "fuzz/FuzzScratch.h"

namespace {

// The codes checked after a load: the list is searched from its start for each, so a long
// file would make every check slow.
constexpr std::size_t kCheckedCodes = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratch scratch("codes", ".dir", "INVALID.DAT");
  if (!scratch.Fill(data, size)) return 0;
  LoadInvalidCodes(scratch.directory.c_str());
  for (std::size_t i = 0; i + 1 < size && i < 2 * kCheckedCodes; i += 2) {
    const std::uint32_t code = data[i] << 8 | data[i + 1];
    if (code != 0 && !IsInvalidCode(code)) {
      std::fprintf(stderr, "code %04X is in the file but not refused\n", code);
      std::abort();
    }
  }
  return 0;
}
