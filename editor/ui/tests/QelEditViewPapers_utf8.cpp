// The papers of the document view: pages and sheets in the status bar, the paper dialog loops
// when papers cannot be loaded (and what giving up does to unsaved edits), and the four paper
// commands. Every dialog and box is answered by the fixture's script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/File.h"
#include "base/FileUtil.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "content/DocData.h"
#include "content/Table.h"
#include "dialogs/ui/QELPaperSelector.h"
#include "dispatch/ui/QELInsertPaperSelector.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QRNPaper.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/BaseWord.h"

namespace editor_test {
namespace {

/// The names of the files of the directory that match the pattern.
std::vector<std::string> FilesMatching(const std::string& directory, const char* pattern) {
  StringList list;
  ListFiles(directory.c_str(), pattern, list);
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < list.GetCount(); ++i) names.emplace_back(list.GetAt(i));
  return names;
}

class QelEditViewPapersTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    dialogtest::RegisterDialog(QELPaperSelector::IDD_QEL_PAPER);
    dialogtest::RegisterDialog(QELInsertPaperSelector::IDD_INSERT_PAPER);
  }

  /// The paper dialog answered with `title` as the first paper.
  static DialogAction PickPaper(const char* titleUtf8) {
    return [title = B5(titleUtf8)](platform::TDialog& dialog) {
      dialog.SetDlgItemText(QELPaperSelector::IDC_FIRST, title.c_str());
      dialogtest::Click(dialog, platform::IDOK);
    };
  }
  /// The inserted-paper dialog: the page and paper typed, Add (or Delete, which removes
  /// that entry), then OK.
  static DialogAction InsertPaper(int page, const char* paperUtf8,
                                  int button = QELInsertPaperSelector::IDC_ADD) {
    return [page, button, paper = B5(paperUtf8)](platform::TDialog& dialog) {
      dialog.SetDlgItemText(QELInsertPaperSelector::IDC_PAGE, std::to_string(page).c_str());
      dialog.SetDlgItemText(QELInsertPaperSelector::IDC_PAPER, paper.c_str());
      dialogtest::Click(dialog, button);
      dialogtest::Click(dialog, platform::IDOK);
    };
  }
  /// Left running: the dialog is cancelled.
  static DialogAction Cancel() { return {}; }

  /// The sample letter whose paper header names a paper file that does not exist.
  EditViewRequest LetterOnMissingPaper() {
    EXPECT_TRUE(WriteWholeFile(paperHeader, PaperHeaderText(paperDirectory, "missing.qrn")));
    return SampleLetterRequest();
  }

  /// A new document (no file) whose paper header names a missing paper.
  EditViewRequest NewDocumentOnMissingPaper() {
    EditViewRequest request = LetterOnMissingPaper();
    request.openFileType = DOC_FILE_QEL;
    request.saveBackType = DOC_FILE_QEL;
    request.sourcePath.clear();
    return request;
  }

  /// The sample letter saved as a document of its own, opened from there.
  EditViewRequest SavedLetter() {
    EXPECT_TRUE(MakeDirectory(savedDirectory.c_str()));
    OpenView(SampleLetterRequest());
    EXPECT_TRUE(view->GetDocument().Save(savedLetter.c_str(), false, false, false, true));
    frame.reset();
    frame = std::make_unique<platform::test::RecordingWindow>(std::vector<unsigned>{});
    EXPECT_TRUE(frame->Create());
    view = nullptr;
    EditViewRequest request = SampleLetterRequest();
    request.openFileType = request.saveBackType = DOC_FILE_QEL;
    request.sourcePath = request.documentPath = savedLetter;
    request.paperListPath.clear();
    return request;
  }

  std::string Field(const char* nameUtf8) {
    char text[4096] = {};
    view->GetDocument().GetFieldText(B5(nameUtf8).c_str(), text, sizeof text, false, false);
    return text;
  }

  std::string savedDirectory = temp / "saved";
  std::string savedLetter = savedDirectory + "/letter.qel";
};

