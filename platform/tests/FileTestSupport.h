// Whole-file chores of the platform's file tests: a file written or read by its native path
// with the standard library (so that the code under test checks itself against a second
// reader), a handle read to its end, and a file's permission bits.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/FileIO.h"

namespace platform::test {

inline void WriteText(const std::string& nativePath, const std::string& text) {
  std::ofstream out(nativePath, std::ios::binary | std::ios::trunc);
  out << text;
}

/// The file's bytes; "<missing>" when it cannot be opened, so that a file that is gone never
/// passes for an empty one.
inline std::string ReadText(const std::string& nativePath) {
  std::ifstream in(nativePath, std::ios::binary);
  if (!in) return "<missing>";
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

/// Reads the handle through the code under test, in small pieces, until the end.
inline std::string ReadAll(int handle) {
  std::string out;
  char buffer[64];
  std::int64_t got;
  while ((got = ReadFile(handle, buffer, sizeof buffer)) > 0) out.append(buffer, got);
  return out;
}

/// The permission bits of the entry itself (a link is not followed); 0 when it is missing.
inline mode_t ModeOf(const std::string& nativePath) {
  struct stat st;
  return ::lstat(nativePath.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

}  // namespace platform::test
