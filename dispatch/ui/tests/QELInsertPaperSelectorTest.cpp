// The inserted-page paper dialog: stepping the page, adding in text order with replacement of
// a listed page, the refused pages, deleting by the fields or by the selection, and the
// caller's list changed only on OK.
#include "dispatch/ui/QELInsertPaperSelector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileIO.h"
#include "platform/MessageBox.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/TUpDown.h"
#include "platform/ui/WindowSnapshot.h"
#include "testsupport/Screenshots.h"
#include "testsupport/TempDir.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace {

using platform::TDialog;
using Dialog = QELInsertPaperSelector;

// Each test hands Drive a script, fills the caller's list and only then runs the dialog, so the
// script's checks see the dialog as it opened on that list. What the script does on screen is read
// back through Shown and boxes; what reaches the caller is read from the list after the run
// returns.
class QELInsertPaperSelectorTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogs({Dialog::IDD_INSERT_PAPER});
    // Records each message box in place of showing it and answers OK, so a refused entry does not
    // hold up the script. The text is copied into a string because the view need not outlive the
    // call.
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return int{platform::IDOK};
    });
  }

  // Copies the caller's list in its own order, so a comparison checks the sorting as well as the
  // content.
  static std::vector<std::string> Texts(StringList& list) {
    std::vector<std::string> texts;
    for (std::int32_t i = 0; i < list.GetCount(); ++i) texts.emplace_back(list.GetAt(i));
    return texts;
  }

  // Reads the lines from the list box itself, not from the caller's list, which must stay
  // untouched while the dialog is open. Without the control the result is empty, so a comparison
  // with expected lines fails instead of crashing.
  static std::vector<std::string> Shown(TDialog& dialog) {
    auto* list = dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(Dialog::IDC_ENTRIES));
    std::vector<std::string> texts;
    for (int i = 0; list != nullptr && i < list->GetCount(); ++i)
      texts.push_back(list->GetString(i));
    return texts;
  }

  // Overwrites both fields before the click, so nothing left by an earlier step or selection takes
  // part in the add.
  static void Add(TDialog& dialog, const char* page, const char* paper) {
    dialog.SetDlgItemText(Dialog::IDC_PAGE, page);
    dialog.SetDlgItemText(Dialog::IDC_PAPER, paper);
    dialogtest::Click(dialog, Dialog::IDC_ADD);
  }

  // Sorted mode is set before the first add, so that each text goes to its sorted place.
  static void Fill(StringList& list, std::initializer_list<const char*> texts) {
    list.SetAddMode(StringList::ADD_SORTED);
    for (const char* text : texts) EXPECT_TRUE(list.Add(text));
  }

  // Box texts in the order shown. Tests compare the whole vector, so an unexpected extra box fails
  // them too.
  std::vector<std::string> boxes;
};

TEST_F(QELInsertPaperSelectorTest, StepsAddsReplacesAndRefuses) {
  Drive([this](TDialog& dialog) {
    auto* step = dynamic_cast<platform::TUpDown*>(dialog.GetDlgItem(Dialog::IDC_PAGE_STEP));
    ASSERT_NE(step, nullptr);
    step->Step(-1);  // down from an empty page
    // Page 2 is the lowest page the stepper gives, since an inserted page may not take the first
    // page's place; a further step down stays there.
    EXPECT_EQ(dialog.GetDlgItemText(Dialog::IDC_PAGE), "2");
    step->Step(-1);
    EXPECT_EQ(dialog.GetDlgItemText(Dialog::IDC_PAGE), "2");
    step->Step(+1);
    step->Step(+1);
    // Two steps up from the floor: 2, 3, 4.
    EXPECT_EQ(dialog.GetDlgItemText(Dialog::IDC_PAGE), "4");
    dialog.SetDlgItemText(Dialog::IDC_PAGE, "99999999999999999999");
    step->Step(+1);  // read at the long's limit, stepped up to the largest page
    EXPECT_EQ(dialog.GetDlgItemText(Dialog::IDC_PAGE), "2147483647");

    Add(dialog, "12", "表格用紙");
    Add(dialog, "3", "橫式用紙");  // replaces the listed page 3
    // The order is that of the text, not of the page number: 第12頁 comes before 第3頁 because "1"
    // sorts before "3". The entry for page 3 that the dialog opened with is gone, as a page is
    // listed once and the later paper wins.
    EXPECT_EQ(Shown(dialog), (std::vector<std::string>{"第12頁 表格用紙", "第3頁 橫式用紙"}));
    // Page 1 gets its own message, and 0, x and the empty page share the invalid-value one. Page 5
    // without a paper is refused silently, so five refused adds leave four boxes and the two
    // listed lines.
    for (const char* page : {"1", "0", "x", ""}) Add(dialog, page, "表格用紙");
    Add(dialog, "5", "");
    EXPECT_EQ(boxes,
              (std::vector<std::string>{"插頁不能放在首頁上", "輸入值不合法，請重新輸入",
                                        "輸入值不合法，請重新輸入", "輸入值不合法，請重新輸入"}));
    EXPECT_EQ(Shown(dialog).size(), 2u);

    dialogtest::Notify(dialog, Dialog::IDC_ENTRIES, 0);  // no effect without a caret line
    auto* list = dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(Dialog::IDC_ENTRIES));
    list->SetCaretIndex(0);
    dialogtest::Notify(dialog, Dialog::IDC_ENTRIES, platform::LBN_SELCHANGE);
    EXPECT_EQ(dialog.GetDlgItemText(Dialog::IDC_PAGE), "12");
    EXPECT_EQ(dialog.GetDlgItemText(Dialog::IDC_PAPER), "表格用紙");
    dialogtest::Click(dialog, platform::IDOK);
  });
  StringList entries;
  // Seeds page 3 with another paper, which gives the script's second add something to replace.
  Fill(entries, {"第3頁 直式用紙"});
  ASSERT_TRUE(RunQELInsertPaperSelector(nullptr, "", entries));
  EXPECT_EQ(Texts(entries), (std::vector<std::string>{"第12頁 表格用紙", "第3頁 橫式用紙"}));
}

