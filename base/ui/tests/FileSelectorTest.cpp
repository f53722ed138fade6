// The file selectors driven by control id: listing a directory by name and by title,
// picking a file, types, the tree and the drives, refused input, OK against Cancel; and the
// tree and pattern texts they are built on.
#include <algorithm>
#include <cstring>

#include "base/DocTitle.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "base/ui/DirectoryTree.h"
#include "base/ui/FileDescriptionSelector.h"
#include "base/ui/FileSelector.h"
#include "base/ui/tests/SelectorFixture.h"

namespace selectortest {
namespace {

using platform::TDialog;

class FileSelectorTest : public SelectorTest {
 protected:
  void SetUp() override {
    SelectorTest::SetUp();
    ASSERT_TRUE(types.Add("公文 (*.qel)"));
    ASSERT_TRUE(types.Add("文字檔 (*.txt)"));
    ASSERT_TRUE(types.Add("執行檔 (*.exe;*.com;*.bat)"));
    for (const char* name : {"a.qel", "b.qel", "c.txt"}) Write(name);
    MakeDir("sub");
    Write("sub/d.qel");
  }

  FileSelector& Selector(TDialog& dialog) { return dynamic_cast<FileSelector&>(dialog); }

  StringList types;
  char name[PathSize] = "";
  char directory[PathSize] = "";
  int chosenType = -1;
};

TEST_F(FileSelectorTest, ListsTheDirectoryByNameAndPicksAFileOnlyOnOk) {
  std::strcpy(directory, (dir.path() + ";/nowhere").c_str());
  Drive([&](TDialog& dialog) {
    EXPECT_EQ(Items(List(dialog, FileSelector::IDC_FILES)),
              (std::vector<std::string>{"a.qel", "b.qel"}));
    EXPECT_EQ(dialog.GetDlgItemText(FileSelector::IDC_NAME), "*.qel");
    const std::vector<std::string> tree = Items(List(dialog, FileSelector::IDC_TREE));
    ASSERT_GE(tree.size(), 2u);
    EXPECT_EQ(tree.front(), "/");
    EXPECT_EQ(tree.back(), std::string(tree.size() - 1, ' ') + "sub");  // the only subdirectory
    Choose(dialog, FileSelector::IDC_FILES, "b.qel", false);
    EXPECT_EQ(dialog.GetDlgItemText(FileSelector::IDC_NAME), "b.qel");
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(SelectFile(nullptr, name, directory, types, 0, &chosenType));
  EXPECT_STREQ(name, "b.qel");
  EXPECT_EQ(directory, dir.path());
  EXPECT_EQ(chosenType, 0);

  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(FileSelector::IDC_NAME, "c.txt");
    Click(dialog, platform::IDCANCEL);
  });
  std::strcpy(name, "kept");
  EXPECT_FALSE(SelectFile(nullptr, name, directory, types, 1, &chosenType));
  EXPECT_STREQ(name, "kept");
  EXPECT_EQ(chosenType, 0);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FileSelectorTest, TypedPatternsAndDirectoriesChangeTheViewAndKeepTheDialogOpen) {
  std::strcpy(directory, dir.path().c_str());
  Drive([&](TDialog& dialog) {
    FileSelector& selector = Selector(dialog);
    dialog.SetDlgItemText(FileSelector::IDC_NAME, "*.txt");
    Click(dialog, platform::IDOK);
    EXPECT_TRUE(dialog.IsModal());
    EXPECT_EQ(Items(List(dialog, FileSelector::IDC_FILES)), (std::vector<std::string>{"c.txt"}));
    EXPECT_STREQ(selector.GetPattern(), "*.txt");

    dialog.SetDlgItemText(FileSelector::IDC_NAME, "sub");
    Click(dialog, platform::IDOK);
    EXPECT_EQ(std::string(selector.GetCurrentDirectory()), dir / "sub");
    EXPECT_TRUE(Items(List(dialog, FileSelector::IDC_FILES)).empty());  // no *.txt there
    EXPECT_EQ(dialog.GetDlgItemText(FileSelector::IDC_NAME), "*.txt");

    dialog.SetDlgItemText(FileSelector::IDC_NAME, "D.QEL");
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(SelectFile(nullptr, name, directory, types, 0, nullptr));
  EXPECT_STREQ(name, "D.QEL");  // as typed: this file system tells the cases apart
  EXPECT_EQ(directory, dir / "sub");
}

TEST_F(FileSelectorTest, RefusedDirectoriesAndNamesWarnAndKeepTheDialogOpen) {
  std::strcpy(directory, dir.path().c_str());
  Drive([&](TDialog& dialog) {
    dialog.SetDlgItemText(FileSelector::IDC_NAME, "nowhere/a.qel");
    Click(dialog, platform::IDOK);
    EXPECT_TRUE(dialog.IsModal());
    dialog.SetDlgItemText(FileSelector::IDC_NAME, "a\"b.qel");
    Click(dialog, platform::IDOK);
    EXPECT_TRUE(dialog.IsModal());
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(SelectFile(nullptr, name, directory, types, 0, nullptr));
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], std::string(ErrorMessage(ERR_BAD_DIRECTORY, "nowhere")));
  EXPECT_EQ(boxes[1], std::string(ErrorMessage(ERR_BAD_FILENAME, "檔名=[a\"b.qel]")));
}

TEST_F(FileSelectorTest, ChoosingATypeChangesThePatternAndTheExtension) {
  struct Case {
    const char* typed;
    int type;
    const char* shown;
  };
  const Case cases[] = {
      {"a.qel", 1, "a.txt"},                        // one plain extension
      {"a.qel", 2, "a.qel"},                        // several patterns: the name stays
      {"x*.qel", 1, "*.txt"},                       // a pattern typed gives way to the type's
      {"長名字的檔案.qel", 1, "長名字的檔案.qel"},  // not an 8.3 name
  };
  std::strcpy(directory, dir.path().c_str());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Drive([&](TDialog& dialog) {
      dialog.SetDlgItemText(FileSelector::IDC_NAME, c.typed);
      Pick(dialog, FileSelector::IDC_TYPES, types.GetAt(c.type));
      EXPECT_EQ(dialog.GetDlgItemText(FileSelector::IDC_NAME), c.shown);
      if (c.type == 1) {
        EXPECT_EQ(Items(List(dialog, FileSelector::IDC_FILES)),
                  (std::vector<std::string>{"c.txt"}));
      }
      Click(dialog, platform::IDCANCEL);
    });
    // The driver cancels it.
    static_cast<void>(SelectFile(nullptr, name, directory, types, 0, nullptr));
  }
}

TEST_F(FileSelectorTest, TheTreeAndTheMappedDrivesMoveTheDirectoryShown) {
  std::ofstream ini(dir / "zavon.ini");
  ini << "[Drives]\nQ=" << dir.path() << "/sub\n";
  ini.close();
  platform::ResetFileSystemCaches();
  std::strcpy(directory, dir.path().c_str());
  Drive([&](TDialog& dialog) {
    FileSelector& selector = Selector(dialog);
    auto* drives = dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(FileSelector::IDC_DRIVES));
    ASSERT_NE(drives, nullptr);
    EXPECT_GE(drives->FindExactString("q:"), 0);
    EXPECT_EQ(drives->GetString(drives->GetSelIndex()), "/");

    Choose(dialog, FileSelector::IDC_TREE, Items(List(dialog, FileSelector::IDC_TREE)).back(),
           true);
    EXPECT_EQ(std::string(selector.GetCurrentDirectory()), dir / "sub");
    EXPECT_EQ(Items(List(dialog, FileSelector::IDC_FILES)), (std::vector<std::string>{"d.qel"}));

    Choose(dialog, FileSelector::IDC_TREE, "/", true);
    EXPECT_STREQ(selector.GetCurrentDirectory(), "/");

    Pick(dialog, FileSelector::IDC_DRIVES, "q:");
    EXPECT_STREQ(selector.GetCurrentDirectory(), "q:/");
    EXPECT_EQ(Items(List(dialog, FileSelector::IDC_FILES)), (std::vector<std::string>{"d.qel"}));
    EXPECT_EQ(Items(List(dialog, FileSelector::IDC_TREE)).front(), "q:/");
    Choose(dialog, FileSelector::IDC_FILES, "d.qel", true);  // a double click is OK
  });
  ASSERT_TRUE(SelectFile(nullptr, name, directory, types, 0, nullptr));
  EXPECT_STREQ(name, "d.qel");
  EXPECT_STREQ(directory, "q:/");
}

TEST_F(FileSelectorTest, ListsByTitleAndReturnsTheFileAndTheTitle) {
  WriteDocument("one.qel", "第一號公文");
  WriteDocument("two.qel", "乙");
  char title[DocumentTitleSize] = "";
  std::strcpy(directory, dir.path().c_str());
  Drive([&](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(FileDescriptionSelector::IDC_NAME_LABEL), "內部檔名：");
    EXPECT_EQ(Items(List(dialog, FileSelector::IDC_FILES)),
              (std::vector<std::string>{"a.qel", "b.qel", "乙", "第一號公文"}));
    Choose(dialog, FileSelector::IDC_FILES, "第一號公文", false);
    EXPECT_EQ(dialog.GetDlgItemText(FileDescriptionSelector::IDC_OTHER_NAME), "one.qel");
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(SelectDocumentFile(nullptr, name, title, directory, types, 0, nullptr, true));
  EXPECT_STREQ(name, "one.qel");
  EXPECT_STREQ(title, "第一號公文");

  // By file name after the user turns titles off, which the settings keep.
  Drive([&](TDialog& dialog) {
    Click(dialog, FileDescriptionSelector::IDC_USE_INTERNAL);
    EXPECT_EQ(dialog.GetDlgItemText(FileDescriptionSelector::IDC_NAME_LABEL), "外部檔名：");
    EXPECT_EQ(dialog.GetDlgItemText(FileSelector::IDC_NAME), "one.qel");
    EXPECT_EQ(Items(List(dialog, FileSelector::IDC_FILES)),
              (std::vector<std::string>{"a.qel", "b.qel", "one.qel", "two.qel"}));
    Choose(dialog, FileSelector::IDC_FILES, "two.qel", false);
    EXPECT_EQ(dialog.GetDlgItemText(FileDescriptionSelector::IDC_OTHER_NAME), "乙");
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(SelectDocumentFile(nullptr, name, title, directory, types, 0, nullptr, true));
  EXPECT_STREQ(name, "two.qel");
  EXPECT_STREQ(title, "乙");
  bool use = true;
  ASSERT_TRUE(GetSettingBool("SelectFile", "UseInternalName", use));
  EXPECT_FALSE(use);
}

TEST_F(FileSelectorTest, TitlesAreCheckedAndCutOnCharacterBoundaries) {
  char title[DocumentTitleSize] = "";
  std::strcpy(directory, dir.path().c_str());
  // An empty title names no document, nor does an empty name a file.
  Drive([&](TDialog& dialog) {
    dialog.SetDlgItemText(FileSelector::IDC_NAME, "");
    dialog.SetDlgItemText(FileDescriptionSelector::IDC_OTHER_NAME, "");
    Click(dialog, platform::IDOK);
    EXPECT_TRUE(dialog.IsModal());
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(SelectDocumentFile(nullptr, name, title, directory, types, 0, nullptr, true));
  EXPECT_FALSE(SelectFile(nullptr, name, directory, types, 0, nullptr));
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], std::string(ErrorMessage(ERR_BAD_FILENAME, "檔名=[]")));
  EXPECT_EQ(boxes[1], boxes[0]);

  // A new title of 81 bytes keeps 79: the character across byte 80 is not split.
  std::string longTitle = "a";
  for (int i = 0; i < 40; ++i) longTitle += "許";  // its second byte is a backslash
  Drive([&](TDialog& dialog) {
    dialog.SetDlgItemText(FileSelector::IDC_NAME, longTitle.c_str());
    dialog.SetDlgItemText(FileDescriptionSelector::IDC_OTHER_NAME, "new.qel");
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(SelectDocumentFile(nullptr, name, title, directory, types, 0, nullptr, true));
  EXPECT_EQ(std::string(title), longTitle.substr(0, 79));
  EXPECT_STREQ(name, "new.qel");
  EXPECT_EQ(directory, dir.path());
}

TEST(DirectoryTreeTest, PatternsOfTypeTexts) {
  const std::pair<const char*, const char*> cases[] = {
      {"執行檔 (*.exe;*.com;*.bat)", "*.exe;*.com;*.bat"},
      {"*.qel", "*.qel"},
      {"(a) 公文 (*.qel", "*.qel"},
      {"說明(*.許)", "*.許"},
  };
  for (const auto& [text, pattern] : cases) {
    char out[PathSize];
    ExtractPattern(text, out);
    EXPECT_STREQ(out, pattern) << text;
  }
}

TEST(DirectoryTreeTest, TypedDirectoriesAreTakenBelowTheDirectoryShown) {
  const std::string deep = "/" + std::string(253, 'd');  // no room for a name below it
  const struct {
    std::string base, typed, resolved;
  } cases[] = {
      {"/a/b;/c", "x;/y;c:\\z", "/a/b/x;/y;c:\\z"},
      // A directory cut to fit, or one that would take the list beyond 255 bytes, would name
      // another one: the list ends before it.
      {deep, "/y;sub;/z", "/y"},
      {"/a", "/y;/" + std::string(252, 'e') + ";/z", "/y"},
  };
  for (const auto& c : cases) {
    char out[PathSize];
    ResolveTypedDirectories(c.base.c_str(), c.typed.c_str(), out);
    EXPECT_EQ(std::string(out), c.resolved) << c.typed;
  }
}

TEST(DirectoryTreeTest, TheDirectoryShownIsAbbreviatedBelowTwoLevels) {
  const std::pair<const char*, const char*> cases[] = {
      {"/a/b", "/a/b"},
      {"/a/b/c", "/.../b/c"},
      {"c:\\公文\\許\\二\\三", "c:/.../二/三"},
      {"/", "/"},
  };
  for (const auto& [path, shown] : cases) {
    char out[PathSize];
    AbbreviateDirectory(path, out);
    EXPECT_STREQ(out, shown) << path;
  }
}

TEST(DirectoryTreeTest, TreeLinesGiveTheirDirectories) {
  const char* directory = "c:/公文/許";  // 許 ends in a backslash byte
  const std::pair<const char*, const char*> cases[] = {
      {"c:/", "c:/"},
      {" 公文", "c:/公文"},
      {"  許", "c:/公文/許"},
      {"   子目錄", "c:/公文/許/子目錄"},
  };
  for (const auto& [line, path] : cases) {
    char out[PathSize];
    TreeLineToPath(line, directory, out);
    EXPECT_STREQ(out, path) << line;
  }
}

}  // namespace
}  // namespace selectortest
