// The document view's file commands through scripted dialogs: a file read into the open
// document from either file dialog, the HTML commands with their question and their turned
// round dialogs, the printer of the papers, printing a read-only document, and the
// document information.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/ui/FileDescriptionSelector.h"
#include "base/ui/FileSelector.h"
#include "base/ui/PercentageWindow.h"
#include "dialogs/ui/PaperPrinterSetting.h"
#include "dialogs/ui/QELInfoSelector.h"
#include "dialogs/ui/QELPrintOptionSelector.h"
#include "dialogs/ui/QELPrinterSetting.h"
#include "docfile/DocCatalogue.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "editor/ui/tests/SaveTestSupport.h"
#include "platform/print/FakeCatalogue.h"
#include "platform/print/PrinterCatalogue.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/WindowMessages.h"
#include "render/PrinterTable.h"
#include "render/tests/PrintFixture.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace editor_test {
namespace {

class QelEditViewFileCommandsTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    for (const int id :
         {int(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR),
          int(QELInfoSelector::IDD_QEL_INFO), int(QELPrinterSetting::IDD_QEL_PRINTER),
          int(PaperPrinterSetting::IDD_PAPER_PRINTER),
          int(QELPrintOptionSelector::IDD_PRINT_OPTIONS),
          int(PercentageWindow::IDD_PERCENTAGE_WINDOW)}) {
      dialogtest::RegisterDialog(id);
    }
  }
  void TearDown() override {
    platform::FileDialog::SetExecuteHook({});
    EditViewTest::TearDown();
  }

  void Command(int id) { view->SendMessage(platform::WM_COMMAND, static_cast<unsigned>(id)); }

  /// The desktop's dialog answered with `path` and the filter `row`.
  static void DesktopAnswers(const std::string& path, int row) {
    platform::FileDialog::SetExecuteHook([path, row](platform::FileDialog& dialog) {
      dialog.GetData().FileName = path;
      dialog.GetData().FilterIndex = row;
      return platform::IDOK;
    });
  }
  /// The system's own file dialog answered with a name and a format row.
  static DialogAction OwnDialogAnswers(const std::string& name, int row) {
    return SaveDialog(name, row);
  }
};

TEST_F(QelEditViewFileCommandsTest, AFileIsReadIntoTheOpenDocumentThroughEitherDialog) {
  const std::string exchange = temp / "exchange";
  ASSERT_TRUE(MakeDirectory(exchange.c_str()));
  const std::string file = exchange + "/reply.txt";
  ASSERT_TRUE(WriteWholeFile(file, B5("＠主旨\r\n讀入的主旨\r\n")));
  for (const bool desktop : {false, true}) {
    SCOPED_TRACE(desktop ? "the desktop's dialog" : "the system's own dialog");
    Set("ZVOpenSave", "OpenSaveFlag", desktop ? "1" : "0");
    Set("ZVQEL", "TransDirectory", exchange);
    OpenView(SampleLetterRequest());
    const std::string before = FieldText("說明");
    if (desktop) {
      DesktopAnswers(file, 0);  // the system's tagged text
    } else {
      ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR,
                   OwnDialogAnswers("reply.txt", 0));
    }
    Command(QelEditView::kReadExchangeFile);
    EXPECT_EQ(FieldText("主旨"), B5("讀入的主旨"));
    EXPECT_EQ(FieldText("說明"), before);  // the rest of the document stays
    EXPECT_TRUE(view->IsModified());
    delete view;
    view = nullptr;
  }
}

// A plain text of sentences read into the sample letter goes to 本文, which the letter's paper
// lacks: the text stays in the document, and the clerk is told as it is read.
TEST_F(QelEditViewFileCommandsTest, APlainTextReadIntoAFieldThePaperLacksSaysSo) {
  const std::string file = temp / "來文 二.txt";
  ASSERT_TRUE(WriteWholeFile(file, B5("請查照。\r\n")));
  Set("ZVOpenSave", "OpenSaveFlag", "1");
  OpenView(SampleLetterRequest());
  DesktopAnswers(file, 1);  // 一般文字檔
  ExpectMessageBox(B5("讀入的文字放在下列欄位，但公文用紙中沒有這些欄位：\n本文\n"
                      "這些文字保留在文卷中，但不會顯示，也不會印出；"
                      "請以「更換基本公文用紙」改用有這些欄位的用紙。"),
                   platform::IDOK);
  Command(QelEditView::kReadExchangeFile);
  EXPECT_TRUE(FieldText("本文").starts_with(B5("請查照。")));
}

/// What the HTML pages of the sample letter leave out, said once the file is written.
const char* const kHtmlNotice = "HTML檔沒有這些欄位，其文字未寫入：附件檔案（schedule.txt）";

