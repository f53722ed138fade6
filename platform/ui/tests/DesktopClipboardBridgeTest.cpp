// The desktop clipboard under the clipboard store: the system's own calls of the store send
// plain text to the desktop and take another program's text from it, with a display only.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstdlib>
#include <string>

#include "platform/ClipboardStore.h"
#include "platform/FileSystem.h"
#include "platform/ui/DesktopClipboard.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

class DesktopClipboardBridgeTest : public test::UiTest {
 protected:
  // The state reset before each test empties the desktop's clipboard, removes the bridge
  // and puts the environment back.
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_FALSE(dir_.path().empty());
    setenv("XDG_RUNTIME_DIR", dir_.path().c_str(), 1);
    DesktopClipboard::UseDesktop(true);
    DesktopClipboard::InstallStoreBridge();
    frame_ = RegisterClipboardFormat("ZAVON Frame Text");
  }

  // One write as the system's clipboard stream makes it.
  static void Write(bool empty, const std::vector<std::pair<unsigned, std::string>>& formats) {
    ASSERT_TRUE(ClipboardOpen());
    if (empty) {
      ASSERT_TRUE(ClipboardEmpty());
    }
    for (const auto& [id, bytes] : formats) ASSERT_TRUE(ClipboardPut(id, bytes));
    ClipboardClose();
  }

  static std::string Read(unsigned format) {
    std::string bytes = "<none>";
    static_cast<void>(ClipboardGet(format, bytes));  // "<none>" stays when it is not held
    return bytes;
  }

  static QString DesktopText() { return QGuiApplication::clipboard()->text(); }

  test::TempDir dir_;
  unsigned frame_ = 0;
};

TEST_F(DesktopClipboardBridgeTest, TextWrittenToTheStoreGoesToTheDesktop) {
  // Big5 A4 A4 is U+4E2D; CR LF lines become LF, and the text ends at its zero.
  Write(true, {{kClipboardText, std::string("\xA4\xA4\r\nB\0", 5)}, {frame_, "frame"}});
  EXPECT_EQ(DesktopText(), QString(QChar(0x4E2D)) + QStringLiteral("\nB"));
  EXPECT_EQ(Read(kClipboardText), std::string("\xA4\xA4\r\nB\0", 5));  // ours: not taken back
  EXPECT_EQ(Read(frame_), "frame");

  Write(false, {{frame_, "wait"}});  // no text and nothing emptied: the desktop keeps it
  EXPECT_EQ(DesktopText(), QString(QChar(0x4E2D)) + QStringLiteral("\nB"));

  Write(true, {{frame_, "only"}});  // emptied without text: none on the desktop either
  EXPECT_TRUE(DesktopText().isEmpty());
  EXPECT_EQ(Read(frame_), "only");
}

TEST_F(DesktopClipboardBridgeTest, AnotherProgramsTextComesIntoTheStoreOnce) {
  Write(true, {{frame_, "old"}});
  QGuiApplication::clipboard()->setText(QString(QChar(0x6587)) + QStringLiteral("x\ny"));
  EXPECT_EQ(Read(kClipboardText), std::string("\xA4\xE5x\r\ny\0", 7));
  EXPECT_FALSE(ClipboardHasFormat(frame_));  // gone, as after another program's copy

  Write(true, {{frame_, "new"}});  // our copy wins over the desktop text taken before
  EXPECT_TRUE(ClipboardHasFormat(frame_));
}

TEST_F(DesktopClipboardBridgeTest, AWriteWithoutTextPutsItsFormatBesideTheDesktopsText) {
  QGuiApplication::clipboard()->setText(QStringLiteral("older"));
  Write(false, {{frame_, "wait"}});  // taken in when the store is taken, then our format
  EXPECT_EQ(Read(frame_), "wait");
  EXPECT_EQ(Read(kClipboardText), std::string("older\0", 6));

  QGuiApplication::clipboard()->setText(QStringLiteral("newer"));
  DesktopClipboard::UseDesktop(false);  // no display: the store alone
  Write(false, {{frame_, "ok"}});
  EXPECT_EQ(Read(frame_), "ok");
  EXPECT_EQ(Read(kClipboardText), std::string("older\0", 6));
  EXPECT_EQ(DesktopText(), QStringLiteral("newer"));
}

}  // namespace
}  // namespace platform
