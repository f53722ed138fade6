// The password, name, undelete and restore dialogs driven by control id over real files:
// answers in and out, generations brought back or purged, backups restored and deleted.
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "base/ui/EncryptSelector.h"
#include "base/ui/FileRestorer.h"
#include "base/ui/FileUndeleter.h"
#include "base/ui/ReFileName.h"
#include "base/ui/tests/FileDialogsFixture.h"
#include "testsupport/PosixSupport.h"

namespace prompttest {
namespace {

TEST_F(FileDialogsTest, EncryptSelectorAcceptsOnlyEqualPasswords) {
  struct Case {
    const char* name;
    const char* first;
    const char* second;
    bool check;
    bool accepted;
    const char* password;
    int flag;
  };
  const Case cases[] = {
      {"equal, private", "abc", "abc", true, true, "abc", 1},
      {"both empty", "", "", false, true, "", 0},
      {"different, then cancelled", "abc", "abd", false, false, "old", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    Drive([&c](TDialog& dialog) {
      EXPECT_EQ(dialog.GetDlgItemText(EncryptSelector::IDC_PASSWORD), "old");
      EXPECT_EQ(dialog.IsDlgButtonChecked(EncryptSelector::IDC_PRIVATE), 1);
      dialog.SetDlgItemText(EncryptSelector::IDC_PASSWORD, c.first);
      dialog.SetDlgItemText(EncryptSelector::IDC_CONFIRM, c.second);
      if (c.check != (dialog.IsDlgButtonChecked(EncryptSelector::IDC_PRIVATE) != 0))
        Click(dialog, EncryptSelector::IDC_PRIVATE);
      Click(dialog, platform::IDOK);
    });
    char password[EncryptSelector::kPasswordSize] = "old";
    int flag = 1;
    EXPECT_EQ(RunEncryptSelector(nullptr, flag, password), c.accepted);
    EXPECT_STREQ(password, c.password);
    EXPECT_EQ(flag, c.flag);
    EXPECT_EQ(boxes.size(), c.accepted ? 0u : 1u);
  }
  EXPECT_EQ(boxes[0].text, "請將兩密碼輸入成一致，以避免密碼設定錯誤");
}

TEST_F(FileDialogsTest, EncryptSelectorStaysOpenUntilThePasswordsAgree) {
  Drive([this](TDialog& dialog) {
    dialog.SetDlgItemText(EncryptSelector::IDC_PASSWORD, "secret");
    dialog.SetDlgItemText(EncryptSelector::IDC_CONFIRM, "secreT");
    Click(dialog, platform::IDOK);
    EXPECT_TRUE(dialog.IsModal());
    EXPECT_EQ(boxes.size(), 1u);
    dialog.SetDlgItemText(EncryptSelector::IDC_CONFIRM, "secret");
    Click(dialog, platform::IDOK);
  });
  char password[EncryptSelector::kPasswordSize] = "";
  int flag = 0;
  ASSERT_TRUE(RunEncryptSelector(nullptr, flag, password));
  EXPECT_STREQ(password, "secret");
  EXPECT_EQ(flag, 0);
}

// A file that keeps only its password's digest: the boxes show the mask, never the password;
// the untouched mask keeps it, both boxes emptied remove it, equal new texts set it.
TEST_F(FileDialogsTest, EncryptSelectorWithAStoredDigestKeepsRemovesOrSets) {
  const struct Case {
    const char* name;
    bool hasPassword;
    const char* typed;
    MaskedPasswordChange change;
    const char* password;
  } cases[] = {
      {"untouched", true, nullptr, MaskedPasswordChange::Keep, ""},
      {"emptied", true, "", MaskedPasswordChange::Remove, ""},
      {"new text", true, "fresh", MaskedPasswordChange::Set, "fresh"},
      {"none, left empty", false, nullptr, MaskedPasswordChange::Keep, ""},
      {"none, given one", false, "first", MaskedPasswordChange::Set, "first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Drive([&c](TDialog& dialog) {
      const std::string shown = c.hasPassword ? "********" : "";
      EXPECT_EQ(dialog.GetDlgItemText(EncryptSelector::IDC_PASSWORD), shown);
      EXPECT_EQ(dialog.GetDlgItemText(EncryptSelector::IDC_CONFIRM), shown);
      if (c.typed != nullptr) {
        dialog.SetDlgItemText(EncryptSelector::IDC_PASSWORD, c.typed);
        dialog.SetDlgItemText(EncryptSelector::IDC_CONFIRM, c.typed);
      }
      Click(dialog, platform::IDOK);
    });
    char password[EncryptSelector::kPasswordSize] = "stale";
    int flag = 0;
    MaskedPasswordChange change = MaskedPasswordChange::Set;
    ASSERT_TRUE(RunEncryptSelector(nullptr, flag, c.hasPassword, change, password));
    EXPECT_EQ(change, c.change);
    EXPECT_STREQ(password, c.password);
  }
}

TEST_F(FileDialogsTest, ReFileNameHandsBothNamesBackOnlyOnOk) {
  std::string title = "會議通知";
  std::string name = "notice.qel";
  Drive([](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(ReFileName::IDC_TITLE), "會議通知");
    EXPECT_EQ(dialog.GetDlgItemText(ReFileName::IDC_FILE_NAME), "notice.qel");
    dialog.SetDlgItemText(ReFileName::IDC_TITLE, "開會通知");
    dialog.SetDlgItemText(ReFileName::IDC_FILE_NAME, "meeting");
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunReFileName(nullptr, title, name));
  EXPECT_EQ(title, "會議通知");
  EXPECT_EQ(name, "notice.qel");

  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(ReFileName::IDC_TITLE, "開會通知");
    dialog.SetDlgItemText(ReFileName::IDC_FILE_NAME, "meeting");
    Click(dialog, platform::IDOK);
  });
  EXPECT_TRUE(RunReFileName(nullptr, title, name));
  EXPECT_EQ(title, "開會通知");
  EXPECT_EQ(name, "meeting");
}