TEST_F(QelEditViewFileCommandsTest, HtmlAsksFirstAndTurnsTheDialogsRound) {
  struct Case {
    const char* name;
    int command;
    bool openSaveFlag;
    int answer;
    const char* file;
    bool written;
  };
  const Case cases[] = {
      {"the page, through the desktop's dialog", QelEditView::kSavePageHtml, false, platform::IDYES,
       "page.htm", true},
      {"the document, through the system's own dialog", QelEditView::kSaveHtml, true,
       platform::IDYES, "whole", true},
      {"No leaves it", QelEditView::kSaveHtml, false, platform::IDNO, "none.htm", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Set("ZVOpenSave", "OpenSaveFlag", c.openSaveFlag ? "1" : "0");
    OpenView(SampleLetterRequest());
    ExpectMessageBox(B5("HTML"), c.answer);
    const std::string directory = temp.path();
    if (c.answer == platform::IDYES) {
      if (c.openSaveFlag) {
        ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR,
                     OwnDialogAnswers(c.file, 0));
      } else {
        DesktopAnswers(directory + "/" + c.file, 0);
      }
    }
    if (c.written) ExpectMessageBox(B5(kHtmlNotice), platform::IDOK);
    Command(c.command);
    std::string path = directory + "/" + c.file;
    if (c.openSaveFlag) path += ".htm";  // the own dialog's name takes the extension
    EXPECT_EQ(FileExists(path.c_str()), c.written);
    if (c.written) {
      EXPECT_NE(ReadWholeFile(path).find("<"), std::string::npos);
    }
    delete view;
    view = nullptr;
  }
}

// An existing HTML file is asked about once, by the name written: the desktop's dialog asked
// about the whole name it handed back; the system's own dialog asks nothing, and the name
// typed there gets its extension after it, so the question comes after. Cancel leaves it.
TEST_F(QelEditViewFileCommandsTest, AnExistingHtmlFileIsAskedAboutOnceByItsName) {
  const std::string path = temp / "kept.htm";
  struct Case {
    const char* name;
    bool openSaveFlag;  ///< set: the system's own dialog for HTML
    bool asked;
    int answer;
  };
  const Case cases[] = {
      {"the desktop's dialog asked already", false, false, platform::IDOK},
      {"typed bare in the system's dialog, Cancel", true, true, platform::IDCANCEL},
      {"typed bare in the system's dialog, OK", true, true, platform::IDOK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteWholeFile(path, "old"));
    Set("ZVOpenSave", "OpenSaveFlag", c.openSaveFlag ? "1" : "0");
    OpenView(SampleLetterRequest());
    ExpectMessageBox(B5("HTML"), platform::IDYES);
    if (c.openSaveFlag) {
      ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR,
                   OwnDialogAnswers("kept", 0));
    } else {
      DesktopAnswers(path, 0);
    }
    if (c.asked) ExpectMessageBox(ErrorMessage(ERR_ASK_OVERWRITE, "kept.htm"), c.answer);
    if (c.answer == platform::IDOK) ExpectMessageBox(B5(kHtmlNotice), platform::IDOK);
    Command(QelEditView::kSaveHtml);
    EXPECT_EQ(ReadWholeFile(path) == "old", c.answer != platform::IDOK);
    delete view;
    view = nullptr;
  }
}

// The HTML commands leave background edit as the view itself leaves it: the caret lets go
// of the background text before that text goes, and the fields keep their texts.
TEST_F(QelEditViewFileCommandsTest, HtmlLeavesBackgroundEditWithTheCaret) {
  OpenView(SampleLetterRequest());
  const std::string subject = FieldText("主旨");
  Command(QelEditView::kExternalEdit);
  ASSERT_TRUE(view->GetDocument().IsBackgroundEdit());
  ASSERT_NE(view->GetCaretStream(), nullptr);
  ExpectMessageBox(B5("HTML"), platform::IDNO);
  Command(QelEditView::kSaveHtml);
  EXPECT_FALSE(view->GetDocument().IsBackgroundEdit());
  EXPECT_EQ(view->GetCaretStream(), nullptr);
  EXPECT_EQ(FieldText("主旨"), subject);
  view->CmEditText();  // editing starts again in the document's own fields
  ASSERT_NE(view->GetCaretStream(), nullptr);
  view->InsertTextAtCaret("x");
  EXPECT_FALSE(view->GetDocument().IsBackgroundEdit());
}

TEST_F(QelEditViewFileCommandsTest, PrinterSetupMarksTheDocumentOnlyWhenChanged) {
  auto fake = std::make_unique<platform::FakeCatalogue>();
  fake->AddQueue("office", print_test::OfficeCaps(4));
  fake->SetDefault("office");
  platform::SetPrinterCatalogue(std::move(fake));
  ResetPrinterTable();
  for (const bool change : {false, true}) {
    SCOPED_TRACE(change ? "changed" : "left");
    OpenView(SampleLetterRequest());
    ExpectDialog(QELPrinterSetting::IDD_QEL_PRINTER, [change](platform::TDialog& dialog) {
      if (change) dialogtest::Click(dialog, QELPrinterSetting::IDC_CHANGE);
      dialog.SendMessage(platform::WM_COMMAND, platform::IDOK);
    });
    if (change) {
      ExpectDialog(PaperPrinterSetting::IDD_PAPER_PRINTER, [](platform::TDialog& dialog) {
        dialog.SendMessage(platform::WM_COMMAND, platform::IDOK);
      });
    }
    Command(QelEditView::kPrinterSetup);
    EXPECT_EQ(view->IsModified(), change);
    delete view;
    view = nullptr;
  }
}

