// The roster and its user input: the administrator refused, duplicates refused, add, change,
// delete, restore and purge with the deleted-users box, the password shown only as a mask
// and kept, removed or set by what was done with the edit; the file read back by the
// reader written from the format's tables.
#include "users/ui/QELUserManager.h"

#include <gtest/gtest.h>

#include "platform/Big5.h"
#include "platform/SecureBuffer.h"
#include "testsupport/ToolRunner.h"
#include "users/tests/UserStructReader.h"
#include "users/ui/PasswordBoxes.h"
#include "users/ui/UserDataInput.h"
#include "users/ui/tests/UserDialogFixture.h"

namespace logintest {
namespace {

using platform::TDialog;
using Manager = QELUserManager;
using Input = UserDataInput;

// Runs the roster against a database whose record numbers the tests rely on: 0 is the
// administrator, 1 is 王小明 with a password, 2 is 陳美 without one, and the next person added gets 3.
// The manager's step is queued first; each input dialog it opens while running takes the next step
// in the queue, so the steps must stand in the order of the clicks that open them.
class QELUserManagerTest : public UserDialogFixture {
 protected:
  void SetUp() override {
    UserDialogFixture::SetUp();
    dialogtest::RegisterDialog(Manager::IDD_USER_MANAGER);
    dialogtest::RegisterDialog(Input::IDD_USER_DATA_INPUT);
    CreateDatabase("admin");
    // The order of these calls fixes the record numbers. Rights 0 are shown as 文件編輯 and rights 2
    // as 僅能查詢.
    AddUser("秘書室", "A01", "王小明", 0, "abcde");
    AddUser("人事室", "B01", "陳美", 2, nullptr);
  }
  // Joins the fields with bars so that one comparison shows whether they all moved to the same
  // record. A user without a password ends in an empty last field.
  static std::string Shown(TDialog& dialog) {
    return dialog.GetDlgItemText(Manager::IDC_RECORD) + "|" +
           dialog.GetDlgItemText(Manager::IDC_CODES) + "|" +
           dialog.GetDlgItemText(Manager::IDC_UNITS) + "|" +
           dialog.GetDlgItemText(Manager::IDC_NAMES) + "|" +
           dialog.GetDlgItemText(Manager::IDC_RIGHTS) + "|" +
           dialog.GetDlgItemText(Manager::IDC_PASSWORD);
  }
  static bool Enabled(TDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled(); }
  /// The input dialog filled and confirmed.
  std::function<void(TDialog&)> Input(const char* code, const char* unit, const char* name,
                                      const char* rights, const char* password) {
    // Captures by copy, because the step runs after this call has returned. The method shares its
    // name with the alias, but a name in front of :: is looked up among types and namespaces only,
    // so Input::IDC_CODE still means the dialog.
    return [=](TDialog& dialog) {
      dialog.SetDlgItemText(Input::IDC_CODE, code);
      dialog.SetDlgItemText(Input::IDC_UNIT, unit);
      dialog.SetDlgItemText(Input::IDC_NAME, name);
      Choose(dialog, Input::IDC_RIGHTS, rights);
      // A null password leaves the edit as the dialog filled it; an empty string would clear it,
      // which counts as a change.
      if (password) dialog.SetDlgItemText(Input::IDC_PASSWORD, password);
      dialogtest::Click(dialog, platform::IDOK);
    };
  }
};

TEST_F(QELUserManagerTest, AddDeleteRestoreAndPurgeWithTheirRefusals) {
  steps.push_back([this](TDialog& dialog) {
    // The mask has six characters whatever the length of the password: "admin" has five, and "Zz9"
    // further down is shown the same way.
    EXPECT_EQ("0|SYSTEM MANAGER|系統管理員|系統管理員|系統管理|******", Shown(dialog));
    EXPECT_FALSE(Enabled(dialog, Manager::IDC_LIST_DELETED));
    EXPECT_FALSE(Enabled(dialog, Manager::IDC_RESTORE));
    // Both clicks are refused before an input dialog opens. If one did open, it would use up the
    // step meant for the first add.
    dialogtest::Click(dialog, Manager::IDC_CHANGE);
    dialogtest::Click(dialog, Manager::IDC_DELETE);
    EXPECT_EQ((std::vector<std::string>{"系統管理員不得修改", "系統管理員不得刪除"}), boxes);
    // Choosing in one box moves the others to a matching user, here record 2.
    Choose(dialog, Manager::IDC_UNITS, "人事室");
    EXPECT_EQ("2|B01|人事室|陳美|僅能查詢|", Shown(dialog));
    Choose(dialog, Manager::IDC_CODES, "A01");
    EXPECT_EQ("1|A01|秘書室|王小明|文件編輯|******", Shown(dialog));
    boxes.clear();
    // Takes the first queued input. The code C01 is new; unit and name together are what must be
    // unique among current users.
    dialogtest::Click(dialog, Manager::IDC_ADD);  // a duplicate of 王小明
    dialogtest::Click(dialog, Manager::IDC_ADD);  // 張三, dispatch staff with a password
    EXPECT_EQ(std::vector<std::string>{"該單位已有同姓名者"}, boxes);
    EXPECT_EQ("3|C01|秘書室|張三|發文人員|******", Shown(dialog));
    dialogtest::Click(dialog, Manager::IDC_DELETE);
    EXPECT_TRUE(Enabled(dialog, Manager::IDC_LIST_DELETED));
    // Only a deleted record has the unit and name: adding succeeds.
    dialogtest::Click(dialog, Manager::IDC_ADD);
    // The new person gets number 4: the deleted record 3 keeps its number for a later restore.
    EXPECT_EQ("4|C02|秘書室|張三|文件編輯|", Shown(dialog));
    dialogtest::Click(dialog, Manager::IDC_LIST_DELETED);
    EXPECT_EQ("3|C01|秘書室|張三|發文人員|******", Shown(dialog));
    EXPECT_TRUE(Enabled(dialog, Manager::IDC_RESTORE));
    EXPECT_FALSE(Enabled(dialog, Manager::IDC_ADD));
    boxes.clear();
    // Record 4 now holds the same unit and name, so record 3 cannot come back as a current user.
    dialogtest::Click(dialog, Manager::IDC_RESTORE);
    EXPECT_EQ(std::vector<std::string>{"該單位已有同姓名者"}, boxes);
    // Purging the last deleted user goes back to the current users.
    dialogtest::Click(dialog, Manager::IDC_DELETE);
    EXPECT_EQ((std::vector<std::string>{"該單位已有同姓名者", "是否永久刪除該使用人員？"}), boxes);
    // With no deleted users left, the view switches itself back and its check box is disabled
    // again.
    EXPECT_EQ(platform::BF_UNCHECKED, dialog.IsDlgButtonChecked(Manager::IDC_LIST_DELETED));
    EXPECT_FALSE(Enabled(dialog, Manager::IDC_LIST_DELETED));
    EXPECT_TRUE(Enabled(dialog, Manager::IDC_ADD));
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  steps.push_back(Input("C01", "秘書室", "王小明", "文件編輯", "x"));
  steps.push_back([](TDialog& dialog) {
    // The refused first attempt has not used up a number. The unit is not set in this step: 秘書室 is
    // already offered because A01 was on display.
    EXPECT_EQ("3", dialog.GetDlgItemText(Input::IDC_RECORD));
    EXPECT_EQ("", dialog.GetDlgItemText(Input::IDC_PASSWORD));
    dialog.SetDlgItemText(Input::IDC_CODE, "C01");
    dialog.SetDlgItemText(Input::IDC_NAME, "張三");
    Choose(dialog, Input::IDC_RIGHTS, "發文人員");
    dialog.SetDlgItemText(Input::IDC_PASSWORD, "Zz9");
    dialogtest::Click(dialog, platform::IDOK);
  });
  steps.push_back(Input("C02", "秘書室", "張三", "文件編輯", nullptr));
  RunQELUserManager(nullptr, system.c_str());
  // The password was typed as "Zz9", so the check ignores case. Record 3 has been purged by now,
  // but its number can still be read and its password still answers.
  EXPECT_EQ(PasswordCheck::Match, Check(3, "ZZ9"));

  // Reads the file with a separate Python program, so a mistake shared by the writer and the
  // reader of the tested code would still show.
  const auto run = platform::test::RunToolCapturing(
      {"/usr/bin/python3", "-c", userdbtest::kStructReader, system + "/data/zvqel.cfg"});
  ASSERT_EQ(0, run.status) << run.err;
  // Position 0, not merely found: the text must open the output. The 5 fits the five records, 0 to
  // 4, with the purged one still counted.
  EXPECT_EQ(0u, run.out.find("5 0 0 ")) << run.out;
  // The leading line break ties the match to the start of a line. The expected texts are converted
  // because the literals are Big5 and the tool prints UTF-8.
  EXPECT_NE(std::string::npos, run.out.find(platform::Big5ToUtf8("\n3 1 0 1 ")));
  EXPECT_NE(std::string::npos, run.out.find(platform::Big5ToUtf8("|C01|張三|"))) << run.out;
  EXPECT_NE(std::string::npos, run.out.find(platform::Big5ToUtf8("\n4 0 0 0 "))) << run.out;
}

// A new person starts blank with the least rights: only the unit of an ordinary user shown
// is offered again, and nothing of the administrator.
TEST_F(QELUserManagerTest, AddStartsFromTheLeastRightsAndNothingOfTheAdministrator) {
  // Both rows expect record 3, as a cancelled input adds nobody. A01 has the rights 文件編輯, but the
  // new person is offered 僅能查詢 all the same.
  const struct {
    const char* shownCode;
    const char* offered;  ///< record|code|unit|name|rights|password of the input dialog
  } cases[] = {
      {"SYSTEM MANAGER", "3||||僅能查詢|"},
      {"A01", "3||秘書室||僅能查詢|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shownCode);
    // The steps may refer to the loop variable because they are run inside the same pass, by the
    // call at its end.
    steps.push_back([&c](TDialog& dialog) {
      Choose(dialog, Manager::IDC_CODES, c.shownCode);
      dialogtest::Click(dialog, Manager::IDC_ADD);
      dialogtest::Click(dialog, platform::IDCANCEL);
    });
    steps.push_back([&c](TDialog& dialog) {
      EXPECT_EQ(c.offered, dialog.GetDlgItemText(Input::IDC_RECORD) + "|" +
                               dialog.GetDlgItemText(Input::IDC_CODE) + "|" +
                               dialog.GetDlgItemText(Input::IDC_UNIT) + "|" +
                               dialog.GetDlgItemText(Input::IDC_NAME) + "|" +
                               dialog.GetDlgItemText(Input::IDC_RIGHTS) + "|" +
                               dialog.GetDlgItemText(Input::IDC_PASSWORD));
      dialogtest::Click(dialog, platform::IDCANCEL);
    });
    RunQELUserManager(nullptr, system.c_str());
  }
}

TEST_F(QELUserManagerTest, ChangeKeepsRemovesOrSetsThePasswordByWhatWasTyped) {
  // The four clicks on Change open the input dialog four times and take the next four steps in
  // order.
  steps.push_back([](TDialog& dialog) {
    Choose(dialog, Manager::IDC_CODES, "A01");
    dialogtest::Click(dialog, Manager::IDC_CHANGE);  // rights and code changed, mask untouched
    dialogtest::Click(dialog, Manager::IDC_CHANGE);  // to the name of 陳美's unit: refused
    dialogtest::Click(dialog, Manager::IDC_CHANGE);  // emptied: refused for system rights
    dialogtest::Click(dialog, Manager::IDC_CHANGE);  // a new password
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  steps.push_back([](TDialog& dialog) {
    // The mask is put in the edit as text. Leaving it alone keeps the stored password, so this
    // step changes the code and rights only.
    EXPECT_EQ(PasswordBoxes::kMask, dialog.GetDlgItemText(Input::IDC_PASSWORD));
    dialog.SetDlgItemText(Input::IDC_CODE, "A09");
    Choose(dialog, Input::IDC_RIGHTS, "僅能查詢、列印");
    dialogtest::Click(dialog, platform::IDOK);
  });
  steps.push_back(Input("A09", "人事室", "陳美", "文件編輯", nullptr));
  // System rights require a password. The refusal leaves the dialog open, so the step has to
  // cancel it itself before the manager can go on.
  steps.push_back([this](TDialog& dialog) {
    Choose(dialog, Input::IDC_RIGHTS, "系統管理");
    dialog.SetDlgItemText(Input::IDC_PASSWORD, "");
    dialogtest::Click(dialog, platform::IDOK);
    EXPECT_EQ("輸入值不合法，請重新輸入", boxes.back());
    EXPECT_TRUE(dialog.IsModal());
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  // Unit and name are the user's own and are not taken for a duplicate. This last change also sets
  // the rights back to 文件編輯, the 0 read from the file below.
  steps.push_back(Input("A09", "秘書室", "王小明", "文件編輯", "NewOne"));
  RunQELUserManager(nullptr, system.c_str());
  EXPECT_EQ(
      (std::vector<std::string>{"同一單位內不能有兩個同姓名的人", "輸入值不合法，請重新輸入"}),
      boxes);
  EXPECT_EQ(PasswordCheck::Match, Check(1, "newone"));
  File stream;
  ASSERT_TRUE(OpenUserDatabase(system.c_str(), stream));
  UserMain user;
  ASSERT_TRUE(ReadUserMain(stream, 1, user));
  EXPECT_EQ("A09", user.code);
  EXPECT_EQ(0, user.rights);
}

TEST_F(QELUserManagerTest, TheInputReturnsNothingOnCancelAndRemovesAnEmptiedPassword) {
  // Here the input dialog is run without the manager, once for each of the two steps.
  steps.push_back([](TDialog& dialog) {
    dialog.SetDlgItemText(Input::IDC_NAME, "other");
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  steps.push_back([](TDialog& dialog) {
    dialog.SetDlgItemText(Input::IDC_PASSWORD, "");
    dialogtest::Click(dialog, platform::IDOK);
  });
  UserDataFields fields{"秘書室", "A01", "王小明", 7};
  PasswordChange change;
  EXPECT_FALSE(RunUserDataInput(nullptr, 1, fields, true, change));
  // A cancelled dialog leaves the caller's fields as they were, although another name had been
  // typed.
  EXPECT_EQ("王小明", fields.name);
  ASSERT_TRUE(RunUserDataInput(nullptr, 1, fields, true, change));
  // The rights were not touched in the dialog and come back unchanged.
  EXPECT_EQ(7, fields.rights);
  EXPECT_EQ(PasswordAction::Remove, change.action);
}

}  // namespace
}  // namespace logintest