TEST_F(FileDialogsTest, UndeleteLeavesAGenerationWhoseNameIsTakenAndPurgesWithoutAQuestion) {
  Write(docs.path(), "a.q@0", "甲");
  Write(docs.path(), "a.qel", "甲二");  // the name the generation would take back
  Write(docs.path(), "b.q@1", "乙");
  Write(docs.path(), "c.q@2", "丙");
  Drive([this](TDialog& dialog) {
    EXPECT_EQ(dialog.GetWindowText(), "救回被刪文卷檔");
    EXPECT_EQ(dialog.GetDlgItemText(FileListDialog::IDC_NOTE), "可救回文卷檔：");
    EXPECT_EQ(Items(dialog), (std::vector<std::string>{"乙", "丙", "甲"}));  // Big5 order
    Click(dialog, FileListDialog::IDC_APPLY);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "請先選擇要處理的文卷檔");
    Select(dialog, "甲");
    Select(dialog, "乙");
    Click(dialog, FileListDialog::IDC_APPLY);
    EXPECT_EQ(Items(dialog), (std::vector<std::string>{"丙", "甲"}));
    Select(dialog, "丙");
    Click(dialog, FileListDialog::IDC_DELETE);
    EXPECT_EQ(Items(dialog), (std::vector<std::string>{"甲"}));
    EXPECT_TRUE(dialog.IsModal());
  });
  RunFileUndeleter(nullptr, docs.path().c_str(), "*.qel", "文卷");
  EXPECT_EQ(boxes.size(), 1u);  // no question before the purge
  EXPECT_TRUE(FileExists(Path("a.q@0").c_str()));
  EXPECT_TRUE(FileExists(Path("b.qel").c_str()));
  EXPECT_FALSE(FileExists(Path("b.q@1").c_str()));
  EXPECT_FALSE(FileExists(Path("c.q@2").c_str()));
  EXPECT_FALSE(FileExists(Path("c.qel").c_str()));
}

TEST_F(FileDialogsTest, UndeleterClosesOnceNothingIsLeftAndDoesNotShowWhenEmpty) {
  int runs = 0;
  Drive([&runs](TDialog& dialog) {
    ++runs;
    Click(dialog, FileListDialog::IDC_SELECT_ALL);
    Click(dialog, FileListDialog::IDC_APPLY);
    EXPECT_FALSE(dialog.IsModal());
  });
  Write(docs.path(), "only.n@0", "唯一");
  RunFileUndeleter(nullptr, docs.path().c_str(), "*.nod", "樣版");
  EXPECT_TRUE(FileExists(Path("only.nod").c_str()));
  RunFileUndeleter(nullptr, docs.path().c_str(), "*.nod", "樣版");
  EXPECT_EQ(runs, 1);
}

