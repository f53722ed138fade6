// The dictionary entry chooser driven by control id: the caller's file and dictionary shown
// first when they exist (else the first ones, in dictionary order), character order after a
// dictionary is chosen, adding a phrase once and a prefix of a chosen entry, add all, the
// search up to 20 bytes, removing, OK and Cancel, and a damaged file refused.
#include "input/ui/DictionStringInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/StringList.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/OpenDictionFileList.h"
#include "platform/MessageBox.h"
#include "platform/tests/FileTestSupport.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/WindowSnapshot.h"
#include "testsupport/Screenshots.h"
#include "testsupport/TempDir.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace {

using dialogtest::Click;
using dialogtest::Notify;
using platform::TDialog;
using Chooser = DictionStringInput;

// Each test drives one modal run of the chooser over two small dictionary files in a fresh
// directory. Run queues the script, opens the dialog and returns its answer; the chosen phrases
// land in result and the message texts in boxes, which the tests read once the dialog has closed.
class DictionStringInputTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogs({Chooser::IDD_DICTION_STRING_INPUT});
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return int{platform::IDOK};
    });
    // The title order and the file name order disagree on purpose: 乙 sorts before 甲 in Big5, so
    // b.dic is the file shown first although a.dic comes first by name.
    Write("b.dic", "乙詞庫", {{"丙組", {"甲乙", "乙", "甲"}}, {"甲組", {"丁"}}});
    Write("a.dic", "甲詞庫", {{"地名", {"臺北", "臺"}}, {"人名", {"王"}}});
  }
  // The list of open dictionaries is shared beyond the fixture, so whatever a run left open is
  // dropped before the next test.
  void TearDown() override { ResetOpenDictionFiles(); }

  // Holds bare pointers, so the texts must last until Write returns; a temporary string in the
  // call's own argument list does.
  struct Field {
    const char* name;
    std::vector<const char*> phrases;
  };
  // Phrases are appended in the order given, which is the order the dialog shows until a
  // dictionary is chosen by hand.
  void Write(const char* name, const char* title, const std::vector<Field>& fields) {
    DictionFile file;
    file.SetTitle(title);
    for (const Field& f : fields) {
      DictionField* field = file.FindOrAddField(f.name);
      for (const char* phrase : f.phrases) ASSERT_NE(field->AppendWord(phrase), nullptr);
    }
    ASSERT_TRUE(file.Write((dir / name).c_str()));
  }

  // True after OK, false after Cancel. The script must be queued before the dialog is run, because
  // that call returns only when the script has closed the dialog.
  bool Run(const char* title, const char* field, std::function<void(TDialog&)> script) {
    Drive([&script](TDialog& dialog) {
      ASSERT_EQ(dialog.GetResourceId(), Chooser::IDD_DICTION_STRING_INPUT);
      script(dialog);
    });
    return RunDictionStringInput(nullptr, dir.path().c_str(), title, field, result);
  }

  static platform::TListBox& List(TDialog& dialog, int id) {
    return *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(id));
  }
  static platform::TComboBox& Combo(TDialog& dialog, int id) {
    return *dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(id));
  }
  static std::vector<std::string> Lines(TDialog& dialog, int id) {
    std::vector<std::string> lines;
    for (int i = 0; i < List(dialog, id).GetCount(); ++i)
      lines.push_back(List(dialog, id).GetString(i));
    return lines;
  }
  // The selection is set before the notification goes out, so that the dialog's handler finds the
  // new line when it reads the combo box.
  static void ChooseIn(TDialog& dialog, int combo, const char* text) {
    Combo(dialog, combo).SetSelIndex(Combo(dialog, combo).FindExactString(text));
    Notify(dialog, combo, platform::CBN_SELCHANGE);
  }
  // The line counts in the order shown at that moment, which choosing a dictionary can change.
  static void AddLine(TDialog& dialog, int line) {
    List(dialog, Chooser::IDC_PHRASES).SetSelIndex(line);
    Click(dialog, Chooser::IDC_ADD);
  }
  std::vector<std::string> Result() {
    std::vector<std::string> texts;
    for (int i = 0; i < result.GetCount(); ++i) texts.emplace_back(result.GetAt(i));
    return texts;
  }

  platform::test::TempDir dir;
  // Handed to every Run of a test and not emptied in between.
  StringList result;
  std::vector<std::string> boxes;
};

