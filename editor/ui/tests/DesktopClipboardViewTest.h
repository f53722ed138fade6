// A document view beside the desktop's clipboard (the offscreen platform's clipboard standing
// for it): the clipboard store of the test alone, bridged to the desktop as in the program.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/FileUtil.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "platform/draw/DesktopClipboard.h"

namespace editor_test {

class DesktopClipboardViewTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    setenv("XDG_RUNTIME_DIR", (temp / "run").c_str(), 1);
    ASSERT_TRUE(MakeDirectory((temp / "run").c_str()));
    platform::DesktopClipboard::UseDesktop(true);
    platform::DesktopClipboard::InstallStoreBridge();
  }
};

}  // namespace editor_test
