// Scratch files for the fuzz targets of readers that take a path: one file (or one directory
// holding one file) in the private temporary directory for the whole run, removed at exit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/FileIO.h"
#include "platform/FileSystem.h"

class FuzzScratch {
 public:
  /// A new empty file named prefix + digits + suffix; with a `fileName`, a new directory of
  /// that form instead, and the file of that name inside it.
  FuzzScratch(std::string_view prefix, std::string_view suffix, std::string_view fileName = {}) {
    std::string made;
    if (!platform::CreateUniqueFile("", prefix, suffix, made)) return;
    if (fileName.empty()) {
      path = made;
      return;
    }
    // The unique name, taken with exclusive create, becomes the directory's.
    if (!platform::DeleteFile(made) || !platform::MakeDirectory(made)) return;
    directory = made;
    path = made + "/" + std::string(fileName);
  }
  ~FuzzScratch() {
    static_cast<void>(platform::DeleteFile(path));
    // A write through the profile routines leaves its lock file beside the file.
    static_cast<void>(platform::DeleteFile(path + ".lock"));
    if (!directory.empty()) static_cast<void>(platform::RemoveDirectory(directory));
  }
  FuzzScratch(const FuzzScratch&) = delete;
  FuzzScratch& operator=(const FuzzScratch&) = delete;

  /// Makes the file hold exactly the bytes; false when it could not (the target then has no
  /// input to read).
  [[nodiscard]] bool Fill(const std::uint8_t* data, std::size_t size) const {
    if (path.empty()) return false;
    const int handle = platform::OpenFile(path, platform::kOpenCreate);
    if (handle < 0) return false;
    const auto length = static_cast<std::int64_t>(size);
    const bool written = platform::WriteFile(handle, data, length) == length;
    return platform::CloseFile(handle) && written;
  }

  std::string path;       ///< the file; empty when it could not be made
  std::string directory;  ///< the directory made for it, if any
};
