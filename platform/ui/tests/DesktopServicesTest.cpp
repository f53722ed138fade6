// The real message box behind the message-box hook, and the desktop clipboard bridge over
// the clipboard store.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <cstdlib>
#include <string>

#include "platform/ClipboardStore.h"
#include "platform/MessageBox.h"
#include "platform/draw/DesktopClipboard.h"
#include "platform/ui/WindowMessageBox.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

struct ShownBox {
  QString text;
  QString caption;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  QStringList buttons;  ///< as they read, mnemonic markers left out, in the order of the box
};

// Answers the message box that is about to open by clicking one of its buttons.
void ClickWhenShown(QMessageBox::StandardButton which, ShownBox* shown) {
  QTimer::singleShot(0, [which, shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    *shown =
        ShownBox{box->text(), box->windowTitle(), box->standardButton(box->defaultButton()), {}};
    for (const QMessageBox::StandardButton b :
         {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}) {
      if (box->button(b) != nullptr)
        shown->buttons << box->button(b)->text().remove(QLatin1Char('&'));
    }
    box->button(which)->click();
  });
}

class WindowMessageBoxTest : public test::UiTest {};

TEST_F(WindowMessageBoxTest, ShowsBig5TextAndAnswersAsWindowsDoes) {
  struct Case {
    unsigned style;
    QMessageBox::StandardButton click;
    int answer;
    QMessageBox::StandardButton defaultButton;
  };
  const Case cases[] = {
      {MB_OK, QMessageBox::Ok, IDOK, QMessageBox::Ok},
      {MB_OKCANCEL, QMessageBox::Cancel, IDCANCEL, QMessageBox::Ok},
      {MB_YESNOCANCEL | MB_DEFBUTTON2, QMessageBox::Yes, IDYES, QMessageBox::No},
      {MB_YESNO | MB_ICONQUESTION, QMessageBox::No, IDNO, QMessageBox::Yes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    ShownBox shown;
    ClickWhenShown(c.click, &shown);
    // Big5 A4 A4 is U+4E2D.
    EXPECT_EQ(ShowWindowMessageBox("\xA4\xA4 text", "Caption", c.style), c.answer);
    EXPECT_EQ(shown.text, QString(QChar(0x4E2D)) + QStringLiteral(" text"));
    EXPECT_EQ(shown.caption, QStringLiteral("Caption"));
    EXPECT_EQ(shown.defaultButton, c.defaultButton);
  }
}

TEST_F(WindowMessageBoxTest, StartingTheWindowedProgramPutsTheRealBoxBehindTheHook) {
  const MessageBoxHook saved = SetMessageBoxHook({});
  ASSERT_TRUE(StartWindowApplication());
  ShownBox shown;
  ClickWhenShown(QMessageBox::Cancel, &shown);
  EXPECT_EQ(ShowMessageBox("Sure?", "Question", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(shown.text, QStringLiteral("Sure?"));
  // Qt's own buttons speak the programs' language (the translation may add a mnemonic).
  EXPECT_EQ(shown.buttons, (QStringList{QStringLiteral("確定"), QStringLiteral("取消")}));
  ClickWhenShown(QMessageBox::Yes, &shown);
  EXPECT_EQ(ShowMessageBox("Sure?", "Question", MB_YESNOCANCEL), IDYES);
  ASSERT_EQ(shown.buttons.size(), 3);
  EXPECT_TRUE(shown.buttons[0].startsWith(QStringLiteral("是"))) << shown.buttons[0].toStdString();
  EXPECT_TRUE(shown.buttons[1].startsWith(QStringLiteral("否"))) << shown.buttons[1].toStdString();
  EXPECT_EQ(shown.buttons[2], QStringLiteral("取消"));
  SetMessageBoxHook(saved);
}

class DesktopClipboardTest : public test::UiTest {
 protected:
  // The state reset before each test gives up the desktop and puts the environment back.
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_FALSE(dir_.path().empty());
    setenv("XDG_RUNTIME_DIR", dir_.path().c_str(), 1);
    DesktopClipboard::UseDesktop(true);
  }

  test::TempDir dir_;
};

TEST_F(DesktopClipboardTest, OurFormatsGoToTheStoreAndTextToTheDesktopAsUtf8) {
  const unsigned frameText = RegisterClipboardFormat("ZAVON Frame Text");
  ASSERT_TRUE(DesktopClipboard::Put({{kClipboardText, std::string("\xA4\xA4\r\nB\0", 5)},
                                     {frameText, std::string("\x01\x02\0\x03", 4)}}));
  std::string bytes;
  ASSERT_TRUE(ClipboardGet(frameText, bytes));  // the store always
  EXPECT_EQ(bytes, std::string("\x01\x02\0\x03", 4));
  const QMimeData* desktop = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(desktop, nullptr);
  EXPECT_EQ(desktop->text(), QString(QChar(0x4E2D)) + QStringLiteral("\nB"));
  ASSERT_TRUE(DesktopClipboard::Get(kClipboardText, bytes));  // ours: the store's bytes
  EXPECT_EQ(bytes, std::string("\xA4\xA4\r\nB\0", 5));
  EXPECT_TRUE(DesktopClipboard::Has(frameText));
}

TEST_F(DesktopClipboardTest, AnotherProgramsTextReplacesOurFormats) {
  const unsigned frameText = RegisterClipboardFormat("ZAVON Frame Text");
  ASSERT_TRUE(DesktopClipboard::Put({{frameText, "old"}}));
  QGuiApplication::clipboard()->setText(QString(QChar(0x6587)) + QStringLiteral("x\ny"));
  std::string bytes;
  ASSERT_TRUE(DesktopClipboard::Get(kClipboardText, bytes));
  EXPECT_EQ(bytes, std::string("\xA4\xE5x\r\ny\0", 7));
  EXPECT_FALSE(DesktopClipboard::Has(frameText));
}

}  // namespace
}  // namespace platform
