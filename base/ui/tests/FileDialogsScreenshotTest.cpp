// Pictures of the password, name, undelete and restore dialogs, filled as a clerk sees them,
// for the screenshots target.
#include <string>

#include "base/ui/EncryptSelector.h"
#include "base/ui/FileRestorer.h"
#include "base/ui/FileUndeleter.h"
#include "base/ui/ReFileName.h"
#include "base/ui/tests/FileDialogsFixture.h"

namespace prompttest {
namespace {

TEST_F(FileDialogsTest, ScreenshotsOfTheFileDialogs) {
  Write(docs.path(), "a.q@0", "會議通知");
  Write(docs.path(), "b.q@1", "年度預算");
  Write(backup.path(), "a.qel", "會議通知");
  Drive([](TDialog& dialog) {
    switch (dialog.GetResourceId()) {
      case EncryptSelector::IDD_ENCRYPT:
        dialog.SetDlgItemText(EncryptSelector::IDC_PASSWORD, "secret");
        dialog.SetDlgItemText(EncryptSelector::IDC_CONFIRM, "secret");
        Click(dialog, EncryptSelector::IDC_PRIVATE);
        Shoot(dialog, "encrypt-248.png");
        break;
      case ReFileName::IDD_RENAME:
        Shoot(dialog, "rename-223.png");
        break;
      case FileUndeleter::IDD_UNDELETE:
        Select(dialog, "年度預算");
        Shoot(dialog, "undelete-232.png");
        break;
      case FileRestorer::IDD_RESTORE:
        Shoot(dialog, "restore-225.png");
        break;
      default:
        ADD_FAILURE() << dialog.GetResourceId();
    }
  });
  char password[EncryptSelector::kPasswordSize] = "";
  int flag = 0;
  static_cast<void>(RunEncryptSelector(nullptr, flag, password));
  std::string title = "會議通知";
  std::string name = "notice.qel";
  static_cast<void>(RunReFileName(nullptr, title, name));
  RunFileUndeleter(nullptr, docs.path().c_str(), "*.qel", "文卷");
  RunFileRestorer(nullptr, docs.path().c_str(), backup.path().c_str(), "*.qel", "文卷");
}

}  // namespace
}  // namespace prompttest
