// The key definitions dialog: its lines name each key with its text or "<無>", "修改" puts
// the edit back into the chosen key's text, another choice discards what was typed, and only
// "確定" answers true.
#include "input/ui/DefineKeyEditor.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/StringList.h"
#include "platform/ui/TListBox.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace {

using dialogtest::Click;
using dialogtest::Notify;
using platform::TDialog;

// Each code is a modifier flag combined with a character. The order matters: entry i here belongs
// to entry i of the texts, and to line i of the list.
constexpr std::array<KeyCode, 3> kKeys = {kCtrlKey | ',', kAltKey | '=', kCtrlKey | '0'};

// The texts list is both input and result: the editor gets it by reference, and the tests read the
// edits back from the same object after the dialog has ended.
class DefineKeyEditorTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogs({DefineKeyEditor::IDD_DEFINE_KEY});
    // The middle text is left empty on purpose, so that the opening list has a line to show as
    // "<無>".
    for (const char* text : {"，", "", "Ｏ"}) ASSERT_TRUE(texts.Add(text));
  }

  static std::vector<std::string> Lines(TDialog& dialog) {
    auto& list = *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(DefineKeyEditor::IDC_KEYS));
    std::vector<std::string> lines;
    for (int i = 0; i < list.GetCount(); ++i) lines.push_back(list.GetString(i));
    return lines;
  }

  // Moves the caret before sending the notice, so that a handler asking the list for its caret
  // finds the new line.
  static void Choose(TDialog& dialog, int index) {
    auto& list = *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(DefineKeyEditor::IDC_KEYS));
    list.SetCaretIndex(index);
    Notify(dialog, DefineKeyEditor::IDC_KEYS, platform::LBN_SELCHANGE);
  }

  StringList texts;
};

TEST_F(DefineKeyEditorTest, ChangesTheChosenKeysTextAndShowsEmptyOnesAsNone) {
  // The script stores what it sees in these locals, which outlive the dialog because
  // RunDefineKeyEditor returns before they go out of scope.
  std::vector<std::string> before, after;
  std::string firstName, firstText;
  Drive([&](TDialog& dialog) {
    before = Lines(dialog);
    firstName = dialog.GetDlgItemText(DefineKeyEditor::IDC_KEY_NAME);
    firstText = dialog.GetDlgItemText(DefineKeyEditor::IDC_TEXT);
    // Typed and then left for another key: discarded.
    dialog.SetDlgItemText(DefineKeyEditor::IDC_TEXT, "discarded");
    // IDC_CHANGE was not clicked for key 0, so its text must still be "，" in the lines and in the
    // list at the end.
    Choose(dialog, 2);
    EXPECT_EQ(dialog.GetDlgItemText(DefineKeyEditor::IDC_KEY_NAME), "Ctrl+0");
    EXPECT_EQ(dialog.GetDlgItemText(DefineKeyEditor::IDC_TEXT), "Ｏ");
    // Key 2 goes from a text to none and key 1 from none to a text, which covers both directions
    // of the "<無>" mark.
    dialog.SetDlgItemText(DefineKeyEditor::IDC_TEXT, "");
    Click(dialog, DefineKeyEditor::IDC_CHANGE);
    Choose(dialog, 1);
    dialog.SetDlgItemText(DefineKeyEditor::IDC_TEXT, "＝");
    Click(dialog, DefineKeyEditor::IDC_CHANGE);
    after = Lines(dialog);
    Click(dialog, platform::IDOK);
  });
  EXPECT_TRUE(RunDefineKeyEditor(nullptr, kKeys, texts));
  // A line is the key's name, two spaces, and the text or the mark.
  EXPECT_EQ(before, (std::vector<std::string>{"Ctrl+,  ，", "Alt+=  <無>", "Ctrl+0  Ｏ"}));
  EXPECT_EQ(firstName, "Ctrl+,");
  EXPECT_EQ(firstText, "，");
  EXPECT_EQ(after, (std::vector<std::string>{"Ctrl+,  ，", "Alt+=  ＝", "Ctrl+0  <無>"}));
  EXPECT_STREQ(texts.GetAt(0), "，");
  EXPECT_STREQ(texts.GetAt(1), "＝");
  // The mark exists only in the list box; the stored text is an empty string.
  EXPECT_STREQ(texts.GetAt(2), "");
}

TEST_F(DefineKeyEditorTest, CancelAnswersFalse) {
  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(DefineKeyEditor::IDC_TEXT, "x");
    // The change is applied before Cancel, and the answer is still false. Only the answer is
    // checked here, not what the texts hold afterwards.
    Click(dialog, DefineKeyEditor::IDC_CHANGE);
    Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunDefineKeyEditor(nullptr, kKeys, texts));
}

}  // namespace
