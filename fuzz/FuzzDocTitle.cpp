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
  Scratch() { platform::CreateUniqueFile("", "title", ".qel", path); }
  ~Scratch() { platform::DeleteFile(path); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Scratch scratch;
  const std::string& path = scratch.path;
  if (path.empty()) return 0;
  const int handle = platform::OpenFile(path, platform::kOpenCreate);
  if (handle < 0) return 0;
  platform::WriteFile(handle, data, static_cast<std::int64_t>(size));
  platform::CloseFile(handle);
  char title[DocumentTitleSize];
  ReadDocumentTitle(path.c_str(), title);
  return 0;
}
