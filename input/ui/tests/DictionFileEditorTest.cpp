// The dictionary file editor driven by control id: a file made for a title no file has,
// opening or creating a dictionary, deleting and renaming (never onto an existing name),
// sorting the selected ones, the text export ("txt" appended, an existing file asked about by
// that name) read back by the text import and by glibc's iconv as code page 950, and the group
// import with its failure.
#include "input/ui/DictionFileEditor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Settings.h"
#include "base/ui/FileSelector.h"
#include "base/ui/StringInput.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/DictionWord.h"
#include "input/ImportDictionaryGroups.h"
#include "input/InputAidSettings.h"
#include "input/OpenDictionFileList.h"
#include "input/ui/DictionFieldEditor.h"
#include "input/ui/tests/PromptAnswers.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/WindowSnapshot.h"
#include "testsupport/Screenshots.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace {

using dialogtest::Click;
using platform::TDialog;
using FileEditor = DictionFileEditor;

class DictionFileEditorTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogs({FileEditor::IDD_DICTION_FILE_EDITOR,
                     DictionFieldEditor::IDD_DICTION_FIELD_EDITOR, StringInput::IDD_STRING_INPUT,
                     FileSelector::IDD_FILE_SELECTOR});
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    platform::ResetFileSystemCaches();
    ResetSettingsCache();
    SetOpenSaveFlag(true);
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return answer;
    });
    file.SetTitle("常用詞");
    for (const char* name : {"乙", "甲", "丙"}) {
      DictionField* field = file.FindOrAddField(name);
      ASSERT_NE(field, nullptr);
      for (const char* phrase : {"長長長", "短", "中中"})
        ASSERT_NE(field->AppendWord(phrase), nullptr);
    }
  }
  void TearDown() override {
    platform::FileDialog::SetExecuteHook({});
    ResetOpenDictionFiles();
    ResetSettingsCache();
    unsetenv("ZAVON_WINDIR");
    platform::ResetFileSystemCaches();
  }

  /// Runs the editor on `file`: `script` inside it, the phrase editor answered by
  /// `phraseEditor`, each prompt by the next of `prompts` (empty: Cancel).
  void Run(std::function<void(TDialog&)> script, std::deque<std::string> prompts = {},
           std::function<void(TDialog&)> phraseEditor = {}) {
    Drive([&](TDialog& dialog) {
      switch (dialog.GetResourceId()) {
        case StringInput::IDD_STRING_INPUT:
          return prompttest::AnswerPrompt(dialog, prompts);
        case FileSelector::IDD_FILE_SELECTOR:
          // The system's own file dialog, answered with the name of ChooseFile.
          dialog.SetDlgItemText(FileSelector::IDC_NAME, (dir / ownDialogName).c_str());
          return Click(dialog, platform::IDOK);
        case DictionFieldEditor::IDD_DICTION_FIELD_EDITOR:
          ASSERT_TRUE(phraseEditor) << "an unexpected phrase editor";
          phraseEditor(dialog);
          return Click(dialog, DictionFieldEditor::IDC_CLOSE);
        case FileEditor::IDD_DICTION_FILE_EDITOR:
          script(dialog);
          return Click(dialog, FileEditor::IDC_CLOSE);
        default:
          FAIL() << "unexpected dialog " << dialog.GetResourceId();
      }
    });
    FileEditor editor(nullptr, file);
    editor.Execute();
    EXPECT_TRUE(prompts.empty()) << "prompts never shown";
  }

  static platform::TListBox& List(TDialog& dialog) {
    return *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(FileEditor::IDC_FIELDS));
  }
  static std::vector<std::string> Lines(TDialog& dialog) {
    std::vector<std::string> lines;
    for (int i = 0; i < List(dialog).GetCount(); ++i) lines.push_back(List(dialog).GetString(i));
    return lines;
  }
  static void Select(TDialog& dialog, const char* name) {
    List(dialog).SetSel(List(dialog).FindExactString(name), true);
  }
  /// The platform dialog answers with the path, in the directory of the test.
  void ChooseFile(const std::string& name) {
    ownDialogName = name;
    platform::FileDialog::SetExecuteHook([this, name](platform::FileDialog& chooser) {
      kinds.push_back(chooser.GetKind());
      chooser.GetData().FileName = dir.path() + "/" + name;
      return int{platform::IDOK};
    });
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < file.GetCount(); ++i) names.emplace_back(file.FieldAt(i)->GetName());
    return names;
  }

  platform::test::TempDir dir;
  DictionFile file;
  std::vector<std::string> boxes;
  int answer = platform::IDOK;  ///< to every message box
  std::string ownDialogName;    ///< what the system's own file dialog is answered with
  std::vector<platform::FileDialog::Kind> kinds;
};

