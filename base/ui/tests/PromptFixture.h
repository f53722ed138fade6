// The fixture of the control and prompt tests: the window application offscreen, dialog
// resources registered from their texts, message boxes answered and recorded, and dialogs
// driven inside their modal loops.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "base/ui/tests/DialogTestSupport.h"
#include "platform/MessageBox.h"
#include "platform/ui/DialogResourceTable.h"
#include "platform/ui/TButton.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/WindowApplication.h"

namespace prompttest {

inline void RegisterSystemDialog(int id) { dialogtest::RegisterDialog(id); }
using dialogtest::Click;

struct ShownBox {
  std::string text;
  std::string caption;
  unsigned style = 0;
};

class PromptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::EnsureWindowApplication());
    for (const int id : {111, 112, 113}) RegisterSystemDialog(id);
    ClearError();
    previousBox_ = platform::SetMessageBoxHook(
        [this](std::string_view text, std::string_view caption, unsigned style) {
          boxes.push_back({std::string(text), std::string(caption), style});
          return boxAnswer;
        });
  }
  void TearDown() override {
    platform::TDialog::SetExecuteHook({});
    platform::SetMessageBoxHook(previousBox_);
    ClearError();
  }

  /// Runs `drive` inside the modal loop of each dialog run from now on.
  static void Drive(std::function<void(platform::TDialog&)> drive) {
    platform::TDialog::SetExecuteHook(std::move(drive));
  }

  std::vector<ShownBox> boxes;
  int boxAnswer = platform::IDOK;

 private:
  platform::MessageBoxHook previousBox_;
};

inline constexpr const char* kBadInput = "輸入值不合法，請重新輸入";
inline constexpr const char* kAttention = "注意";

}  // namespace prompttest
