// The document view's clipboard against another X program's under a virtual X server: plain
// text copied from a block reads back through xclip as iconv turns the block's Big5 bytes into
// UTF-8, text xclip puts on the clipboard pastes as the same Big5 characters, the last copy
// pastes whichever program made it, and text without a Big5 form is refused whole. Run under
// xvfb-run; without a display on X, xclip or iconv the test skips itself and says why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "docfile/LinkTextStream.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "editor/ui/tests/xvfb/ClipboardXvfbTest.h"
#include "platform/ui/tests/DesktopToolSupport.h"

namespace editor_test {
namespace {

using platform::test::PumpUntil;
using platform::test::RunDesktopTool;

using ClipboardXvfbTest = ClipboardXvfbTestOf<EditViewTest>;

TEST_F(ClipboardXvfbTest, CopiedBlockReadsBackThroughXclipAsIconvGivesIt) {
  if (const std::string missing = Missing(); !missing.empty()) GTEST_SKIP() << missing;
  EditSubject(B5("甲乙丙丁"), 0);
  view->MarkRange(1, 2);
  ASSERT_TRUE(view->RouteCommand(1741));
  ExpectXclipReads(B5("乙丙"));
}

TEST_F(ClipboardXvfbTest, TextPutThereByXclipPastesAsTheSameBig5Characters) {
  if (const std::string missing = Missing(); !missing.empty()) GTEST_SKIP() << missing;
  LinkTextStream* field = EditSubject(B5("甲乙"), 1);
  ASSERT_NE(field, nullptr);
  const std::string big5 = B5("天地玄黃");
  XclipCopies(big5);
  ASSERT_TRUE(view->RouteCommand(1742));
  EXPECT_EQ(FieldText("主旨"), B5("甲") + big5 + B5("乙"));
}

// Off until it is made steady: without a key or mouse event the window layer asks the X server
// for the selection with a stale time, which the server refuses after xclip's newer claim
// ("Cannot set X11 selection owner") in about a third of the runs. The clerk's-day test of the
// built program covers the same exchange with real key events.
TEST_F(ClipboardXvfbTest, DISABLED_TheLastCopyPastesWhoeverMadeItAndTextWithoutBig5IsRefused) {
  if (const std::string missing = Missing(); !missing.empty()) GTEST_SKIP() << missing;
  EditSubject(B5("甲乙"), 0);
  // xclip stays behind to serve the selection until another owner takes it or X ends.
  const auto xclipCopies = [](const std::string& utf8) {
    ASSERT_TRUE(RunDesktopTool("xclip", {"-i", "-selection", "clipboard"}, utf8).has_value());
    ASSERT_TRUE(PumpUntil([&] { return platform::test::DesktopClipboardText() == utf8; }, 5000))
        << "the clipboard never showed xclip's text";
  };
  const auto pasteAtStart = [this] {
    view->SetCaretIndex(0);
    ASSERT_TRUE(view->RouteCommand(1742));  // Ctrl+V
  };
  const std::optional<std::string> sky = Iconv(B5("天地")), mark = Iconv(B5("玄黃"));
  ASSERT_TRUE(sky && mark);

  xclipCopies(*sky);  // after the view started
  pasteAtStart();
  EXPECT_EQ(FieldText("主旨"), B5("天地甲乙"));

  view->MarkRange(2, 2);  // a copy of ours replaces xclip's
  ASSERT_TRUE(view->RouteCommand(1741));
  // The X server names the new owner once the window layer's request has gone out: a loaded
  // machine may answer xclip's first read for the old one.
  const std::optional<std::string> ours = Iconv(B5("甲"));
  EXPECT_TRUE(PumpUntil(
      [&] {
        return RunDesktopTool("xclip", {"-o", "-selection", "clipboard"}) == ours;
      },
      5000))
      << "xclip never read our copy";

  xclipCopies(*mark);  // and a second outside copy replaces ours
  pasteAtStart();
  EXPECT_EQ(FieldText("主旨"), B5("玄黃天地甲乙"));

  xclipCopies("\xF0\xA0\x80\x80" + *sky);  // U+20000 has no Big5 code
  ExpectMessageBox(B5("剪貼簿中沒有支援的資料格式"), platform::IDOK);
  pasteAtStart();
  EXPECT_EQ(FieldText("主旨"), B5("玄黃天地甲乙"));
}

}  // namespace
}  // namespace editor_test
