// The fixture of the value and search dialog tests: the dialogs' resources registered from
// their texts, the warning boxes captured, and helpers that act on a dialog's controls by id
// as the user would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/TUpDown.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace valuedialogtest {

using dialogtest::Click;
using dialogtest::Notify;
using dialogtest::RegisterDialog;

/// +1 the up arrow, -1 the down arrow.
inline void Spin(platform::TDialog& dialog, int id, int direction) {
  auto* upDown = dynamic_cast<platform::TUpDown*>(dialog.GetDlgItem(id));
  ASSERT_NE(upDown, nullptr) << id;
  upDown->Step(direction);
  EXPECT_EQ(upDown->GetPos(), 50);
}

class ValueDialogTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogs({101, 102, 103, 104, 105, 106, 109, 114, 115, 32513, 32514});
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return int{platform::IDOK};
    });
  }

  std::vector<std::string> boxes;
};

inline constexpr const char* kBadInput = "輸入值不合法，請重新輸入";

}  // namespace valuedialogtest
