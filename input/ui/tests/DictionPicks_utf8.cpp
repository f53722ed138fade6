// The dictionary pickers over a dictionary whose file name Big5 cannot write, picked with the
// mouse and the keyboard: listed by that name with '?', it is refused by name wherever a pick
// would open it or take it, the dialog stays open on the dictionary it had; a dictionary whose
// Chinese title has blanks is picked as before.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "base/StringList.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/OpenDictionFileList.h"
#include "input/ui/DictionFileSelector.h"
#include "input/ui/DictionStringInput.h"
#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "testsupport/TempDir.h"
#include "testsupport/ui/ListPicks.h"

namespace {

using dialogtest::ArrowTo;
using dialogtest::Click;
using dialogtest::ClickLine;
using platform::TDialog;
using Texts = std::vector<std::string>;

const std::string kListed = "caf? ?.dic";
const std::string kTitle = platform::Utf8ToBig5("常用 詞庫");
const std::string kPhrase = platform::Utf8ToBig5("王 小明");

class DictionPicks : public dialogtest::PickRefusalTest {
 protected:
  void SetUp() override {
    PickRefusalTest::SetUp();
    RegisterDialogs({DictionFileSelector::IDD_DICTION_FILE_SELECTOR,
                     DictionStringInput::IDD_DICTION_STRING_INPUT});
    Write("a.dic", platform::Utf8ToBig5("咖啡"));
    ASSERT_EQ(std::rename((dir / "a.dic").c_str(), (dir / "café é.dic").c_str()), 0);
    Write(platform::Utf8ToBig5("詞庫 甲.dic"), kTitle);
    ASSERT_TRUE(platform::MakeDirectory(OtherFolder()));
    Write(platform::Utf8ToBig5("其他 詞庫/詞庫 甲.dic"), kTitle);
  }
  void TearDown() override { ResetOpenDictionFiles(); }

  void Write(const std::string& name, const std::string& title) const {
    DictionFile file;
    file.SetTitle(title.c_str());
    ASSERT_NE(
        file.FindOrAddField(platform::Utf8ToBig5("人名").c_str())->AppendWord(kPhrase.c_str()),
        nullptr);
    ASSERT_TRUE(file.Write((dir / name).c_str()));
  }

  /// A second dictionary folder, holding only a dictionary Big5 can name (Big5).
  std::string OtherFolder() const { return dir / platform::Utf8ToBig5("其他 詞庫"); }

  platform::test::TempDir dir;
};

TEST_F(DictionPicks, ADictionaryBig5CannotNameIsRefusedWhereItIsPickedAndTheDialogStays) {
  std::string directory = dir.path();
  std::string title;
  StringList chosen;
  RunPickCases(
      {
          {"file selector", [&] { return RunDictionFileSelector(nullptr, directory, title); },
           [](TDialog& dialog) {
             ClickLine(dialog, DictionFileSelector::IDC_TITLES, kListed, true);
             EXPECT_EQ(dialog.GetDlgItemText(DictionFileSelector::IDC_TITLE), kListed);
             Click(dialog, platform::IDOK);
           },
           2,
           [](TDialog& dialog) {
             ClickLine(dialog, DictionFileSelector::IDC_TITLES, kTitle, true);
           },
           [&] { return Texts{title}; }, Texts{kTitle}},
          {"file selector, the folder changed after the pick",
           [&] {
             title.clear();
             return RunDictionFileSelector(nullptr, directory, title);
           },
           [this](TDialog& dialog) {
             ClickLine(dialog, DictionFileSelector::IDC_TITLES, kListed);
             dialog.SetDlgItemText(DictionFileSelector::IDC_DIRECTORY, OtherFolder().c_str());
             EXPECT_EQ(dialog.GetDlgItemText(DictionFileSelector::IDC_TITLE), kListed);
             Click(dialog, platform::IDOK);
           },
           1,
           [](TDialog& dialog) {
             ClickLine(dialog, DictionFileSelector::IDC_TITLES, kTitle, true);
           },
           [&] { return Texts{title}; }, Texts{kTitle}},
          {"entry chooser",
           [&] { return RunDictionStringInput(nullptr, dir.path().c_str(), "", "", chosen); },
           [](TDialog& dialog) {
             // Opened first, passing over the one no path reaches.
             EXPECT_EQ(dialog.GetDlgItemText(DictionStringInput::IDC_TITLES), kTitle);
             ArrowTo(dialog, DictionStringInput::IDC_TITLES, kListed);
             const auto& phrases = *dynamic_cast<platform::TListBox*>(
                 dialog.GetDlgItem(DictionStringInput::IDC_PHRASES));
             EXPECT_GE(phrases.FindExactString(kPhrase.c_str()), 0);  // the file it had stays open
           },
           1,
           [](TDialog& dialog) {
             ArrowTo(dialog, DictionStringInput::IDC_TITLES, kTitle);
             ClickLine(dialog, DictionStringInput::IDC_PHRASES, kPhrase, true);
             Click(dialog, platform::IDOK);
           },
           [&] { return Texts{chosen.GetAt(0) != nullptr ? chosen.GetAt(0) : ""}; },
           Texts{kPhrase}},
      },
      kListed);
}

}  // namespace
