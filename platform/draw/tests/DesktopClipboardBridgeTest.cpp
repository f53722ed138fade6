// The desktop clipboard under the clipboard store: the system's own calls of the store send
// plain text to the desktop and take another program's copy from it, with a display only, so
// that a paste takes what was copied last, here or in another program.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/ClipboardStore.h"
#include "platform/FileSystem.h"
#include "platform/draw/DesktopClipboard.h"
#include "platform/draw/GuiApplication_p.h"
#include "platform/draw/tests/DesktopClipboardSupport.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

class DesktopClipboardBridgeTest : public ::testing::Test {
 protected:
  // The state reset before each test empties the desktop's clipboard, removes the bridge
  // and puts the environment back.
  void SetUp() override {
    ASSERT_TRUE(EnsureGuiApplication());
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

TEST_F(DesktopClipboardBridgeTest, ThePasteTakesWhatWasCopiedLastHereOrElsewhere) {
  const std::string sky("\xA4\xD1\0", 3);  // U+5929, Big5 A4 D1
  struct Step {
    const char* what;
    std::function<void()> copy;
    std::string text;  ///< the store's "Text" afterwards, "<none>" when absent
    bool frame;        ///< whether our private format stands
    bool textHeld;     ///< whether the store answers that it holds "Text"
  };
  const Step steps[] = {
      {"another program copied before the store was read",
       [] { test::CopyTextElsewhere("\u5929"); }, sky, false, true},
      {"a copy of ours",
       [this] {
         Write(true, {{kClipboardText, "ours"}, {frame_, "frame"}});
       },
       "ours", true, true},
      {"the same text again from another program", [] { test::CopyTextElsewhere("\u5929"); }, sky,
       false, true},
      {"a copy of ours again",
       [this] {
         Write(true, {{kClipboardText, "ours"}, {frame_, "f"}});
       },
       "ours", true, true},
      {"the desktop's owner ends: the store keeps our copy",
       [] { test::DesktopClipboardOwnerEnds(); }, "ours", true, true},
      {"another program copies a picture alone: no earlier text pastes",
       [] { test::CopyPictureElsewhere(4, 2, 0xFFFF0000, 0xFF0000FF); }, "<none>", false, false},
      {"text with a character that has no Big5 code: held, never given in part",
       [] { test::CopyTextElsewhere("\u5929\U00020000"); }, "<none>", false, true},
      {"a copy of ours after it",
       [this] {
         Write(true, {{kClipboardText, "ours"}});
       },
       "ours", false, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.copy();
    EXPECT_EQ(ClipboardHasFormat(kClipboardText), step.textHeld);
    EXPECT_EQ(Read(kClipboardText), step.text);
    EXPECT_EQ(ClipboardHasFormat(frame_), step.frame);
  }
}

TEST_F(DesktopClipboardBridgeTest, AReaderTakesAnotherProgramsPictureAndLeavesTheDesktopAlone) {
  DesktopClipboard::RemoveStoreBridge();
  ASSERT_TRUE(DesktopClipboard::Put({{kClipboardText, std::string("ours\0", 5)}}));
  DesktopClipboard::InstallStoreReader();
  const unsigned picture = RegisterClipboardFormat(kClipboardPictureName);
  Write(false, {{picture, "our picture"}});  // beside our text, as the converter puts it
  EXPECT_EQ(Read(picture), "our picture");   // the desktop still holds our copy
  EXPECT_EQ(DesktopText(), QStringLiteral("ours"));

  // Opaque red on the left, transparent on the right (laid on white).
  test::CopyPictureElsewhere(4, 2, 0xFFFF0000, 0x00000000);
  const std::string dib = Read(picture);
  ASSERT_GE(dib.size(), 40u + 2 * 12);
  const auto at = [&dib](std::size_t offset, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes; i-- > 0;) value = value << 8 | static_cast<unsigned char>(dib[offset + i]);
    return value;
  };
  EXPECT_EQ(at(0, 4), 40u);  // the information header, no file header
  EXPECT_EQ(at(4, 4), 4u);
  EXPECT_EQ(at(8, 4), 2u);  // positive: bottom row first
  ASSERT_EQ(at(14, 2), 24u);
  const std::size_t pixels = 40 + at(32, 4) * 4;
  EXPECT_EQ(at(pixels, 3), 0xFF0000u);      // blue, green, red bytes: red
  EXPECT_EQ(at(pixels + 9, 3), 0xFFFFFFu);  // white
  EXPECT_EQ(Read(kClipboardText), "<none>");

  Write(false, {{picture, "converted"}});  // what the reader writes stays in the store
  EXPECT_EQ(Read(picture), "converted");
  EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasImage());
}

}  // namespace
}  // namespace platform
