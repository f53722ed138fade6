// The dictionary file manager driven by control id: the open and create questions, a damaged
// file refused with its error, the rename that never replaces a file and its title clash,
// the copy under a new title that never replaces a file, the button states, and its deletes,
// undeletes, renames, copies and moves against a model of the generations and the titles
// that dirqel reads.
#include "input/ui/DictionManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Settings.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/FileListDialog.h"
#include "base/ui/FileUndeleter.h"
#include "base/ui/ReFileName.h"
#include "base/ui/StringInput.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/OpenDictionFileList.h"
#include "input/ui/DictionFileEditor.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/tests/FileTestSupport.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/WindowSnapshot.h"
#include "testsupport/DirqelTitles.h"
#include "testsupport/Screenshots.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace {

using dialogtest::Click;
using platform::TDialog;
using Manager = DictionManager;
using Texts = std::vector<std::string>;

class DictionManagerTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogs({Manager::IDD_DICTION_MANAGER, DictionFileEditor::IDD_DICTION_FILE_EDITOR,
                     ReFileName::IDD_RENAME, StringInput::IDD_STRING_INPUT,
                     DirectorySelector::IDD_DIRECTORY_SELECTOR, FileUndeleter::IDD_UNDELETE});
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    platform::ResetFileSystemCaches();
    ResetSettingsCache();
    ClearError();
    static_cast<void>(platform::MakeDirectory(Dics()));
    static_cast<void>(platform::MakeDirectory(dir / "backup"));
    Make("a.dic", "甲");
    Make("b.dic", "乙");
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return boxAnswer;
    });
    script.Install();
  }
  void TearDown() override {
    script.ExpectDone();
    ResetOpenDictionFiles();
    ResetSettingsCache();
    unsetenv("ZAVON_WINDIR");
    platform::ResetFileSystemCaches();
  }

  std::string Dics() const { return dir / "dics"; }
  std::string Path(const char* name) const { return Dics() + "/" + name; }
  void Make(const char* name, const char* title) {
    DictionFile file;
    file.SetTitle(title);
    ASSERT_NE(file.FindOrAddField("組")->AppendWord("詞"), nullptr);
    ASSERT_TRUE(file.Write(Path(name).c_str()));
  }
  std::string TitleOf(const char* name) const {
    char title[DocumentTitleSize] = "";
    static_cast<void>(ReadDocumentTitle(Path(name).c_str(), title));
    return title;
  }

  /// What the next run of dialog `id` does.
  void On(int id, std::function<void(TDialog&)> step) { script.On(id, std::move(step)); }
  /// The next rename dialog takes the title and the file name and is confirmed.
  void RenameTo(const char* title, const char* name) {
    On(ReFileName::IDD_RENAME, [title, name](TDialog& names) {
      names.SetDlgItemText(ReFileName::IDC_TITLE, title);
      names.SetDlgItemText(ReFileName::IDC_FILE_NAME, name);
      Click(names, platform::IDOK);
    });
  }
  void Run(const std::string& backup) {
    RunDictionManager(nullptr, Dics().c_str(), backup.c_str());
  }

  static platform::TListBox& List(TDialog& dialog, int id = Manager::IDC_FILES) {
    return *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(id));
  }
  static Texts Items(TDialog& dialog) {
    Texts items;
    for (int i = 0; i < List(dialog).GetCount(); ++i) items.push_back(List(dialog).GetString(i));
    return items;
  }
  static void Select(TDialog& dialog, const char* title, int id = Manager::IDC_FILES) {
    const int index = List(dialog, id).FindExactString(title);
    ASSERT_GE(index, 0) << title;
    List(dialog, id).SetSel(index, true);
  }
  /// The names in the directory, sorted, separated by blanks.
  static std::string Listing(const std::string& directory) {
    std::vector<platform::FileInfo> entries;
    EXPECT_TRUE(platform::ListDirectory(directory, "*", entries));
    std::string listing;
    for (const platform::FileInfo& entry : entries)
      listing += (listing.empty() ? "" : " ") + entry.name;
    return listing;
  }
  /// The titles dirqel reads from the directory's files of the pattern. It reads documents:
  /// each file is copied under a document's name into a directory of its own.
  static std::set<std::string> DirqelTitlesOf(const std::string& directory, const char* pattern) {
    const platform::test::TempDir documents;
    std::vector<platform::FileInfo> entries;
    EXPECT_TRUE(platform::ListDirectory(directory, pattern, entries));
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const std::string copy = documents / ("f" + std::to_string(i) + ".qel");
      EXPECT_TRUE(CopyFileTo((directory + "/" + entries[i].name).c_str(), copy.c_str()));
    }
    return platform::test::DirqelTitles(ZV_BIN_DIR "/dirqel", documents.path());
  }
  static bool Enabled(TDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled(); }

  platform::test::TempDir dir;
  dialogtest::DialogScript script;
  Texts boxes;
  int boxAnswer = platform::IDOK;
};