TEST_F(DictionStringInputTest, ShowsTheCallersDictionaryElseTheFirstOfTheFirstFile) {
  struct Case {
    const char* title;
    const char* field;
    const char* shownTitle;
    const char* shownField;
    std::vector<std::string> phrases;
  };
  // An unknown dictionary falls back to the first in the caller's file; an unknown file drops the
  // caller's dictionary name as well. 地名 before 人名 and 甲乙 before 乙 show the stored order, not
  // character order.
  const Case cases[] = {
      {"", "", "乙詞庫", "丙組", {"甲乙", "乙", "甲"}},
      {"甲詞庫", "人名", "甲詞庫", "人名", {"王"}},
      {"甲詞庫", "沒有", "甲詞庫", "地名", {"臺北", "臺"}},
      {"沒有", "人名", "乙詞庫", "丙組", {"甲乙", "乙", "甲"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title + std::string("/") + c.field);
    EXPECT_FALSE(Run(c.title, c.field, [&c](TDialog& dialog) {
      EXPECT_EQ(dialog.GetDlgItemText(Chooser::IDC_TITLES), c.shownTitle);
      EXPECT_EQ(dialog.GetDlgItemText(Chooser::IDC_FIELDS), c.shownField);
      EXPECT_EQ(Lines(dialog, Chooser::IDC_PHRASES), c.phrases);
      Click(dialog, platform::IDCANCEL);
    }));
  }
  // All four runs were cancelled, so nothing was handed back.
  EXPECT_EQ(result.GetCount(), 0);
}

TEST_F(DictionStringInputTest, ChoosesPhrasesOnceInOrderAndHandsThemBack) {
  EXPECT_TRUE(Run("", "", [](TDialog& dialog) {
    // 丙組 is already showing; choosing it again is what turns the stored 甲乙, 乙, 甲 into character
    // order, and the line numbers below rely on that.
    ChooseIn(dialog, Chooser::IDC_FIELDS, "丙組");
    EXPECT_EQ(Lines(dialog, Chooser::IDC_PHRASES), (std::vector<std::string>{"乙", "甲", "甲乙"}))
        << "character order after a choice";
    AddLine(dialog, 2);  // 甲乙
    AddLine(dialog, 2);
    AddLine(dialog, 1);  // 甲: the beginning of 甲乙, still added
    EXPECT_EQ(Lines(dialog, Chooser::IDC_CHOSEN), (std::vector<std::string>{"甲", "甲乙"}));
    Click(dialog, Chooser::IDC_CLEAR);
    AddLine(dialog, 2);
    // With 甲乙 already chosen, 乙 is added, 甲 is skipped as its beginning and 甲乙 is not repeated.
    Click(dialog, Chooser::IDC_ADD_ALL);
    EXPECT_EQ(Lines(dialog, Chooser::IDC_CHOSEN), (std::vector<std::string>{"乙", "甲乙"}))
        << "add all skips a beginning of a chosen entry";
    List(dialog, Chooser::IDC_CHOSEN).SetSel(0, true);
    Click(dialog, Chooser::IDC_REMOVE);
    ChooseIn(dialog, Chooser::IDC_TITLES, "甲詞庫");
    AddLine(dialog, 0);
    Click(dialog, platform::IDOK);
  }));
  EXPECT_EQ(Result(), (std::vector<std::string>{"甲乙", "臺北"}));
}

TEST_F(DictionStringInputTest, SearchesUpTo20BytesAndRefusesADamagedFile) {
  DictionFile damaged;
  damaged.SetTitle("壞詞庫");
  ASSERT_NE(damaged.FindOrAddField("組")->AppendWord("詞"), nullptr);
  ASSERT_TRUE(damaged.Write((dir / "c.dic").c_str()));
  const std::string whole = platform::test::ReadText(dir / "c.dic");
  // Losing the last three bytes damages the contents but leaves the title readable, so the file is
  // still offered in the combo box.
  platform::test::WriteText(dir / "c.dic", whole.substr(0, whole.size() - 3));
  const std::string cut = platform::test::ReadText(dir / "c.dic");
  Write("d.dic", "長詞庫", {{"組", {"abc", std::string(20, 'x').c_str(), "yy"}}});
  EXPECT_FALSE(Run("長詞庫", "", [](TDialog& dialog) {
    platform::TListBox& phrases = List(dialog, Chooser::IDC_PHRASES);
    // Found as yy, so letter case does not count.
    dialog.SetDlgItemText(Chooser::IDC_SEARCH, "yY");
    EXPECT_EQ(phrases.GetSelIndex(), 2);
    dialog.SetDlgItemText(Chooser::IDC_SEARCH, std::string(20, 'x').c_str());
    EXPECT_EQ(phrases.GetSelIndex(), 1);
    dialog.SetDlgItemText(Chooser::IDC_SEARCH, ("b" + std::string(20, 'x')).c_str());
    EXPECT_EQ(phrases.GetSelIndex(), 1) << "21 bytes: nothing";

    ChooseIn(dialog, Chooser::IDC_TITLES, "壞詞庫");
    EXPECT_EQ(Lines(dialog, Chooser::IDC_PHRASES).size(), 3u) << "the previous file stays";
    Click(dialog, platform::IDCANCEL);
  }));
  // Exactly one message: the refusal is reported once and the searches report nothing.
  EXPECT_EQ(boxes, std::vector<std::string>{"詞庫檔無法讀入"});
  EXPECT_EQ(platform::test::ReadText(dir / "c.dic"), cut) << "nothing written";
}

// For a person to look at.
TEST_F(DictionStringInputTest, Screenshot) {
  const std::string path = testsupport::ScreenshotPath("dialog-278.png");
  if (path.empty()) GTEST_SKIP() << "no pictures asked for";
  EXPECT_FALSE(Run("", "", [&path](TDialog& dialog) {
    // Puts an entry in the chosen list, so that the picture shows both lists filled.
    AddLine(dialog, 0);
    EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, path.c_str()));
    Click(dialog, platform::IDCANCEL);
  }));
}

}  // namespace
