// The runners of the desktop's open and save dialogs: what they ask the dialog, what they
// give back, and an unreadable choice refused.
#include <cstring>

#include "base/DocTitle.h"
#include "base/ui/PlatformFileDialogs.h"
#include "base/ui/tests/SelectorFixture.h"
#include "platform/ui/FileDialog.h"

namespace selectortest {
namespace {

using platform::FileDialog;

class PlatformFileDialogsTest : public SelectorTest {
 protected:
  void TearDown() override {
    FileDialog::SetExecuteHook({});
    SelectorTest::TearDown();
  }
  char name[PathSize] = "舊.qel";
  char title[DocumentTitleSize] = "開啟公文";
  char directory[PathSize] = "";
};

TEST_F(PlatformFileDialogsTest, OpenGivesTheDirectoryNameAndBaseOfAReadableChoice) {
  MakeDir("Docs");
  Write("Docs/公文Ａ.qel");
  std::strcpy(directory, (dir.path() + ";/elsewhere").c_str());
  FileDialog::SetExecuteHook([&](FileDialog& dialog) {
    EXPECT_EQ(dialog.GetKind(), FileDialog::Kind::Open);
    EXPECT_EQ(dialog.GetTitle(), "開啟公文");
    EXPECT_EQ(dialog.GetData().Directory, dir.path());
    EXPECT_EQ(dialog.GetData().FileName, "舊.qel");
    EXPECT_EQ(dialog.GetData().Filter, "公文|*.qel|全部|*.*");
    EXPECT_EQ(dialog.GetData().FilterIndex, 1);
    dialog.GetData().FileName = dir / "Docs/公文Ａ.qel";
    dialog.GetData().FilterIndex = 0;
    return platform::IDOK;
  });
  int chosen = -1;
  ASSERT_TRUE(SelectFileToOpen(nullptr, name, title, directory, "公文|*.qel|全部|*.*", 1, &chosen));
  EXPECT_STREQ(name, "公文Ａ.qel");
  EXPECT_STREQ(title, "公文Ａ");
  EXPECT_EQ(directory, dir / "Docs");  // as the file system spells it
  EXPECT_EQ(chosen, 0);

  // A file that cannot be read, and Cancel, give nothing back.
  for (const int answer : {platform::IDOK, platform::IDCANCEL}) {
    FileDialog::SetExecuteHook([&](FileDialog& dialog) {
      dialog.GetData().FileName = dir / "missing.qel";
      return answer;
    });
    std::strcpy(name, "keep");
    EXPECT_FALSE(SelectFileToOpen(nullptr, name, title, directory, "", 0, nullptr));
    EXPECT_STREQ(name, "keep");
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(PlatformFileDialogsTest, SaveAsksBeforeOverwritingAndCutsTheBaseName) {
  std::string longName;
  for (int i = 0; i < 41; ++i) longName += "許";  // 82 bytes
  longName = "a" + longName + ".qel";
  std::strcpy(directory, dir.path().c_str());
  FileDialog::SetExecuteHook([&](FileDialog& dialog) {
    EXPECT_EQ(dialog.GetKind(), FileDialog::Kind::Save);
    EXPECT_TRUE(dialog.GetData().OverwritePrompt);
    dialog.GetData().FileName = dir / longName;
    return platform::IDOK;
  });
  ASSERT_TRUE(SelectFileToSave(nullptr, name, title, directory, "公文|*.qel", 0, nullptr));
  EXPECT_EQ(std::string(name), longName);
  EXPECT_EQ(std::string(title), longName.substr(0, 79));  // whole characters only
}

}  // namespace
}  // namespace selectortest