TEST_F(DictionManagerTest, OpenAndCreateAskBeforeTheEditorAndADamagedFileIsRefused) {
  const std::string whole = platform::test::ReadText(Path("b.dic"));
  platform::test::WriteText(Path("b.dic"), whole.substr(0, whole.size() - 3));
  const std::string cut = platform::test::ReadText(Path("b.dic"));
  On(Manager::IDD_DICTION_MANAGER, [this](TDialog& dialog) {
    Click(dialog, Manager::IDC_OPEN);  // nothing typed
    dialog.SetDlgItemText(Manager::IDC_TITLE, "新詞庫");
    boxAnswer = platform::IDCANCEL;
    Click(dialog, Manager::IDC_OPEN);  // not there, not made
    boxAnswer = platform::IDOK;
    On(DictionFileEditor::IDD_DICTION_FILE_EDITOR,
       [](TDialog& editor) { Click(editor, DictionFileEditor::IDC_CLOSE); });
    Click(dialog, Manager::IDC_OPEN);
    EXPECT_EQ(Items(dialog), (Texts{"乙", "甲", "新詞庫"}));  // Big5 order
    dialog.SetDlgItemText(Manager::IDC_TITLE, "甲");
    boxAnswer = platform::IDCANCEL;
    Click(dialog, Manager::IDC_CREATE);  // there: not opened
    boxAnswer = platform::IDOK;
    Select(dialog, "乙");
    List(dialog).SetCaretIndex(0);
    dialogtest::Notify(dialog, Manager::IDC_FILES, platform::LBN_SELCHANGE);
    EXPECT_EQ(dialog.GetDlgItemText(Manager::IDC_TITLE), "乙");
    Click(dialog, Manager::IDC_OPEN);  // damaged: no editor
    Click(dialog, Manager::IDC_CLOSE);
  });
  Run(dir / "backup");
  EXPECT_EQ(boxes, (Texts{"請先選擇要處理的詞庫檔，或另行輸入新的詞庫檔名",
                          "指定的詞庫檔不存在，是否新增？", "指定的詞庫檔不存在，是否新增？",
                          "詞庫檔已存在，是否直接編輯該詞庫檔內容？", "詞庫資料不正確"}));
  EXPECT_EQ(platform::test::ReadText(Path("b.dic")), cut) << "nothing written";
}

// No path of the system's reaches a dictionary whose file name Big5 cannot write: listed by
// that name with '?', it is refused by name when picked, whatever is done with it.
TEST_F(DictionManagerTest, ADictionaryBig5CannotNameIsRefusedWhenPicked) {
  Make("x.dic", "咖啡");
  platform::test::WriteText(Dics() + "/caf\xC3\xA9 \xC3\xA9.dic",
                            platform::test::ReadText(Path("x.dic")));
  ASSERT_TRUE(platform::DeleteFile(Path("x.dic")));
  const Texts listed{"caf? ?.dic", "乙", "甲"};
  On(Manager::IDD_DICTION_MANAGER, [&listed](TDialog& dialog) {
    EXPECT_EQ(Items(dialog), listed);
    Select(dialog, "caf? ?.dic");
    List(dialog).SetCaretIndex(0);
    dialogtest::Notify(dialog, Manager::IDC_FILES, platform::LBN_SELCHANGE);
    dialogtest::Notify(dialog, Manager::IDC_FILES, platform::LBN_DBLCLK);  // 編輯
    for (const int id : {Manager::IDC_RENAME, Manager::IDC_DELETE, Manager::IDC_COPY,
                         Manager::IDC_MOVE, Manager::IDC_BACKUP})
      Click(dialog, id);
    EXPECT_EQ(Items(dialog), listed);
    Click(dialog, Manager::IDC_CLOSE);
  });
  Run(dir / "backup");
  EXPECT_EQ(boxes,
            Texts(6, "檔名或參數含有 Big5 字集以外的字元（以 ? 標示），無法使用：\ncaf? ?.dic"));
  EXPECT_EQ(Listing(Dics()), "a.dic b.dic caf? ?.dic");
  EXPECT_EQ(Listing(dir / "backup"), "");
}

