// File stamps from stat(2), and the real clock that tells a settled one.
#include "platform/FileStamp.h"

#include <sys/stat.h>

#include <ctime>
#include <string>

#include "platform/FileSystem.h"

namespace platform {
namespace {

// Two seconds of FAT time granularity with a second to spare for rounding.
constexpr std::int64_t kUnsettledNanoseconds = 3'000'000'000;

std::int64_t Nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

bool GetFileStamp(std::string_view big5Path, FileStamp& out) {
  const std::string native = NativePath(big5Path);
  struct stat st;
  if (native.empty() || ::stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  out.device = static_cast<std::uint64_t>(st.st_dev);
  out.inode = static_cast<std::uint64_t>(st.st_ino);
  out.size = static_cast<std::int64_t>(st.st_size);
  out.modifiedNanoseconds = Nanoseconds(st.st_mtim);
  return true;
}

// The real clock, not the test clock of Clock.h: the file system stamps with real time.
bool IsStampSettled(const FileStamp& stamp) {
  timespec now;
  if (::clock_gettime(CLOCK_REALTIME, &now) != 0) return false;
  return stamp.modifiedNanoseconds < Nanoseconds(now) - kUnsettledNanoseconds;
}

}  // namespace platform
