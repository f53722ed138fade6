// The recipient-list dialogs and the form's print options driven by control id: moves from
// the last selected line up, adds and renames by name (an empty name refused), the warning
// without a selection, lists replaced whole only at OK, and the copies refused below one.
#include <string>
#include <vector>

#include "base/StringList.h"
#include "base/ui/StringInput.h"
#include "dialogs/ui/MultiSourceAddDoc.h"
#include "dialogs/ui/MultiSourceOrigin.h"
#include "dialogs/ui/QRNPrintOptionSelector.h"
#include "dialogs/ui/tests/DialogsFixture.h"

namespace dialogstest {
namespace {

using Origin = MultiSourceOrigin;

// Each entry is a number right-aligned in five columns, a space and a name. The origin dialog
// shows only the name, and the number has to stay with its entry through moves and renames.
class RecipientDialogsTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    RegisterDialogs({250, 260, 273, StringInput::IDD_STRING_INPUT});
    for (const char* entry : {"    0 甲機關", "    0 乙機關", "    1 丙機關"})
      ASSERT_TRUE(principal.Add(entry));
    ASSERT_TRUE(copies.Add("    2 丁機關"));
  }

  /// Selects the lines of a list box.
  static void Select(TDialog& dialog, int id, std::initializer_list<int> lines) {
    // Adds to the selection; lines selected earlier are not cleared.
    for (const int line : lines) List(dialog, id).SetSel(line, true);
  }

  /// The string-input dialog answers with `answer`, or is cancelled for null.
  static void Answer(TDialog& dialog, const char* answer) {
    // Null and an empty string are different answers: null cancels the input, while "" confirms it
    // with no name.
    if (answer == nullptr) {
      Click(dialog, platform::IDCANCEL);
      return;
    }
    dialog.SetDlgItemText(StringInput::IDC_TEXT, answer);
    Click(dialog, platform::IDOK);
  }

  StringList principal;
  StringList copies;
};

