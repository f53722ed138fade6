// Reading a whole file through the platform's handles (Big5 paths).
#include "tools/txbridge/WholeFile.h"

#include <cstdint>

#include "platform/FileIO.h"

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  const int handle = platform::OpenFile(path, platform::kOpenRead);
  if (handle < 0) return false;
  const std::int64_t length = platform::FileLength(handle);
  bool read = length >= 0;
  if (read) {
    bytes.resize(static_cast<std::size_t>(length));
    read = platform::ReadFile(handle, bytes.data(), length) == length;
  }
  return platform::CloseFile(handle) && read;
}
