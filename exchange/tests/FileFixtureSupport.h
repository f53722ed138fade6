// Writing a test's input file and reading an output file back whole, for the exchange tests.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "testsupport/base/StreamTestSupport.h"

/// Fails the test at once when the file cannot be written.
inline void WriteFile(const std::string& path, const std::string& bytes) {
  ASSERT_TRUE(WriteWholeFile(path, bytes)) << path;
}

/// The file's bytes; empty when it cannot be opened.
inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}
