// Pictures of the users' dialogs with a small roster, for a person to look at (the
// screenshots target writes them).
#include <gtest/gtest.h>

#include "users/ui/QELUserManager.h"
#include "users/ui/QELUserModifier.h"
#include "users/ui/QELUserSelector.h"
#include "users/ui/SystemInfoModifier.h"
#include "users/ui/UserDataInput.h"
#include "users/ui/tests/UserDialogFixture.h"

namespace logintest {
namespace {

using platform::TDialog;

class UserDialogsScreenshotTest : public UserDialogFixture {};

TEST_F(UserDialogsScreenshotTest, ScreenshotsOfTheUserDialogs) {
  for (const int id :
       {int{QELUserSelector::IDD_USER_SELECTOR}, int{QELUserModifier::IDD_USER_MODIFIER},
        int{QELUserManager::IDD_USER_MANAGER}, int{SystemInfoModifier::IDD_SYSTEM_INFO},
        int{UserDataInput::IDD_USER_DATA_INPUT}})
    dialogtest::RegisterDialog(id);
  CreateDatabase("admin");
  AddUser("秘書室", "A01", "王小明", 0, "abcde");
  AddUser("人事室", "B01", "陳美", 7, nullptr);
  const auto shoot = [](const char* name) {
    return [name](TDialog& dialog) {
      Shoot(dialog, name);
      dialogtest::Click(dialog, platform::IDCANCEL);
    };
  };
  steps = {shoot("user-selector-210.png")};
  std::int32_t index = 1;
  EXPECT_FALSE(RunQELUserSelector(nullptr, system.c_str(), index, prompts));
  steps = {shoot("user-modifier-211.png")};
  UserDetails details;
  RunQELUserModifier(nullptr, system.c_str(), 1, nullptr, nullptr, true, details);
  steps = {[](TDialog& dialog) {
             dialogtest::Click(dialog, QELUserManager::IDC_ADD);
             Shoot(dialog, "user-manager-212.png");
             dialogtest::Click(dialog, platform::IDCANCEL);
           },
           shoot("user-data-input-246.png")};
  RunQELUserManager(nullptr, system.c_str());
  steps = {shoot("system-info-239.png")};
  EXPECT_TRUE(RunSystemInfoModifier(nullptr, system.c_str(), false, nullptr, nullptr, nullptr, true,
                                    nullptr));
}

}  // namespace
}  // namespace logintest
