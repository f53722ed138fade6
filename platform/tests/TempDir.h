// A temporary directory for one test, removed with all its contents when it goes out of
// scope. Header-only and free of <filesystem> (which pulls in <chrono>), so tests built with
// the Big5 execution charset may include it too.
#pragma once

#include <ftw.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace platform::test {

class TempDir {
 public:
  TempDir() {
    const char* base = getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base ? base : "/tmp") + "/zvtest-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    if (!path_.empty()) nftw(path_.c_str(), &RemoveOne, 16, FTW_DEPTH | FTW_PHYS);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  /// The directory (ASCII, no final '/'); empty when it could not be made.
  const std::string& path() const { return path_; }

  /// The path of `name` inside the directory.
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  static int RemoveOne(const char* path, const struct stat* st, int, struct FTW*) {
    if (S_ISDIR(st->st_mode)) {
      rmdir(path);
    } else {
      unlink(path);
    }
    return 0;
  }

  std::string path_;
};

}  // namespace platform::test