TEST_F(QelEditViewFileCommandsTest, AReadOnlyDocumentPrints) {
  auto fake = std::make_unique<platform::FakeCatalogue>();
  platform::FakeCatalogue* printers = fake.get();
  fake->AddQueue("office", print_test::OfficeCaps(4));
  fake->SetDefault("office");
  platform::SetPrinterCatalogue(std::move(fake));
  ResetPrinterTable();
  EditViewRequest request = SampleLetterRequest();
  request.openMode = QelEditView::kModeReadOnly;
  OpenView(request);
  ExpectDialog(QELPrintOptionSelector::IDD_PRINT_OPTIONS,
               [](platform::TDialog& dialog) { dialogtest::Click(dialog, platform::IDOK); });
  Command(QelEditView::kPrint);
  EXPECT_EQ(printers->Jobs().size(), 1u);
  EXPECT_EQ(view->GetOpenMode(), QelEditView::kModeReadOnly);
}

TEST_F(QelEditViewFileCommandsTest, DocumentInformationWritesTypeNatureAndAttributes) {
  OpenView(SampleLetterRequest());
  const int type = view->GetDocument().GetDocType() == 0 ? 1 : 0;
  ExpectDialog(QELInfoSelector::IDD_QEL_INFO, [type](platform::TDialog& dialog) {
    auto* types = dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(QELInfoSelector::IDC_TYPE));
    ASSERT_NE(types, nullptr);
    types->SetSelIndex(type);
    dialogtest::Notify(dialog, QELInfoSelector::IDC_TYPE, platform::CBN_SELCHANGE);
    dialogtest::Click(dialog, QELInfoSelector::IDC_PRIVATE);
    dialog.SetDlgItemText(QELInfoSelector::IDC_PASSWORD, "secret");
    dialog.SetDlgItemText(QELInfoSelector::IDC_CONFIRM, "secret");
    dialogtest::Click(dialog, platform::IDOK);
  });
  Command(2012);
  QELFileData& document = view->GetDocument();
  EXPECT_EQ(document.GetDocType(), type);
  EXPECT_EQ(document.GetAttributes() & QELInfoSelector::kPrivate, QELInfoSelector::kPrivate);
  EXPECT_TRUE(document.HasPassword());
  EXPECT_TRUE(view->IsModified());
}

// A kind and nature the catalogue lacks (a 函稿 that qeltrans kept) show as the document holds
// them: OK untouched writes neither; a kind picked from the list is written, the nature the
// clerk left stays.
TEST_F(QelEditViewFileCommandsTest, DocumentInformationKeepsAKindTheCatalogueLacks) {
  struct Case {
    const char* name;
    const char* picked;  ///< a listed kind chosen; null: OK untouched
    const char* kind;    ///< the document's 公文文別 afterwards
  };
  const Case cases[] = {
      {"OK untouched", nullptr, "函稿"},
      {"a listed kind picked", "函", "函"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenView(SampleLetterRequest());
    QELFileData& document = view->GetDocument();
    ASSERT_TRUE(document.SetFieldText(B5("公文文別").c_str(), B5("函稿").c_str()));
    ASSERT_TRUE(document.SetFieldText(B5("公文性質").c_str(), B5("自訂性質").c_str()));
    std::string shownKind, shownNature;
    ExpectDialog(QELInfoSelector::IDD_QEL_INFO, [&](platform::TDialog& dialog) {
      shownKind = dialog.GetDlgItemText(QELInfoSelector::IDC_TYPE);
      shownNature = dialog.GetDlgItemText(QELInfoSelector::IDC_NATURE);
      if (c.picked != nullptr) {
        auto* types =
            dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(QELInfoSelector::IDC_TYPE));
        ASSERT_NE(types, nullptr);
        types->SetSelIndex(types->FindExactString(B5(c.picked).c_str()));
        dialogtest::Notify(dialog, QELInfoSelector::IDC_TYPE, platform::CBN_SELCHANGE);
      }
      dialogtest::Click(dialog, platform::IDOK);
    });
    Command(2012);
    EXPECT_EQ(platform::Big5ToUtf8(shownKind), "函稿");
    EXPECT_EQ(platform::Big5ToUtf8(shownNature), "自訂性質");
    EXPECT_EQ(platform::Big5ToUtf8(FieldText("公文文別")), c.kind);
    EXPECT_EQ(platform::Big5ToUtf8(FieldText("公文性質")), "自訂性質");
    delete view;
    view = nullptr;
  }
}

}  // namespace
}  // namespace editor_test
