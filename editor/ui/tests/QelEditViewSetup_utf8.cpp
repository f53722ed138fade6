// The new-document set-up: the special new-document kinds, the personnel kinds' record
// dialogs, the fields filled only when empty, the timers, the open modes that close, the
// outside caller's default field and an XML exchange file's document type.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/DateTime.h"
#include "base/Settings.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "dialogs/ui/QELPaperSelector.h"
#include "dispatch/ui/ElectricTransManager.h"
#include "docfile/DocCatalogue.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNFileData.h"
#include "editor/XmlDocumentKind.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "editor/ui/tests/ViewGolden.h"
#include "exchange/LtdIDDatabase.h"
#include "render/tests/PrintFixture.h"
#include "shell/DocumentFileDispatch.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"
#include "users/EncDataList.h"
#include "users/ui/EncDataManager.h"
#include "users/ui/MachineryDataManager.h"
#include "users/ui/PersonnelOrderDialog.h"

namespace editor_test {
namespace {

/// The system directory the exchange formats find their document types in.
const std::string kDataDirectory = ZV_SOURCE_DIR "/data";

// The requests built here go to OpenView, which by default also runs the set-up. With false as its
// second argument the set-up waits, so a test can prepare the view first and then call
// SetupNewDocument itself.
class QelEditViewSetupTest : public EditViewTest {
 protected:
  /// A template titled `utf8Title` on the sample letter's paper, saved as `file` in the
  /// paper directory.
  void MakeTemplate(const std::string& file, std::string_view utf8Title) {
    // The template is a document with no text: a title, the directory its papers are in, and a
    // first paper. The two empty names leave it without a continuation or last paper.
    QELFileData form;
    form.SetName(B5(utf8Title).c_str());
    form.SetPaperPath(paperDirectory.c_str());
    form.AssignPapers(false, B5("示範函用紙").c_str(), "", "");
    ASSERT_TRUE(form.Save((paperDirectory + "/" + file).c_str(), false, false, false, true));
  }

  /// The code tables the personnel record dialogs fill their boxes from, one entry each.
  void WriteCodeTables() {
    // Each table holds one line: the code A1, a blank, the text 甲 and a line end, followed by the
    // byte 0x1A, the old DOS mark for the end of a text file.
    for (const char* name : {"encmac.nam", "enc.nam", "encitem.nam", "encstatu.nam", "enccap.nam",
                             "encoff.nam", "encunit.nam", "encprof.nam", "encclass.nam"}) {
      ASSERT_TRUE(WriteWholeFile(systemDirectory + "/" + name, "A1 " + B5("甲") + "\r\n\x1a"));
    }
  }

