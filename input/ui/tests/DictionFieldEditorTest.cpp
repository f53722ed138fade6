// The phrase editor driven by control id: adding at the top, refusing empty and present
// phrases, a phrase cut on a character boundary, deleting and editing the selected lines
// (Cancel ends an edit at once), the counters reset and the three sorts; and the dictionary
// chooser.
#include "input/ui/DictionFieldEditor.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/ui/PickFromList.h"
#include "base/ui/StringInput.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/DictionWord.h"
#include "input/ui/tests/PromptAnswers.h"
#include "platform/MessageBox.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/WindowSnapshot.h"
#include "testsupport/Screenshots.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace {

using dialogtest::Click;
using platform::TDialog;
using Editor = DictionFieldEditor;

// The fixture keeps one dictionary of three phrases and works the editor through Run. Lines shows
// what the list box displays and Phrases what the dictionary holds; tests compare both because the
// two can differ while the editor is open.
class DictionFieldEditorTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Besides the editor, this covers the prompt opened for each edited phrase and the pick list
    // used by the chooser.
    RegisterDialogs(
        {Editor::IDD_DICTION_FIELD_EDITOR, StringInput::IDD_STRING_INPUT, IDD_PICK_LIST});
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return int{platform::IDOK};
    });
    // The phrases have lengths 2, 1 and 3 and get the counters 5, 9 and 1, so neither the order by
    // length nor the one by counter matches the order in which they were added.
    for (const char* text : {"乙乙", "甲", "丙丙丙"}) ASSERT_NE(field.AppendWord(text), nullptr);
    field.WordAt(0)->SetCount(5);
    field.WordAt(1)->SetCount(9);
    field.WordAt(2)->SetCount(1);
  }

  /// Runs the editor: `script` inside it; each prompt answered by the next of `prompts`
  /// (empty: Cancel).
  void Run(std::function<void(TDialog&)> script, std::deque<std::string> prompts = {}) {
    // The same script is called for the editor and for each prompt opened from it, so the resource
    // id decides who answers. Locals may be captured by reference because the editor runs and ends
    // inside this function.
    Drive([&script, &prompts, this](TDialog& dialog) {
      if (dialog.GetResourceId() == StringInput::IDD_STRING_INPUT) {
        return prompttest::AnswerPrompt(dialog, prompts, &shownPrompts);
      }
      ASSERT_EQ(dialog.GetResourceId(), Editor::IDD_DICTION_FIELD_EDITOR);
      EXPECT_EQ(dialog.GetDlgItemText(Editor::IDC_NAME), "常用");
      script(dialog);
      // The editor is closed here after the script, so a script passed to Run must leave it open.
      Click(dialog, Editor::IDC_CLOSE);
    });
    RunDictionFieldEditor(nullptr, field);
    // An answer left over means that the editor asked fewer times than the test expected.
    EXPECT_TRUE(prompts.empty()) << "prompts never shown";
  }

  static platform::TListBox& List(TDialog& dialog) {
    return *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(Editor::IDC_PHRASES));
  }
  static std::vector<std::string> Lines(TDialog& dialog) {
    std::vector<std::string> lines;
    for (int i = 0; i < List(dialog).GetCount(); ++i) lines.push_back(List(dialog).GetString(i));
    return lines;
  }
  // Reads the dictionary itself, not the list box, so it also works after the dialog has closed.
  std::vector<std::string> Phrases() {
    std::vector<std::string> texts;
    for (int i = 0; i < field.GetCount(); ++i) texts.emplace_back(field.WordAt(i)->GetText());
    return texts;
  }

  DictionField field{"常用"};
  std::vector<std::string> boxes;
  std::vector<std::string> shownPrompts;
};

TEST_F(DictionFieldEditorTest, AddsAtTheTopAndRefusesEmptyAndPresentPhrases) {
  // The length limit falls inside the last character, which takes more than one byte. The cut must
  // therefore drop that character whole and keep the 254 letters.
  const std::string longText = std::string(254, 'a') + "中";
  Run([&longText](TDialog& dialog) {
    // The phrase box is still empty here, which brings the first message; 甲 is already in the
    // dictionary and brings the second. Neither click adds anything.
    Click(dialog, Editor::IDC_ADD);
    dialog.SetDlgItemText(Editor::IDC_PHRASE, "甲");
    Click(dialog, Editor::IDC_ADD);
    dialog.SetDlgItemText(Editor::IDC_PHRASE, "丁");
    // Enter reaches the dialog as the IDOK command. It has to add the phrase and leave the editor
    // open, since the script goes on using it.
    dialogtest::Notify(dialog, platform::IDOK, 0);  // Enter
    EXPECT_EQ(dialog.GetDlgItemText(Editor::IDC_PHRASE), "");
    EXPECT_EQ(Lines(dialog).front(), "丁");
    dialog.SetDlgItemText(Editor::IDC_PHRASE, longText.c_str());
    Click(dialog, Editor::IDC_ADD);
  });
  EXPECT_EQ(boxes, (std::vector<std::string>{"請先輸入要增加的詞組內容", "該詞組已存在本詞庫中"}));
  // Three phrases from SetUp and two accepted ones. The later one is on top, so the long phrase is
  // at 0 and 丁 at 1.
  ASSERT_EQ(field.GetCount(), 5);
  EXPECT_EQ(Phrases()[0], std::string(254, 'a')) << "no half character kept";
  EXPECT_EQ(Phrases()[1], "丁");
  // A phrase added by hand starts uncounted.
  EXPECT_EQ(field.WordAt(1)->GetCount(), 0);
}

