// The user picker: the preselection (record 0 for a deleted one), choosing by code, unit and
// name, the password asked after the picker closed and the picker back on a mismatch, and the
// whole interactive sign-in through the real password dialog, one box at a time.
#include "users/ui/QELUserSelector.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Settings.h"
#include "base/ui/ComboBox.h"
#include "base/ui/StringInput.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/WindowSnapshot.h"
#include "testsupport/Screenshots.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "users/Login.h"
#include "users/SignedInSecret.h"
#include "users/ui/LoginWindows.h"
#include "users/ui/tests/UserDialogFixture.h"

namespace logintest {
namespace {

using platform::TDialog;
using Selector = QELUserSelector;

class QELUserSelectorTest : public UserDialogFixture {
 protected:
  void SetUp() override {
    UserDialogFixture::SetUp();
    dialogtest::RegisterDialog(Selector::IDD_USER_SELECTOR);
    dialogtest::RegisterDialog(StringInput::IDD_PASSWORD_INPUT);
    CreateDatabase("admin");
    AddUser("秘書室", "A01", "王小明", 0, "Pw");
    AddUser("人事室", "B01", "陳美", 2, nullptr);
    const std::int32_t gone = AddUser("秘書室", "A02", "李大同", 0, nullptr);
    File stream;
    ASSERT_TRUE(OpenUserDatabase(system.c_str(), stream));
    ASSERT_TRUE(DeleteUserRecord(stream, gone));
    ASSERT_TRUE(stream.Close());
  }
  static std::string Shown(TDialog& dialog) {
    return dialog.GetDlgItemText(Selector::IDC_RECORD) + "|" +
           dialog.GetDlgItemText(Selector::IDC_CODES) + "|" +
           dialog.GetDlgItemText(Selector::IDC_UNITS) + "|" +
           dialog.GetDlgItemText(Selector::IDC_NAMES);
  }
};

TEST_F(QELUserSelectorTest, ChoosesByCodeUnitAndNameAndChecksThePassword) {
  // The picker closes on each choice; a cancelled and a wrong password bring it back on the
  // chosen user.
  int runs = 0;
  platform::TDialog::SetExecuteHook([this, &runs](TDialog& dialog) {
    switch (++runs) {
      case 1:
        // The preselected record 3 is deleted: record 0 shows.
        EXPECT_EQ("0|SYSTEM MANAGER|系統管理員|系統管理員", Shown(dialog));
        dialog.SetDlgItemText(Selector::IDC_CODES, "B01");
        dialogtest::Notify(dialog, Selector::IDC_CODES, platform::CBN_EDITCHANGE);
        EXPECT_EQ("2|B01|人事室|陳美", Shown(dialog));
        Choose(dialog, Selector::IDC_UNITS, "秘書室");
        EXPECT_EQ("1|A01|秘書室|王小明", Shown(dialog));
        Choose(dialog, Selector::IDC_CODES, "B01");
        EXPECT_EQ("2|B01|人事室|陳美", Shown(dialog));
        Choose(dialog, Selector::IDC_UNITS, "秘書室");
        Choose(dialog, Selector::IDC_NAMES, "王小明");
        break;  // the password prompt is cancelled
      case 2:
        EXPECT_EQ("1|A01|秘書室|王小明", Shown(dialog));
        EXPECT_TRUE(boxes.empty());
        passwords = {"pX"};
        break;
      default:
        EXPECT_EQ("1|A01|秘書室|王小明", Shown(dialog));
        EXPECT_EQ(std::vector<std::string>{"密碼不正確"}, boxes);
        passwords = {"PW"};
    }
    dialogtest::Click(dialog, platform::IDOK);
    EXPECT_FALSE(dialog.IsModal());
  });
  std::int32_t index = 3;
  ASSERT_TRUE(RunQELUserSelector(nullptr, system.c_str(), index, prompts));
  EXPECT_EQ(3, runs);
  EXPECT_EQ(std::vector<std::string>(3, "使用者：秘書室　王小明"), notes);
  EXPECT_EQ(1, index);
  EXPECT_EQ(32u, GetSignedInUserSecret().Size());

  platform::TDialog::SetExecuteHook(
      [](TDialog& dialog) { dialogtest::Click(dialog, platform::IDCANCEL); });
  EXPECT_FALSE(RunQELUserSelector(nullptr, system.c_str(), index, prompts));
  boxes.clear();
  EXPECT_FALSE(RunQELUserSelector(nullptr, (dir / "nowhere").c_str(), index, prompts));
  EXPECT_EQ(std::vector<std::string>{"無法開啟系統檔案"}, boxes);
}

TEST_F(QELUserSelectorTest, InteractiveSignInThroughTheDialogs) {
  ASSERT_TRUE(SetSetting("ZVQEL", "LastSystemPath", system.c_str()));
  ASSERT_TRUE(SetSetting("ZVQEL", "UserIndex", "1"));
  // Each box alone on the screen: the password box opens after the picker has closed, and
  // names the user it asks for.
  std::vector<int> shown;
  int open = 0;
  platform::TDialog::SetExecuteHook([&shown, &open](TDialog& dialog) {
    shown.push_back(dialog.GetResourceId());
    EXPECT_EQ(1, ++open);
    if (dialog.GetResourceId() == StringInput::IDD_PASSWORD_INPUT) {
      EXPECT_EQ("使用者：秘書室　王小明", dialog.GetDlgItemText(StringInput::IDC_NOTE));
      dialog.SetDlgItemText(StringInput::IDC_TEXT, "pw");
    }
    dialogtest::Click(dialog, platform::IDOK);
    --open;
  });
  LoginResult result;
  ASSERT_TRUE(LoginInteractive(MakeLoginPrompts(nullptr), result));
  EXPECT_EQ((std::vector<int>{Selector::IDD_USER_SELECTOR, StringInput::IDD_PASSWORD_INPUT}),
            shown);
  EXPECT_EQ("王小明", result.name);
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace logintest
