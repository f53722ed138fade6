// 轉檔 and 重置 driven from the file manager's dialog: the choice dialog over the stored
// settings, the kind and name questions per document, and the template reset's message.
#include <string>
#include <vector>

#include "base/Settings.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/StringInput.h"
#include "dialogs/ui/QELInfo2Selector.h"
#include "docfile/DocCatalogue.h"
#include "docfile/ExchangeHooks.h"
#include "exchange/InstallExchangeHooks.h"
#include "platform/Clock.h"
#include "platform/ui/TComboBox.h"
#include "shell/ui/SelectFileTransTypeDialog.h"
#include "shell/ui/tests/ManagerDialogFixture.h"
#include "testsupport/ToolRunner.h"

namespace managerui {
namespace {

using Dialog = SelectFileTransTypeDialog;

std::string Setting(const char* key) {
  char value[256] = "";
  return GetSetting("ZVQEL", key, value, sizeof value) ? value : "<none>";
}

class ManagerConvertTest : public ManagerDialogTest {
 protected:
  void SetUp() override {
    ManagerDialogTest::SetUp();
    for (const int id : {217, 247}) dialogtest::RegisterDialog(id);
    ASSERT_TRUE(DocCatalogue::Load(nullptr, 0));
    // Setting the hook to null hands back the one in place before. This has to come before
    // InstallExchangeHooks, or `previous` would hold the hook this test installs and TearDown
    // would put back the wrong one.
    previous = SetExportEdiHook(nullptr);
    InstallExchangeHooks();
    // The target directory starts empty, so Names("out") later shows just what the conversion
    // wrote.
    ASSERT_TRUE(platform::MakeDirectory(dir / "out"));
    systemPath = ZV_BIN_DIR;  // the organisation codes of the exchange files
  }
  void TearDown() override {
    // The hook lives outside the test object, so without this the next test in the process would
    // run with the one installed here.
    SetExportEdiHook(previous);
    ManagerDialogTest::TearDown();
  }

  // The file names and titles differ while the fields are the same, so a title in a question or a
  // name in the output tells which letter it belongs to.
  void MakeLetters() {
    for (const char* name : {"a", "b", "c"}) {
      MakeOne({.file = std::string(name) + ".qel",
               .title = std::string("文") + name,
               .fields = {{"公文文別", "函"},
                          {"受文者", "示範縣立第一國民中學"},
                          {"發文字號", "府授字第123號"},
                          {"主旨", "請查照。"}}});
    }
  }
  /// 轉檔 over every entry with the steps given for dialog 217 and after it.
  void ConvertAll() {
    // The handler runs inside RunManager, and the convert click returns after the dialogs it opens
    // have ended. Steps for those dialogs must therefore be queued with On before ConvertAll is
    // called.
    On(400, [](TDialog& dialog) {
      Click(dialog, QELManager::IDC_SELECT_ALL);
      Click(dialog, QELManager::IDC_CONVERT);
      Click(dialog, QELManager::IDC_CLOSE);
    });
    RunManager();
  }

