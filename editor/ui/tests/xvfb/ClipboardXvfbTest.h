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
};

}  // namespace editor_test
