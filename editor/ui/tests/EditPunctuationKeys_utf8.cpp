// The punctuation keys' command: the key definitions dialog shows the keys' texts, "確定"
// stores every text in [INPUT] under the key's name, which an INI reader finds in the file
// after iconv took it as code page 950 ("=" written "+"), and "取消" stores nothing.
#include "editor/ui/EditPunctuationKeys.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Settings.h"
#include "editor/PunctuationKeys.h"
#include "editor/tests/SettingsTestBase.h"
#include "input/ui/DefineKeyEditor.h"
#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "platform/ui/TListBox.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace {

using platform::TDialog;

// The literals here are UTF-8 while the dialog's controls hold Big5, so texts are converted on
// their way in and before a comparison.
std::string B5(const char* utf8) { return platform::Utf8ToBig5(utf8); }

class EditPunctuationKeysTest : public SettingsTestBase {
 protected:
  void SetUp() override {
    SettingsTestBase::SetUp();
    ASSERT_TRUE(platform::EnsureWindowApplication());
    dialogtest::RegisterDialog(DefineKeyEditor::IDD_DEFINE_KEY);
  }

  // Chooses line `index`, types `utf8` and puts it back with "修改".
  static void Change(TDialog& dialog, int index, const char* utf8) {
    auto* list = dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(DefineKeyEditor::IDC_KEYS));
    list->SetCaretIndex(index);
    // Moving the caret from code is followed by the notice a user's choice would send. It goes out
    // before the text is typed, so handling the new choice cannot replace that text.
    dialogtest::Notify(dialog, DefineKeyEditor::IDC_KEYS, platform::LBN_SELCHANGE);
    dialog.SetDlgItemText(DefineKeyEditor::IDC_TEXT, B5(utf8).c_str());
    dialogtest::Click(dialog, DefineKeyEditor::IDC_CHANGE);
  }

  // A key's place in the table is also its line in the dialog's list; -1 when the table lacks the
  // key.
  static int IndexOf(KeyCode key) {
    for (int i = 0; i < kPunctuationKeyCount; ++i) {
      if (kPunctuationKeys[static_cast<std::size_t>(i)] == key) return i;
    }
    return -1;
  }
};

TEST_F(EditPunctuationKeysTest, ConfirmedTextsReadBackUnderTheKeysNames) {
  for (const char* tool : {"crudini", "iconv"}) {
    if (!platform::test::OnPath(tool)) GTEST_SKIP() << tool << " is not installed";
  }
  const int comma = IndexOf(kCtrlKey | ',');
  const int equals = IndexOf(kAltKey | '=');
  ASSERT_GE(comma, 0);
  ASSERT_GE(equals, 0);
  std::string firstLine;
  // The hook runs inside EditPunctuationKeys below, while the locals it captures by reference are
  // still alive. It reads the comma's line before changing it.
  TDialog::SetExecuteHook([&](TDialog& dialog) {
    auto* list = dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(DefineKeyEditor::IDC_KEYS));
    firstLine = list->GetString(comma);
    Change(dialog, comma, "﹐");
    Change(dialog, equals, "abc");
    dialogtest::Click(dialog, platform::IDOK);
  });
  ASSERT_TRUE(EditPunctuationKeys(nullptr));
  EXPECT_EQ(firstLine, "Ctrl+,  " + B5("，"));
  // iconv reads the file itself, so the stored settings must be written out first.
  ASSERT_TRUE(FlushSettings());

  const std::string file = dir / "zavon.utf8";
  const std::string out = dir / "value";
  ASSERT_EQ(
      platform::test::RunToolTo({"iconv", "-f", "CP950", "-t", "UTF-8", dir / "zavon.ini"}, file),
      0);
  // An INI reader ends a name at the first "=", so "Alt+=" would be read as "Alt+"; the stored
  // name is therefore "Alt++".
  ASSERT_EQ(platform::test::RunToolTo({"crudini", "--get", file, "INPUT", "Alt++"}, out), 0);
  EXPECT_EQ(platform::test::ReadWholeFile(out), "abc\n");
  ASSERT_EQ(platform::test::RunToolTo({"crudini", "--get", file, "INPUT", "Ctrl+,"}, out), 0);
  EXPECT_EQ(platform::test::ReadWholeFile(out), "﹐\n");
  char typed[16];
  // The same text must also come back by key code, through the program's own lookup.
  GetPunctuationKey(kAltKey | '=', typed, sizeof typed);
  EXPECT_STREQ(typed, "abc");
}

TEST_F(EditPunctuationKeysTest, CancelStoresNothing) {
  TDialog::SetExecuteHook([](TDialog& dialog) {
    // The change is applied within the dialog first, so cancelling has an edit to discard.
    Change(dialog, 0, "abc");
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(EditPunctuationKeys(nullptr));
  char name[32];
  PunctuationKeyName(kPunctuationKeys[0], name, sizeof name);
  char stored[16] = {};
  EXPECT_FALSE(GetSetting("INPUT", name, stored, sizeof stored));
  ASSERT_TRUE(FlushSettings());
  // Even after a flush no file exists, which rules out a text stored under some other name.
  EXPECT_FALSE(platform::PathExists(dir / "zavon.ini"));
}

}  // namespace
