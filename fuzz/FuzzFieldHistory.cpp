// Feeds arbitrary bytes to the reader of the field modification history. What it reads
// writes back as a block that reads again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Error.h"
#include "base/Memory.h"
#include "docfile/BakDateList.h"
#include "fuzz/FuzzStream.h"

namespace {

std::string Written(BakDateList& history) {
  Memory stream;
  if (!stream.Open("c") || !history.Write(stream) || !stream.Open(nullptr)) std::abort();
  std::string bytes(static_cast<std::size_t>(stream.GetSize()), '\0');
  if (stream.Read(bytes.data(), stream.GetSize()) != stream.GetSize()) std::abort();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ClearError();
  Memory stream;
  if (!FillStream(stream, data, size)) return 0;
  BakDateList history;
  if (!history.Read(stream)) {
    if (!HasError()) std::abort();  // a refused block always says why
    return 0;
  }
  const std::string bytes = Written(history);
  if (bytes.size() > size) std::abort();  // never more than was read
  Memory copy;
  if (!copy.Open("c") || !copy.Write(bytes.data(), static_cast<std::int32_t>(bytes.size())) ||
      !copy.Open(nullptr))
    std::abort();
  BakDateList again;
  if (!again.Read(copy) || Written(again) != bytes) std::abort();
  return 0;
}
