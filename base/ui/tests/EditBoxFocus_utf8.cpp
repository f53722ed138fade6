// The edit box's selection as the desktop delivers focus and clicks (the focus of a click
// arrives before the press), Enter in a progress window, and the focus of the question
// dialog: Qt events sent to the widgets, Qt's focus read back.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "base/ui/EditBox.h"
#include "base/ui/PercentageWindow.h"
#include "base/ui/Prompts.h"
#include "platform/ui/DialogResourceTable.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

constexpr int kFirst = 601, kSecond = 602;

constexpr char kResource[] =
    "dialog 9117 \"Edits\"\n"
    "row\n"
    "edit 601 width 100\n"
    "row\n"
    "edit 602 width 100\n"
    "buttons\n"
    "button 1 \"OK\" default\n"
    "button 2 \"Cancel\"\n";

class EditDialog : public platform::TDialog {
 public:
  EditDialog() : platform::TDialog(nullptr, 9117) {
    first = new EditBox(this, kFirst, 0);
    new EditBox(this, kSecond, 0);
  }
  EditBox* first;
};

class EditBoxFocusTest : public platform::test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    std::string error;
    ASSERT_TRUE(platform::DialogResourceTable::Register(kResource, error)) << error;
    ASSERT_TRUE(dialog.Create());
    dialog.SetDlgItemText(kFirst, "hello world");
    line = qobject_cast<QLineEdit*>(platform::test::ClientWidget(*dialog.first));
    ASSERT_NE(line, nullptr);
  }

  void Focus(QEvent::Type type, Qt::FocusReason reason) {
    QFocusEvent event(type, reason);
    QCoreApplication::sendEvent(line, &event);
  }
  void Mouse(QEvent::Type type, int x, Qt::MouseButtons buttons) {
    const QPointF at(x, line->height() / 2);
    QMouseEvent event(type, at, line->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(line, &event);
  }
  // A click as the desktop makes it: the focus first when the edit had none.
  void Click(int x, bool giveFocus, int dragTo = -1) {
    if (giveFocus) Focus(QEvent::FocusIn, Qt::MouseFocusReason);
    Mouse(QEvent::MouseButtonPress, x, Qt::LeftButton);
    if (dragTo >= 0) Mouse(QEvent::MouseMove, dragTo, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, dragTo >= 0 ? dragTo : x, Qt::NoButton);
  }
  std::pair<int, int> Selection() const {
    int start = 0;
    int end = 0;
    dialog.first->GetSelection(start, end);
    return {start, end};
  }

  EditDialog dialog;
  QLineEdit* line = nullptr;
};

TEST_F(EditBoxFocusTest, TabSelectsAllTheFirstTimeAndTheRangeLeftBehindLater) {
  Focus(QEvent::FocusIn, Qt::TabFocusReason);
  EXPECT_EQ(Selection(), std::make_pair(0, 11));
  dialog.first->SetSelection(2, 5);
  Focus(QEvent::FocusOut, Qt::TabFocusReason);
  Focus(QEvent::FocusIn, Qt::BacktabFocusReason);
  EXPECT_EQ(Selection(), std::make_pair(2, 5));

  dialog.first->SetSelection(4, 4);  // only a caret left behind: the platform's choice
  Focus(QEvent::FocusOut, Qt::TabFocusReason);
  Focus(QEvent::FocusIn, Qt::OtherFocusReason);
  EXPECT_NE(Selection(), std::make_pair(2, 5));
}

TEST_F(EditBoxFocusTest, AClickIntoTheEditSelectsUnlessItDragsAClickInsidePlacesTheCaret) {
  const int middle = line->width() / 2;
  Click(middle, true);  // entering with a click: the whole text, as with Tab
  EXPECT_EQ(Selection(), std::make_pair(0, 11));

  Click(middle, false);  // a click inside the focused edit sets the caret
  const auto [start, end] = Selection();
  EXPECT_EQ(start, end);
  EXPECT_GT(start, 0);

  dialog.first->SetSelection(1, 3);
  Focus(QEvent::FocusOut, Qt::MouseFocusReason);
  const int afterHello = 4 + line->fontMetrics().horizontalAdvance(QStringLiteral("hello"));
  Click(2, true, afterHello);  // entering with a drag keeps the dragged range
  const auto [from, to] = Selection();
  EXPECT_EQ(from, 0);
  EXPECT_GE(to, 4);
  EXPECT_LE(to, 6);
}

TEST_F(EditBoxFocusTest, TheQuestionDialogTakesTheFocusToItsDefaultButton) {
  std::ifstream file(ZV_SOURCE_DIR "/resources/dialogs/111.dlg");
  std::stringstream text;
  text << file.rdbuf();
  std::string error;
  ASSERT_TRUE(platform::DialogResourceTable::Register(text.str(), error)) << error;
  for (const bool yesIsDefault : {true, false}) {
    QWidget* focus = nullptr;
    QWidget* expected = nullptr;
    platform::TDialog::SetExecuteHook([&](platform::TDialog& dialog) {
      focus = platform::test::OuterWidget(dialog)->focusWidget();
      expected = platform::test::ClientWidget(*dialog.GetDlgItem(yesIsDefault ? 501 : 500));
    });
    bool yes = false;
    // Only the focus is looked at.
    static_cast<void>(AskYesNoCancel(nullptr, "?", yesIsDefault, &yes, 100, 100, 200, 120));
    platform::TDialog::SetExecuteHook({});
    EXPECT_EQ(focus, expected) << yesIsDefault;
  }
}

TEST_F(EditBoxFocusTest, TypedKeysStillReachTheEditAndEnterTheDialog) {
  dialog.Destroy();
  platform::TDialog::SetExecuteHook([this](platform::TDialog& running) {
    line = qobject_cast<QLineEdit*>(platform::test::ClientWidget(*dialog.first));
    Focus(QEvent::FocusIn, Qt::TabFocusReason);
    for (const auto& [key, typed] : {std::pair{Qt::Key_X, QStringLiteral("x")},
                                     std::pair{Qt::Key_Y, QStringLiteral("y")}}) {
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
      QCoreApplication::sendEvent(line, &press);
    }
    EXPECT_EQ(running.GetDlgItemText(kFirst), "xy");  // typed over the selected text
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(line, &enter);
  });
  EXPECT_EQ(dialog.Execute(), platform::IDOK);
  platform::TDialog::SetExecuteHook({});
}

TEST_F(EditBoxFocusTest, EnterInAProgressWindowSetsTheCancelFlag) {
  std::ifstream file(ZV_SOURCE_DIR "/resources/dialogs/113.dlg");
  std::stringstream text;
  text << file.rdbuf();
  std::string error;
  ASSERT_TRUE(platform::DialogResourceTable::Register(text.str(), error)) << error;
  bool cancel = false;
  std::unique_ptr<PercentageWindow> window(OpenPercentageWindow(nullptr, nullptr, "x", &cancel));
  ASSERT_NE(window, nullptr);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(platform::test::OuterWidget(*window), &enter);
  EXPECT_TRUE(cancel);
  EXPECT_FALSE(window->IsWindow());
}

}  // namespace
