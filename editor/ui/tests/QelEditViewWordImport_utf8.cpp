// A word-processor document opened in the document view (開啟舊檔, Microsoft Word 95/97)
// through the converter stand-in: a converted text that names no paper and no document type
// goes straight to the paper dialog, keeps its type empty on the paper chosen, and a clerk's
// own open saves as an ordinary letter.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/ui/FileDescriptionSelector.h"
#include "dialogs/ui/QELPaperSelector.h"
#include "docfile/QELFileData.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "editor/ui/tests/SaveTestSupport.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/TComboBox.h"
#include "shell/RunContext.h"
#include "shell/tests/WordConverterStandIn.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace editor_test {
namespace {

class QelEditViewWordImportTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    dialogtest::RegisterDialog(QELPaperSelector::IDD_QEL_PAPER);
    dialogtest::RegisterDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR);
    // The converter lies in the system directory the run records, as the program finds it.
    auto run = std::make_unique<RunContext>();
    run->info.SystemPath = systemDirectory;
    previousRun = ReplaceCurrentRun(std::move(run));
    InstallWordConverter(systemDirectory, B5("＠主旨\r\n主旨：請查照。\r\n"
                                             "＠說明\r\n說明：一、依據。\r\n"));
    ASSERT_TRUE(WriteWholeFile(wordPath, "word document"));
  }
  void TearDown() override {
    EditViewTest::TearDown();
    ReplaceCurrentRun(std::move(previousRun));
  }

  /// What the File menu's opener hands the view for the .doc: no paper list of a caller,
  /// and Save writing the file's own type.
  EditViewRequest WordRequest() const {
    EditViewRequest request = SampleLetterRequest();
    request.openFileType = request.saveBackType = DOC_FILE_WORD;
    request.sourcePath = request.documentPath = wordPath;
    request.internalName = B5("來文 一.doc");
    request.paperListPath.clear();
    return request;
  }

  /// The paper dialog the converted text opens on, answered with the sample paper.
  void ExpectPaperChosen() {
    ExpectDialog(QELPaperSelector::IDD_QEL_PAPER, [](platform::TDialog& dialog) {
      dialog.SetDlgItemText(QELPaperSelector::IDC_FIRST, B5("示範函用紙").c_str());
      dialogtest::Click(dialog, platform::IDOK);
    });
  }
  /// The subject of the document file at `path`, and its internal name after a "|".
  static std::string SavedLetter(const std::string& path) {
    QELFileData saved;
    if (!saved.Load(path.c_str(), false)) return "<unreadable>";
    char subject[256] = {};
    saved.GetFixedText(B5("主旨").c_str(), subject, sizeof subject);
    return platform::Big5ToUtf8(std::string(subject) + "|" + saved.GetName());
  }

  std::string wordPath = temp / B5("來文 一.doc");
  std::string letterPath = temp / B5("來文 一.qel");
  std::unique_ptr<RunContext> previousRun;
};