TEST_F(DictionFileEditorTest, ATitleNoFileHasGetsAnEmptyFileUnderAGeneratedName) {
  const std::string dictionaries = dir.path() + "/dic";
  ASSERT_TRUE(platform::MakeDirectory(dictionaries));
  std::string shownTitle;
  Drive([&shownTitle](TDialog& dialog) {
    ASSERT_EQ(dialog.GetResourceId(), FileEditor::IDD_DICTION_FILE_EDITOR);
    shownTitle = dialog.GetDlgItemText(FileEditor::IDC_TITLE);
    EXPECT_TRUE(Lines(dialog).empty());
    Click(dialog, FileEditor::IDC_CLOSE);
  });
  RunDictionFileEditor(nullptr, dictionaries.c_str(), "新詞庫");
  EXPECT_EQ(shownTitle, "新詞庫");
  std::vector<platform::FileInfo> made;
  ASSERT_TRUE(platform::ListDirectory(dictionaries, "*", made));
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].name.substr(made[0].name.size() - 4), ".dic");
  DictionFile read;
  ASSERT_TRUE(read.Read((dictionaries + "/" + made[0].name).c_str()));
  EXPECT_STREQ(read.GetTitle(), "新詞庫");
  EXPECT_EQ(read.GetCount(), 0);
}

TEST_F(DictionFileEditorTest, OpensTheNamedDictionaryOrMakesIt) {
  std::vector<std::string> opened;
  Run(
      [](TDialog& dialog) {
        EXPECT_EQ(Lines(dialog), (std::vector<std::string>{"乙", "丙", "甲"}));
        Click(dialog, FileEditor::IDC_ADD);
        dialog.SetDlgItemText(FileEditor::IDC_NAME, "甲");
        Click(dialog, FileEditor::IDC_ADD);
        dialog.SetDlgItemText(FileEditor::IDC_NAME, "丁");
        Click(dialog, FileEditor::IDC_OPEN);
        EXPECT_EQ(Lines(dialog).size(), 4u);
        // 80 bytes, the last character across the 79th: the name keeps whole characters.
        dialog.SetDlgItemText(FileEditor::IDC_NAME, (std::string(78, 'n') + "中").c_str());
        dialogtest::Notify(dialog, platform::IDOK, 0);  // Enter
      },
      {},
      [&opened](TDialog& dialog) {
        opened.push_back(dialog.GetDlgItemText(DictionFieldEditor::IDC_NAME));
      });
  EXPECT_EQ(boxes, std::vector<std::string>{"請先選擇要處理的詞庫，或另行輸入新的詞庫名稱"});
  EXPECT_EQ(opened, (std::vector<std::string>{"甲", "丁", std::string(78, 'n')}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"乙", "甲", "丙", "丁", std::string(78, 'n')}));
}

TEST_F(DictionFileEditorTest, RenamesNeverOntoAnExistingNameAndDeletesAfterTheQuestion) {
  Run(
      [](TDialog& dialog) {
        Click(dialog, FileEditor::IDC_RENAME);
        Select(dialog, "乙");
        Select(dialog, "丙");
        Select(dialog, "甲");
        Click(dialog, FileEditor::IDC_RENAME);
        EXPECT_EQ(Lines(dialog), (std::vector<std::string>{"乙", "丙", "戊"}));
        Select(dialog, "丙");
        Click(dialog, FileEditor::IDC_DELETE);
      },
      {"甲", "", "戊"});
  EXPECT_EQ(boxes,
            (std::vector<std::string>{"請先選擇要處理的詞庫", "詞庫〔甲〕已存在，\n不允許更名",
                                      "確定要刪除表列中選定的詞庫？"}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"乙", "戊"}));
}

TEST_F(DictionFileEditorTest, SortsOnlyTheSelectedDictionaries) {
  Run([](TDialog& dialog) {
    Click(dialog, FileEditor::IDC_SORT_BY_LENGTH);
    Select(dialog, "甲");
    Click(dialog, FileEditor::IDC_SORT_BY_LENGTH);
  });
  EXPECT_EQ(boxes, std::vector<std::string>{"請先選擇要處理的詞庫"});
  EXPECT_STREQ(file.FindField("甲")->WordAt(0)->GetText(), "短");
  EXPECT_STREQ(file.FindField("乙")->WordAt(0)->GetText(), "長長長");
}

TEST_F(DictionFileEditorTest, TheTextExportGetsTxtAndTheImportReadsItBack) {
  ChooseFile("phrases");
  Run([](TDialog& dialog) { Click(dialog, FileEditor::IDC_EXPORT_TEXT); });
  ChooseFile("phrases.lst");
  Run([](TDialog& dialog) { Click(dialog, FileEditor::IDC_EXPORT_TEXT); });
  EXPECT_TRUE(FileExists((dir / "phrases.txt").c_str()));
  EXPECT_TRUE(FileExists((dir / "phrases.lst").c_str()));

  file.DeleteAll();
  ChooseFile("phrases.txt");
  Run([](TDialog& dialog) {
    Click(dialog, FileEditor::IDC_IMPORT_TEXT);
    EXPECT_EQ(Lines(dialog), (std::vector<std::string>{"乙", "丙", "甲"}));
  });
  EXPECT_EQ(file.FindField("丙")->GetCount(), 3);
  EXPECT_EQ(kinds, (std::vector<platform::FileDialog::Kind>{platform::FileDialog::Kind::Save,
                                                            platform::FileDialog::Kind::Save,
                                                            platform::FileDialog::Kind::Open}));
  EXPECT_TRUE(boxes.empty());
}

