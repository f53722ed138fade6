// A document view (or a form view) whose clipboard meets another X program's under a virtual X
// server: the desktop clipboard bridged to the test's own store, and iconv's UTF-8 form of Big5
// bytes to compare with what xclip reads. Without a display on X, xclip or iconv a test skips
// itself and says why (Missing).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "base/FileUtil.h"
#include "platform/draw/DesktopClipboard.h"
#include "platform/ui/tests/DesktopToolSupport.h"

namespace editor_test {

/// The UTF-8 form of Big5 bytes as glibc's code page 950 gives it.
inline std::optional<std::string> Iconv(const std::string& big5) {
  return platform::test::RunDesktopTool("iconv", {"-f", "CP950", "-t", "UTF-8"}, big5);
}

/// On any view fixture built on EditViewTest (the form view's too).
template <class ViewTest>
class ClipboardXvfbTestOf : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    setenv("XDG_RUNTIME_DIR", (this->temp / "run").c_str(), 1);
    ASSERT_TRUE(MakeDirectory((this->temp / "run").c_str()));
    platform::DesktopClipboard::InstallStoreBridge();
  }
  void TearDown() override {
    platform::DesktopClipboard::RemoveStoreBridge();
    ViewTest::TearDown();
  }

  /// Empty when the display and the tools are there; else what is missing.
  static std::string Missing() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') return "no X display (run under xvfb-run)";
    const std::string platform = platform::test::WindowPlatformName();
    if (platform != "xcb") return "the windows are not on X but on " + platform;
    for (const char* tool : {"xclip", "iconv"})
      if (!platform::test::HasDesktopTool(tool)) return std::string(tool) + " is not installed";
    return {};
  }
  /// xclip reads the clipboard as iconv gives the Big5 bytes.
  static void ExpectXclipReads(const std::string& big5) {
    const std::optional<std::string> expected = Iconv(big5);
    ASSERT_TRUE(expected.has_value());
    const std::optional<std::string> read =
        platform::test::RunDesktopTool("xclip", {"-o", "-selection", "clipboard"});
    ASSERT_TRUE(read.has_value()) << "xclip could not read the clipboard";
    EXPECT_EQ(*read, *expected);
  }
  /// xclip puts the UTF-8 form of the Big5 bytes on the clipboard, and the view's program
  /// sees it there.
  static void XclipCopies(const std::string& big5) {
    const std::optional<std::string> utf8 = Iconv(big5);
    ASSERT_TRUE(utf8.has_value());
    // xclip stays behind to serve the selection until another owner takes it or X ends.
    ASSERT_TRUE(platform::test::RunDesktopTool("xclip", {"-i", "-selection", "clipboard"}, *utf8)
                    .has_value());
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return platform::test::DesktopClipboardText() == *utf8; }, 5000))
        << "the clipboard never showed xclip's text";
  }
};

}  // namespace editor_test
