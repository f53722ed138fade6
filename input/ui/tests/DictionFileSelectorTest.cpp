// The dictionary file selector driven by control id: the titles of the directory in order,
// a line chosen into the title box, OK with the title and the directory (also an empty
// title), Cancel leaving the caller's values, and a typed directory taken only when it exists.
#include "input/ui/DictionFileSelector.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "base/PathName.h"
#include "input/DictionFile.h"
#include "platform/FileSystem.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/WindowSnapshot.h"
#include "testsupport/Screenshots.h"
#include "testsupport/TempDir.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace {

using dialogtest::Click;
using platform::TDialog;
using Selector = DictionFileSelector;

// Each test starts with two directories of real dictionary files: "a" with two titles and "other"
// with one. The selector reads them from disk, and the different counts tell which directory the
// list is showing.
class DictionFileSelectorTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogs({Selector::IDD_DICTION_FILE_SELECTOR});
    for (const auto& [sub, name, title] :
         {std::tuple{"a", "b.dic", "乙詞庫"}, std::tuple{"a", "c.dic", "甲詞庫"},
          std::tuple{"other", "d.dic", "丙詞庫"}}) {
      // The result is dropped because "a" is asked for twice and already exists the second time. A
      // directory that is really absent makes the Write below fail.
      static_cast<void>(platform::MakeDirectory(dir / sub));
      DictionFile file;
      file.SetTitle(title);
      ASSERT_TRUE(file.Write((dir / sub + "/" + name).c_str()));
    }
  }

  static platform::TListBox& List(TDialog& dialog) {
    return *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(Selector::IDC_TITLES));
  }
  static std::vector<std::string> Lines(TDialog& dialog) {
    std::vector<std::string> lines;
    for (int i = 0; i < List(dialog).GetCount(); ++i) lines.push_back(List(dialog).GetString(i));
    return lines;
  }

  platform::test::TempDir dir;
};

TEST_F(DictionFileSelectorTest, AChosenLineGoesBackWithTheDirectory) {
  std::string directory = dir / "a";
  // The caller's title is what the title box shows at the start.
  std::string title = "甲詞庫";
  Drive([](TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_TITLE), "甲詞庫");
    EXPECT_EQ(Lines(dialog), (std::vector<std::string>{"乙詞庫", "甲詞庫"}));
    List(dialog).SetSelIndex(0);
    dialogtest::Notify(dialog, Selector::IDC_TITLES, platform::LBN_SELCHANGE);
    EXPECT_EQ(dialog.GetDlgItemText(Selector::IDC_TITLE), "乙詞庫");
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(RunDictionFileSelector(nullptr, directory, title));
  EXPECT_EQ(title, "乙詞庫");
  // Compared as directories and not as text, because the selector may hand back the same place
  // spelled differently.
  EXPECT_TRUE(IsSameDirectory(directory.c_str(), (dir / "a").c_str())) << directory;
}

TEST_F(DictionFileSelectorTest, ATypedDirectoryCountsOnlyWhenItExists) {
  std::string directory = dir / "a";
  std::string title;
  Drive([this](TDialog& dialog) {
    // Setting the text is enough to make the selector look at the directory; no button is clicked.
    // A missing one leaves the two titles of "a" in the list.
    dialog.SetDlgItemText(Selector::IDC_DIRECTORY, (dir / "missing").c_str());
    EXPECT_EQ(Lines(dialog).size(), 2u) << "the last valid directory";
    dialog.SetDlgItemText(Selector::IDC_DIRECTORY, (dir / "other").c_str());
    // The list now follows the typed directory, whose single title replaces both earlier ones.
    EXPECT_EQ(Lines(dialog), std::vector<std::string>{"丙詞庫"});
    Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(RunDictionFileSelector(nullptr, directory, title));
  // No title was given or chosen. OK still answers true and returns the directory, so a caller has
  // to expect an empty title.
  EXPECT_EQ(title, "") << "OK with an empty title";
  EXPECT_TRUE(IsSameDirectory(directory.c_str(), (dir / "other").c_str())) << directory;
}

TEST_F(DictionFileSelectorTest, CancelLeavesTheCallersValues) {
  std::string directory = dir / "a";
  std::string title = "甲詞庫";
  Drive([this](TDialog& dialog) {
    // Both values typed here would be accepted by OK, so it is Cancel alone that keeps them from
    // the caller.
    dialog.SetDlgItemText(Selector::IDC_DIRECTORY, (dir / "other").c_str());
    dialog.SetDlgItemText(Selector::IDC_TITLE, "丙詞庫");
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunDictionFileSelector(nullptr, directory, title));
  // An exact comparison fits here, since the caller's string must not be touched at all.
  EXPECT_EQ(directory, dir / "a");
  EXPECT_EQ(title, "甲詞庫");
}

// For a person to look at.
TEST_F(DictionFileSelectorTest, Screenshot) {
  const std::string path = testsupport::ScreenshotPath("dialog-208.png");
  if (path.empty()) GTEST_SKIP() << "no pictures asked for";
  std::string directory = dir / "a";
  std::string title = "甲詞庫";
  Drive([&path](TDialog& dialog) {
    EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, path.c_str()));
    // Nothing else ends this dialog, and Cancel makes the call below answer false.
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunDictionFileSelector(nullptr, directory, title));
}

}  // namespace
