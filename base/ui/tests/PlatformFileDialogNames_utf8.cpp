// The desktop's open and save dialogs answered as a clerk answers them, offscreen: a name
// typed in Chinese with blanks comes back in Big5, and a name or folder that Big5 cannot
// write is refused by name in the warning box, gives nothing back, and the dialog comes
// back where the clerk was with the name still typed.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "base/DocTitle.h"
#include "base/ui/PlatformFileDialogs.h"
#include "base/ui/tests/SelectorFixture.h"
#include "platform/Big5.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace selectortest {
namespace {

using platform::test::FileDialogAnswers;

constexpr char kRefusal[] = "檔名或參數含有 Big5 字集以外的字元（以 ? 標示），無法使用：\n";

class PlatformFileDialogNames : public SelectorTest {
 protected:
  /// A folder of the test's, its name in UTF-8, made on the disk as the desktop names it.
  std::string Folder(const std::string& name) const {
    const std::string path = dir.path() + "/" + name;
    EXPECT_TRUE(QDir().mkpath(QString::fromStdString(path))) << path;
    return path;
  }

  static std::string Big5(const std::string& utf8) { return platform::Utf8ToBig5(utf8); }
  static std::string Utf8(const std::string& big5) { return platform::Big5ToUtf8(big5); }

  /// The runner of `kind`'s dialog, opening in `folder` (UTF-8), with the buffers as a command
  /// gives them; true when it gave a choice back.
  bool Run(bool save, const std::string& folder) {
    std::snprintf(name, sizeof name, "%s", "offered.qel");
    std::snprintf(title, sizeof title, "%s", "caption");
    std::snprintf(directory, sizeof directory, "%s", Big5(folder).c_str());
    return save ? SelectFileToSave(nullptr, name, title, directory, "Docs|*.qel", 0, nullptr)
                : SelectFileToOpen(nullptr, name, title, directory, "Docs|*.qel", 0, nullptr);
  }

  char name[PathSize] = {};
  char title[DocumentTitleSize] = {};
  char directory[PathSize] = {};
};

TEST_F(PlatformFileDialogNames, ANameBig5CannotWriteIsRefusedByNameAndTheDialogComesBack) {
  const struct Case {
    const char* what;
    bool save;
    const char* folder;  ///< where the dialog opens, below the test's folder (UTF-8)
    const char* into;    ///< a folder of that one the name is typed into, or ""
    const char* name;    ///< UTF-8
    const char* shown;   ///< the refused path below the test's folder, '?' for what Big5
                         ///< lacks; null when the name is taken
  } cases[] = {
      {"plain ASCII", true, "docs", "", "letter 2.qel", nullptr},
      {"Chinese with blanks", true, "公文 資料", "", "開會 通知 0320.qel", nullptr},
      // The folder comes back as the file system spells it, its capital kept.
      {"a folder with a capital and a dot", false, "Incoming 夾.d", "", "來文 三.qel", nullptr},
      {"a letter Big5 lacks", true, "公文 資料", "", "café 2.qel", "公文 資料/caf? 2.qel"},
      {"into a folder with such a letter", true, "公文 資料", "résumé 夾", "a.qel",
       "公文 資料/r?sum? 夾/a.qel"},
      {"an existing file opened", false, "公文 資料", "", "café é.qel", "公文 資料/caf? ?.qel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boxes.clear();
    const std::string folder = Folder(c.folder);
    const std::string into =
        *c.into != '\0' ? Folder(c.folder + std::string("/") + c.into) : folder;
    const std::string typed = *c.into != '\0' ? c.into + std::string("/") + c.name : c.name;
    if (!c.save) std::ofstream(into + "/" + c.name) << "x";
    // The clerk types the name, then, when it is refused, cancels the dialog that comes back.
    FileDialogAnswers answers({typed, ""});
    const bool chosen = Run(c.save, folder);
    if (c.shown == nullptr) {
      EXPECT_TRUE(chosen);
      EXPECT_EQ(Utf8(name), c.name);
      EXPECT_EQ(Utf8(directory), folder);
      EXPECT_TRUE(boxes.empty());
      EXPECT_EQ(answers.shown.size(), 1u);
      continue;
    }
    EXPECT_FALSE(chosen);
    EXPECT_STREQ(name, "offered.qel");
    EXPECT_STREQ(title, "caption");
    EXPECT_EQ(Utf8(directory), folder);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Utf8(boxes[0]), kRefusal + dir.path() + "/" + c.shown);
    // The dialog came back in the folder of the refused choice, its name as typed.
    ASSERT_EQ(answers.shown.size(), 2u);
    EXPECT_EQ(answers.shown[1].folder, into);
    EXPECT_EQ(answers.shown[1].typed, c.name);
  }
}

TEST_F(PlatformFileDialogNames, ANameChosenAgainAfterARefusalIsTaken) {
  const std::string folder = Folder("公文 資料");
  FileDialogAnswers answers({"café 2.qel", "存 檔 2.qel"});
  ASSERT_TRUE(Run(true, folder));
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Utf8(name), "存 檔 2.qel");
  EXPECT_EQ(Utf8(title), "存 檔 2");
  // The runner names the file; nothing is written under either name.
  EXPECT_TRUE(QDir(QString::fromStdString(folder)).isEmpty());
}

}  // namespace
}  // namespace selectortest
