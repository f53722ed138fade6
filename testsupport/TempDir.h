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
#include <vector>

#include "platform/FileSystem.h"

namespace platform::test {

class TempDir {
 public:
  TempDir() {
    const char* base = getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base ? base : "/tmp") + "/zvtest-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    if (path_.empty()) return;
    // Directories a test made read-only are opened up first, so that their content goes too.
    nftw(path_.c_str(), &OpenUp, 16, FTW_PHYS);
    nftw(path_.c_str(), &RemoveOne, 16, FTW_DEPTH | FTW_PHYS);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  /// The directory (ASCII, no final '/'); empty when it could not be made.
  const std::string& path() const { return path_; }

  /// The path of `name` inside the directory.
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

  /// The names in the directory as the platform lists them (Big5, sorted).
  std::vector<std::string> List() const {
    std::vector<platform::FileInfo> entries;
    std::vector<std::string> names;
    if (!platform::ListDirectory(path_, "*", entries)) names.push_back("<not listed>");
    for (const auto& entry : entries) names.push_back(entry.name);
    return names;
  }

 private:
  static int OpenUp(const char* path, const struct stat* st, int, struct FTW*) {
    if (S_ISDIR(st->st_mode)) chmod(path, 0700);
    return 0;
  }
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
