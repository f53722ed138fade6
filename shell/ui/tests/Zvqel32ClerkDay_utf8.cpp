// The built program on a clerk's first day, driven from outside through the X server alone
// by tests/data/clerk-day.sh (xdotool, xclip, IBus's Cangjie table): "/I" on an empty folder,
// the sign-in with no warning box in the way, Ctrl+N, a character typed in Cangjie, text put
// on the clipboard by xclip after the start pasted with Ctrl+V and the field copied back out,
// a print to the file printer through the save dialog, and F1. Only under a virtual X server
// (QT_QPA_PLATFORM=xcb) with a screen of 1280x1024, where the script's clicks find the fields.
#include <gtest/gtest.h>

#include <string>

#include "shell/ui/tests/XServerDay.h"
#include "testsupport/ui/StandInViewer.h"

namespace apptest {
namespace {

// How long the viewer, started and not waited for, may take to write down its argument.
constexpr int kViewerWaitMilliseconds = 20000;
// The Cangjie code "oiar" gives 倉; xclip's text follows it in the subject.
constexpr char kPasted[] = "天地";
constexpr char kSubject[] = "倉天地";

class Zvqel32ClerkDay : public XServerDay {
 protected:
  void SetUp() override {
    SetUpDay({"xdotool", "xclip", "ibus-daemon", "dbus-run-session", "pdftotext"});
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(viewer.Register(dir / "desktop", dir / "config"));
  }

  /// The script with the test's desktop directories (the viewer, IBus's address).
  platform::test::ToolRun RunDay() {
    return RunInMachine({"/bin/sh", ZV_TEST_DATA "/clerk-day.sh", ZV_BIN_DIR "/zvqel32", fresh,
                         ZV_SOURCE_DIR "/data/samples", pdf, copied, kPasted,
                         std::to_string(kStepLimitSeconds)});
  }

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