TEST_F(QelEditViewWordImportTest, ALetterNamingNoPaperIsAnOrdinaryLetterOnThePaperChosen) {
  struct Case {
    const char* name;
    bool letterPaper;  ///< the catalogue gives 示範函用紙 as the letter's (函) first paper
    const char* type;  ///< "公文文別" afterwards
  };
  // The type stays as the text left it, empty, as qeltrans leaves it; a paper the catalogue
  // gives a type chooses that type, which is written.
  const Case cases[] = {{"a paper of no type", false, ""}, {"the letter's paper", true, "函"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(DocCatalogue::GetFirstPapers().SetAt(
        DocCatalogue::FindType(B5("函").c_str()),
        c.letterPaper ? B5("示範函用紙").c_str() : DocCatalogue::kUndefined));
    // Nothing is reported missing: the text names no paper, so the clerk chooses one.
    ExpectDialog(QELPaperSelector::IDD_QEL_PAPER, [](platform::TDialog& dialog) {
      dialog.SetDlgItemText(QELPaperSelector::IDC_FIRST, B5("示範函用紙").c_str());
      dialogtest::Click(dialog, platform::IDOK);
    });
    OpenView(WordRequest());
    ASSERT_TRUE(view->IsOpened());
    EXPECT_EQ(host.closes, 0);
    EXPECT_EQ(FieldText("主旨"), B5("主旨：請查照。"));
    EXPECT_EQ(platform::Big5ToUtf8(FieldText("公文文別")), c.type);
    // The letter fits its one page.
    EXPECT_EQ(view->GetDocument().CountPages(), 1);
    EXPECT_EQ(host.statusTexts[QelEditView::kPagePane], "1/1");
    // An ordinary document: Save As checks no reply fields, and says nothing of the date.
    EXPECT_EQ(view->GetDocument().GetKind(), 0);
    ExpectDialog(FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR, SaveDialog("letter", 0));
    view->SendMessage(platform::WM_COMMAND, QelEditView::kFileSaveAs);
    const std::string saved = documentDirectory() + "/letter.qel";
    EXPECT_TRUE(FileExists(saved.c_str()));
    ASSERT_TRUE(RemoveFile(saved.c_str(), true));
    CloseView();
  }
}

// An outside caller's request imports its Word document as the reply it sends for upload
// (kind 1); only the clerk's own open makes an ordinary letter.
TEST_F(QelEditViewWordImportTest, AnOutsideRequestsWordDocumentStaysAReply) {
  const std::string parameterFile = temp / B5("請求 一.txt");
  ASSERT_TRUE(WriteWholeFile(parameterFile, "EXECUTE=0\r\n"));
  EditViewRequest request = WordRequest();
  request.parameterFilePath = parameterFile;
  ExpectDialog(QELPaperSelector::IDD_QEL_PAPER, [](platform::TDialog& dialog) {
    dialog.SetDlgItemText(QELPaperSelector::IDC_FIRST, B5("示範函用紙").c_str());
    dialogtest::Click(dialog, platform::IDOK);
  });
  OpenView(request);
  ASSERT_TRUE(view->IsOpened());
  EXPECT_EQ(FieldText("主旨"), B5("主旨：請查照。"));
  EXPECT_EQ(view->GetDocument().GetKind(), 1);
  CloseView();
}

// Save writes the letter as the document file beside the Word document, whose bytes it
// leaves as they were (no exchange text over them); from then on that file is the window's:
// its title, and the next Save, which writes it again, the first one kept as the previous
// version, and still nothing over the Word document.
TEST_F(QelEditViewWordImportTest, SaveWritesTheDocumentFileBesideAndLeavesTheWordDocument) {
  ExpectPaperChosen();
  OpenView(WordRequest());
  ASSERT_TRUE(view->IsOpened());
  const std::string word = ReadWholeFile(wordPath);
  for (int save = 1; save <= 2; ++save) {
    SCOPED_TRACE(save);
    view->SendMessage(platform::WM_COMMAND, QelEditView::kFileSave);
    EXPECT_EQ(ReadWholeFile(wordPath), word);
    EXPECT_EQ(SavedLetter(letterPath), "主旨：請查照。|來文 一");
    EXPECT_FALSE(view->IsModified());
    EXPECT_EQ(view->GetDocumentPath(), letterPath);
    EXPECT_EQ(platform::Big5ToUtf8(view->GetTitleText()), "來文 一");
  }
  EXPECT_EQ(SavedLetter(temp / B5("來文 一.qe#")), "主旨：請查照。|來文 一");
}

// A document file of that name is there already and is not this window's: Save goes to Save
// As, which proposes that file, and replaces it only when the clerk says so, asked by the
// name written, through either dialog (the desktop's asked about the name it handed back, which
// lacked the extension); the Word document stays as it was either way.
TEST_F(QelEditViewWordImportTest, AnExistingDocumentFileOfThatNameIsReplacedOnlyWhenTheClerkSays) {
  for (const bool desktop : {false, true}) {
    SCOPED_TRACE(desktop ? "the desktop's dialog" : "the system's own dialog");
    Set("ZVOpenSave", "OpenSaveFlag", desktop ? "1" : "0");
    ASSERT_TRUE(WriteWholeFile(letterPath, "an older letter"));
    (void)RemoveFile((temp / B5("來文 一.qe#")).c_str(), true);
    ExpectPaperChosen();
    OpenView(WordRequest());
    ASSERT_TRUE(view->IsOpened());
    const std::string word = ReadWholeFile(wordPath);
    for (const int answer : {platform::IDCANCEL, platform::IDOK}) {
      SCOPED_TRACE(answer);
      if (desktop) {
        platform::FileDialog::SetExecuteHook([](platform::FileDialog& dialog) {
          platform::FileDialog::TData& data = dialog.GetData();
          EXPECT_EQ(platform::Big5ToUtf8(data.FileName), "來文 一");
          EXPECT_EQ(data.FilterIndex, 0);  // the document file
          data.FileName = data.Directory + "/" + data.FileName;
          return platform::IDOK;
        });
      } else {
        ExpectDialog(
            FileDescriptionSelector::IDD_FILE_DESCRIPTION_SELECTOR, [](platform::TDialog& dialog) {
              const std::string offered =
                  dialog.GetDlgItemText(FileDescriptionSelector::IDC_OTHER_NAME);
              EXPECT_EQ(platform::Big5ToUtf8(offered), "來文 一.qel");
              auto* types =
                  dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(FileSelector::IDC_TYPES));
              ASSERT_NE(types, nullptr);
              EXPECT_EQ(types->GetSelIndex(), 0);  // the document file
              dialogtest::Click(dialog, platform::IDOK);
            });
      }
      ExpectMessageBox(ErrorMessage(ERR_ASK_OVERWRITE, B5("來文 一.qel").c_str()), answer);
      view->SendMessage(platform::WM_COMMAND, QelEditView::kFileSave);
      EXPECT_EQ(ReadWholeFile(wordPath), word);
      if (answer == platform::IDCANCEL) {
        EXPECT_EQ(ReadWholeFile(letterPath), "an older letter");
      }
    }
    platform::FileDialog::SetExecuteHook({});
    EXPECT_EQ(SavedLetter(letterPath), "主旨：請查照。|來文 一");
    EXPECT_TRUE(ReadWholeFile(temp / B5("來文 一.qe#")) == "an older letter")
        << "the older letter is not the previous version";
    EXPECT_EQ(view->GetDocumentPath(), letterPath);
    CloseView();
  }
}

}  // namespace
}  // namespace editor_test