TEST_F(FileDialogsTest, RestorerAsksBeforeReplacingAndDeletesBackupsForGood) {
  Write(backup.path(), "a.qel", "甲");
  Write(backup.path(), "b.qel", "乙");
  Write(docs.path(), "a.qel", "甲");
  std::ofstream(Path("a.qel"), std::ios::app) << "local";
  boxAnswer = platform::IDCANCEL;  // keep the document that exists
  Drive([this](TDialog& dialog) {
    EXPECT_EQ(dialog.GetWindowText(), "取回備份文卷檔");
    EXPECT_EQ(dialog.GetDlgItemText(FileListDialog::IDC_NOTE),
              "文卷目錄：" + docs.path() + "\n備份目錄：" + backup.path());
    EXPECT_EQ(Items(dialog), (std::vector<std::string>{"乙", "甲"}));
    Click(dialog, FileListDialog::IDC_SELECT_ALL);
    Click(dialog, FileListDialog::IDC_APPLY);
    EXPECT_EQ(Items(dialog).size(), 2u);  // not refilled
    Click(dialog, FileListDialog::IDC_UNSELECT_ALL);
    Select(dialog, "乙");
    boxAnswer = platform::IDOK;
    Click(dialog, FileListDialog::IDC_DELETE);
    EXPECT_EQ(Items(dialog), (std::vector<std::string>{"甲"}));
    Click(dialog, FileListDialog::IDC_CLOSE);
    EXPECT_FALSE(dialog.IsModal());
  });
  RunFileRestorer(nullptr, docs.path().c_str(), backup.path().c_str(), "*.qel", "文卷");
  ASSERT_FALSE(boxes.empty());
  EXPECT_TRUE(FileExists(Path("b.qel").c_str()));
  std::ifstream kept(Path("a.qel"), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(kept)), {});
  EXPECT_TRUE(bytes.ends_with("local"));
  EXPECT_FALSE(FileExists((backup / "b.qel").c_str()));
  EXPECT_FALSE(FileExists((backup / "b.q@0").c_str()));
}

// No path of the system's reaches a file whose name Big5 cannot write: listed by that name
// with '?', it is refused by name when picked, and stays where it is.
TEST_F(FileDialogsTest, AFileBig5CannotNameIsRefusedWhenPickedAndTheOthersGoOn) {
  const std::string refusal = "檔名或參數含有 Big5 字集以外的字元（以 ? 標示），無法使用：\n";
  const struct Case {
    const char* what;
    std::string directory;
    const char* native;  ///< the refused file's name on disk
    const char* listed;
    const char* other;   ///< another file of the directory, titled 乙
    const char* result;  ///< what it gives in the document directory
    std::function<void()> run;
    std::vector<std::string> then;  ///< the boxes after the other file's turn
  } cases[] = {
      {"取回",
       backup.path(),
       "caf\xC3\xA9 \xC3\xA9.qel",
       "caf? ?.qel",
       "b.qel",
       "b.qel",
       [this] {
         RunFileRestorer(nullptr, docs.path().c_str(), backup.path().c_str(), "*.qel", "文卷");
       },
       {"選定的檔案已拷貝完畢"}},
      {"救回",
       docs.path(),
       "caf\xC3\xA9 \xC3\xA9.q@0",
       "caf? ?.q@0",
       "c.q@0",
       "c.qel",
       [this] { RunFileUndeleter(nullptr, docs.path().c_str(), "*.qel", "文卷"); },
       {}},
  };
  boxAnswer = platform::IDCANCEL;  // a retry of what fails is not asked for
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.clear();
    Write(c.directory, c.native, "咖啡");
    Write(c.directory, c.other, "乙");
    Drive([&c](TDialog& dialog) {
      EXPECT_EQ(Items(dialog), (std::vector<std::string>{c.listed, "乙"}));
      Select(dialog, c.listed);
      Click(dialog, FileListDialog::IDC_APPLY);
      Click(dialog, FileListDialog::IDC_DELETE);
      EXPECT_EQ(Items(dialog).size(), 2u);
      Click(dialog, FileListDialog::IDC_UNSELECT_ALL);
      Select(dialog, "乙");
      Click(dialog, FileListDialog::IDC_APPLY);
      Click(dialog, FileListDialog::IDC_CLOSE);
    });
    c.run();
    std::vector<std::string> texts;
    for (const ShownBox& box : boxes) texts.push_back(box.text);
    std::vector<std::string> expected(2, refusal + c.listed);
    expected.insert(expected.end(), c.then.begin(), c.then.end());
    EXPECT_EQ(texts, expected);
    EXPECT_TRUE(platform::test::NativeExists(c.directory + "/" + c.native));
    EXPECT_TRUE(FileExists(Path(c.result).c_str()));
  }
}

}  // namespace
}  // namespace prompttest