TEST_F(QELInsertPaperSelectorTest, DeletesByFieldsOrSelectionAndCancelKeepsTheList) {
  Drive([this](TDialog& dialog) {
    dialog.SetDlgItemText(Dialog::IDC_PAGE, "1");
    dialog.SetDlgItemText(Dialog::IDC_PAPER, "甲");
    // Page 1 is refused when adding, but deleting it just finds no match and shows no box.
    dialogtest::Click(dialog, Dialog::IDC_DELETE);  // no entry, and no warning
    EXPECT_TRUE(boxes.empty());
    dialog.SetDlgItemText(Dialog::IDC_PAGE, "3");
    dialog.SetDlgItemText(Dialog::IDC_PAPER, "乙");
    // Both page and paper must match for a delete by the fields, so page 3 with 乙 leaves the line
    // 第3頁 甲 alone.
    dialogtest::Click(dialog, Dialog::IDC_DELETE);  // page 3 is listed with another paper
    EXPECT_EQ(Shown(dialog), (std::vector<std::string>{"第2頁 甲", "第3頁 甲"}));
    dialog.SetDlgItemText(Dialog::IDC_PAPER, "甲");
    dialogtest::Click(dialog, Dialog::IDC_DELETE);
    EXPECT_EQ(Shown(dialog), (std::vector<std::string>{"第2頁 甲"}));
    Add(dialog, "5", "丙");
    auto* list = dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(Dialog::IDC_ENTRIES));
    // With both lines selected, one click removes both. The fields could name at most one of them,
    // so the selection decides here.
    list->SetSel(0, true);
    list->SetSel(1, true);
    dialogtest::Click(dialog, Dialog::IDC_DELETE);
    EXPECT_TRUE(Shown(dialog).empty());
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  StringList entries;
  Fill(entries, {"第2頁 甲", "第3頁 甲"});
  EXPECT_FALSE(RunQELInsertPaperSelector(nullptr, "", entries));
  // The dialog's list was empty when it was cancelled, yet both entries are still here: edits must
  // stay out of the caller's list until OK.
  EXPECT_EQ(Texts(entries), (std::vector<std::string>{"第2頁 甲", "第3頁 甲"}));
}

TEST_F(QELInsertPaperSelectorTest, OffersThePaperFilesInOrder) {
  platform::test::TempDir dir;
  // Empty files are enough, as only their names matter. Two end in .qrn and one in .nod, and the
  // combo box must offer just the two.
  for (const char* name : {"直式用紙.qrn", "表格用紙.qrn", "其他.nod"}) {
    const int handle = platform::OpenFile(dir / name, platform::kOpenCreate);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(platform::CloseFile(handle));
  }
  Drive([](TDialog& dialog) {
    auto* papers = dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(Dialog::IDC_PAPER));
    ASSERT_NE(papers, nullptr);
    ASSERT_EQ(papers->GetCount(), 2);
    // Checks the order by string comparison. The paper field stays empty, so opening the dialog
    // does not pick a paper by itself.
    EXPECT_LT(papers->GetString(0), papers->GetString(1));
    EXPECT_EQ(dialog.GetDlgItemText(Dialog::IDC_PAPER), "");
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  StringList entries;
  EXPECT_FALSE(RunQELInsertPaperSelector(nullptr, dir.path().c_str(), entries));
}

TEST_F(QELInsertPaperSelectorTest, ScreenshotOfTheDialog) {
  Drive([](TDialog& dialog) {
    Add(dialog, "3", "表格用紙");
    const std::string path = testsupport::ScreenshotPath("insert-paper-219.png");
    // An empty path means no picture is wanted; the add and the cancel still run, so the test
    // keeps checking the dialog.
    if (!path.empty()) {
      EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, path.c_str()));
    }
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  StringList entries;
  Fill(entries, {"第12頁 表格用紙"});
  EXPECT_FALSE(RunQELInsertPaperSelector(nullptr, "", entries));
}

}  // namespace