TEST_F(QelEditViewPapersTest, StatusShowsTheSheetOfTheSheetsShown) {
  OpenView(SampleLetterRequest());
  EXPECT_EQ(host.statusTexts[QelEditView::kPagePane], "1/1");

  // Page content beyond the fields' pages: those pages are shown too.
  QELFileData& document = view->GetDocument();
  ASSERT_TRUE(
      document.GetOrAddPageGraphics(3)->GetTables().Append(Table::Create(0, 0, 90, 90, 1, 0, 0)));
  view->RefreshPageNumber();
  EXPECT_EQ(host.statusTexts[QelEditView::kPagePane], "1/3");
  view->GotoPage(9, true);
  EXPECT_EQ(view->GetCurrentPage(), 3);
  EXPECT_EQ(view->GetCurrentSheet(), 3);
  EXPECT_EQ(host.statusTexts[QelEditView::kPagePane], "3/3");

  // A field not laid out yet: no page count is known, the view stays on page 1.
  ASSERT_TRUE(document.SetText(B5("主旨").c_str(), B5("再加一句。").c_str()));
  view->GotoPage(2, true);
  EXPECT_EQ(view->GetCurrentPage(), 1);
  EXPECT_EQ(host.statusTexts[QelEditView::kPagePane], "1/?");
}