TEST_F(RecipientDialogsTest, MovesAddsDeletesAndRenamesTakeEffectOnlyAtOk) {
  // Used up in the order asked: two adds, then one rename for each of two selected lines. The
  // count is checked after the run, so a question left out is noticed too.
  std::vector<const char*> answers = {"戊機關", "", "新甲", ""};
  std::size_t asked = 0;
  Drive([&](TDialog& dialog) {
    if (dialog.GetResourceId() == StringInput::IDD_STRING_INPUT) {
      Answer(dialog, answers.at(asked++));
      return;
    }
    EXPECT_EQ(dialog.GetWindowText(), "多址分文名單處理");
    EXPECT_EQ(List(dialog, Origin::IDC_PRINCIPAL).GetString(1), "乙機關");
    Click(dialog, Origin::IDC_TO_COPIES);  // nothing selected
    EXPECT_EQ(boxes, std::vector<std::string>{"請先選擇要處理的分文名單"});
    Select(dialog, Origin::IDC_PRINCIPAL, {0, 2});
    // Moving 丙機關 first and then 甲機關 keeps the remaining line numbers valid and leaves the copies
    // as 丁機關, 丙機關, 甲機關.
    Click(dialog, Origin::IDC_TO_COPIES);  // taken from the last line up
    Click(dialog, Origin::IDC_ADD);        // 戊機關
    Click(dialog, Origin::IDC_ADD);        // empty: nothing
    // The principal list is now 乙機關, 戊機關. One line is selected in each list, and a single click
    // renames both, principal first.
    Select(dialog, Origin::IDC_PRINCIPAL, {0});
    Select(dialog, Origin::IDC_COPIES, {1});
    Click(dialog, Origin::IDC_RENAME);  // 乙機關 becomes 新甲; 丙機關 keeps its name
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(RunMultiSourceOrigin(nullptr, principal, copies));
  EXPECT_EQ(asked, answers.size());
  // The renamed entry keeps its number 0, and the added one gets -1.
  EXPECT_EQ(Texts(principal), (std::vector<std::string>{"    0 新甲", "   -1 戊機關"}));
  EXPECT_EQ(Texts(copies),
            (std::vector<std::string>{"    2 丁機關", "    1 丙機關", "    0 甲機關"}));

  // Deleting, then cancelling: the caller's lists stay.
  Drive([](TDialog& dialog) {
    Select(dialog, Origin::IDC_PRINCIPAL, {0});
    Select(dialog, Origin::IDC_COPIES, {0, 2});
    Click(dialog, Origin::IDC_DELETE);
    EXPECT_EQ(List(dialog, Origin::IDC_PRINCIPAL).GetCount(), 1);
    EXPECT_EQ(List(dialog, Origin::IDC_COPIES).GetString(0), "丙機關");
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunMultiSourceOrigin(nullptr, principal, copies));
  EXPECT_EQ(copies.GetCount(), 3);
}

TEST_F(RecipientDialogsTest, ADoubleClickRenamesTheLineUnderTheCaret) {
  Drive([](TDialog& dialog) {
    if (dialog.GetResourceId() == StringInput::IDD_STRING_INPUT) {
      // The input opens with the old name already filled in.
      EXPECT_EQ(dialog.GetDlgItemText(StringInput::IDC_TEXT), "丁機關");
      Answer(dialog, "丁局");
      return;
    }
    // Only the caret is set and nothing is selected, so the double click has to go by the caret.
    List(dialog, Origin::IDC_COPIES).SetCaretIndex(0);
    Notify(dialog, Origin::IDC_COPIES, platform::LBN_DBLCLK);
    EXPECT_EQ(List(dialog, Origin::IDC_COPIES).GetString(0), "丁局");
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(RunMultiSourceOrigin(nullptr, principal, copies));
  EXPECT_EQ(Texts(copies), std::vector<std::string>{"    2 丁局"});
}

TEST_F(RecipientDialogsTest, AttachmentRecipientsComeBackAsNames) {
  Drive([this](TDialog& dialog) {
    EXPECT_EQ(dialog.GetWindowText(), "指定受文單位之文卷是否含附件");
    Click(dialog, MultiSourceAddDoc::IDC_TO_WITH);
    EXPECT_EQ(boxes, std::vector<std::string>{"請先選擇要處理的名單"});
    Select(dialog, MultiSourceAddDoc::IDC_WITH, {1, 2});
    Click(dialog, MultiSourceAddDoc::IDC_TO_WITHOUT);
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(RunMultiSourceAddDoc(nullptr, principal, copies));
  // The number is gone here: this dialog returns bare names, unlike the one above, and the two
  // lists now mean with and without attachments.
  EXPECT_EQ(Texts(principal), std::vector<std::string>{"甲機關"});
  EXPECT_EQ(Texts(copies), (std::vector<std::string>{"丁機關", "丙機關", "乙機關"}));
}

TEST_F(RecipientDialogsTest, FormPrintOptionsRefuseFewerThanOneCopy) {
  Drive([this](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(QRNPrintOptionSelector::IDC_COPIES), "2");
    EXPECT_EQ(dialog.GetDlgItemText(QRNPrintOptionSelector::IDC_OUTPUT), "影像檔(彩色)");
    // The mark passed in is 5, which matches no row, so nothing is selected.
    EXPECT_EQ(Combo(dialog, QRNPrintOptionSelector::IDC_FILE_MARK).GetSelIndex(), -1);
    // One value is below the minimum and one is not a number. Each must give its own message and
    // leave the dialog open.
    for (const char* refused : {"0", "abc"}) {
      dialog.SetDlgItemText(QRNPrintOptionSelector::IDC_COPIES, refused);
      Click(dialog, platform::IDOK);
      EXPECT_TRUE(dialog.IsModal()) << refused;
    }
    EXPECT_EQ(boxes, std::vector<std::string>(2, kBadInput));
    dialog.SetDlgItemText(QRNPrintOptionSelector::IDC_COPIES, "1");
    // The step down is what makes this check work: without the stop, 1 - 1 + 1 would give 1, not
    // the 2 expected below.
    Spin(dialog, QRNPrintOptionSelector::IDC_COPIES_SPIN, -1);  // stops at 1
    Spin(dialog, QRNPrintOptionSelector::IDC_COPIES_SPIN, +1);
    Pick(dialog, QRNPrintOptionSelector::IDC_FILE_MARK, 1);
    Pick(dialog, QRNPrintOptionSelector::IDC_OUTPUT, 0);
    Click(dialog, QRNPrintOptionSelector::IDC_PREVIEW);
    Click(dialog, QRNPrintOptionSelector::IDC_BACKGROUND);
    Click(dialog, platform::IDOK);
  });
  // These locals hide the fixture's list of the same name. Preview and background start opposite,
  // so one click on each box must flip both.
  std::int32_t copies = 2, mark = 5, output = 2;
  bool preview = false, background = true;
  ASSERT_TRUE(RunQRNPrintOptionSelector(nullptr, &copies, &mark, &preview, &output, &background,
                                        nullptr, nullptr));
  EXPECT_EQ((std::vector<int>{copies, mark, output, preview, background}),
            (std::vector<int>{2, 1, 0, 1, 0}));

  // The edits differ from the values confirmed in the first run, so any that leaked through a
  // cancel would show.
  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(QRNPrintOptionSelector::IDC_COPIES, "9");
    Click(dialog, QRNPrintOptionSelector::IDC_PREVIEW);
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunQRNPrintOptionSelector(nullptr, &copies, &mark, &preview, &output, &background,
                                         nullptr, nullptr));
  EXPECT_EQ((std::vector<int>{copies, preview}), (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace dialogstest
