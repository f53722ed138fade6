// The encoding check of the converter's text inputs.
#include "batchconv/TextFileEncoding.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/Error.h"
#include "base/File.h"
#include "platform/Big5.h"
#include "platform/FileStamp.h"

namespace {

// A MiB tells UTF-8 from Big5 as well as the whole file would.
constexpr std::int32_t kSampleBytes = 1 << 20;
constexpr std::int32_t kPieceBytes = 64 * 1024;

}  // namespace

bool IsUtf8TextFile(const char* path) {
  // Only a regular file: a pipe named in a request would block the run.
  platform::FileStamp stamp;
  if (path == nullptr || *path == '\0' || !platform::GetFileStamp(path, stamp)) return false;
  const bool errorBefore = HasError();
  File file(path);
  if (!file.Open("R")) {
    if (!errorBefore) ClearError();
    return false;
  }
  // The sample grows with what is read: a parameter file of a few lines is a few bytes, not
  // a MiB written out first.
  std::string sample;
  char piece[kPieceBytes];
  std::int32_t filled = 0;
  while (filled < kSampleBytes) {
    const std::int32_t got = file.Read(piece, std::min(kPieceBytes, kSampleBytes - filled));
    if (got <= 0) break;
    sample.append(piece, static_cast<std::size_t>(got));
    filled += got;
  }
  char more = 0;
  const bool whole = filled < kSampleBytes || file.Read(&more, 1) <= 0;
  static_cast<void>(file.Close());
  if (!errorBefore) ClearError();
  return platform::IsUtf8NotBig5(sample, !whole);
}
