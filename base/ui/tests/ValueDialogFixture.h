// The fixture of the value and search dialog tests: the window application offscreen, the
// dialogs' resources registered from their texts, the warning boxes captured, and helpers
// that act on a dialog's controls by id as the user would.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/ui/tests/DialogTestSupport.h"
#include "platform/MessageBox.h"
#include "platform/ui/DialogResourceTable.h"
#include "platform/ui/TButton.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/TUpDown.h"
#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowMessages.h"

namespace valuedialogtest {

using dialogtest::Click;
using dialogtest::RegisterDialog;

/// +1 the up arrow, -1 the down arrow.
inline void Spin(platform::TDialog& dialog, int id, int direction) {
  auto* upDown = dynamic_cast<platform::TUpDown*>(dialog.GetDlgItem(id));
  ASSERT_NE(upDown, nullptr) << id;
  upDown->Step(direction);
  EXPECT_EQ(upDown->GetPos(), 50);
}

/// A notification of the control `id` as the platform sends it for the user's action.
inline void Notify(platform::TDialog& dialog, int id, unsigned code) {
  dialog.SendMessage(platform::WM_COMMAND, static_cast<std::uintptr_t>(id) | code << 16);
}

class ValueDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::EnsureWindowApplication());
    for (const int id : {101, 102, 103, 104, 105, 106, 109, 114, 115, 32513, 32514}) {
      RegisterDialog(id);
    }
    previousBox_ =
        platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
          boxes.emplace_back(text);
          return int{platform::IDOK};
        });
  }
  void TearDown() override {
    platform::TDialog::SetExecuteHook({});
    platform::SetMessageBoxHook(previousBox_);
  }

  /// Runs `drive` inside the next dialog's modal loop.
  void Drive(std::function<void(platform::TDialog&)> drive) {
    platform::TDialog::SetExecuteHook(std::move(drive));
  }

  std::vector<std::string> boxes;

 private:
  platform::MessageBoxHook previousBox_;
};

inline constexpr const char* kBadInput = "輸入值不合法，請重新輸入";

}  // namespace valuedialogtest