TEST_F(QelEditViewPapersTest, NewDocumentWithoutItsPapersGoesStraightToTheDialog) {
  struct Case {
    const char* name;
    std::vector<DialogAction> dialogs;
    bool errorShown;
    int closes;
    bool backupWritten;
  };
  const Case cases[] = {
      {"a paper chosen", {PickPaper("示範函用紙")}, false, 0, false},
      {"cancelled: the window closes", {Cancel()}, false, 1, false},
      // The choice marked the document modified: a quiet give-up keeps it in the timed
      // backup, asking nothing.
      {"a paper that cannot load, then cancelled",
       {PickPaper("不存在的用紙"), Cancel()},
       true,
       1,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.closes = 0;
    for (const DialogAction& action : c.dialogs)
      ExpectDialog(QELPaperSelector::IDD_QEL_PAPER, action);
    if (c.errorShown) {
      ExpectMessageBox("", platform::IDOK);  // the loader's own error
      ExpectMessageBox(B5("指定的公文用紙無法載入，請另選公文用紙"), platform::IDOK);
    }
    OpenView(NewDocumentOnMissingPaper());
    EXPECT_EQ(host.closes, c.closes);
    EXPECT_EQ(FilesMatching(documentDirectory(), "*.qe@").size(), c.backupWritten ? 1u : 0u);
    frame.reset();
    frame = std::make_unique<platform::test::RecordingWindow>(std::vector<unsigned>{});
    ASSERT_TRUE(frame->Create());
    view = nullptr;
    for (const std::string& name : FilesMatching(documentDirectory(), "*.qe@"))
      ASSERT_TRUE(RemoveFile((documentDirectory() + "/" + name).c_str(), true));
  }
}

TEST_F(QelEditViewPapersTest, LoadedDocumentWithoutItsPapersSaysSoAndOffersTheDialog) {
  ExpectMessageBox("", platform::IDOK);
  ExpectMessageBox(B5("無法載入原公文基本用紙，請另選公文用紙"), platform::IDOK);
  ExpectDialog(QELPaperSelector::IDD_QEL_PAPER, Cancel());
  ExpectMessageBox(B5("公文用紙已無法載入，是否結束編輯？"), platform::IDCANCEL);
  ExpectDialog(QELPaperSelector::IDD_QEL_PAPER, PickPaper("示範函用紙"));
  OpenView(LetterOnMissingPaper());
  EXPECT_EQ(host.closes, 0);
  EXPECT_TRUE(view->IsDrawingEnabled());
  EXPECT_EQ(host.statusTexts[QelEditView::kPagePane], "1/1");
  bool newForm = true;
  EXPECT_TRUE(GetSettingBool("ZVQEL", "NewForm", newForm));
  EXPECT_FALSE(newForm);
}

// A saved document reopened where its paper is gone: the paper chosen again from another
// folder leaves the document its file and its title, and Save writes that file.
TEST_F(QelEditViewPapersTest, APaperChosenOnReopeningKeepsTheDocumentsFileAndTitle) {
  const EditViewRequest reopen = SavedLetter();
  const std::string elsewhere = temp / "elsewhere";
  ASSERT_TRUE(MakeDirectory(elsewhere.c_str()));
  ASSERT_TRUE(
      CopyFileTo((paperDirectory + "/letter.qrn").c_str(), (elsewhere + "/letter.qrn").c_str()));
  ASSERT_TRUE(RemoveFile((paperDirectory + "/letter.qrn").c_str(), true));
  const std::string before = ReadWholeFile(savedLetter);

  // The loader names the paper and the folder it searched.
  ExpectMessageBox(B5("找不到表格檔：\nletter.qrn\n用紙目錄：") + paperDirectory, platform::IDOK);
  ExpectMessageBox(B5("無法載入原公文基本用紙，請另選公文用紙"), platform::IDOK);
  ExpectDialog(QELPaperSelector::IDD_QEL_PAPER, [&](platform::TDialog& dialog) {
    dialog.SetDlgItemText(QELPaperSelector::IDC_DIRECTORIES, elsewhere.c_str());
    dialog.SetDlgItemText(QELPaperSelector::IDC_FIRST, B5("示範函用紙").c_str());
    dialogtest::Click(dialog, platform::IDOK);
  });
  OpenView(reopen);
  ASSERT_EQ(host.closes, 0);
  EXPECT_EQ(view->GetDocumentPath(), savedLetter);
  ASSERT_FALSE(host.captions.empty());
  EXPECT_NE(host.captions.back().find(savedLetter), std::string::npos) << host.captions.back();

  ASSERT_TRUE(view->GetDocument().ReplaceText(B5("主旨").c_str(), B5("改過的主旨").c_str()));
  ASSERT_TRUE(view->PerformSave());  // no dialog: the file has its name
  EXPECT_EQ(view->GetDocumentPath(), savedLetter);
  EXPECT_NE(ReadWholeFile(savedLetter), before);
  QELFileData saved;
  ASSERT_TRUE(saved.Load(savedLetter.c_str(), false));
  char subject[256] = {};
  saved.GetFieldText(B5("主旨").c_str(), subject, sizeof subject, false, false);
  EXPECT_EQ(std::string(subject), B5("改過的主旨"));
  EXPECT_EQ(FilesMatching(savedDirectory, "*.qel"), std::vector<std::string>{"letter.qel"});
}

// Giving the papers up asks about unsaved edits first: Cancel keeps the view, Yes saves the
// document where it is (a failed save keeps the view too), No closes without saving.
TEST_F(QelEditViewPapersTest, GivingUpThePapersAsksToSaveTheEdits) {
  enum Answer { kYes, kNo, kYesFailing };
  for (const Answer answer : {kYes, kNo, kYesFailing}) {
    SCOPED_TRACE(answer);
    host.closes = 0;
    OpenView(SavedLetter());
    if (answer == kYesFailing) {
      ASSERT_TRUE(RemoveFile(savedLetter.c_str(), true));
      // the previous version an earlier save kept beside it
      ASSERT_TRUE(RemoveFile((savedDirectory + "/letter.qe#").c_str(), true));
      ASSERT_TRUE(platform::RemoveDirectory(savedDirectory));
    }
    // An inserted paper that cannot load: the document is modified by the choice.
    ExpectDialog(QELInsertPaperSelector::IDD_INSERT_PAPER, InsertPaper(2, "不存在的用紙"));
    ExpectMessageBox(B5("找不到表格檔"), platform::IDOK);
    ExpectMessageBox(B5("指定的插頁公文用紙無法載入，請另選或刪除"), platform::IDOK);
    ExpectDialog(QELInsertPaperSelector::IDD_INSERT_PAPER, Cancel());
    // The reload after the command finds it missing and offers the dialog again.
    ExpectMessageBox(B5("找不到表格檔"), platform::IDOK);
    ExpectMessageBox(B5("無法載入插頁用紙，請更換或刪除插頁用紙"), platform::IDOK);
    ExpectDialog(QELInsertPaperSelector::IDD_INSERT_PAPER, Cancel());
    ExpectMessageBox(B5("公文用紙已無法載入，是否結束編輯？"), platform::IDOK);
    ExpectMessageBox(B5("資料修改後尚未存檔，是否要存檔？"), platform::IDCANCEL);
    ExpectDialog(QELInsertPaperSelector::IDD_INSERT_PAPER, Cancel());
    ExpectMessageBox(B5("公文用紙已無法載入，是否結束編輯？"), platform::IDOK);
    if (answer == kYesFailing) {
      ExpectMessageBox(B5("資料修改後尚未存檔，是否要存檔？"), platform::IDYES);
      ExpectMessageBox("", platform::IDOK);  // the save's error
      ExpectDialog(QELInsertPaperSelector::IDD_INSERT_PAPER, Cancel());
      ExpectMessageBox(B5("公文用紙已無法載入，是否結束編輯？"), platform::IDOK);
    }
    ExpectMessageBox(B5("資料修改後尚未存檔，是否要存檔？"),
                     answer == kYes ? platform::IDYES : platform::IDNO);
    view->CmInsertPages();
    EXPECT_EQ(host.closes, 1);
    if (answer == kYesFailing) {
      EXPECT_FALSE(FileExists(savedLetter.c_str()));
      continue;
    }
    QELFileData saved;
    ASSERT_TRUE(saved.Load(savedLetter.c_str(), false));
    std::string label;
    EXPECT_EQ(saved.GetMainPapers().FirstPageLabel(label), answer == kYes);
    if (answer == kYes) {
      EXPECT_EQ(label, B5("第2頁 不存在的用紙"));
    }
  }
}

// A paper broken on disk while the view was in the background: activation finds it, and
// giving the papers up asks about the edits before the view closes.
TEST_F(QelEditViewPapersTest, APaperBrokenOnDiskAsksBeforeTheViewCloses) {
  OpenView(SampleLetterRequest());
  ExpectDialog(QELInsertPaperSelector::IDD_INSERT_PAPER, InsertPaper(2, "示範函用紙"));
  view->CmInsertPages();  // an edit: the document is modified
  ASSERT_TRUE(view->IsModified());
  const std::string paper = paperDirectory + "/letter.qrn";
  ASSERT_TRUE(WriteWholeFile(paper, std::string("ZAVON\0broken", 12)));
  ASSERT_TRUE(platform::SetModifiedTime(paper, platform::DateTime{2026, 3, 5, 11, 0, 0, 0, 0}));

  ExpectMessageBox("", platform::IDOK);  // the loader's own error
  ExpectMessageBox(B5("無法載入原公文基本用紙，請另選公文用紙"), platform::IDOK);
  ExpectDialog(QELPaperSelector::IDD_QEL_PAPER, Cancel());
  ExpectMessageBox(B5("公文用紙已無法載入，是否結束編輯？"), platform::IDOK);
  ExpectMessageBox(B5("資料修改後尚未存檔，是否要存檔？"), platform::IDNO);
  view->SendMessage(QelEditView::kActivateMessage, 1);
  EXPECT_EQ(host.closes, 1);
}

TEST_F(QelEditViewPapersTest, InsertedPaperCommand) {
  OpenView(SampleLetterRequest());
  // A page the document cannot number is refused, and the dialog comes again to mend it.
  ExpectDialog(QELInsertPaperSelector::IDD_INSERT_PAPER, InsertPaper(40000, "示範函用紙"));
  ExpectMessageBox(B5("輸入值不合法"), platform::IDOK);
  ExpectDialog(QELInsertPaperSelector::IDD_INSERT_PAPER,
               InsertPaper(40000, "示範函用紙", QELInsertPaperSelector::IDC_DELETE));
  view->CmInsertPages();
  ExpectDialog(QELInsertPaperSelector::IDD_INSERT_PAPER, InsertPaper(2, "示範函用紙"));
  view->CmInsertPages();
  QELFileData& document = view->GetDocument();
  std::string label;
  ASSERT_TRUE(document.GetMainPapers().FirstPageLabel(label));
  EXPECT_EQ(label, B5("第2頁 示範函用紙"));
  ASSERT_NE(document.GetPaperOfPage(2), nullptr);
  EXPECT_NE(document.GetPaperOfPage(2), document.GetPaperOfPage(1));
  EXPECT_TRUE(document.GetPaperOfPage(2)->IsLoaded());

  ExpectDialog(QELInsertPaperSelector::IDD_INSERT_PAPER,
               InsertPaper(2, "示範函用紙", QELInsertPaperSelector::IDC_DELETE));
  view->CmInsertPages();
  EXPECT_FALSE(document.GetMainPapers().FirstPageLabel(label));
  EXPECT_EQ(host.closes, 0);
}

TEST_F(QelEditViewPapersTest, ChangingPapersForcesOnlyItsOwnTemplateMerge) {
  OpenView(SampleLetterRequest());
  QELFileData& document = view->GetDocument();
  ExpectDialog(QELPaperSelector::IDD_QEL_PAPER, Cancel());
  view->CmChangePapers(1126);
  EXPECT_FALSE(document.IsForceTemplateFields());
  ExpectDialog(QELPaperSelector::IDD_QEL_PAPER, PickPaper("示範函用紙"));
  view->CmChangePapers(1126);
  EXPECT_FALSE(document.IsForceTemplateFields());
  std::string first, next, last;
  document.GetPaperNames(first, next, last);
  EXPECT_EQ(first, B5("示範函用紙"));
  EXPECT_EQ(host.statusTexts[QelEditView::kPagePane], "1/1");
  EXPECT_EQ(host.closes, 0);
}

TEST_F(QelEditViewPapersTest, EditPaperOpensTheFormOrTheTemplate) {
  OpenView(SampleLetterRequest());
  view->CmEditPaper();
  ASSERT_EQ(host.opened.size(), 1u);
  EXPECT_TRUE(host.opened[0].table);
  EXPECT_EQ(host.opened[0].type, DOC_FILE_FORM);
  EXPECT_EQ(host.opened[0].path, paperDirectory + "/letter.qrn");
  EXPECT_EQ(host.opened[0].outFile, paperDirectory + "/letter.qrn");

  // A document made from a template edits the template, found by its title.
  ASSERT_TRUE(
      CopyFileTo(SamplePath("sample.nod").c_str(), (paperDirectory + "/permit.nod").c_str()));
  QELFileData& document = view->GetDocument();
  document.SetTemplate(true, B5("許可申請函範本").c_str());
  view->CmEditPaper();
  ASSERT_EQ(host.opened.size(), 2u);
  EXPECT_FALSE(host.opened[1].table);
  EXPECT_EQ(host.opened[1].type, DOC_FILE_TEMPLATE);
  EXPECT_EQ(host.opened[1].path, paperDirectory + "/permit.nod");

  document.SetTemplate(true, B5("沒有這個範本").c_str());
  ExpectMessageBox(B5("找不到本文卷所使用的新公文樣版"), platform::IDOK);
  view->CmEditPaper();
  EXPECT_EQ(host.opened.size(), 2u);
}

// 1129 writes the field texts out and reads them back in the default format: the texts
// stay, their formats go, and everything else of the document stays as it was.
TEST_F(QelEditViewPapersTest, PlainPaperChangeRebuildsOnlyTheFieldTexts) {
  OpenView(SampleLetterRequest());
  QELFileData& document = view->GetDocument();
  LinkTextStream* subject = document.FindField(B5("主旨").c_str());
  ASSERT_NE(subject, nullptr);
  for (std::int32_t i = 0; i < subject->GetCount(); ++i) subject->GetWord(i)->SetColor(0xFF);
  const auto defaultColour = [](const LinkTextStream& field) {
    int chinese, english, size, scale, style, direction;
    std::uint32_t colour, back;
    field.GetDefaultFormat(chinese, english, size, scale, style, direction, colour, back);
    return colour;
  };
  {
    int chinese, english, size, scale, style, direction;
    std::uint32_t colour, back;
    subject->GetDefaultFormat(chinese, english, size, scale, style, direction, colour, back);
    subject->SetDefaultFormat(chinese, english, size, scale, style, direction, 0xFF);
  }
  ASSERT_TRUE(
      document.GetOrAddPageGraphics(1)->GetTables().Append(Table::Create(0, 0, 90, 90, 1, 0, 0)));
  ASSERT_TRUE(document.GetKeywords().Add(B5("閱讀").c_str()));
  ASSERT_TRUE(document.SetPassword("secret"));
  document.SetAttributes(QELFileData::kPrivate);
  ASSERT_NE(document.GetHistory().AddSession(), nullptr);
  const std::int32_t attachments = document.GetAttachments().GetCount();
  ASSERT_GT(attachments, 0);
  const std::int32_t history = document.GetHistory().GetCount();
  const std::string subjectText = Field("主旨");
  const std::string bodyText = Field("說明");

  ExpectDialog(QELPaperSelector::IDD_QEL_PAPER, PickPaper("示範函用紙"));
  view->CmChangePapersPlain();

  EXPECT_EQ(host.closes, 0);
  EXPECT_EQ(Field("主旨"), subjectText);
  EXPECT_EQ(Field("說明"), bodyText);
  subject = document.FindField(B5("主旨").c_str());
  ASSERT_NE(subject, nullptr);
  ASSERT_GT(subject->GetCount(), 0);
  for (std::int32_t i = 0; i < subject->GetCount(); ++i)
    EXPECT_NE(subject->GetWord(i)->GetColor(), 0xFFu) << "word " << i << " kept its colour";
  EXPECT_NE(defaultColour(*subject), 0xFFu) << "the field kept its default format";
  EXPECT_EQ(document.GetPageGraphics(1)->GetTables().GetCount(), 1);
  EXPECT_EQ(document.GetAttachments().GetCount(), attachments);
  EXPECT_EQ(document.GetKeywords().GetCount(), 1);
  EXPECT_TRUE(document.HasPassword());
  EXPECT_EQ(document.GetAttributes(), QELFileData::kPrivate);
  EXPECT_EQ(document.GetHistory().GetCount(), history);
  EXPECT_EQ(document.GetPrintSettings().pageNumberStyle, 1);
  EXPECT_EQ(document.GetPrintSettings().fileNameMarkStyle, 0);
  EXPECT_EQ(FilesMatching(tempDirectory, "*.tmp").size(), 0u);
}

// With a template the embedded fields show inside the template's host fields: the rebuild
// reads each text back once, and the merge shows it in a new host.
TEST_F(QelEditViewPapersTest, PlainPaperChangeKeepsTemplateFieldsWhole) {
  {
    QELFileData made;
    made.SetName(B5("函稿").c_str());
    made.SetPaperPath(paperDirectory.c_str());
    ASSERT_TRUE(made.GetMainPapers().AssignByName(B5("示範函用紙").c_str(), "", ""));
    ASSERT_TRUE(
        made.GetMainFields().SetFieldText(B5("主旨").c_str(), B5("主旨：[＠主旨＠]").c_str()));
    File out((paperDirectory + "/draft.nod").c_str());
    ASSERT_TRUE(out.Open("c"));
    ASSERT_TRUE(made.Write(out, false, false, true));
    ASSERT_TRUE(out.Close());
  }
  OpenView(SampleLetterRequest());
  QELFileData& document = view->GetDocument();
  document.AssignPapers(true, B5("函稿").c_str(), "", "");
  ASSERT_TRUE(view->LoadPapers(false, true));
  ASSERT_TRUE(document.HasTemplate());
  const auto hostText = [&document] {
    std::string text;
    for (Object* o = document.GetMainFields().First(); o != nullptr;
         o = document.GetMainFields().Next(o)) {
      auto* field = static_cast<LinkTextStream*>(o);
      if (!field->IsImported()) continue;
      char buffer[1024] = {};
      field->GetText(buffer, sizeof buffer, false, 0, field->GetCount() - 1, false);
      text += buffer;
    }
    return text;
  };
  const std::string shown = hostText();
  ASSERT_NE(shown.find(Field("主旨")), std::string::npos) << "the host shows the subject";

  ExpectDialog(QELPaperSelector::IDD_QEL_PAPER, [](platform::TDialog& dialog) {
    dialogtest::Click(dialog, platform::IDOK);  // the template it has
  });
  view->CmChangePapersPlain();
  EXPECT_EQ(host.closes, 0);
  EXPECT_TRUE(document.HasTemplate());
  EXPECT_EQ(hostText(), shown);
}

TEST_F(QelEditViewPapersTest, PlainPaperChangeStopsWhenTheTextCannotBeWritten) {
  OpenView(SampleLetterRequest());
  QELFileData& document = view->GetDocument();
  LinkTextStream* subject = document.FindField(B5("主旨").c_str());
  ASSERT_NE(subject, nullptr);
  subject->GetWord(0)->SetColor(0xFF);
  const std::string subjectText = Field("主旨");
  SetTempDirectory((temp / "no such directory").c_str());

  ExpectDialog(QELPaperSelector::IDD_QEL_PAPER, PickPaper("示範函用紙"));
  ExpectMessageBox("", platform::IDOK);
  view->CmChangePapersPlain();

  EXPECT_EQ(document.FindField(B5("主旨").c_str()), subject) << "the field was not rebuilt";
  EXPECT_EQ(subject->GetWord(0)->GetColor(), 0xFFu);
  EXPECT_EQ(Field("主旨"), subjectText);
  EXPECT_EQ(host.closes, 0);
}

// A program without the paper dialog can never choose: the view closes instead of asking
// for ever.
using QelEditViewWithoutPaperDialogTest = EditViewTest;
TEST_F(QelEditViewWithoutPaperDialogTest, MissingPapersCloseTheView) {
  ASSERT_TRUE(WriteWholeFile(paperHeader, PaperHeaderText(paperDirectory, "missing.qrn")));
  ExpectMessageBox("", platform::IDOK);
  ExpectMessageBox(B5("無法載入原公文基本用紙，請另選公文用紙"), platform::IDOK);
  OpenView(SampleLetterRequest());
  EXPECT_EQ(host.closes, 1);
}

TEST_F(QelEditViewPapersTest, PaperCommandsNeedTheEditingMode) {
  EditViewRequest request = SampleLetterRequest();
  request.openMode = QelEditView::kModeReadOnly;
  OpenView(request);
  view->CmChangePapers(1126);
  view->CmChangePapersPlain();
  view->CmInsertPages();
  view->CmEditPaper();
  EXPECT_TRUE(host.opened.empty());
}

}  // namespace
}  // namespace editor_test
