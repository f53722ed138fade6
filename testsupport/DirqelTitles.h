// The titles that the dirqel program finds in a directory: an outside reading of the title
// headers that the file managers write and list.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "platform/Big5.h"
#include "testsupport/ToolRunner.h"

namespace platform::test {

/// The titles of the documents (or the files of another `extension`) that the program
/// `dirqel` (its path) lists in `directory` (the names it would rename them to, without the
/// extension), in Big5; it runs once there and renames nothing.
inline std::set<std::string> DirqelTitles(const std::string& dirqel, const std::string& directory,
                                          const std::string& extension = "qel") {
  ToolOptions options;
  options.directory = directory;
  const ToolRun run = RunToolCapturing({dirqel}, options);
  EXPECT_EQ(run.status, 0) << run.err;
  std::set<std::string> titles;
  std::istringstream lines(Utf8ToBig5(run.out));
  for (std::string line; std::getline(lines, line);) {
    const std::size_t to = line.find("] to [");
    const std::size_t end = line.rfind("." + extension + "]");
    if (to != std::string::npos && end != std::string::npos && end > to + 6)
      titles.insert(line.substr(to + 6, end - to - 6));
  }
  return titles;
}

}  // namespace platform::test
