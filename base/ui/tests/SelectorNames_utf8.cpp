// The system's own file and directory dialogs given a name typed with a letter Big5 lacks:
// OK refuses it by name in the warning box and keeps the dialog open for another, where the
// '?' of its Big5 form would have been a pattern, another folder or a made-up file name. A
// file or folder of such a name that the dialogs list is refused the same way when picked.
#include <cstdio>
#include <functional>
#include <string>

#include "base/DocTitle.h"
#include "base/StringList.h"
#include "base/ui/DirectoryInputEditor.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/FileDescriptionSelector.h"
#include "base/ui/FileSelector.h"
#include "base/ui/tests/SelectorFixture.h"
#include "platform/Big5.h"
#include "platform/tests/FileTestSupport.h"
#include "platform/ui/tests/KeyEventSupport.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace selectortest {
namespace {

using platform::TDialog;

constexpr char kRefusal[] = "檔名或參數含有 Big5 字集以外的字元（以 ? 標示），無法使用：\n";

class SelectorNames : public SelectorTest {
 protected:
  void SetUp() override {
    SelectorTest::SetUp();
    ASSERT_TRUE(types.Add(platform::Utf8ToBig5("公文 (*.qel)").c_str()));
    std::snprintf(directory, sizeof directory, "%s", dir.path().c_str());
  }

  /// What the clerk types into the edit, as an input method commits it (UTF-8).
  static void Type(TDialog& dialog, int id, const std::string& utf8) {
    platform::test::TypeInto(*dialog.GetDlgItem(id), utf8);
  }

  /// Clicks the list's item with the (Big5) text, or the tree line that ends with it.
  static void ClickItem(TDialog& dialog, int id, const std::string& big5, bool twice) {
    const std::vector<std::string> items = Items(List(dialog, id));
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].ends_with(big5)) {
        platform::test::ClickListItem(*dialog.GetDlgItem(id), static_cast<int>(i), twice);
        return;
      }
    }
    ADD_FAILURE() << "no item " << platform::Big5ToUtf8(big5);
  }

  StringList types;
  char name[PathSize] = "";
  char title[DocumentTitleSize] = "";
  char directory[PathSize] = "";
};

TEST_F(SelectorNames, ATypedNameBig5CannotWriteIsRefusedAndTheDialogStays) {
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir.path() + "/résumé 夾")));
  const struct Case {
    const char* what;
    std::function<bool()> run;  ///< the runner; true when it gave a choice back
    int edit;
    std::string typed;  ///< UTF-8
    std::string shown;  ///< '?' for what Big5 lacks
  } cases[] = {
      {"a file name", [&] { return SelectFile(nullptr, name, directory, types, 0, nullptr); },
       FileSelector::IDC_NAME, "café 2.qel", "caf? 2.qel"},
      {"a title, by which a file would be named",
       [&] { return SelectDocumentFile(nullptr, name, title, directory, types, 0, nullptr, true); },
       FileSelector::IDC_NAME, "公文 café", "公文 caf?"},
      {"the file name beside a title",
       [&] { return SelectDocumentFile(nullptr, name, title, directory, types, 0, nullptr, true); },
       FileDescriptionSelector::IDC_OTHER_NAME, "café.qel", "caf?.qel"},
      {"a folder chosen", [&] { return SelectDirectory(nullptr, directory, nullptr); },
       DirectorySelector::IDC_DIRECTORY, dir.path() + "/résumé 夾", dir.path() + "/r?sum? 夾"},
      {"a folder typed in", [&] { return InputDirectory(nullptr, directory, nullptr); },
       DirectoryInputEditor::IDC_DIRECTORY, "résumé 夾", "r?sum? 夾"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.clear();
    bool stayed = false;
    Drive([&](TDialog& dialog) {
      Type(dialog, c.edit, c.typed);
      Click(dialog, platform::IDOK);
      stayed = dialog.IsModal();
      if (stayed) Click(dialog, platform::IDCANCEL);
    });
    EXPECT_FALSE(c.run());
    EXPECT_TRUE(stayed);
    EXPECT_EQ(boxes.size(), 1u);
    if (!boxes.empty()) {
      EXPECT_EQ(platform::Big5ToUtf8(boxes.front()), kRefusal + c.shown);
    }
  }
  EXPECT_EQ(directory, dir.path());
}

