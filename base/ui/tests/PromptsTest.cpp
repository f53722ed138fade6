// The questions: OK/Cancel and Yes/No/Cancel boxes with their default buttons and answers,
// the question dialog beside a rectangle (its answers and its place on the screen), and the
// offer to create a missing directory.
#include <string>

#include "base/FileUtil.h"
#include "base/ui/PromptYesNoDialog.h"
#include "base/ui/Prompts.h"
#include "base/ui/tests/PromptFixture.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace prompttest {
namespace {

using platform::TDialog;

constexpr unsigned kQuestionBox = platform::MB_ICONQUESTION | platform::MB_TASKMODAL;

TEST_F(PromptTest, AskOkCancelIsATaskModalQuestionWithCancelAsDefault) {
  struct Case {
    bool okIsDefault;
    int answer;
    bool result;
    unsigned style;
  };
  const Case cases[] = {
      {false, platform::IDOK, true, platform::MB_OKCANCEL | kQuestionBox | platform::MB_DEFBUTTON2},
      {true, platform::IDOK, true, platform::MB_OKCANCEL | kQuestionBox},
      {true, platform::IDCANCEL, false, platform::MB_OKCANCEL | kQuestionBox},
  };
  for (const Case& c : cases) {
    boxes.clear();
    boxAnswer = c.answer;
    EXPECT_EQ(AskOkCancel(nullptr, "刪除檔案？", c.okIsDefault), c.result);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "刪除檔案？");
    EXPECT_EQ(boxes[0].caption, kAttention);
    EXPECT_EQ(boxes[0].style, c.style);
  }
}

TEST_F(PromptTest, AskYesNoCancelWithoutARectangleAsksInABox) {
  bool dialogRan = false;
  Drive([&](TDialog&) { dialogRan = true; });
  struct Case {
    int answer;
    bool result;
    bool yes;  // the answer afterwards, starting from true
  };
  const Case cases[] = {
      {platform::IDYES, true, true},
      {platform::IDOK, true, true},
      {platform::IDNO, true, false},
      {platform::IDCANCEL, false, true},  // left untouched
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    boxAnswer = c.answer;
    bool yes = true;
    EXPECT_EQ(AskYesNoCancel(nullptr, "儲存？", false, &yes, 10, 10, 5, 20), c.result);
    EXPECT_EQ(yes, c.yes);
  }
  bool yes = false;
  boxes.clear();
  // Bottom above top; only the box is looked at.
  static_cast<void>(AskYesNoCancel(nullptr, "儲存？", true, &yes, 10, 20, 30, 5));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].style, platform::MB_YESNOCANCEL | kQuestionBox);
  EXPECT_EQ(boxes[0].caption, kAttention);
  EXPECT_FALSE(dialogRan);
}

