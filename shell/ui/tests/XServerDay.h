// What the clerk's days under a virtual X server share: their skips, their limits and the
// machine the built programs run in (a settings folder of their own, private desktop and
// runtime folders, the test's folder as the current one).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "shell/ui/tests/SliceSupport.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace apptest {

class XServerDay : public ::testing::Test {
 protected:
  // Each wait of a script: a cold start under the sanitizers on a loaded machine.
  static constexpr int kStepLimitSeconds = 150;
  // A whole day's script; the CTest entry's limit is above it.
  static constexpr int kDayLimitSeconds = 600;

  /// Skips unless the X server and every tool are there; makes the system folder to be.
  void SetUpDay(const std::vector<const char*>& tools) {
    if (WindowPlatform() != "xcb") GTEST_SKIP() << "runs under a virtual X server only";
    for (const char* tool : tools) {
      if (!platform::test::OnPath(tool)) GTEST_SKIP() << tool << " is not installed";
    }
    ASSERT_TRUE(MakeDirectory(fresh.c_str()));
    // The desktop's runtime folder is the user's alone, or Qt complains of it.
    ASSERT_TRUE(MakeDirectory((dir / "run").c_str()));
    ASSERT_TRUE(platform::test::SetMode(dir / "run", 0700));
  }

  /// `args` run in the day's machine, killed after `limitSeconds`.
  platform::test::ToolRun RunInMachine(const std::vector<std::string>& args,
                                       int limitSeconds = kDayLimitSeconds) {
    std::vector<std::string> command = {"/usr/bin/env",
                                        "ZAVON_WINDIR=" + (dir / "machine"),
                                        "XDG_DATA_HOME=" + (dir / "desktop"),
                                        "XDG_CONFIG_HOME=" + (dir / "config"),
                                        "XDG_CACHE_HOME=" + (dir / "cache"),
                                        "XDG_RUNTIME_DIR=" + (dir / "run"),
                                        "GSETTINGS_BACKEND=memory",
                                        "NO_AT_BRIDGE=1"};
    command.insert(command.end(), args.begin(), args.end());
    platform::test::ToolOptions options;
    options.directory = dir.path();
    options.timeoutSeconds = limitSeconds;
    return platform::test::RunToolCapturing(command, options);
  }

  platform::test::TempDir dir;
  std::string fresh = dir / "fresh";  ///< the system folder "/I" sets up
};

}  // namespace apptest
