// The backup copies manager driven by control id over backups made under the editors' names:
// the kinds and their lists, restoring with and without a document of the title, deleting
// after the question, and an entry whose backup went meanwhile.
#include <string>

#include "base/DocTitle.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNFileData.h"
#include "platform/FileSystem.h"
#include "shell/ui/ManageBackupFile.h"
#include "shell/ui/tests/ShellDialogFixture.h"
#include "testsupport/Big5Print.h"

namespace shelldialogs {
namespace {

class ManageBackupFileTest : public ShellDialogTest {
 protected:
  void SetUp() override {
    ShellDialogTest::SetUp();
    dialogtest::RegisterDialog(ManageBackupFile::IDD_BACKUPS);
    ASSERT_TRUE(platform::MakeDirectory(dir / "forms"));
    Document("main.qel", "甲案");
    Document("a.qe@", "甲案");
    Document("b.qe@", "乙案");
    Document("c.qe#", "丙案");
    Form("f.zv@", "人事表");
    Form("g.zv#", "會計表");
  }
  void Document(const std::string& name, const char* title) { MakeTitled(name, title); }
  void Form(const std::string& name, const char* title) {
    MakeForm(dir / ("forms/" + name), title);
  }
  void Run() { RunManageBackupFile(nullptr, Docs().c_str(), (dir / "forms").c_str()); }
  std::string Title(const std::string& path) const {
    char title[DocumentTitleSize];
    ReadDocumentTitle(path.c_str(), title);
    return title;
  }
};

TEST_F(ManageBackupFileTest, KindsListTheirBackupsAndRestoringAsksBeforeReplacing) {
  On(ManageBackupFile::IDD_BACKUPS, [this](TDialog& dialog) {
    EXPECT_EQ(dialog.IsDlgButtonChecked(ManageBackupFile::IDC_TIMED), 1);
    EXPECT_EQ(Items(dialog, ManageBackupFile::IDC_FORMS), Texts{"人事表"});
    dialog.CheckRadioButton(ManageBackupFile::IDC_TIMED, ManageBackupFile::IDC_AT_SAVING,
                            ManageBackupFile::IDC_AT_SAVING);
    Click(dialog, ManageBackupFile::IDC_AT_SAVING);
    EXPECT_EQ(Items(dialog, ManageBackupFile::IDC_DOCUMENTS), Texts{"丙案"});
    EXPECT_EQ(Items(dialog, ManageBackupFile::IDC_FORMS), Texts{"會計表"});
    Click(dialog, ManageBackupFile::IDC_TIMED);
    ASSERT_EQ(Items(dialog, ManageBackupFile::IDC_DOCUMENTS).size(), 2u);

    // 甲案 has its document: the question first, and Cancel keeps both files.
    Select(dialog, ManageBackupFile::IDC_DOCUMENTS, "甲案");
    boxAnswer = platform::IDCANCEL;
    Click(dialog, ManageBackupFile::IDC_RESTORE);
    EXPECT_TRUE(platform::PathExists(Doc("a.qe@")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Big5(boxes[0]), Big5("檔案：<main.qel>（內部檔名：甲案）已存在，\n是否將之覆蓋？"));

    // Then OK for it; 乙案 has none and becomes b.QEL; the form comes back too.
    boxes.clear();
    boxAnswer = platform::IDOK;
    Select(dialog, ManageBackupFile::IDC_DOCUMENTS, "甲案");
    Select(dialog, ManageBackupFile::IDC_DOCUMENTS, "乙案");
    Select(dialog, ManageBackupFile::IDC_FORMS, "人事表");
    Click(dialog, ManageBackupFile::IDC_RESTORE);
    EXPECT_EQ(boxes.back(), "選定的檔案已取回完畢");
    EXPECT_TRUE(Items(dialog, ManageBackupFile::IDC_DOCUMENTS).empty());
    EXPECT_TRUE(Items(dialog, ManageBackupFile::IDC_FORMS).empty());

    // The backups kept at saving come back the same way.
    dialog.CheckRadioButton(ManageBackupFile::IDC_TIMED, ManageBackupFile::IDC_AT_SAVING,
                            ManageBackupFile::IDC_AT_SAVING);
    Click(dialog, ManageBackupFile::IDC_AT_SAVING);
    Select(dialog, ManageBackupFile::IDC_DOCUMENTS, "丙案");
    Select(dialog, ManageBackupFile::IDC_FORMS, "會計表");
    Click(dialog, ManageBackupFile::IDC_RESTORE);
    Click(dialog, platform::IDCANCEL);
  });
  Run();
  EXPECT_EQ(Names("docs"), (Texts{"b.QEL", "c.QEL", "main.qel"}));
  EXPECT_EQ(Names("forms"), (Texts{"f.QRN", "g.QRN"}));
  EXPECT_EQ(Big5(Title(Doc("main.qel"))), Big5("甲案"));
  for (const char* name : {"b.QEL", "c.QEL"}) {
    QELFileData document;
    EXPECT_TRUE(document.Load(Doc(name).c_str(), false)) << name;
  }
  for (const char* name : {"forms/f.QRN", "forms/g.QRN"}) {
    QRNFileData form;
    EXPECT_TRUE(form.Load((dir / name).c_str())) << name;
  }
}

TEST_F(ManageBackupFileTest, DeletingAsksFirstAndSkipsABackupThatWent) {
  On(ManageBackupFile::IDD_BACKUPS, [this](TDialog& dialog) {
    Select(dialog, ManageBackupFile::IDC_DOCUMENTS, "甲案");
    Select(dialog, ManageBackupFile::IDC_DOCUMENTS, "乙案");
    boxAnswer = platform::IDCANCEL;
    Click(dialog, ManageBackupFile::IDC_DELETE);
    EXPECT_EQ(boxes, Texts{"確定刪除所有選擇之備份檔"});
    EXPECT_TRUE(platform::PathExists(Doc("b.qe@")));

    ASSERT_TRUE(platform::DeleteFile(Doc("a.qe@")));  // gone meanwhile: skipped, no message
    boxes.clear();
    boxAnswer = platform::IDOK;
    Select(dialog, ManageBackupFile::IDC_DOCUMENTS, "甲案");
    Select(dialog, ManageBackupFile::IDC_DOCUMENTS, "乙案");
    Click(dialog, ManageBackupFile::IDC_DELETE);
    EXPECT_EQ(boxes, (Texts{"確定刪除所有選擇之備份檔", "選定的檔案已刪除完畢"}));
    EXPECT_TRUE(Items(dialog, ManageBackupFile::IDC_DOCUMENTS).empty());

    boxes.clear();  // nothing selected: no closing message
    Click(dialog, ManageBackupFile::IDC_DELETE);
    EXPECT_EQ(boxes, Texts{"確定刪除所有選擇之備份檔"});
    Click(dialog, platform::IDCANCEL);
  });
  Run();
  EXPECT_EQ(Names("docs"), (Texts{"c.qe#", "main.qel"}));
}

// No path of the system's reaches a backup whose file name Big5 cannot write: listed by that
// name with '?', it is refused by name when picked, with the others picked beside it.
TEST_F(ManageBackupFileTest, ABackupBig5CannotNameIsRefusedWhenPicked) {
  MakeNative("docs/caf\xC3\xA9 \xC3\xA9.qe@", {.title = "咖啡"}, &MakeDocument);
  On(ManageBackupFile::IDD_BACKUPS, [](TDialog& dialog) {
    EXPECT_EQ(Items(dialog, ManageBackupFile::IDC_DOCUMENTS),
              (Texts{"甲案", "乙案", "caf? ?.qe@"}));
    Select(dialog, ManageBackupFile::IDC_DOCUMENTS, "乙案");
    Select(dialog, ManageBackupFile::IDC_DOCUMENTS, "caf? ?.qe@");
    Click(dialog, ManageBackupFile::IDC_RESTORE);
    Click(dialog, ManageBackupFile::IDC_DELETE);
    Click(dialog, platform::IDCANCEL);
  });
  Run();
  EXPECT_EQ(boxes,
            Texts(2, "檔名或參數含有 Big5 字集以外的字元（以 ? 標示），無法使用：\ncaf? ?.qe@"));
  EXPECT_EQ(Names("docs"), (Texts{"a.qe@", "b.qe@", "c.qe#", "caf? ?.qe@", "main.qel"}));
}

}  // namespace
}  // namespace shelldialogs
