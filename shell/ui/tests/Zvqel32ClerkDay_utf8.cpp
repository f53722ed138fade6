// The built program on a clerk's first day, driven from outside through the X server alone
// by tests/data/clerk-day.sh (xdotool, xclip, IBus's Cangjie table): "/I" on an empty folder,
// the sign-in with no warning box in the way, Ctrl+N, a character typed in Cangjie, text put
// on the clipboard by xclip after the start pasted with Ctrl+V and the field copied back out,
// a print to the file printer through the save dialog, and F1. Only under a virtual X server
// (QT_QPA_PLATFORM=xcb) with a screen of 1280x1024, where the script's clicks find the fields.
#include <gtest/gtest.h>

#include <string>

#include "base/FileUtil.h"
#include "shell/ui/tests/SliceSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/ui/StandInViewer.h"

namespace apptest {
namespace {

// Each wait of the script: a cold start under the sanitizers on a loaded machine.
constexpr int kStepLimitSeconds = 150;
// The whole day; the CTest entry's limit is above it.
constexpr int kDayLimitSeconds = 600;
// How long the viewer, started and not waited for, may take to write down its argument.
constexpr int kViewerWaitMilliseconds = 20000;
// The Cangjie code "oiar" gives 倉; xclip's text follows it in the subject.
constexpr char kPasted[] = "天地";
constexpr char kSubject[] = "倉天地";

class Zvqel32ClerkDay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (WindowPlatform() != "xcb") GTEST_SKIP() << "runs under a virtual X server only";
    for (const char* tool : {"xdotool", "xclip", "ibus-daemon", "dbus-run-session", "pdftotext"}) {
      if (!platform::test::OnPath(tool)) GTEST_SKIP() << tool << " is not installed";
    }
    ASSERT_TRUE(MakeDirectory(fresh.c_str()));
    ASSERT_TRUE(MakeDirectory((dir / "run").c_str()));
    ASSERT_NO_FATAL_FAILURE(viewer.Register(dir / "desktop", dir / "config"));
  }

  /// The script in an environment of its own: a machine with no settings yet, the test's
  /// desktop directories (the viewer, IBus's address) and a private runtime directory.
  platform::test::ToolRun RunDay() {
    platform::test::ToolOptions options;
    options.directory = dir.path();
    options.timeoutSeconds = kDayLimitSeconds;
    return platform::test::RunToolCapturing(
        {"/usr/bin/env", "ZAVON_WINDIR=" + (dir / "machine"), "XDG_DATA_HOME=" + (dir / "desktop"),
         "XDG_CONFIG_HOME=" + (dir / "config"), "XDG_CACHE_HOME=" + (dir / "cache"),
         "XDG_RUNTIME_DIR=" + (dir / "run"), "GSETTINGS_BACKEND=memory", "NO_AT_BRIDGE=1",
         "/bin/sh", ZV_TEST_DATA "/clerk-day.sh", ZV_BIN_DIR "/zvqel32", fresh,
         ZV_SOURCE_DIR "/data/samples", pdf, copied, kPasted, std::to_string(kStepLimitSeconds)},
        options);
  }

  platform::test::TempDir dir;
  std::string fresh = dir / "fresh";
  std::string pdf = dir / "printed.pdf";
  std::string copied = dir / "copied.txt";
  platform::test::StandInViewer viewer{dir.path()};
};

TEST_F(Zvqel32ClerkDay, SetsUpSignsInTypesPastesCopiesPrintsAndOpensHelp) {
  const platform::test::ToolRun run = RunDay();
  ASSERT_FALSE(run.timedOut) << run.err;
  // A box nobody expected (a warning at the sign-in, say) stops the script at the next step.
  ASSERT_EQ(0, run.status) << run.err;
  // The Cangjie character and the pasted text in the subject, as printed and as copied.
  EXPECT_NE(std::string::npos, PrintedText(pdf).find(kSubject)) << PrintedText(pdf);
  EXPECT_EQ(kSubject, platform::test::ReadWholeFile(copied));
  EXPECT_EQ(fresh + "/Zvqel.html\n", viewer.Arguments(kViewerWaitMilliseconds));
}

}  // namespace
}  // namespace apptest
