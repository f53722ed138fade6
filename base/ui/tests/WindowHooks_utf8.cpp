// The start of a program with windows: message boxes, the wait cursor, the pump of long
// drawings and the desktop clipboard reach the window layer once the hooks are installed, and
// Qt's own views speak Taiwan's Chinese.
#include <cstdlib>
#include <string>

#include "base/Clipboard.h"
#include "base/CursorShape.h"
#include "base/PasswordPrompt.h"
#include "base/ui/StringInput.h"
#include "base/ui/WindowHooks.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/draw/DesktopClipboard.h"
#include "platform/ui/WindowMessageBox.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "render/GDI.h"
#include "testsupport/TempDir.h"

namespace {

class WindowHooksTest : public platform::test::UiTest {
 protected:
  // The state reset before each test removes the hooks, the clipboard bridge and the
  // override cursor again.
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(InstallWindowHooks());
  }
};

Qt::CursorShape Shown() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor != nullptr ? cursor->shape() : Qt::ArrowCursor;
}

TEST_F(WindowHooksTest, TheCursorOfLongOperationsIsTheWindowLayers) {
  SetCursorShape(CURSOR_WAIT);
  EXPECT_EQ(Shown(), Qt::WaitCursor);
  SetCursorShape(CURSOR_UP_ARROW);
  EXPECT_EQ(Shown(), Qt::UpArrowCursor);
  SetCursorShape(7);  // any other value: the arrow, every window's own cursor again
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WindowHooksTest, MessageBoxesAreRealAndLongDrawingsPump) {
  const platform::MessageBoxHook box = platform::SetMessageBoxHook({});
  using BoxFunction = int (*)(std::string_view, std::string_view, unsigned);
  ASSERT_NE(box.target<BoxFunction>(), nullptr);
  EXPECT_EQ(*box.target<BoxFunction>(), &platform::ShowWindowMessageBox);

  bool abort = false;
  bool pumped = false;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [&] { pumped = true; }, Qt::QueuedConnection);
  GDI gdi(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, 100, 100);
  gdi.SetAbortFlag(&abort);
  EXPECT_FALSE(gdi.CheckAbort());
  EXPECT_TRUE(pumped);  // the queued work ran while the drawing polled its flag
}

TEST_F(WindowHooksTest, QtsViewsAndNumbersFollowTaiwansLocale) {
  EXPECT_EQ(QLocale().name().toStdString(), "zh_TW");
  EXPECT_EQ(QLocale().amText().toStdString(), "上午");
}

TEST_F(WindowHooksTest, ThePasswordPromptIsThePasswordDialog) {
  EXPECT_EQ(SetPasswordPromptHook(nullptr), &InputPassword);
}

TEST_F(WindowHooksTest, TheSystemsClipboardStreamReachesTheDesktop) {
  platform::test::TempDir dir;
  setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
  platform::DesktopClipboard::UseDesktop(true);

  Clipboard out;
  ASSERT_TRUE(out.Open("w"));
  ASSERT_TRUE(out.Write("\xA4\xA4\r\nok", 6));  // Big5 A4 A4 is U+4E2D
  ASSERT_TRUE(out.Close());
  ASSERT_TRUE(out.Flush());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString(QChar(0x4E2D)) + QStringLiteral("\nok"));

  QGuiApplication::clipboard()->setText(QStringLiteral("from elsewhere"));
  Clipboard in;
  ASSERT_TRUE(in.Open("r"));
  char bytes[32] = {};
  EXPECT_EQ(in.Read(bytes, 15), 15);
  EXPECT_STREQ(bytes, "from elsewhere");
  static_cast<void>(in.Close());
}

}  // namespace
