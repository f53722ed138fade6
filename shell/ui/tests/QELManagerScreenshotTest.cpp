// A picture of the document file manager over a few documents with a condition chosen, for
// the screenshots target.
#include <string>

#include "platform/ui/TComboBox.h"
#include "platform/ui/WindowSnapshot.h"
#include "shell/ui/tests/ManagerDialogFixture.h"
#include "testsupport/Screenshots.h"

namespace managerui {
namespace {

TEST_F(ManagerDialogTest, ScreenshotOfTheManager) {
  Make({{.file = "a.qel", .title = "八十九年度預算書"},
        {.file = "b.qel", .title = "會議通知", .readOnly = true},
        {.file = "c.qel", .title = "人事異動令"}});
  On(400, [](TDialog& dialog) {
    const int field = QELManager::IDC_FIRST_FIELD + 3;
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

}  // namespace
}  // namespace managerui