  /// A new document of the kind, on the paper list when it has no template.
  EditViewRequest NewDocumentRequest(int kind) const {
    // The sample letter's request is turned into one for a new document by clearing the file type
    // and the source path; the rest of it stays in use.
    EditViewRequest request = SampleLetterRequest();
    request.openFileType = 0;
    request.sourcePath.clear();
    request.newDocumentKind = kind;
    // Kind 0 keeps the paper list as its source of papers. The other kinds lose it, so they cannot
    // fall back on it when a template is not found.
    if (kind != 0) request.paperListPath.clear();
    // The two trailing blanks are deliberate: AgencyNameLosesItsTrailingBlanks relies on them, and
    // the other tests expect the name without them.
    request.agencyName = B5("示範縣政府  ");
    request.agencyAddress = B5("示範路一號");
    return request;
  }
};

TEST_F(QelEditViewSetupTest, NewDocumentKindsTakeTheirTemplateAndType) {
  struct Case {
    int kind;
    const char* file;   ///< the template's file in the paper directory
    const char* title;  ///< its title
    const char* type;   ///< "公文文別" afterwards
  };
  // Kinds 4 to 7 open a record dialog and have tests of their own. The first five rows have short
  // file names and full titles, the last three the reverse, so both ways of naming a template are
  // covered.
  const Case cases[] = {
      {1, "k1.nod", "立委質詢院答復文", "立委質詢院答復文"},
      {2, "k2.nod", "立委質詢部答復文", "立委質詢部答復文"},
      {3, "k3.nod", "立委質詢關係文書", "立委質詢關係文書"},
      {8, "k8.nod", "立委代擬代判函稿", "函稿(代擬院函)"},
      {9, "k9.nod", "院函附件稿", "函稿(代擬院函附件)"},
      {10, "立委施政質詢答復稿.nod", "施政", "函稿(立委施政答復稿)"},
      {11, "立委專案質詢答復稿.nod", "專案", "函稿(立委專案答復稿)"},
      {12, "立法院施政總質詢模擬題庫答復稿.nod", "題庫", "函稿(立法院施政總質詢模擬題庫答復稿)"},
  };
  // All eight templates are saved before the first view opens, so each kind has to pick its own
  // from among the others.
  for (const Case& c : cases) MakeTemplate(B5(c.file), c.title);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    OpenView(NewDocumentRequest(c.kind));
    ASSERT_TRUE(view->IsOpened());
    EXPECT_EQ(view->GetDocument().GetKind(), c.kind);
    EXPECT_TRUE(view->GetDocument().HasTemplate());
    EXPECT_EQ(std::string(view->GetDocument().GetTemplateName()), B5(c.title));
    // The type need not equal the template's title: kind 8 opens 立委代擬代判函稿 but its field reads
    // 函稿(代擬院函).
    EXPECT_EQ(FieldText("公文文別"), B5(c.type));
    EXPECT_GT(view->GetPageCountShown(), 0);
    // The view is deleted at the end of each round and the pointer cleared, so that neither the
    // next round nor the teardown meets a dangling pointer.
    delete view;
    view = nullptr;
  }
}

TEST_F(QelEditViewSetupTest, CancelledPersonnelRecordsGiveUpTheView) {
  dialogtest::RegisterDialog(EncDataManager::IDD_ENC_DATA_MANAGER);
  dialogtest::RegisterDialog(MachineryDataManager::IDD_MACHINERY_DATA_MANAGER);
  WriteCodeTables();
  // Kinds 4 and 5 ask for their records in one dialog, kinds 6 and 7 in another. Discarding must
  // have the same result in all four.
  const struct {
    int kind;
    int dialog;
  } cases[] = {{4, EncDataManager::IDD_ENC_DATA_MANAGER},
               {5, EncDataManager::IDD_ENC_DATA_MANAGER},
               {6, MachineryDataManager::IDD_MACHINERY_DATA_MANAGER},
               {7, MachineryDataManager::IDD_MACHINERY_DATA_MANAGER}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // The host outlives each view and its counter goes on counting, so it is set back to zero to
    // make the expected 1 belong to this round.
    host.closes = 0;
    ExpectDialog(c.dialog, [](platform::TDialog& dialog) {
      dialogtest::Click(dialog, PersonnelOrderDialog::IDC_DISCARD);
    });
    OpenView(NewDocumentRequest(c.kind));
    // Giving up closes the view through the host but does not delete it, so the document can still
    // be examined for leftover records.
    EXPECT_FALSE(view->IsOpened());
    EXPECT_EQ(host.closes, 1);
    EXPECT_EQ(view->GetDocument().GetEncDataList().GetCount(), 0);
    EXPECT_EQ(view->GetDocument().GetMachineryDataList().GetCount(), 0);
    delete view;
    view = nullptr;
  }
}

TEST_F(QelEditViewSetupTest, ConfirmedOrderRecordsMarkTheDocument) {
  dialogtest::RegisterDialog(EncDataManager::IDD_ENC_DATA_MANAGER);
  WriteCodeTables();
  // One record is filled in and confirmed, which is why the list is expected to hold exactly one
  // entry.
  ExpectDialog(EncDataManager::IDD_ENC_DATA_MANAGER, [](platform::TDialog& dialog) {
    dialog.SetDlgItemText(EncDataManager::IDC_NAME, B5("王小明").c_str());
    dialog.SetDlgItemText(EncDataManager::IDC_ID, "A123456789");
    dialogtest::Click(dialog, PersonnelOrderDialog::IDC_CONFIRM);
  });
  // The body is then written from the records; the sample paper has no body field.
  ExpectMessageBox(B5("找不到本文欄，資料無法輸入"), platform::IDOK);
  OpenView(NewDocumentRequest(4));
  // The message about the missing body field does not stop the opening: the view stays and the
  // record is kept.
  ASSERT_TRUE(view->IsOpened());
  EXPECT_TRUE(view->GetDocument().HasEncData());
  EXPECT_EQ(view->GetDocument().GetEncDataList().GetCount(), 1);
}

TEST_F(QelEditViewSetupTest, NewDocumentFieldsAreFilledOnlyWhenEmpty) {
  // A default is written as the field's name, a blank and the text. Here 速別 is to receive 最速件.
  Set("DEFAULT", "DEF_FRAME_NAME1", B5("速別 最速件"));
  // A default text comes before the agency's name, which then leaves the field alone.
  Set("DEFAULT", "DEF_FRAME_NAME2", B5("發文機關 預設機關"));
  // This names 速別 a second time. The first default has filled the field by then, so 第二次 must not
  // appear in it.
  Set("DEFAULT", "DEF_FRAME_NAME3", B5("速別 第二次"));
  OpenView(NewDocumentRequest(0));
  ASSERT_TRUE(view->IsOpened());
  EXPECT_TRUE(view->IsNewDocument());
  EXPECT_EQ(FieldText("發文機關"), B5("預設機關"));
  // No default names the address field, so it is still empty when the request's address is put in.
  EXPECT_EQ(FieldText("機關地址"), B5("示範路一號"));
  EXPECT_EQ(FieldText("速別"), B5("最速件"));
  char today[32];
  // The expected date is made at run time with the same formatting function, so the test is not
  // tied to a fixed day.
  FormatToday(12, today);
  EXPECT_EQ(FieldText("西式系統日期"), today);
}

TEST_F(QelEditViewSetupTest, EmptyFieldsTakeTheTextsPrintedInTheirCells) {
  // The paper's 速別 cell prints a text; its other field cells hold a blank.
  {
    // The form is loaded, changed and saved in its own block, before the view opens, so the view
    // reads the changed paper from the file.
    QRNFileData form;
    const std::string path = paperDirectory + "/letter.qrn";
    ASSERT_TRUE(form.Load(path.c_str()));
    TableFrame* cell = nullptr;
    // The tables are searched in order, and the loop ends at the first one with a cell of that
    // name. The list hands out Object pointers, hence the cast.
    for (Object* o = form.GetTables().First(); o != nullptr && cell == nullptr;
         o = form.GetTables().Next(o)) {
      cell = static_cast<Table*>(o)->FindCellByName(B5("速別").c_str(), true);
    }
    ASSERT_NE(cell, nullptr);
    // The old content is cleared first, so the cell holds 普通件 and nothing else.
    cell->GetOwnText()->Clear();
    ASSERT_TRUE(cell->GetOwnText()->InsertText(B5("普通件").c_str(), 0, false, 0, 0, 0, 0));
    ASSERT_TRUE(form.Save(path.c_str(), false));
  }
  // 主旨 has only a blank in its cell, so its text has to come from this default instead of from the
  // paper.
  Set("DEFAULT", "DEF_FRAME_NAME1", B5("主旨 預設主旨"));
  OpenView(NewDocumentRequest(0));
  EXPECT_EQ(FieldText("速別"), B5("普通件"));
  EXPECT_EQ(FieldText("受文者"), "");  // a blank is no text to preset
  EXPECT_EQ(FieldText("主旨"), B5("預設主旨"));
  // The preset words are plain text: a shade colour would fill their boxes when drawn.
  for (const char* name : {"速別", "主旨"}) {
    LinkTextStream* field = view->GetDocument().FindField(B5(name).c_str());
    ASSERT_NE(field, nullptr);
    // Each word is checked, and the message gives the field and the index, so one shaded word in
    // the middle of a text is reported by its place.
    for (std::int32_t i = 0; i < field->GetCount(); ++i)
      EXPECT_EQ(field->GetWord(i)->GetShadeColor(), BaseWord::kNoShadeColor) << name << " " << i;
  }
}

TEST_F(QelEditViewSetupTest, DraftBecomesALetterOnItsPapersWhenAsked) {
  // A catalogue whose letter is printed on the sample paper.
  ASSERT_TRUE(WriteWholeFile(systemDirectory + "/qelpaper.opm",
                             "1\r\n" + B5("普通") + "\r\n2\r\n" + B5("函") + "\r\n" +
                                 B5("示範函用紙") + "\r\n\r\n\r\n" + B5("稿") +
                                 "\r\n\r\n\r\n\r\n"));
  // The file just written holds one group, 普通, with two types. Three lines of paper names follow
  // each type: 函 has 示範函用紙 and two blanks, 稿 has three blanks. It is loaded before a view opens,
  // so the set-up can look up the letter's papers.
  ASSERT_TRUE(DocCatalogue::Load(systemDirectory.c_str(), 1));
  for (const char* autoTrans : {"1", "0"}) {
    SCOPED_TRACE(autoTrans);
    Set("ZVQEL", "AutoTrans", autoTrans);
    // The set-up is held back because it is the step that turns the draft into a letter. The type
    // must already read 稿 when it runs.
    OpenView(NewDocumentRequest(0), false);
    view->SetFieldText(B5("公文文別").c_str(), B5("稿").c_str());
    view->SetupNewDocument();
    ASSERT_TRUE(view->IsSetupDone());
    // With AutoTrans at 1 the type changes from 稿 to 函; with 0 it stays 稿.
    EXPECT_EQ(FieldText("公文文別"), B5(autoTrans[0] == '1' ? "函" : "稿"));
    std::string first, continuation, last;
    // A false result is expected in both rounds, and the names are filled in all the same: first
    // is compared just below.
    EXPECT_FALSE(view->GetDocument().GetPaperNames(first, continuation, last));
    // The letter's papers by their title, or those of the paper list the document came with.
    EXPECT_EQ(first, autoTrans[0] == '1' ? B5("示範函用紙") : "letter.qrn");
    delete view;
    view = nullptr;
  }
}

TEST_F(QelEditViewSetupTest, AgencyNameLosesItsTrailingBlanks) {
  // The request's name ends in two blanks and the field must end with the last character of the
  // name.
  OpenView(NewDocumentRequest(0));
  EXPECT_EQ(FieldText("發文機關"), B5("示範縣政府"));
}

TEST_F(QelEditViewSetupTest, LoadedDocumentKeepsItsAgencyField) {
  EditViewRequest request = SampleLetterRequest();
  // The request offers a different agency on purpose: if the set-up wrote it into a loaded letter,
  // the field would no longer show the letter's own.
  request.agencyName = B5("另一機關");
  OpenView(request);
  EXPECT_EQ(FieldText("發文機關"), B5("示範縣政府"));
}

TEST_F(QelEditViewSetupTest, TimersStartWithTheSetUp) {
  for (const char* backup : {"1", "0"}) {
    SCOPED_TRACE(backup);
    Set("ZVQEL", "AutoTimingBackup", backup);
    // Opening without the set-up leaves a moment in which no timer may be running yet.
    OpenView(SampleLetterRequest(), false);
    EXPECT_EQ(view->GetTimerCount(), 0);
    view->SetupNewDocument();
    EXPECT_TRUE(view->IsSetupDone());
    // One timer belongs to the view itself. The second is the timed backup and depends on the
    // setting.
    EXPECT_EQ(view->GetTimerCount(), backup[0] == '1' ? 2 : 1);
    delete view;
    view = nullptr;
  }
}

// The hand-over mode is listed twice: it closes the view only when an outside caller has been set.
// The normal mode leaves the view open, and the other three close it without a caller.
TEST_F(QelEditViewSetupTest, OpenModesThatCloseAfterTheSetUp) {
  const struct {
    int mode;
    bool outside;
    int closes;
  } cases[] = {
      {QelEditView::kModeNormal, false, 0},      {QelEditView::kModePrintClose, false, 1},
      {QelEditView::kModePrintClose2, false, 1}, {QelEditView::kModeClose, false, 1},
      {QelEditView::kModeHandOver, true, 1},     {QelEditView::kModeHandOver, false, 0},
  };
  // The print-and-close modes print to a queue of the test's own.
  auto printers = std::make_unique<platform::FakeCatalogue>();
  // The queue and the default printer are set up first, since the catalogue is moved away below
  // and printers is empty from then on.
  printers->AddQueue("office", print_test::OfficeCaps(4));
  printers->SetDefault("office");
  platform::SetPrinterCatalogue(std::move(printers));
  // The printer table is reset after the new catalogue is in place, so that it is the test's queue
  // that gets used.
  ResetPrinterTable();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    host.closes = 0;
    EditViewRequest request = SampleLetterRequest();
    request.openMode = c.mode;
    OpenView(request, false);
    // The caller is set between opening and set-up, because the set-up decides at its end whether
    // to close.
    if (c.outside) view->SetOutsideCaller(1, false, nullptr, 0, 0, {});
    view->SetupNewDocument();
    EXPECT_EQ(host.closes, c.closes);
    // The view's own close request must agree with what the host counted.
    EXPECT_EQ(view->IsCloseRequested(), c.closes != 0);
    delete view;
    view = nullptr;
  }
}

