// Feeds arbitrary header bytes to the title reader: short, truncated and garbled headers must
// give an empty or cut title, never a read past the data.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/DocTitle.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"

namespace {

// One scratch file for the whole run, removed at exit.
struct Scratch {
  std::string path;
  Scratch() {
    if (!platform::CreateUniqueFile("", "title", ".qel", path)) path.clear();
  }
  ~Scratch() { static_cast<void>(platform::DeleteFile(path)); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Scratch scratch;
  const std::string& path = scratch.path;
  if (path.empty()) return 0;
  const int handle = platform::OpenFile(path, platform::kOpenCreate);
  if (handle < 0) return 0;
  const auto length = static_cast<std::int64_t>(size);
  const bool written = platform::WriteFile(handle, data, length) == length;
  if (!platform::CloseFile(handle) || !written) return 0;  // the input is not in the file
  char title[DocumentTitleSize];
  ReadDocumentTitle(path.c_str(), title);
  return 0;
}
