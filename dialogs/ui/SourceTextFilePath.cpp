// The source dialogs' text-file directory setting.
#include "dialogs/ui/SourceTextFilePath.h"

#include "base/Big5View.h"
#include "base/PathName.h"
#include "base/Settings.h"

namespace {

// Reads and writes a single directory setting under a fixed section and key, and ignores the
// result of both calls, so callers are not told of a failure.
constexpr const char* kSection = "ZVQEL";
constexpr const char* kKey = "PrintOptionTextFilePath";

}  // namespace

std::string ReadSourceTextFilePath() {
  char directory[PathSize];
  static_cast<void>(GetSetting(kSection, kKey, directory, sizeof directory));
  return directory;
}

void WriteSourceTextFilePath(const std::string& directory) {
  // Leaves a byte for the terminating zero, so the stored value fits the PathSize buffer it is
  // read into.
  const std::string value = Big5Cut(directory.c_str(), PathSize - 1);
  static_cast<void>(SetSetting(kSection, kKey, value.c_str()));
}
