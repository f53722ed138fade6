// A document view (or a form view) on a real X server with IBus and its Cangjie 5 table as the
// application's input method, and keys typed by xdotool. Without a display on X, IBus, its Cangjie
// table or xdotool a test skips itself and says why.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "editor/ui/tests/EditViewFixture.h"
#include "platform/ui/tests/DesktopToolSupport.h"
#include "platform/ui/tests/IBusSession.h"

namespace editor_test {

/// On any view fixture built on EditViewTest (the form view's too).
template <class ViewTest>
class IBusViewTestOf : public ViewTest {
 protected:
  // Generous: a loaded machine answers each key through IBus slowly.
  static constexpr int kWaitMs = 15000;

  // IBus first: the application joins the input method it finds when it starts.
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') GTEST_SKIP() << "no X display: run under xvfb-run";
    if (const std::string missing = platform::test::IBusSession::Missing(); !missing.empty())
      GTEST_SKIP() << missing;
    if (const std::string why = session.Start(home.path()); !why.empty()) GTEST_SKIP() << why;
    ViewTest::SetUp();
    started = true;
    const std::string platform = platform::test::WindowPlatformName();
    if (platform != "xcb") GTEST_SKIP() << "the windows are not on X but on " << platform;
  }
  void TearDown() override {
    if (started) ViewTest::TearDown();
  }

  /// Types the keys (xdotool's names) into the window that has the input focus.
  static void Keys(const std::vector<std::string>& keys) {
    std::vector<std::string> args = {"key", "--delay", "150"};
    args.insert(args.end(), keys.begin(), keys.end());
    ASSERT_TRUE(platform::test::RunDesktopTool("xdotool", args).has_value());
  }

  platform::test::TempDir home;
  platform::test::IBusSession session;
  bool started = false;
};

using IBusViewTest = IBusViewTestOf<EditViewTest>;

}  // namespace editor_test