// RenameFile never replaces a file; a title another file bears is not taken.
TEST_F(DictionManagerTest, RenameNeverReplacesAFileAndRefusesATitleClash) {
  DictionFile* open = OpenDictionFile(Dics().c_str(), "甲");
  ASSERT_NE(open, nullptr);
  On(Manager::IDD_DICTION_MANAGER, [this](TDialog& dialog) {
    On(ReFileName::IDD_RENAME, [](TDialog& names) {
      EXPECT_EQ(names.GetDlgItemText(ReFileName::IDC_TITLE), "甲");
      EXPECT_EQ(names.GetDlgItemText(ReFileName::IDC_FILE_NAME), "a.dic");
      names.SetDlgItemText(ReFileName::IDC_FILE_NAME, "b.dic");
      Click(names, platform::IDOK);
    });
    Select(dialog, "甲");
    Click(dialog, Manager::IDC_RENAME);
    RenameTo("乙", "c");
    Select(dialog, "甲");
    Click(dialog, Manager::IDC_RENAME);
    EXPECT_EQ(Items(dialog), (Texts{"乙", "甲"}));
    Click(dialog, Manager::IDC_CLOSE);
  });
  Run(dir / "backup");
  EXPECT_EQ(boxes,
            (Texts{"無法更改詞庫檔英文檔名", "詞庫檔〔乙〕已存在，\n不允許更改成該中文檔名"}));
  EXPECT_FALSE(FileExists(Path("a.dic").c_str()));
  EXPECT_EQ(TitleOf("b.dic"), "乙") << "never replaced";
  EXPECT_EQ(TitleOf("c.dic"), "甲") << "the new name and the old title";
  EXPECT_EQ(std::string(open->GetPath()), Path("c.dic")) << "the open file follows";
  EXPECT_EQ(std::string(open->GetTitle()), "甲");
  EXPECT_TRUE(ReleaseDictionFile(open, false));
}

// The name made for a new title ("b" gives b.dic) may be another dictionary's file: the copy
// never replaces it.
TEST_F(DictionManagerTest, ACopyUnderANewTitleNeverReplacesAFile) {
  On(Manager::IDD_DICTION_MANAGER, [this](TDialog& dialog) {
    for (const char* title : {"乙", "b", "甲之二"}) {
      On(DirectorySelector::IDD_DIRECTORY_SELECTOR, [](TDialog& d) { Click(d, platform::IDOK); });
      On(StringInput::IDD_STRING_INPUT, [title](TDialog& input) {
        EXPECT_EQ(input.GetDlgItemText(StringInput::IDC_NOTE), "欲複製的詞庫檔：甲");
        input.SetDlgItemText(StringInput::IDC_TEXT, title);
        Click(input, platform::IDOK);
      });
      Select(dialog, "甲");
      Click(dialog, Manager::IDC_COPY);
    }
    EXPECT_EQ(Items(dialog), (Texts{"乙", "甲", "甲之二"}));
    On(DirectorySelector::IDD_DIRECTORY_SELECTOR, [this](TDialog& d) {
      d.SetDlgItemText(DirectorySelector::IDC_DIRECTORY, (dir / "backup").c_str());
      Click(d, platform::IDOK);
    });
    Select(dialog, "乙");
    Click(dialog, Manager::IDC_COPY);
    Click(dialog, Manager::IDC_CLOSE);
  });
  Run(dir / "backup");
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0], "詞庫檔<乙>已存在\n請先刪除後再複製");
  EXPECT_EQ(boxes[1], "詞庫檔<b>已存在\n請先刪除後再複製");
  EXPECT_EQ(TitleOf("b.dic"), "乙") << "never replaced";
  char title[DocumentTitleSize] = "";
  EXPECT_TRUE(ReadDocumentTitle((dir / "backup/b.dic").c_str(), title)) << "copied elsewhere";
  EXPECT_EQ(std::string(title), "乙");
}

TEST_F(DictionManagerTest, BackupAndUndeleteButtonsFollowTheDirectoriesAndTheKeepCount) {
  platform::test::WriteText(Path("z.d@0"), "");
  struct Case {
    std::string backup;
    std::int16_t keep;
    bool backUp;
    bool undelete;
  };
  for (const Case& c : {Case{Dics(), 1, false, true}, Case{dir / "backup", 0, true, false}}) {
    ResetSettingsCache();
    ASSERT_TRUE(SetSettingInt("DICTION", "UndeleteFileNo", c.keep));
    On(Manager::IDD_DICTION_MANAGER, [&c](TDialog& dialog) {
      EXPECT_EQ(Enabled(dialog, Manager::IDC_BACKUP), c.backUp) << c.backup;
      EXPECT_EQ(Enabled(dialog, Manager::IDC_RESTORE), c.backUp) << c.backup;
      EXPECT_EQ(Enabled(dialog, Manager::IDC_UNDELETE), c.undelete) << c.keep;
      Click(dialog, Manager::IDC_CLOSE);
    });
    Run(c.backup);
  }
  EXPECT_TRUE(boxes.empty());
}