TEST_F(DictionFieldEditorTest, DeletesTheSelectedLinesAfterTheQuestion) {
  Run([](TDialog& dialog) {
    // With no line selected the editor asks for a selection and puts no deletion question.
    Click(dialog, Editor::IDC_DELETE);
    List(dialog).SetSel(0, true);
    List(dialog).SetSel(2, true);
    Click(dialog, Editor::IDC_DELETE);
    EXPECT_EQ(Lines(dialog), std::vector<std::string>{"甲"});
  });
  EXPECT_EQ(boxes, (std::vector<std::string>{"請先選擇要處理的詞組", "確定要刪除選定的詞組？"}));
  EXPECT_EQ(Phrases(), std::vector<std::string>{"甲"});
}

TEST_F(DictionFieldEditorTest, CancelOnTheSecondOfThreeEndsTheEditKeepingTheFirst) {
  Run(
      [](TDialog& dialog) {
        for (int i = 0; i < 3; ++i) List(dialog).SetSel(i, true);
        Click(dialog, Editor::IDC_EDIT);
        // The dictionary already holds 戊 in first place at this moment, but the cancelled edit
        // ends before the list is filled again, so the old text is still displayed.
        EXPECT_EQ(Lines(dialog).front(), "乙乙") << "not refilled after Cancel";
      },
      {"戊", ""});
  // Two prompts for three selected lines: the Cancel also drops the third, and each prompt opens
  // with the phrase's present text.
  EXPECT_EQ(shownPrompts, (std::vector<std::string>{"乙乙", "甲"}));
  EXPECT_EQ(Phrases(), (std::vector<std::string>{"戊", "甲", "丙丙丙"}));
}

TEST_F(DictionFieldEditorTest, ResetAndSortsOrderThePhrases) {
  struct Case {
    int button;
    std::vector<std::string> order;
  };
  // Counters sort downwards (9, 5, 1) and lengths upwards (1, 2, 3), which gives the same order
  // for these phrases; the sort by text is the one that puts 甲 last.
  const Case cases[] = {
      {Editor::IDC_SORT_BY_COUNT, {"甲", "乙乙", "丙丙丙"}},
      {Editor::IDC_SORT_BY_LENGTH, {"甲", "乙乙", "丙丙丙"}},
      {Editor::IDC_SORT_BY_TEXT, {"乙乙", "丙丙丙", "甲"}},
  };
  // The cases share one dictionary, so each starts from the order that the case before it left
  // behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Run([&c](TDialog& dialog) {
      Click(dialog, c.button);
      EXPECT_EQ(Lines(dialog), c.order);
    });
    EXPECT_EQ(Phrases(), c.order);
  }
  // The sort by text has left 乙乙, 丙丙丙, 甲 with the counters 5, 1 and 9. If the reset failed, the
  // sort by counter would bring 甲 to the top; with all at zero the order has to stay.
  Run([](TDialog& dialog) {
    const std::vector<std::string> before = Lines(dialog);
    Click(dialog, Editor::IDC_RESET_COUNTERS);
    EXPECT_EQ(Lines(dialog), before);
    Click(dialog, Editor::IDC_SORT_BY_COUNT);
    EXPECT_EQ(Lines(dialog), before) << "equal counters keep their order";
  });
  for (int i = 0; i < field.GetCount(); ++i) EXPECT_EQ(field.WordAt(i)->GetCount(), 0);
}

TEST_F(DictionFieldEditorTest, TheChooserOffersTheNamesInOrderWithTheCurrentOneChosen) {
  DictionFile file;
  for (const char* name : {"乙", "甲", "丙"}) ASSERT_NE(file.FindOrAddField(name), nullptr);
  std::vector<std::string> offered;
  // The dictionaries were added as 乙, 甲, 丙 but are listed as 乙, 丙, 甲. The script therefore looks
  // lines up by text, since a position in the list is not a position in the file.
  Drive([&offered](TDialog& dialog) {
    ASSERT_EQ(dialog.GetResourceId(), IDD_PICK_LIST);
    auto& list = *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(IDC_PICK_LIST));
    for (int i = 0; i < list.GetCount(); ++i) offered.push_back(list.GetString(i));
    EXPECT_EQ(list.GetString(list.GetSelIndex()), "甲");
    list.SetSelIndex(list.FindExactString("丙"));
    Click(dialog, platform::IDOK);
  });
  // The name works both ways: it picks the line chosen at the start, and OK replaces it with the
  // new choice.
  std::string name = "甲";
  ASSERT_TRUE(SelectDictionField(nullptr, file, name));
  EXPECT_EQ(name, "丙");
  EXPECT_EQ(offered, (std::vector<std::string>{"乙", "丙", "甲"}));
  Drive([](TDialog& dialog) { Click(dialog, platform::IDCANCEL); });
  EXPECT_FALSE(SelectDictionField(nullptr, file, name));
  // Cancel keeps the name from the first round.
  EXPECT_EQ(name, "丙");
}

// For a person to look at: the editor with its phrases.
TEST_F(DictionFieldEditorTest, Screenshot) {
  const std::string path = testsupport::ScreenshotPath("dialog-207.png");
  if (path.empty()) GTEST_SKIP() << "no pictures asked for";
  Run([&path](TDialog& dialog) {
    // One selected line, so that the picture also shows how a selection looks.
    List(dialog).SetSel(1, true);
    EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, path.c_str()));
  });
}

}  // namespace
