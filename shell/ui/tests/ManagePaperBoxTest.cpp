// The document types and papers manager driven by control id: types added before the last
// and deleted unless protected, a template standing for all three papers, the catalogue
// saved only on confirm and read back by the catalogue's reader and by one of our own.
#include <algorithm>
#include <fstream>
#include <string>

#include "docfile/DocCatalogue.h"
#include "docfile/QRNFileData.h"
#include "platform/FileSystem.h"
#include "platform/ui/TComboBox.h"
#include "shell/ui/ManagePaperBox.h"
#include "shell/ui/tests/ShellDialogFixture.h"
#include "testsupport/Big5Print.h"
#include "testsupport/ToolRunner.h"

namespace shelldialogs {
namespace {

// Drives the papers manager as a clerk would and checks what it leaves behind. A test registers a
// script for the dialog with On, then calls Run, which opens the dialog and lets the script work
// its controls by id. Checks inside the script see the open dialog, and those after Run see the
// recorded message boxes, the catalogue in memory and the user's file on disk. The catalogue is
// reached through static calls and outlives a test, so SetUp reloads it before each one.
constexpr int kBuiltInTypes = 34;

class ManagePaperBoxTest : public ShellDialogTest {
 protected:
  void SetUp() override {
    ShellDialogTest::SetUp();
    dialogtest::RegisterDialog(ManagePaperBox::IDD_PAPERS);
    ASSERT_TRUE(DocCatalogue::Load("", 0));
    ASSERT_EQ(DocCatalogue::TypeCount(), kBuiltInTypes);
    // Taken before a script changes anything, because adding and deleting types moves the last one
    // to other indexes.
    lastType = DocCatalogue::GetType(kBuiltInTypes - 1);
    ASSERT_TRUE(platform::MakeDirectory(dir / "papers"));
    QRNFileData form;
    form.SetName("甲表");
    ASSERT_TRUE(form.Save((dir / "papers/a.qrn").c_str(), false));
    DocSpec spec;
    spec.file = "t.nod";
    spec.title = "範本甲";
    MakeDocument(dir / "papers/t.nod", spec);
  }
  void Run() { RunManagePaperBox(nullptr, dir.path().c_str(), (dir / "papers").c_str(), 3); }
  // The 3 in this path is the user number Run passes to the dialog; the two must change together.
  std::string UserFile() const { return dir / "data/3/qelpaper.opm"; }
  static bool Enabled(TDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled(); }
  std::string lastType;
};

TEST_F(ManagePaperBoxTest, TypesAreAddedBeforeTheLastAndProtectedOnesStay) {
  On(ManagePaperBox::IDD_PAPERS, [this](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(ManagePaperBox::IDC_TYPE), "令");
    Texts papers = Items(dialog, ManagePaperBox::IDC_PAPERS);
    // Sorted first, so the check does not depend on the order in which the dialog lists the
    // papers.
    std::sort(papers.begin(), papers.end());
    EXPECT_EQ(papers, (Texts{"甲表", "範本甲"}));
    dialog.SetDlgItemText(ManagePaperBox::IDC_TYPE, "請示單");
    dialog.SetDlgItemText(ManagePaperBox::IDC_FIRST, "甲表");
    dialog.SetDlgItemText(ManagePaperBox::IDC_CONTINUATION, "甲表");
    dialog.SetDlgItemText(ManagePaperBox::IDC_LAST, "甲表");
    Click(dialog, ManagePaperBox::IDC_ADD_TYPE);
    // The second click adds nothing: the name now exists, which gives the first of the five
    // expected boxes.
    Click(dialog, ManagePaperBox::IDC_ADD_TYPE);
    // The first three names are protected and the fourth is unknown, so each brings a box. Only
    // 移文單 goes, without one.
    for (const std::string& type : {std::string("令"), std::string("催辦案件通知單"), lastType,
                                    std::string("無此文別"), std::string("移文單")}) {
      dialog.SetDlgItemText(ManagePaperBox::IDC_TYPE, type.c_str());
      Click(dialog, ManagePaperBox::IDC_DELETE_TYPE);
    }
    Click(dialog, platform::IDOK);
  });
  Run();
  EXPECT_EQ(boxes, (Texts{"欲新增的公文文別已存在", "研考會制定之標準公文文別不可刪除",
                          "研考會制定之標準公文文別不可刪除", "研考會制定之標準公文文別不可刪除",
                          "請先指定欲修改用紙的公文文別"}));
  // The catalogue of the program and the file, read back two ways.
  ASSERT_EQ(DocCatalogue::TypeCount(), kBuiltInTypes);
  EXPECT_EQ(DocCatalogue::FindType("移文單"), kBuiltInTypes - 1);  // absent: the last
  // One type added and one deleted leave 34. 請示單 went in at 33, ahead of the last type, and moved
  // down to 32 when 移文單 was deleted from index 12.
  EXPECT_EQ(DocCatalogue::FindType("請示單"), kBuiltInTypes - 2);
  // Shows that the 33 found for 移文單 means absent: the type at that index is still the old last
  // one.
  EXPECT_EQ(Big5(DocCatalogue::GetType(kBuiltInTypes - 1)), Big5(lastType));
  // Puts the built-in types back before the user's file is read, so that the paper checked next
  // comes from the file and not from what the dialog left in memory.
  ASSERT_TRUE(DocCatalogue::Load("", 0));
  ASSERT_TRUE(DocCatalogue::Load(dir.path().c_str(), 3));
  EXPECT_EQ(Big5(DocCatalogue::GetLastPaper(kBuiltInTypes - 2)), Big5("甲表"));
  const platform::test::ToolRun read = platform::test::RunToolCapturing(
      {"/usr/bin/python3", std::string(ZV_TEST_DATA) + "/read_catalogue.py", UserFile()});
  ASSERT_EQ(read.status, 0) << read.err;
  EXPECT_NE(read.out.find("請示單|甲表|甲表|甲表\n"), std::string::npos) << read.out;
  EXPECT_EQ(read.out.find("移文單"), std::string::npos);
  // iconv exits with an error on bytes that are not valid CP950, so status 0 shows the whole file
  // decodes.
  const platform::test::ToolRun iconv = platform::test::RunToolCapturing(
      {"/usr/bin/iconv", "-f", "CP950", "-t", "UTF-8", UserFile()});
  EXPECT_EQ(iconv.status, 0) << iconv.err;
}

TEST_F(ManagePaperBoxTest, ATemplateStandsForAllThreePapersUntilAFormIsChosen) {
  On(ManagePaperBox::IDD_PAPERS, [](TDialog& dialog) {
    Select(dialog, ManagePaperBox::IDC_PAPERS, "範本甲");
    Notify(dialog, ManagePaperBox::IDC_PAPERS, platform::LBN_SELCHANGE);
    EXPECT_EQ(dialog.GetDlgItemText(ManagePaperBox::IDC_FIRST), "範本甲");
    for (const int id : {ManagePaperBox::IDC_CONTINUATION, ManagePaperBox::IDC_LAST}) {
      EXPECT_EQ(dialog.GetDlgItemText(id), "未定義");
      EXPECT_FALSE(Enabled(dialog, id));
    }
    // An index of -1 clears the whole selection; otherwise the template would stay selected beside
    // the form.
    List(dialog, ManagePaperBox::IDC_PAPERS).SetSel(-1, false);
    Select(dialog, ManagePaperBox::IDC_PAPERS, "甲表");
    Notify(dialog, ManagePaperBox::IDC_PAPERS, platform::LBN_SELCHANGE);
    EXPECT_TRUE(Enabled(dialog, ManagePaperBox::IDC_LAST));
    EXPECT_EQ(dialog.GetDlgItemText(ManagePaperBox::IDC_FIRST), "甲表");
    Click(dialog, platform::IDOK);
  });
  Run();
  EXPECT_EQ(Big5(DocCatalogue::GetFirstPaper(0)), Big5("甲表"));
  // Choosing the form fills only the first paper. The last paper's box is enabled again but keeps
  // the 未定義 the template put there, and that is what gets stored.
  EXPECT_EQ(Big5(DocCatalogue::GetLastPaper(0)), Big5("未定義"));
}

TEST_F(ManagePaperBoxTest, CancelLeavesTheCatalogueAndItsFileAlone) {
  On(ManagePaperBox::IDD_PAPERS, [](TDialog& dialog) {
    dialog.SetDlgItemText(ManagePaperBox::IDC_TYPE, "移文單");
    Click(dialog, ManagePaperBox::IDC_DELETE_TYPE);
    Click(dialog, platform::IDCANCEL);
  });
  Run();
  // A deletion that had reached the catalogue would leave 33.
  EXPECT_EQ(DocCatalogue::TypeCount(), kBuiltInTypes);
  EXPECT_FALSE(platform::PathExists(UserFile()));
}

// A catalogue that cannot be saved stays as it was, and the dialog stays open for another try.
TEST_F(ManagePaperBoxTest, AFailedSaveKeepsTheCatalogueAndTheDialog) {
  ASSERT_TRUE(platform::MakeDirectory(dir / "data"));
  // A plain file in the place of user 3's directory makes the save fail whatever rights the tests
  // run with.
  std::ofstream(dir / "data/3") << "a file where the directory should be";
  On(ManagePaperBox::IDD_PAPERS, [this](TDialog& dialog) {
    dialog.SetDlgItemText(ManagePaperBox::IDC_TYPE, "移文單");
    Click(dialog, ManagePaperBox::IDC_DELETE_TYPE);
    Click(dialog, platform::IDOK);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(dialog.IsWindowVisible());
    // The failed save left the dialog open, so the script has to cancel it for Run to return.
    Click(dialog, platform::IDCANCEL);
  });
  Run();
  EXPECT_EQ(DocCatalogue::TypeCount(), kBuiltInTypes);
  // An absent type would give 33, so 12 shows that 移文單 is still in its own place.
  EXPECT_EQ(DocCatalogue::FindType("移文單"), 12);
}

// No path of the system's reaches a paper whose file name Big5 cannot write: listed by that
// name with '?', it is refused by name whether picked in the list or a paper box, stored for
// a type or confirmed, and the catalogue keeps what it had.
TEST_F(ManagePaperBoxTest, APaperBig5CannotNameIsRefusedWhenPickedOrStoredAndTheCatalogueStays) {
  // The bytes C3 A9 are é in UTF-8. Each é becomes one '?', so the file is listed as "caf? ?.qrn",
  // by file name because it holds no title.
  std::ofstream(dir / "papers/caf\xC3\xA9 \xC3\xA9.qrn") << "not a titled file";
  QRNFileData form;
  form.SetName("公文 用紙");
  ASSERT_TRUE(form.Save((dir / "papers/用紙 乙.qrn").c_str(), false));
  const std::string listed = "caf? ?.qrn";
  const std::string first = DocCatalogue::GetFirstPaper(0);
  // Picks an entry as a user does: the index is set first, then the notification makes the dialog
  // act on it.
  const auto chooseIn = [](TDialog& dialog, int id, const std::string& text, unsigned code) {
    auto& box = *dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(id));
    box.SetSelIndex(box.FindExactString(text.c_str()));
    Notify(dialog, id, code);
  };
  On(ManagePaperBox::IDD_PAPERS, [&](TDialog& dialog) {
    Select(dialog, ManagePaperBox::IDC_PAPERS, listed);
    Notify(dialog, ManagePaperBox::IDC_PAPERS, platform::LBN_SELCHANGE);
    EXPECT_EQ(dialog.GetDlgItemText(ManagePaperBox::IDC_FIRST), first);
    chooseIn(dialog, ManagePaperBox::IDC_FIRST, listed, platform::CBN_SELCHANGE);
    Click(dialog, platform::IDOK);
    EXPECT_TRUE(dialog.IsModal());
    EXPECT_FALSE(platform::PathExists(UserFile()));
    // Leaving type 0 would store its papers, so the refusal comes here; returning to it shows the
    // old first paper.
    chooseIn(dialog, ManagePaperBox::IDC_TYPE, DocCatalogue::GetType(1), platform::CBN_SELCHANGE);
    chooseIn(dialog, ManagePaperBox::IDC_TYPE, DocCatalogue::GetType(0), platform::CBN_SELCHANGE);
    EXPECT_EQ(dialog.GetDlgItemText(ManagePaperBox::IDC_FIRST), first);  // nothing stored
    List(dialog, ManagePaperBox::IDC_PAPERS).SetSel(-1, false);
    Select(dialog, ManagePaperBox::IDC_PAPERS, "公文 用紙");
    Notify(dialog, ManagePaperBox::IDC_PAPERS, platform::LBN_SELCHANGE);
    Click(dialog, platform::IDOK);
  });
  Run();
  // Four refusals: the pick in the list, the pick in the first paper's box, the OK click and the
  // change of type. The final OK, with 公文 用紙 chosen, adds none.
  EXPECT_EQ(boxes,
            Texts(4, "檔名或參數含有 Big5 字集以外的字元（以 ? 標示），無法使用：\n" + listed));
  EXPECT_EQ(Big5(DocCatalogue::GetFirstPaper(0)), Big5("公文 用紙"));
}

}  // namespace
}  // namespace shelldialogs
