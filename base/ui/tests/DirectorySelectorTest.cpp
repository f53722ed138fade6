// The directory selector and the directory input driven by control id: a directory made
// and picked in the tree, typed directories, refused input, OK against Cancel.
#include <cstring>

#include "base/ui/DirectoryInputEditor.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/tests/SelectorFixture.h"
#include "testsupport/PosixSupport.h"

namespace selectortest {
namespace {

using platform::TDialog;

class DirectorySelectorTest : public SelectorTest {
 protected:
  char directory[PathSize] = "";
};

TEST_F(DirectorySelectorTest, PicksADirectoryMadeBelowTheOneShown) {
  MakeDir("公文");
  MakeDir("公文/許可");  // 許 ends in a backslash byte
  std::strcpy(directory, (dir / "公文").c_str());
  Drive([&](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(DirectorySelector::IDC_DIRECTORY), dir / "公文");
    const std::vector<std::string> tree = Items(List(dialog, DirectorySelector::IDC_TREE));
    ASSERT_GE(tree.size(), 3u);
    EXPECT_EQ(tree[tree.size() - 2], std::string(tree.size() - 2, ' ') + "公文");
    EXPECT_EQ(tree.back(), std::string(tree.size() - 1, ' ') + "許可");
    Choose(dialog, DirectorySelector::IDC_TREE, tree.back(), true);
    EXPECT_EQ(dialog.GetDlgItemText(DirectorySelector::IDC_DIRECTORY), dir / "公文/許可");
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(SelectDirectory(nullptr, directory, nullptr));
  EXPECT_EQ(directory, dir / "公文/許可");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DirectorySelectorTest, TypedDirectoriesAreFollowedAndRefusedOnesWarn) {
  // Two folders that differ only in case: the one typed is followed, never its twin.
  MakeDir("Sub");
  ASSERT_TRUE(platform::test::MakeNativeDirectory(dir / "sub"));
  std::strcpy(directory, dir.path().c_str());
  Drive([&](TDialog& dialog) {
    auto& selector = dynamic_cast<DirectorySelector&>(dialog);
    dialog.SetDlgItemText(DirectorySelector::IDC_DIRECTORY, "Su");  // no such directory yet
    EXPECT_EQ(std::string(selector.GetCurrentDirectory()), dir.path());
    dialog.SetDlgItemText(DirectorySelector::IDC_DIRECTORY, "Sub");
    EXPECT_EQ(std::string(selector.GetCurrentDirectory()), dir / "Sub");
    EXPECT_EQ(
        Items(List(dialog, DirectorySelector::IDC_TREE)).back(),
        std::string(Items(List(dialog, DirectorySelector::IDC_TREE)).size() - 1, ' ') + "Sub");
    dialog.SetDlgItemText(DirectorySelector::IDC_DIRECTORY, "/no/such/place");
    Click(dialog, platform::IDOK);
    EXPECT_TRUE(dialog.IsModal());
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(SelectDirectory(nullptr, directory, "選擇備份目錄"));
  EXPECT_EQ(directory, dir.path());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], std::string(ErrorMessage(ERR_BAD_DIRECTORY, "/no/such/place")));
}

TEST_F(DirectorySelectorTest, TheInputBrowsesAndCopiesItsTextUnchecked) {
  MakeDir("data");
  std::strcpy(directory, dir.path().c_str());
  Drive([&](TDialog& dialog) {
    if (dialog.GetResourceId() == DirectorySelector::IDD_DIRECTORY_SELECTOR) {
      dialog.SetDlgItemText(DirectorySelector::IDC_DIRECTORY, "data");
      Click(dialog, platform::IDOK);
      return;
    }
    EXPECT_EQ(dialog.GetDlgItemText(DirectoryInputEditor::IDC_PROMPT), "備份目錄：");
    Click(dialog, DirectoryInputEditor::IDC_BROWSE);
    EXPECT_EQ(dialog.GetDlgItemText(DirectoryInputEditor::IDC_DIRECTORY), dir / "data");
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(InputDirectory(nullptr, directory, "備份目錄："));
  EXPECT_EQ(directory, dir / "data");

  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(DirectoryInputEditor::IDC_DIRECTORY, "/not/checked");
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(InputDirectory(nullptr, directory, nullptr));
  EXPECT_STREQ(directory, "/not/checked");
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace selectortest