TEST_F(QelEditViewSetupTest, NewDocumentTakesItsExchangeSettingsAndAgency) {
  dialogtest::RegisterDialog(ElectricTransManager::IDD_ELECTRIC_TRANS);
  // The agency codes are built into the test's system directory before the view opens. Without
  // them an error box follows the dialog, as the test of cancelled settings shows.
  LtdIDDatabase codes(systemDirectory.c_str());
  ASSERT_TRUE(codes.Build((kDataDirectory + "/porgan.doc").c_str(), {}, nullptr));
  ExpectDialog(ElectricTransManager::IDD_ELECTRIC_TRANS, [](platform::TDialog& dialog) {
    // The dialog already shows the agency, without its trailing blanks, so the new document's
    // fields are filled before the question is asked.
    EXPECT_EQ(dialog.GetDlgItemText(ElectricTransManager::IDC_AGENCY), B5("示範縣政府"));
    dialogtest::Click(dialog, ElectricTransManager::IDC_ELECTRONIC);
    dialogtest::Click(dialog, ElectricTransManager::IDC_CLASS_SECOND);
    dialog.SetDlgItemText(ElectricTransManager::IDC_AGENCY, B5("總統府").c_str());
    dialogtest::Click(dialog, platform::IDOK);
  });
  OpenView(NewDocumentRequest(0));
  ASSERT_TRUE(view->IsOpened());
  // OK replaces the agency the set-up had just written; the dialog's answer has the last word.
  EXPECT_EQ(FieldText("發文機關"), B5("總統府"));
  const QELFileData::ExchangeSettings& settings = view->GetDocument().GetExchangeSettings();
  // A document whose dialog was cancelled has category 1, so the 3 here can only come from the
  // confirmed choices.
  EXPECT_EQ(settings.category, 3);
  EXPECT_EQ(settings.exchangeClass, 1);
  EXPECT_EQ(settings.services, 29);
  EXPECT_TRUE(view->IsExchangeAsked());
}