TEST_F(SelectorNames, AListedFileBig5CannotNameIsRefusedWhenPickedAndTheDialogStays) {
  platform::test::WriteText(dir / "café é.qel", DocumentBytes(platform::Utf8ToBig5("咖啡 公文")));
  platform::test::WriteText(dir / "開會 通知.qel",
                            DocumentBytes(platform::Utf8ToBig5("開會 通知")));
  const std::string listed = "caf? ?.qel";
  const struct Case {
    const char* what;
    std::function<bool()> run;
    std::string other;  ///< UTF-8: the other document's entry, which opens
  } cases[] = {
      {"by file name", [&] { return SelectFile(nullptr, name, directory, types, 0, nullptr); },
       "開會 通知.qel"},
      {"by title, the file listed by its name",
       [&] { return SelectDocumentFile(nullptr, name, title, directory, types, 0, nullptr, true); },
       "開會 通知"},
      {"by file name beside the titles",
       [&] {
         return SelectDocumentFile(nullptr, name, title, directory, types, 0, nullptr, false);
       },
       "開會 通知.qel"},
  };
  for (const Case& c : cases) {
    for (const bool twice : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (twice ? ", double click" : ", click and OK"));
      boxes.clear();
      name[0] = '\0';
      Drive([&](TDialog& dialog) {
        const std::vector<std::string> items = Items(List(dialog, FileSelector::IDC_FILES));
        EXPECT_EQ(items, (std::vector<std::string>{listed, platform::Utf8ToBig5(c.other)}));
        ClickItem(dialog, FileSelector::IDC_FILES, listed, twice);
        if (!twice) Click(dialog, platform::IDOK);
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_EQ(dialog.GetDlgItemText(FileSelector::IDC_NAME), listed);  // no pattern
        EXPECT_STREQ(dynamic_cast<FileSelector&>(dialog).GetPattern(), "*.qel");
        EXPECT_EQ(Items(List(dialog, FileSelector::IDC_FILES)), items);
        ClickItem(dialog, FileSelector::IDC_FILES, platform::Utf8ToBig5(c.other), true);
      });
      EXPECT_TRUE(c.run());
      EXPECT_EQ(platform::Big5ToUtf8(name), "開會 通知.qel");
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(platform::Big5ToUtf8(boxes.front()), kRefusal + listed);
    }
  }
}

TEST_F(SelectorNames, AFolderBig5CannotNameIsRefusedWhenEnteredFromTheTree) {
  for (const char* folder : {"用紙 café", "用紙 甲"})
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir / folder)));
  const std::string refused = platform::Utf8ToBig5("用紙 caf?");
  const std::string entered = platform::Utf8ToBig5("用紙 甲");
  const struct Case {
    const char* what;
    std::function<bool()> run;
    int tree;
    std::function<std::string(TDialog&)> shown;  ///< the directory the dialog shows
    bool okTakesIt;                              ///< OK gives the directory shown back
  } cases[] = {
      {"the file selector", [&] { return SelectFile(nullptr, name, directory, types, 0, nullptr); },
       FileSelector::IDC_TREE,
       [](TDialog& d) { return dynamic_cast<FileSelector&>(d).GetCurrentDirectory(); }, false},
      {"the directory selector", [&] { return SelectDirectory(nullptr, directory, nullptr); },
       DirectorySelector::IDC_TREE,
       [](TDialog& d) { return dynamic_cast<DirectorySelector&>(d).GetCurrentDirectory(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.clear();
    std::snprintf(directory, sizeof directory, "%s", dir.path().c_str());
    Drive([&](TDialog& dialog) {
      ClickItem(dialog, c.tree, refused, true);
      EXPECT_TRUE(dialog.IsModal());
      EXPECT_EQ(c.shown(dialog), dir.path());
      ClickItem(dialog, c.tree, entered, true);
      EXPECT_EQ(c.shown(dialog), dir / entered);
      Click(dialog, c.okTakesIt ? platform::IDOK : platform::IDCANCEL);
    });
    EXPECT_EQ(c.run(), c.okTakesIt);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(platform::Big5ToUtf8(boxes.front()), kRefusal + dir.path() + "/用紙 caf?");
  }
  EXPECT_EQ(directory, dir / entered);
}

TEST_F(SelectorNames, ATypedChineseNameWithBlanksIsTaken) {
  Drive([&](TDialog& dialog) {
    Type(dialog, FileSelector::IDC_NAME, "開會 通知 0320.qel");
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(SelectFile(nullptr, name, directory, types, 0, nullptr));
  EXPECT_EQ(platform::Big5ToUtf8(name), "開會 通知 0320.qel");
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace selectortest