// The text export writes the file the clerk was asked about: a name typed without ".txt" gets
// it after either dialog, and an existing file of that final name is asked about by that name
// (Cancel leaves it); the whole name typed in the desktop's dialog was asked about there, and
// is not asked twice.
TEST_F(DictionFileEditorTest, TheTextExportAsksAboutAnExistingFileByItsFinalName) {
  struct Case {
    bool desktop;
    const char* typed;
    bool asked;
    int answer;
  };
  const Case cases[] = {
      {true, "phrases", true, platform::IDCANCEL},  {true, "phrases", true, platform::IDOK},
      {true, "phrases.txt", false, platform::IDOK}, {false, "phrases", true, platform::IDCANCEL},
      {false, "phrases.txt", true, platform::IDOK},
  };
  const std::string path = dir / "phrases.txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.desktop ? "desktop " : "own ") + c.typed);
    ASSERT_TRUE(WriteWholeFile(path, "old"));
    SetOpenSaveFlag(c.desktop);
    boxes.clear();
    answer = c.answer;
    ChooseFile(c.typed);
    Run([](TDialog& dialog) { Click(dialog, FileEditor::IDC_EXPORT_TEXT); });
    const std::vector<std::string> asked{ErrorMessage(ERR_ASK_OVERWRITE, "phrases.txt")};
    EXPECT_EQ(boxes, c.asked ? asked : std::vector<std::string>{});
    EXPECT_EQ(ReadWholeFile(path) == "old", c.answer != platform::IDOK);
  }
}

// Each dictionary's marker line and its phrases, one a line, as another program reads them.
// "許" and "功蓋" have second bytes of 0x5C, the backslash's code, which a reader of the
// text must not take for one.
TEST_F(DictionFileEditorTest, TheTextExportReadsAsCodePage950) {
  if (!platform::test::OnPath("iconv")) GTEST_SKIP() << "iconv is not installed";
  ASSERT_NE(file.FindOrAddField("許")->AppendWord("功蓋"), nullptr);
  ChooseFile("phrases");
  Run([](TDialog& dialog) { Click(dialog, FileEditor::IDC_EXPORT_TEXT); });
  const std::string utf8 = dir / "phrases.utf8";
  ASSERT_EQ(
      platform::test::RunToolTo({"iconv", "-f", "CP950", "-t", "UTF-8", dir / "phrases.txt"}, utf8),
      0);
  const char* const expected = reinterpret_cast<const char*>(
      u8"＠乙\r\n長長長\r\n短\r\n中中\r\n＠甲\r\n長長長\r\n短\r\n中中\r\n"
      u8"＠丙\r\n長長長\r\n短\r\n中中\r\n＠許\r\n功蓋\r\n");
  EXPECT_EQ(ReadWholeFile(utf8), expected);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(DictionFileEditorTest, TheGroupImportSaysWhetherItWorked) {
  ASSERT_TRUE(WriteWholeFile(dir / "links.txt", "g.csv\r\nm.csv\r\nheading\r\nG01,A01,\r\n"));
  ASSERT_TRUE(WriteWholeFile(dir / "g.csv", "h\r\n秘書室,G01,\r\n"));
  ASSERT_TRUE(WriteWholeFile(dir / "m.csv", "h\r\n1,單位,王小明,,,,A01,,,,,,,,,\r\n"));
  ASSERT_TRUE(WriteWholeFile(dir / "broken.txt", "g.csv\r\n"));
  for (const char* link : {"links.txt", "broken.txt"}) {
    ChooseFile(link);
    Run([](TDialog& dialog) { Click(dialog, FileEditor::IDC_IMPORT_GROUPS); });
  }
  EXPECT_EQ(boxes, (std::vector<std::string>{"匯入成功", "匯入失敗"}));
  ASSERT_NE(file.FindField("秘書室"), nullptr);
  EXPECT_STREQ(file.FindField("秘書室")->WordAt(0)->GetText(), "王小明");
  EXPECT_NE(file.FindField(kGroupNameDictionary), nullptr);
}

// For a person to look at: the file editor with its dictionaries.
TEST_F(DictionFileEditorTest, Screenshot) {
  const std::string path = testsupport::ScreenshotPath("dialog-206.png");
  if (path.empty()) GTEST_SKIP() << "no pictures asked for";
  Run([&path](TDialog& dialog) {
    Select(dialog, "丙");
    EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, path.c_str()));
  });
}

}  // namespace