// Two deletes keeping two generations, as the model of the generations has them for ".dic"
// files; the older of the two deleted together brought back; a rename, a copy under a new title
// in the directory, a copy and a move to the backup directory: the titles the manager lists are
// those dirqel reads from the files' headers, in each directory.
TEST_F(DictionManagerTest, GenerationsAndTitlesAgreeWithTheModelAndDirqel) {
  if (!platform::test::OnPath("python3")) GTEST_SKIP() << "python3 is not installed";
  Make("c.dic", "丙");
  Make("d.dic", "丁");
  ASSERT_TRUE(SetSettingInt("DICTION", "UndeleteFileNo", 2));
  const std::string backup = dir / "backup";
  const auto toDirectory = [this](const std::string& target) {
    On(DirectorySelector::IDD_DIRECTORY_SELECTOR, [target](TDialog& d) {
      if (!target.empty()) d.SetDlgItemText(DirectorySelector::IDC_DIRECTORY, target.c_str());
      Click(d, platform::IDOK);
    });
  };
  std::string listings;
  Texts listed;
  On(Manager::IDD_DICTION_MANAGER, [&](TDialog& dialog) {
    for (const Texts& titles : {Texts{"甲"}, Texts{"乙", "丙"}}) {
      for (const std::string& title : titles) Select(dialog, title.c_str());
      Click(dialog, Manager::IDC_DELETE);
      listings += Listing(Dics()) + "\n";
    }
    On(FileUndeleter::IDD_UNDELETE, [](TDialog& undeleter) {
      Select(undeleter, "乙", FileListDialog::IDC_FILES);
      Click(undeleter, FileListDialog::IDC_APPLY);
      Click(undeleter, FileListDialog::IDC_CLOSE);
    });
    Click(dialog, Manager::IDC_UNDELETE);
    RenameTo("戊", "e");
    Select(dialog, "丁");
    Click(dialog, Manager::IDC_RENAME);
    toDirectory("");
    On(StringInput::IDD_STRING_INPUT, [](TDialog& input) {
      input.SetDlgItemText(StringInput::IDC_TEXT, "己");
      Click(input, platform::IDOK);
    });
    Select(dialog, "乙");
    Click(dialog, Manager::IDC_COPY);
    for (const auto& [title, button] :
         {std::pair{"戊", Manager::IDC_COPY}, {"己", Manager::IDC_MOVE}}) {
      toDirectory(backup);
      Click(dialog, Manager::IDC_UNSELECT_ALL);  // a copy elsewhere keeps the selection
      Select(dialog, title);
      Click(dialog, button);
    }
    listed = Items(dialog);
    Click(dialog, Manager::IDC_CLOSE);
  });
  Run(backup);
  const std::string steps = "keep 2\nmake a\nmake b\nmake c\nmake d\ndelete a\ndelete b c\n";
  EXPECT_EQ(listings, platform::test::RunPythonOracle(
                          std::string(ZV_SOURCE_DIR) + "/shell/tests/data/generations.py",
                          dir / "steps.txt", steps, {"--extension", "dic"}));
  EXPECT_EQ(Listing(Dics()), "b.dic c.d@0 e.dic");
  EXPECT_EQ(listed, (Texts{"乙", "戊"}));
  EXPECT_EQ(DirqelTitlesOf(Dics(), "*.dic"), (std::set<std::string>{"乙", "戊"}));
  EXPECT_EQ(DirqelTitlesOf(Dics(), "*.d@?"), std::set<std::string>{"丙"});
  EXPECT_EQ(DirqelTitlesOf(backup, "*.dic"), (std::set<std::string>{"戊", "己"}));
  EXPECT_EQ(boxes, (Texts{"確定要刪除表列中所選定的檔案？", "確定要刪除表列中所選定的檔案？",
                          "選定的檔案已拷貝完畢", "確定要搬移表列中所選定的檔案？",
                          "撰定的檔案已搬移完畢"}));
}

// For a person to look at.
TEST_F(DictionManagerTest, Screenshot) {
  const std::string path = testsupport::ScreenshotPath("dialog-209.png");
  if (path.empty()) GTEST_SKIP() << "no pictures asked for";
  On(Manager::IDD_DICTION_MANAGER, [&path](TDialog& dialog) {
    EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, path.c_str()));
    Click(dialog, Manager::IDC_CLOSE);
  });
  Run(dir / "backup");
}

}  // namespace
