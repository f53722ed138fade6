// The fixture of the control and prompt tests: the prompts' resources registered from their
// texts, message boxes answered and recorded, and dialogs driven inside their modal loops.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "platform/MessageBox.h"
#include "platform/ui/WindowSnapshot.h"
#include "testsupport/Screenshots.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace prompttest {

using dialogtest::Click;

struct ShownBox {
  std::string text;
  std::string caption;
  unsigned style = 0;
};

class PromptTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogs({111, 112, 113});
    ClearError();
    platform::SetMessageBoxHook(
        [this](std::string_view text, std::string_view caption, unsigned style) {
          boxes.push_back({std::string(text), std::string(caption), style});
          return boxAnswer;
        });
  }

  std::vector<ShownBox> boxes;
  int boxAnswer = platform::IDOK;
};

/// Saves the window's picture when pictures are asked for.
inline void Shoot(const platform::TWindow& window, const char* name) {
  const std::string path = testsupport::ScreenshotPath(name);
  if (!path.empty()) {
    EXPECT_TRUE(platform::SaveWindowSnapshot(window, path.c_str()));
  }
}

inline constexpr const char* kBadInput = "輸入值不合法，請重新輸入";
inline constexpr const char* kAttention = "注意";

}  // namespace prompttest
