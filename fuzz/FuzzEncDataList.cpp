// Feeds arbitrary bytes to the reader of a document's commendation and discipline records
// (see FuzzPersonnelList.h).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzPersonnelList.h"
#include "users/EncDataList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return FuzzPersonnelList<EncDataList, EncData>(data, size);
}
