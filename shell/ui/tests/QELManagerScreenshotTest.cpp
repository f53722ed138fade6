// A picture of the document file manager over a few documents with a condition chosen, for
// the screenshots target.
#include <string>

#include "platform/ui/TComboBox.h"
#include "platform/ui/WindowSnapshot.h"
#include "shell/FileTransTarget.h"
#include "shell/ui/SelectFileTransTypeDialog.h"
#include "shell/ui/UploadLogDialog.h"
#include "shell/ui/tests/ManagerDialogFixture.h"
#include "testsupport/Screenshots.h"

namespace managerui {
namespace {

// Brings the manager, the conversion choice and the upload log up one after another and saves a
// picture of each. The handlers are registered with On before the call that runs their dialog, and
// each works on the open dialog it is given. A picture is written only when ScreenshotPath returns
// a path; with an empty one the dialogs still run and nothing is saved.
TEST_F(ManagerDialogTest, ScreenshotOfTheManager) {
  Make({{.file = "a.qel", .title = "八十九年度預算書"},
        {.file = "b.qel", .title = "會議通知", .readOnly = true},
        {.file = "c.qel", .title = "人事異動令"}});
  On(400, [](TDialog& dialog) {
    const int field = QELManager::IDC_FIRST_FIELD + 3;
    // The index is set from code, so CBN_SELCHANGE is sent by hand afterwards to let the dialog
    // react as it would to a user's choice.
    dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(field))->SetSelIndex(11);
    Notify(dialog, field, platform::CBN_SELCHANGE);
    Select(dialog, "*唯讀*會議通知");
    const std::string path = testsupport::ScreenshotPath("manager-400.png");
    if (!path.empty()) {
      EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, path.c_str()));
    }
  });
  RunManager();
}

// The conversion choice and the log of a failed upload.
TEST_F(ManagerDialogTest, ScreenshotsOfTheConversionChoiceAndTheUploadLog) {
  for (const int id : {static_cast<int>(SelectFileTransTypeDialog::IDD_SELECT_FILE_TRANS_TYPE),
                       static_cast<int>(UploadLogDialog::IDD_UPLOAD_LOG)})
    dialogtest::RegisterDialog(id);
  for (const char* name : {"convert-217.png", "upload-log-3961.png"}) {
    // The first letter picks the dialog: "convert-217.png" goes to 217, the other name to 3961.
    On(name[0] == 'c' ? 217 : 3961, [name](TDialog& dialog) {
      const std::string path = testsupport::ScreenshotPath(name);
      if (!path.empty()) {
        EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, path.c_str()));
      }
    });
  }
  std::vector<std::string> targets;
  for (const FileTransTarget& target : FileTransTargets()) targets.emplace_back(target.text);
  TransChoice choice;
  choice.directory = Docs();
  // The handler presses no button, and a run that ends without a choice returns false.
  EXPECT_FALSE(RunSelectFileTransType(nullptr, targets, choice));
  ShowUploadLog(nullptr, "ftp_temp.txt",
                "Connected to 127.0.0.1.\n220 FTP server ready.\n331 Username ok, send password.\n"
                "Password: ********\n530 Authentication failed.\nLogin failed.\n");
}

}  // namespace
}  // namespace managerui