TEST_F(PromptTest, TheQuestionDialogAnswersWithItsButtons) {
  struct Case {
    int button;
    bool result;
    bool yes;  // starting from false
  };
  const Case cases[] = {
      {PromptYesNoDialog::IDC_YES, true, true},
      {PromptYesNoDialog::IDC_NO, true, false},
      {platform::IDOK, true, true},        // Enter
      {platform::IDCANCEL, false, false},  // Escape, the close box
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Drive([&](TDialog& dialog) {
      EXPECT_EQ(dialog.GetDlgItemText(PromptYesNoDialog::IDC_QUESTION), "取代這個字串？");
      EXPECT_EQ(dialog.GetWindowText(), kAttention);
      dialog.RouteCommand(static_cast<unsigned>(c.button));
    });
    bool yes = false;
    EXPECT_EQ(AskYesNoCancel(nullptr, "取代這個字串？", true, &yes, 100, 100, 200, 120), c.result);
    EXPECT_EQ(yes, c.yes);
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(PromptTest, TheQuestionDialogStandsBesideTheRectangleInsideTheScreen) {
  const platform::Size screen = platform::ScreenSize();
  const int W = screen.width;
  const int H = screen.height;
  // Measured once: the dialog's size does not depend on where it stands. It places itself
  // before it shows, when the platform's frame around it is not known yet: its size then is
  // the client area's.
  int w = 0;
  int h = 0;
  int shownWidth = 0;
  Drive([&](TDialog& dialog) {
    w = dialog.GetClientRect().right;
    h = dialog.GetClientRect().bottom;
    shownWidth = dialog.GetWindowRect().right - dialog.GetWindowRect().left;
  });
  bool yes = false;
  // Only the placement is looked at.
  static_cast<void>(AskYesNoCancel(nullptr, "?", true, &yes, 0, 0, 10, 10));
  ASSERT_GT(w, 0);
  ASSERT_GT(h, 0);
  ASSERT_LT(w + 300, W);

  struct Case {
    const char* name;
    int left, top, right, bottom;
    int x, y;
  };
  const Case cases[] = {
      {"below, centred", 200, 100, 300, 120, (200 + 300 - w - 2) / 2, 130},
      {"above, near the bottom", 200, H - 60, 300, H - 40, (200 + 300 - w - 2) / 2,
       H - 60 - h - 10},
      {"against the right edge", W - 40, 100, W - 1, 120, W - w - 1, 130},
      {"against the left edge", 0, 100, 20, 120, 1, 130},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Rect placed;
    Drive([&](TDialog& dialog) { placed = dialog.GetWindowRect(); });
    static_cast<void>(AskYesNoCancel(nullptr, "?", true, &yes, c.left, c.top, c.right, c.bottom));
    EXPECT_EQ(placed.left, c.x);
    EXPECT_EQ(placed.top, c.y);
    EXPECT_EQ(placed.right - placed.left, shownWidth);  // the size stays
  }
}

class ConfirmCreateDirectoryTest : public PromptTest {
 protected:
  platform::test::TempDir scratch;
};

TEST_F(ConfirmCreateDirectoryTest, ExistingDirectoriesAndPlaceholdersAskNothing) {
  const std::string list = scratch.path() + ";" + scratch.path();
  EXPECT_TRUE(ConfirmCreateDirectory(nullptr, scratch.path().c_str()));
  EXPECT_TRUE(ConfirmCreateDirectory(nullptr, list.c_str()));
  EXPECT_TRUE(ConfirmCreateDirectory(nullptr, (scratch / "missing" + "@").c_str()));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ConfirmCreateDirectoryTest, AMissingDirectoryIsCreatedOnOkOnly) {
  const std::string missing = scratch / "a" + "/b";
  const std::string list = scratch.path() + ";" + missing;
  boxAnswer = platform::IDCANCEL;
  EXPECT_FALSE(ConfirmCreateDirectory(nullptr, list.c_str()));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "目錄：" + list + "不存在\n是否建立該目錄？");  // the whole list
  EXPECT_EQ(boxes[0].style, platform::MB_OKCANCEL | kQuestionBox);         // OK the default
  EXPECT_FALSE(IsDirectory(missing.c_str()));

  boxAnswer = platform::IDOK;
  EXPECT_TRUE(ConfirmCreateDirectory(nullptr, list.c_str()));
  EXPECT_TRUE(IsDirectory(missing.c_str()));
  EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(ConfirmCreateDirectoryTest, ADirectoryThatCannotBeMadeIsShownAsErrorThirteen) {
  const std::string file = scratch / "file";
  ASSERT_TRUE(WriteWholeFile(file, "x"));
  const std::string blocked = file + "/sub";
  for (const bool earlierError : {false, true}) {
    SCOPED_TRACE(earlierError);
    boxes.clear();
    ClearError();
    if (earlierError) PostError(ERR_READ);
    EXPECT_FALSE(ConfirmCreateDirectory(nullptr, blocked.c_str()));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, std::string("無法建立目錄：\n") + blocked);
    EXPECT_EQ(boxes[1].caption, kAttention);
    // The caller's own error stays for it to show; this one is not shown twice.
    EXPECT_EQ(HasError(), earlierError);
  }
}

}  // namespace
}  // namespace prompttest
