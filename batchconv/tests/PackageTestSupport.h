// Helpers of the converter's writer tests: the shipped system directory, the check that a
// text file decodes as code page 950, and a file's lines.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "testsupport/ToolRunner.h"

inline std::string ShippedDataDir() { return std::string(ZV_SOURCE_DIR) + "/data"; }

/// iconv decoding the file from code page 950, which refuses a cut or stray byte.
inline ::testing::AssertionResult DecodesAsCp950(const std::string& path) {
  if (!platform::test::OnPath("iconv")) return ::testing::AssertionSuccess();
  const platform::test::ToolRun run = platform::test::RunToolCapturing(
      {"/usr/bin/iconv", "-f", "CP950", "-t", "UTF-8", platform::NativePath(path)});
  if (run.status == 0 && run.err.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "iconv: " << run.err;
}

/// The text cut at each CR LF (a last line without one counts too).
inline std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find("\r\n", from);
    if (end == std::string::npos) {
      lines.push_back(text.substr(from));
      break;
    }
    lines.push_back(text.substr(from, end - from));
    from = end + 2;
  }
  return lines;
}
