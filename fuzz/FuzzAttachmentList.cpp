// The attachment list over corrupt document bytes, in both record forms: counts and lengths
// beyond the input, stored names that try to leave the folder, bad check values. The list
// writes what it read back into memory, so that a half-read attachment is written too.
#include <cstddef>
#include <cstdint>

#include "base/FileUtil.h"
#include "base/Memory.h"
#include "docfile/AdditionalDocList.h"
#include "fuzz/FuzzScratch.h"
#include "fuzz/FuzzStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratch scratch("attach", "", "unused");
  if (size < 1 || scratch.directory.empty()) return 0;
  SetTempDirectory(scratch.directory.c_str());
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1)) return 0;
  AdditionalDocList list;
  static_cast<void>(list.Read(stream, (data[0] & 1) != 0));
  Memory out;
  if (out.Open("c")) static_cast<void>(list.Write(out, (data[0] & 2) != 0));
  return 0;
}