  ExportEdiHook previous = nullptr;
};

TEST_F(ManagerConvertTest, ChoiceDialogAndKindQuestionsThenOneFilePerDocument) {
  MakeLetters();
  On(Dialog::IDD_SELECT_FILE_TRANS_TYPE, [this](TDialog& choice) {
    auto& targets = *dynamic_cast<platform::TComboBox*>(choice.GetDlgItem(Dialog::IDC_TARGET));
    ASSERT_EQ(targets.GetCount(), 9);
    EXPECT_EQ(targets.GetSelIndex(), 1);  // the defaults when nothing is stored
    EXPECT_EQ(targets.GetString(8), "研考會XML交換檔 (*.di)");
    EXPECT_EQ(choice.GetDlgItemText(Dialog::IDC_DIRECTORY), Docs());
    EXPECT_EQ(choice.IsDlgButtonChecked(Dialog::IDC_OWN_NAME), 0);
    EXPECT_EQ(choice.IsDlgButtonChecked(Dialog::IDC_ASK_KIND), 1);
    // 瀏覽 fills the directory.
    On(108, [this](TDialog& d) {
      d.SetDlgItemText(DirectorySelector::IDC_DIRECTORY, (dir / "out").c_str());
      Click(d, platform::IDOK);
    });
    Click(choice, Dialog::IDC_BROWSE);
    EXPECT_EQ(choice.GetDlgItemText(Dialog::IDC_DIRECTORY), dir / "out");
    Click(choice, platform::IDOK);
  });
  // The kind dialog of the second document is cancelled: only that one is skipped.
  for (const char* title : {"文a", "文b", "文c"}) {
    // Handlers for one dialog id are used up in the order they were queued, so the title check
    // also proves that the documents are asked about in the order a, b, c.
    On(QELInfo2Selector::IDD_QEL_INFO2, [title](TDialog& kind) {
      EXPECT_EQ(kind.GetDlgItemText(QELInfo2Selector::IDC_MESSAGE), std::string("文卷：") + title);
      Click(kind, std::string(title) == "文b" ? platform::IDCANCEL : platform::IDOK);
    });
  }
  // Kept to show that converting reads the document and leaves its bytes as they were.
  const std::string before = platform::test::ReadWholeFile(Doc("a.qel"));
  ConvertAll();
  EXPECT_EQ(boxes, Texts{});
  EXPECT_EQ(Names("out"), (Texts{"a.edi", "c.edi"}));
  EXPECT_EQ(platform::test::ReadWholeFile(Doc("a.qel")), before);
  EXPECT_EQ(Setting("TransDirectory"), dir / "out");
  // Index 1 was never touched in the dialog, yet accepting it stores the default too.
  EXPECT_EQ(Setting("TransIndex"), "1");
}

// The stored choice comes back; typed names keep an extension or get the target's; a
// cancelled choice converts nothing and stores nothing.
TEST_F(ManagerConvertTest, TypedNamesAndACancelledChoice) {
  MakeLetters();
  ASSERT_TRUE(SetSetting("ZVQEL", "TransDirectory", (dir / "out").c_str()));
  // With this stored as 0 the kind box opens unchecked, so no handler for the kind dialog is
  // queued in this test.
  ASSERT_TRUE(SetSetting("ZVQEL", "TransReqQELInfo", "0"));
  On(Dialog::IDD_SELECT_FILE_TRANS_TYPE, [this](TDialog& choice) {
    EXPECT_EQ(choice.GetDlgItemText(Dialog::IDC_DIRECTORY), dir / "out");
    EXPECT_EQ(choice.IsDlgButtonChecked(Dialog::IDC_ASK_KIND), 0);
    // The box is off by default, so one click turns it on; that is the "1" read back from
    // TransInputFilename below.
    Click(choice, Dialog::IDC_OWN_NAME);
    dynamic_cast<platform::TComboBox*>(choice.GetDlgItem(Dialog::IDC_TARGET))->SetSelIndex(0);
    Click(choice, platform::IDOK);
  });
  // One name question per document: 甲 has no extension and becomes 甲.txt from target 0, 乙.dat
  // keeps its own, and the third question is cancelled, so c leaves no file.
  for (const char* typed : {"甲", "乙.dat", ""}) {
    On(StringInput::IDD_STRING_INPUT, [typed](TDialog& input) {
      EXPECT_EQ(input.GetWindowText(), "輸入轉檔檔名");
      if (*typed == '\0') return Click(input, platform::IDCANCEL);
      input.SetDlgItemText(StringInput::IDC_TEXT, typed);
      Click(input, platform::IDOK);
    });
  }
  ConvertAll();
  EXPECT_EQ(Names("out"), (Texts{"乙.dat", "甲.txt"}));
  EXPECT_EQ(Setting("TransInputFilename"), "1");
  EXPECT_EQ(Setting("TransIndex"), "0");

  On(Dialog::IDD_SELECT_FILE_TRANS_TYPE, [](TDialog& choice) {
    // The box now opens checked from the stored setting, so this click turns it off. The "1" still
    // stored afterwards proves that the cancelled dialog saved nothing.
    Click(choice, Dialog::IDC_OWN_NAME);
    Click(choice, platform::IDCANCEL);
  });
  ConvertAll();
  EXPECT_EQ(Setting("TransInputFilename"), "1");
  EXPECT_EQ(Names("out"), (Texts{"乙.dat", "甲.txt"}));
}

TEST_F(ManagerConvertTest, ResetRebindsATemplateOrNamesItWhenItsPaperIsGone) {
  MakeSampleTemplate(Docs());
  // Queues a fresh handler on every call, as a handler serves one opening of the dialog. In the
  // template manager the convert button is the one labelled 重置.
  const auto reset = [this] {
    On(400, [](TDialog& dialog) {
      Select(dialog, "函範本");
      Click(dialog, QELManager::IDC_CONVERT);
      Click(dialog, QELManager::IDC_CLOSE);
    });
    RunManager("nod");
  };
  const std::string before = platform::test::ReadWholeFile(Doc("t.nod"));
  platform::SetTestClock({2010, 1, 2, 10, 0, 0, 0, 0});  // the save's revision stamp tells
  reset();
  EXPECT_EQ(boxes, Texts{});
  const std::string written = platform::test::ReadWholeFile(Doc("t.nod"));
  EXPECT_NE(written, before);
  // Takes away the paper the template is bound to, so that the second reset has nothing to load.
  ASSERT_TRUE(RemoveFile(Doc("letter.qrn").c_str(), true));
  reset();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), "樣版〔函範本〕公文用紙無法載入");
  // Compared with the bytes after the first reset, not the original ones: a failed reset must
  // leave the last good save alone.
  EXPECT_EQ(platform::test::ReadWholeFile(Doc("t.nod")), written);
}

}  // namespace
}  // namespace managerui