// The view shows the letter while the exchange settings are asked, as it paints under any
// dialog; what their OK changes is drawn at once, whichever road asked them: the picture
// painted from what was left invalid, with no other event, is the one a full repaint draws,
// and shows the new issuing agency.
TEST_F(QelEditViewSetupTest, TheExchangeSettingsOkIsDrawnAtOnce) {
  dialogtest::RegisterDialog(ElectricTransManager::IDD_ELECTRIC_TRANS);
  LtdIDDatabase codes(systemDirectory.c_str());
  ASSERT_TRUE(codes.Build((kDataDirectory + "/porgan.doc").c_str(), {}, nullptr));
  ASSERT_TRUE(UseRealFaces());
  // The picture is taken inside the dialog's callback but needed after it, so its owner lives
  // outside the lambda and is captured by reference.
  std::unique_ptr<platform::RasterDevice> underTheDialog;
  const auto typeTheAgency = [this, &underTheDialog](platform::TDialog& dialog) {
    // Pending painting is finished and the picture stored before the agency is typed, so it shows
    // the page with the old name.
    Settle();
    underTheDialog = StorePicture(*view);
    dialog.SetDlgItemText(ElectricTransManager::IDC_AGENCY, B5("總統府").c_str());
    dialogtest::Click(dialog, platform::IDOK);
  };
  const struct {
    const char* road;
    bool command;  ///< 1185, the set-up's question cancelled
  } cases[] = {{"the new document's set-up", false}, {"the command", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road);
    // For the command the set-up's own question is cancelled first, which leaves the old agency in
    // place for the command to change.
    if (c.command) {
      ExpectDialog(ElectricTransManager::IDD_ELECTRIC_TRANS, [](platform::TDialog& dialog) {
        dialogtest::Click(dialog, platform::IDCANCEL);
      });
      OpenView(NewDocumentRequest(0));
      ExpectDialog(ElectricTransManager::IDD_ELECTRIC_TRANS, typeTheAgency);
      // The command arrives as a window message instead of through a direct RouteCommand call, so
      // the way through the message handling is covered too.
      view->SendMessage(platform::WM_COMMAND, QelEditView::kExchangeAttributes);
    } else {
      OpenView(NewDocumentRequest(0), false);
      ExpectDialog(ElectricTransManager::IDD_ELECTRIC_TRANS, typeTheAgency);
      view->SetupNewDocument();
    }
    ASSERT_EQ(FieldText("發文機關"), B5("總統府"));
    ASSERT_NE(underTheDialog, nullptr);
    // This paints only what the OK left invalid. The full repaint below gives the picture to
    // compare with, and any region that was not marked would differ.
    Settle();
    const std::unique_ptr<platform::RasterDevice> shown = StorePicture(*view);
    view->Invalidate();
    Settle();
    EXPECT_TRUE(SamePicture(*shown, *StorePicture(*view))) << "the old agency still shows";
    // This check gives the one above its worth: if the agency were not on the visible page, the
    // pictures would be equal even without any redrawing.
    EXPECT_FALSE(SamePicture(*underTheDialog, *shown)) << "the agency is not on the page";
    delete view;
    view = nullptr;
    // The stored picture is dropped, so the next round's null check cannot pass on the picture
    // from this one.
    underTheDialog.reset();
  }
}

