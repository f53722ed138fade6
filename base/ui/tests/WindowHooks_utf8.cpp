// The start of a program with windows: message boxes, the wait cursor, the pump of long
// drawings and the desktop clipboard reach the window layer once the hooks are installed.
#include <cstdlib>
#include <optional>
#include <string>

#include "base/Clipboard.h"
#include "base/CursorShape.h"
#include "base/ui/WindowHooks.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/tests/TempDir.h"
#include "platform/ui/DesktopClipboard.h"
#include "platform/ui/WindowMessageBox.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "render/GDI.h"

namespace {

class WindowHooksTest : public platform::test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    savedBox_ = platform::SetMessageBoxHook({});
    savedPump_ = GDI::SetPumpHook(nullptr);
    ASSERT_TRUE(InstallWindowHooks());
  }
  void TearDown() override {
    platform::DesktopClipboard::RemoveStoreBridge();
    SetCursorShapeHook(nullptr);
    GDI::SetPumpHook(savedPump_);
    platform::SetMessageBoxHook(savedBox_);
    while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
  }

  platform::MessageBoxHook savedBox_;
  GDI::PumpHook savedPump_ = nullptr;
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

TEST_F(WindowHooksTest, TheSystemsClipboardStreamReachesTheDesktop) {
  platform::test::TempDir dir;
  std::optional<std::string> savedRuntime;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) savedRuntime = runtime;
  setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
  platform::ResetFileSystemCaches();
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

  platform::DesktopClipboard::UseDesktop(false);
  if (savedRuntime) {
    setenv("XDG_RUNTIME_DIR", savedRuntime->c_str(), 1);
  } else {
    unsetenv("XDG_RUNTIME_DIR");
  }
  platform::ResetFileSystemCaches();
}

}  // namespace
