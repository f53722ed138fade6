// The user dialogs' tests: the sign-in fixture's database and message boxes, the window
// application, and dialogs driven in the order they open, nested ones included.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "base/ui/ComboBox.h"
#include "base/ui/UnconvertibleEntry.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/WindowSnapshot.h"
#include "testsupport/Screenshots.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "users/tests/LoginFixture.h"

namespace logintest {

class UserDialogFixture : public LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    ASSERT_TRUE(platform::EnsureWindowApplication());
    InstallUnconvertibleEntryRefusal();
    platform::TDialog::SetExecuteHook([this](platform::TDialog& dialog) {
      ASSERT_FALSE(steps.empty()) << "dialog " << dialog.GetResourceId() << " not expected";
      const auto step = steps.front();
      steps.pop_front();
      step(dialog);
    });
  }
  void TearDown() override { EXPECT_TRUE(steps.empty()) << steps.size() << " steps left"; }

  /// Selects the item of the box and tells the dialog, as a choice of the user.
  static void Choose(platform::TDialog& dialog, int id, const char* text) {
    auto* box = dynamic_cast<ComboBox*>(dialog.GetDlgItem(id));
    ASSERT_NE(nullptr, box);
    const int item = box->FindExactString(text);
    ASSERT_GE(item, 0) << text;
    box->SetSelIndex(item);
    dialogtest::Notify(dialog, id, platform::CBN_SELCHANGE);
  }
  static void Shoot(const platform::TWindow& window, const char* name) {
    const std::string path = testsupport::ScreenshotPath(name);
    if (!path.empty()) {
      EXPECT_TRUE(platform::SaveWindowSnapshot(window, path.c_str()));
    }
  }

  /// One step for each dialog that opens, in order.
  std::deque<std::function<void(platform::TDialog&)>> steps;
};

}  // namespace logintest