TEST_F(QelEditViewSetupTest, CancelledOrSkippedExchangeSettingsKeepTheDocument) {
  dialogtest::RegisterDialog(ElectricTransManager::IDD_ELECTRIC_TRANS);
  // In the second and third rows no dialog may appear: either the setting is off, or the document
  // comes from a file, where the setting being on makes no difference.
  const struct {
    const char* name;
    bool fromFile;
    const char* electricTrans;
    bool asked;
  } cases[] = {{"cancelled", false, "1", true},
               {"switched off", false, "0", false},
               {"read from a file", true, "1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Set("ZVQEL", "ElectricTrans", c.electricTrans);
    if (c.asked) {
      ExpectDialog(ElectricTransManager::IDD_ELECTRIC_TRANS, [](platform::TDialog& dialog) {
        // Both a choice and the agency are changed before Cancel, so a value that leaked through
        // would show in the category or in the field.
        dialogtest::Click(dialog, ElectricTransManager::IDC_FAX);
        dialog.SetDlgItemText(ElectricTransManager::IDC_AGENCY, B5("總統府").c_str());
        dialogtest::Click(dialog, platform::IDCANCEL);
      });
      // No agency codes in the system directory: their error is shown once, after the dialog.
      ExpectMessageBox(B5("機關代碼資料庫"), platform::IDOK);
    }
    OpenView(c.fromFile ? SampleLetterRequest() : NewDocumentRequest(0));
    ASSERT_TRUE(view->IsOpened());
    const QELFileData::ExchangeSettings& settings = view->GetDocument().GetExchangeSettings();
    EXPECT_EQ(settings.category, 1);
    // This is false even in the first row, where the dialog was shown: a cancelled question does
    // not count as asked.
    EXPECT_FALSE(view->IsExchangeAsked());
    if (!c.fromFile) {
      EXPECT_EQ(FieldText("發文機關"), B5("示範縣政府"));
    }
    delete view;
    view = nullptr;
  }
}

TEST_F(QelEditViewSetupTest, OutsideDefaultFieldReadsItsFile) {
  const std::string data = temp / "subject.txt";
  ASSERT_TRUE(WriteWholeFile(data, B5("新的主旨")));
  // The text the sample letter already has in this field. It is expected back when either the file
  // or the field cannot be found.
  const std::string before = B5("主旨：檢送本縣閱讀推廣活動日程表一份，請查照。");
  const struct {
    const char* name;
    std::string field;
    std::string file;
    std::string expected;
  } cases[] = {
      {"read", B5("主旨"), data, B5("新的主旨")},
      {"no file", B5("主旨"), temp / "missing.txt", before},
      {"no field", B5("無此欄位"), data, before},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenView(SampleLetterRequest(), false);
    view->SetOutsideCaller(1, false, nullptr, 0, 0, {});
    // The request is only noted here and carried out by the set-up, so it must come before
    // SetupNewDocument.
    view->SetDefaultFieldRequest(c.field.c_str(), c.file.c_str());
    view->SetupNewDocument();
    // In the first row the field was not empty and is replaced all the same, unlike the
    // DEF_FRAME_NAME defaults, which leave a filled field alone.
    EXPECT_EQ(FieldText("主旨"), c.expected);
    delete view;
    view = nullptr;
  }
}

TEST_F(QelEditViewSetupTest, XmlExchangeFileGivesTheDocumentType) {
  // The sample letter written as an exchange file, then opened as one.
  const std::string di = temp / "letter.di";
  {
    QELFileData letter;
    // The system path is set before the import and the export, since the exchange format needs the
    // document types found there.
    letter.SetSystemPath(kDataDirectory.c_str());
    letter.LoadTextPaperHeader(paperHeader.c_str());
    ASSERT_TRUE(ImportDocumentFile(letter, nullptr, DOC_FILE_TEXT, SamplePath("letter.txt").c_str(),
                                   false, false));
    // The export writes the file that the rest of the test opens; the exporting document is gone
    // when the block ends, so only the file connects the two halves.
    ASSERT_TRUE(ExportDocumentFile(letter, DOC_FILE_XML, di.c_str(), false, nullptr));
  }
  XmlDocumentKind kind;
  // The kind is read straight from the file first, which gives the expected type without going
  // through the view.
  ASSERT_TRUE(ReadXmlDocumentKind(di, kind));
  ASSERT_EQ(kind.root, B5("函"));
  EditViewRequest request = SampleLetterRequest();
  // The view also has to look in the data directory, because the fixture's own system directory is
  // not the one the file was exported with.
  request.systemDirectory = kDataDirectory;
  request.openFileType = DOC_FILE_XML;
  request.sourcePath = di;
  // Neither the file nor the catalogue names papers for the letter: the clerk picks them.
  dialogtest::RegisterDialog(QELPaperSelector::IDD_QEL_PAPER);
  ExpectDialog(QELPaperSelector::IDD_QEL_PAPER, [this](platform::TDialog& dialog) {
    dialog.SetDlgItemText(QELPaperSelector::IDC_FIRST, B5("示範函用紙").c_str());
    dialogtest::Click(dialog, platform::IDOK);
  });
  OpenView(request);
  ASSERT_TRUE(view->IsOpened());
  // The more specific kind is expected when the file has one; otherwise the root's name, 函,
  // becomes the type.
  EXPECT_EQ(FieldText("公文文別"), kind.letterKind.empty() ? kind.root : kind.letterKind);
  EXPECT_GT(view->GetPageCountShown(), 0);
}

TEST_F(QelEditViewSetupTest, XmlFileWithoutRootFailsTheOpen) {
  const std::string di = temp / "broken.di";
  // The text is well-formed XML, so the open fails over what the file contains and not over its
  // syntax.
  ASSERT_TRUE(WriteWholeFile(di, "<?xml version=\"1.0\"?>\r\n<note>nothing</note>\r\n"));
  EditViewRequest request = SampleLetterRequest();
  request.systemDirectory = kDataDirectory;
  request.openFileType = DOC_FILE_XML;
  request.sourcePath = di;
  // The reader shows what it found; the failed import names the file.
  ExpectMessageBox(B5("資料格式不正確"), platform::IDOK);
  // The two boxes are queued in the order in which they appear. The second begins with the bare
  // file name, without its directory.
  ExpectMessageBox(B5("broken.di資料格式不正確"), platform::IDOK);
  OpenView(request);
  // A failed import ends like a discarded record dialog: the view is not opened and the host is
  // asked once to close it.
  EXPECT_FALSE(view->IsOpened());
  EXPECT_EQ(host.closes, 1);
}

}  // namespace
}  // namespace editor_test
