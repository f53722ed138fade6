// Feeds arbitrary bytes, as a file named with the failure-list extension, to the document's
// text import, which reads it as an exchange-failure list. The warning boxes it shows are
// answered silently; whatever it made of the file writes out again as tagged text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/Error.h"
#include "docfile/QELFileData.h"
#include "fuzz/FuzzScratch.h"
#include "platform/MessageBox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratch input("fuzz-failure-", ".odm");
  static const FuzzScratch output("fuzz-failure-out-", ".txt");
  // Set for each input: the driver resets every hook between inputs.
  platform::SetMessageBoxHook([](std::string_view, std::string_view, unsigned) { return 1; });
  if (!input.Fill(data, size)) return 0;
  ClearError();
  QELFileData doc;
  static_cast<void>(doc.ImportText(input.path.c_str(), false));
  ClearError();
  if (!doc.ExportText(output.path.c_str(), true, true, false)) std::abort();
  return 0;
}
