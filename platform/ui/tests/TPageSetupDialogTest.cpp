#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "platform/MessageBox.h"
#include "platform/ui/TPageSetupDialog.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace platform {
namespace {

class TPageSetupDialogTest : public test::UiTest {};

// Accepts or rejects the dialog that is about to open.
void AnswerWhenShown(bool accept) {
  QTimer::singleShot(0, [accept] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    if (accept) {
      dialog->accept();
    } else {
      dialog->reject();
    }
  });
}

TEST_F(TPageSetupDialogTest, DesktopDialogKeepsTheSizeAndOrientationItWasGiven) {
  const struct {
    int code, width, height;
    bool landscape;
  } cases[] = {{9, 2100, 2970, true}, {13, 1820, 2570, false}, {8, 2970, 4200, false}};
  for (const auto& c : cases) {
    TPageSetupDialog::TData data{"", c.code, c.width, c.height, c.landscape};
    TPageSetupDialog dialog(nullptr, data);
    AnswerWhenShown(true);
    ASSERT_EQ(dialog.Execute(), IDOK) << c.code;
    EXPECT_EQ(data.PaperCode, c.code);
    EXPECT_EQ(data.Width, c.width);
    EXPECT_EQ(data.Height, c.height);
    EXPECT_EQ(data.Landscape, c.landscape);
  }
  TPageSetupDialog::TData data{"", 9, 2100, 2970, false};
  TPageSetupDialog dialog(nullptr, data);
  AnswerWhenShown(false);
  EXPECT_EQ(dialog.Execute(), IDCANCEL);
}

}  // namespace
}  // namespace platform
