// Feeds arbitrary bytes, as a file, to the reader of document text files: bit 0 of the first
// byte says whether the paper header is skipped; the rest is the file. Whatever the reader
// made of it writes out again as tagged text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/Error.h"
#include "docfile/QELFileData.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const FuzzScratch input("fuzz-text-", ".txt");
  static const FuzzScratch output("fuzz-text-out-", ".txt");
  if (!input.Fill(data + 1, size - 1)) return 0;
  ClearError();
  QELFileData doc;
  static_cast<void>(doc.ImportText(input.path.c_str(), (data[0] & 1) != 0));
  ClearError();
  if (!doc.ExportText(output.path.c_str(), true, true, true)) std::abort();
  return 0;
}
