// Feeds arbitrary bytes to the reader of the fixed-record exchange file, the first byte
// choosing the import options; whatever was read exports again as whole records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/Error.h"
#include "base/Memory.h"
#include "docfile/DocCatalogue.h"
#include "docfile/QELFileData.h"
#include "exchange/ExportEDI.h"
#include "fuzz/FuzzScratch.h"
#include "fuzz/FuzzStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool loaded = DocCatalogue::Load("", 0);
  static_cast<void>(loaded);
  static const FuzzScratch output("fuzz-edi-out-", ".edi");
  if (size < 1) return 0;
  Memory input;
  if (!FillStream(input, data + 1, size - 1, "OD01")) return 0;
  const EdiImportOptions options{(data[0] & 1) != 0, (data[0] & 2) != 0, data[0] >> 2 & 15};
  // A document makes its attachment folder on disk: one serves every input.
  static QELFileData doc;
  doc.Clear();
  ClearError();
  static_cast<void>(ReadEDI(doc, input, options));
  ClearError();
  // A refusal says why (a name too long for its record, no receiver); a failure that says
  // nothing is a fault.
  if (!ExportEDI(doc, output.path.c_str(), nullptr, 0, true, true) && !HasError()) std::abort();
  return 0;
}
