// Feeds arbitrary bytes to the reader of a document's appointment, transfer and removal
// records (see FuzzPersonnelList.h).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzPersonnelList.h"
#include "users/MachineryDataList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return FuzzPersonnelList<MachineryDataList, MachineryData>(data, size);
}
