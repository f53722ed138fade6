// Feeds arbitrary bytes to the document paper list's record reader. The first byte's low two
// bits pick the record version (256 to 259). A refused record leaves an error; a record that
// is read writes, forms and all, and what it writes reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/Error.h"
#include "base/Memory.h"
#include "docfile/QELPaperList.h"
#include "docfile/QRNPaper.h"
#include "fuzz/FuzzScratch.h"
#include "fuzz/FuzzStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // An empty directory: papers are searched for, and never found.
  static const FuzzScratch papers("papers", "", "none.qrn");
  ClearError();
  const int version = QRNPaper::kOldestRecordVersion + (data[0] & 3);
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1)) return 0;
  QELPaperList list;
  list.SetPaperPath(papers.directory.c_str());
  if (!list.Read(stream, version)) {
    if (!HasError()) std::abort();
    return 0;
  }
  Memory written;
  if (!written.Open("c") || !list.Write(written, true, false) || !written.Open("r")) std::abort();
  QELPaperList again;
  again.SetPaperPath(papers.directory.c_str());
  if (!again.Read(written, QRNPaper::kRecordVersion)) std::abort();
  return 0;
}
