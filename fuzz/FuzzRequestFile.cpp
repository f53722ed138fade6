// Reads arbitrary bytes as a batch request's parameter file and as a menu-control file: no
// item may be longer than a line, and the key table must take whatever the items hold.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzScratch.h"
#include "shell/BatchRequest.h"
#include "shell/MenuControl.h"
#include "shell/RequestItems.h"
#include "shell/RunContext.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratch scratch("request", ".par");
  if (!scratch.Fill(data, size)) return 0;
  ReplaceCurrentRun(nullptr);
  BatchRequest request(CurrentRun());
  const char* argv[] = {"/IN_FILE=a"};
  const std::string path = ReadRequestItems(
      scratch.path.c_str(), 1, argv, kViewerRequestWidths,
      [&request](const std::string& key, const std::string& value, RequestItemSource source) {
        if (key.size() + value.size() > 255) Fail("an item is longer than its line");
        if (key.find('=') != std::string::npos) Fail("a key holds '='");
        request.Apply(key, value, source);
      });
  if (path.empty()) Fail("the parameter file was not read");
  static_cast<void>(request.Check());
  LoadMenuControlFile(scratch.path.c_str());
  return 0;
}
