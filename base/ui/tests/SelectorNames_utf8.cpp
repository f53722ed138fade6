// The system's own file and directory dialogs given a name typed with a letter Big5 lacks:
// OK refuses it by name in the warning box and keeps the dialog open for another, where the
// '?' of its Big5 form would have been a pattern, another folder or a made-up file name.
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
#include "platform/ui/tests/KeyEventSupport.h"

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
