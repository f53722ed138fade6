// Printing per recipient (1131) and electronic dispatch (1133) from the document view, all
// dialogs answered: the copies each recipient gets, the package in the send directory with
// its rosters and lists checked by tools nobody here wrote, the paper of the units that
// receive paper, and the refusals that leave no file behind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/OutsidePrograms.h"
#include "base/RefusedCodes.h"
#include "base/ui/PercentageWindow.h"
#include "content/RegistryFile.h"
#include "dialogs/ui/MultiSourceAddDoc.h"
#include "dialogs/ui/MultiSourceOrigin.h"
#include "dialogs/ui/QELPrintOptionSelector.h"
#include "dialogs/ui/XMLMultiOptionSelector.h"
#include "dialogs/ui/XMLTransTableSelector.h"
#include "dispatch/CostomObj.h"
#include "dispatch/CostomObjList.h"
#include "dispatch/PublishedDocument.h"
#include "dispatch/tests/PeerTestSupport.h"
#include "dispatch/ui/CS_QELMultiOptionSelector.h"
#include "dispatch/ui/ElectricTransManager.h"
#include "dispatch/ui/SendQELTypeSelector.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNFileData.h"
#include "docfile/QRNPaper.h"
#include "editor/ui/tests/DrawnLetter.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "editor/ui/tests/FakeOffice.h"
#include "exchange/LtdIDDatabase.h"
#include "exchange/tests/XmlWriterSupport.h"
#include "platform/FileSystem.h"
#include "platform/print/FakeCatalogue.h"
#include "platform/print/PrinterCatalogue.h"
#include "platform/print/PrinterDevice.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/tests/KeyEventSupport.h"
#include "render/PrintJobManager.h"
#include "render/PrinterTable.h"
#include "render/tests/PrintFixture.h"
#include "shell/BatchRequest.h"
#include "shell/DocFileType.h"
#include "shell/RunContext.h"
#include "testsupport/CupsQueue.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/FrameTextWord.h"

namespace editor_test {
namespace {

using Texts = std::vector<std::string>;

// As pdftotext reads the paper unit's copy (丙 in the receiver field, above the date) and the
// list printed after it (the document with its own receiver back), blanks and line ends
// taken out.
constexpr const char* kPaperUnitsCopy = "丙機關發文日期";
constexpr const char* kTheListsReceiver = "示範縣立第一國民中學發文日期";

class DispatchViewTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    for (const int id :
         {int(QELPrintOptionSelector::IDD_PRINT_OPTIONS),
          int(QELPrintOptionSelector::IDD_EXCHANGE_PRINT_OPTIONS),
          int(CS_QELMultiOptionSelector::IDD_CS_QEL_MULTI_OPTION),
          int(MultiSourceOrigin::IDD_MULTI_SOURCE_ORIGIN),
          int(MultiSourceAddDoc::IDD_MULTI_SOURCE_ADD_DOC), int(SendQELTypeSelector::IDD_SEND_TYPE),
          int(PercentageWindow::IDD_PERCENTAGE_WINDOW)}) {
      dialogtest::RegisterDialog(id);
    }
    printers = InstallFakeOffice();
    // The XML writer's field map and document type definitions, the letter's attachment.
    const std::string shipped = std::string(ZV_SOURCE_DIR) + "/data";
    for (const char* name :
         {"dtddi.nam", "91_1.dtd", "91_2.dtd", "91_3.dtd", "91_4.dtd", "91_5.dtd", "91_6.dtd",
          "91_7.dtd", "91_8.dtd", "91_9.dtd", "91_A.dtd", "91_B.dtd", "91_Roster.dtd"}) {
      ASSERT_TRUE(
          CopyFileTo((shipped + "/" + name).c_str(), (systemDirectory + "/" + name).c_str()))
          << name;
    }
    ASSERT_TRUE(CopyFileTo(SamplePath("schedule.txt").c_str(), (temp / "schedule.txt").c_str()));
    // The send directory named by dax.ini; no address-book program to ask.
    ASSERT_TRUE(MakeDirectory(send.c_str()));
    ASSERT_TRUE(WriteWholeFile(temp / "windows/zvodmail.ini",
                               "[SETUP]\nAddressBookProgram=" + (temp / "none.exe") + "\n"));
    ASSERT_TRUE(WriteWholeFile(temp / "windows/dax.ini", "[dax]\nFilePath=" + send + "\n"));
    LoadMailSettings();
    // Dialog 276 offers the list, the copies and no paper at all unless told otherwise.
    for (const char* key : {"OP_MULTI_NAME", "OP_NO_PRINT", "OP_PRINT_COPY", "OP_SECURITY_BITMAP"})
      Set("ZVQEL", key, "0");
  }

  void TearDown() override {
    EditViewTest::TearDown();
    ASSERT_TRUE(WriteWholeFile(temp / "windows/zvodmail.ini", ""));
    LoadMailSettings();
  }

  /// The letter with 甲 and 乙 as principal and 丙 as secondary recipients, the sources
  /// being the two recipient fields; exchanged electronically when `exchange`.
  void OpenLetter(bool exchange) { OpenLetter(exchange, SampleLetterRequest()); }
  void OpenLetter(bool exchange, const EditViewRequest& request) {
    OpenView(request);
    QELFileData& document = view->GetDocument();
    ASSERT_TRUE(document.SetFieldText(B5("正本").c_str(), B5("甲機關、乙機關").c_str()));
    ASSERT_TRUE(document.SetFieldText(B5("副本").c_str(), B5("丙機關").c_str()));
    document.GetMultiSources().DeleteAll();
    for (const char* source : {"文字欄：正本", "文字欄：副本"})
      ASSERT_TRUE(document.GetMultiSources().Add(B5(source).c_str()));
    if (!exchange) return;
    QELFileData::ExchangeSettings settings = document.GetExchangeSettings();
    settings.category = 3;
    settings.services = 5;
    document.SetExchangeSettings(settings);
    view->RecheckExchangeAsk();
  }

  void Ok(int id) {
    ExpectDialog(id, [](platform::TDialog& dialog) { dialogtest::Click(dialog, platform::IDOK); });
  }
  /// The options, target field and recipient dialogs of a run, each accepted.
  void AcceptRecipients(int optionsDialog, bool attachments) {
    Ok(optionsDialog);
    Ok(CS_QELMultiOptionSelector::IDD_CS_QEL_MULTI_OPTION);
    Ok(MultiSourceOrigin::IDD_MULTI_SOURCE_ORIGIN);
    if (attachments) Ok(MultiSourceAddDoc::IDD_MULTI_SOURCE_ADD_DOC);
  }
  /// Dialog 265: each unit by name gets its transfer method, kind and codes; `ok` or Cancel.
  void ChooseMethods(std::vector<std::pair<std::string, int>> methods, bool ok = true) {
    ExpectDialog(SendQELTypeSelector::IDD_SEND_TYPE, [this, methods, ok](platform::TDialog& d) {
      CostomObjList* units = view->GetDispatchUnits();
      ASSERT_NE(units, nullptr);
      for (const auto& [name, method] : methods) {
        CostomObj* unit = units->FindByName(B5(name).c_str());
        ASSERT_NE(unit, nullptr) << name;
        unit->transferMethod = method;
        unit->kind = CostomObj::kAgency;
        SetField(unit->agencyCode, "3760000000");
        SetField(unit->email, "unit@example.tw");
      }
      dialogtest::Click(d, ok ? platform::IDOK : platform::IDCANCEL);
    });
  }

  /// 1115's dialogs answered: the roster "roster.txt" in `folder`, printed or not, and with
  /// `xml` one file per unit there made from "unit.di".
  void AnswerRosterDialogs(const std::string& folder, bool print, bool xml) {
    for (int id : {int(XMLTransTableSelector::IDD_XML_TRANS_TABLE),
                   int(XMLMultiOptionSelector::IDD_XML_MULTI_OPTION)})
      dialogtest::RegisterDialog(id);
    ExpectDialog(XMLTransTableSelector::IDD_XML_TRANS_TABLE,
                 [folder, print, xml](platform::TDialog& d) {
                   d.CheckDlgButton(XMLTransTableSelector::IDC_PRINT, print ? 1 : 0);
                   d.CheckDlgButton(XMLTransTableSelector::IDC_XML, xml ? 1 : 0);
                   d.SetDlgItemText(XMLTransTableSelector::IDC_FORM_DIRECTORY, folder.c_str());
                   d.SetDlgItemText(XMLTransTableSelector::IDC_FORM_NAME, "roster.txt");
                   if (xml) {
                     d.SetDlgItemText(XMLTransTableSelector::IDC_XML_DIRECTORY, folder.c_str());
                     d.SetDlgItemText(XMLTransTableSelector::IDC_XML_NAME, "unit.di");
                   }
                   dialogtest::Click(d, platform::IDOK);
                 });
    Ok(XMLMultiOptionSelector::IDD_XML_MULTI_OPTION);
    Ok(MultiSourceOrigin::IDD_MULTI_SOURCE_ORIGIN);
  }

  Texts SendFiles(const std::string& directory = "") {
    StringList files;
    ListFiles((directory.empty() ? send : directory).c_str(), "*", files);
    Texts names;
    for (std::int32_t i = 0; const char* name = files.GetAt(i); ++i) names.emplace_back(name);
    std::sort(names.begin(), names.end());
    return names;
  }

  /// Dialog 276 asks for the list after the run, on a list paper of the paper directory; an
  /// exchanged document prints itself as the list, its units in "加印電子交換名單".
  void AskForTheList() {
    ASSERT_TRUE(SaveListPaper(paperDirectory + "/list.qrn", B5("名單用紙").c_str()));
    Set("ZVQEL", "OP_MULTI_NAME", "1");
    Set("ZVQEL", "OP_NAMEPAPER", B5("名單用紙").c_str());
  }

  /// The open command under which the document for the send programs is published.
  static std::string PublishedCommand() {
    std::string value;
    return RegistryQueryValue(kClassesRoot, "qeldatanamefile\\shell\\open\\command", nullptr, value)
               ? value
               : "<none>";
  }

  /// The line of `printed` (pdftotext's text of a page laid out) that holds `label`, from the
  /// label on, blanks taken out.
  static std::string LabelledLine(const std::string& printed, const std::string& label) {
    const std::size_t at = printed.find(label);
    if (at == std::string::npos) return "<none>";
    std::string line = printed.substr(at, printed.find('\n', at) - at);
    std::erase(line, ' ');
    return line;
  }
  /// The copy-class stamp, which stands upright: its two characters alone on two lines.
  static std::string StampOf(const std::string& printed) {
    Texts lines;
    std::istringstream in(printed);
    for (std::string line; std::getline(in, line);) {
      std::erase(line, ' ');
      lines.push_back(line);
    }
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i + 1] == "本" && (lines[i] == "正" || lines[i] == "副")) return lines[i] + "本";
    return "<none>";
  }

  /// The caret in 說明, which runs onto a second page, its layout behind its text from the
  /// start, as an edit leaves the field until the view catches up.
  void CaretInALongExplanation() {
    QELFileData& document = view->GetDocument();
    std::string text;
    while (view->GetPageCountShown() < 2) {
      text += B5("內容很長的說明，用來排到第二頁。");
      ASSERT_TRUE(document.SetFieldText(B5("說明").c_str(), text.c_str()));
      document.RelayoutFields();
      view->GotoPage(1, true);
    }
    view->GotoField(B5("說明").c_str());
    ASSERT_EQ(view->GetCaretFieldName(), B5("說明"));
    LinkTextStream* field = document.FindField(B5("說明").c_str());
    field->InvalidateFrom(0);
    ASSERT_FALSE(field->IsLaidOut());
  }

  platform::FakeCatalogue* printers = nullptr;
  std::string send = temp / "send";
};

// Two recipients and three copies: with AutoDispatch each copy is a job of its own, without
// it each recipient is one job of three device copies.
// In the background the pages wait in the print queue, and come out as the same jobs.
TEST_F(DispatchViewTest, EachRecipientPrintsItsCopies) {
  const struct {
    bool autoDispatch, background;
  } cases[] = {{true, false}, {false, false}, {true, true}};
  for (const auto [autoDispatch, background] : cases) {
    SCOPED_TRACE(std::to_string(autoDispatch) + " background " + std::to_string(background));
    Set("ZVQEL", "AutoDispatch", autoDispatch ? "1" : "0");
    OpenLetter(false);
    view->GetDocument().GetMultiSources().DeleteAt(1);
    PrintRunState& run = view->GetPrintRun();
    run.distributionKind = 1;
    run.copies = 3;
    run.background = background;
    const std::size_t before = printers->Jobs().size();
    AcceptRecipients(QELPrintOptionSelector::IDD_PRINT_OPTIONS, false);
    view->PrintAndDispatch(0);
    EXPECT_FALSE(run.active);
    EXPECT_EQ(PrintQueue().Count() > 0, background);
    EXPECT_EQ(printers->Jobs().size() > before, !background);
    for (int percent = 0; PrintQueue().Step(percent) > 0;) {
    }
    std::vector<std::string> copies;
    for (std::size_t i = before; i < printers->Jobs().size(); ++i) {
      for (const platform::PrintOption& option : printers->Jobs()[i].options)
        if (option.name == "copies") copies.push_back(option.value);
    }
    EXPECT_EQ(copies, autoDispatch ? Texts(6, "1") : Texts(2, "3"));
    EXPECT_EQ(platform::Big5ToUtf8(FieldText("受文者")), "示範縣立第一國民中學")
        << "the document given back";
    delete view;
    view = nullptr;
  }
}

// Through a real printing system: each job's copy count as the queue's filter recorded it,
// and on each job's pages, as pdftotext reads them, the job's own recipient after "受文者："
// with the stamp of its list; with kind 2 the recipient also stands alone in the field of
// its list.
TEST_F(DispatchViewTest, ARealQueueGetsEachRecipientsCopies) {
  using platform::test::CupsQueue;
  if (const std::string missing = RealQueueMissing(); !missing.empty()) GTEST_SKIP() << missing;
  const struct {
    bool autoDispatch;
    int kind;
  } cases[] = {{true, 1}, {false, 1}, {false, 2}};
  // Each recipient, its stamp, and the two lists' fields as kind 2 prints them; kind 1
  // prints the fields as the document holds them.
  const struct {
    const char* name;
    const char* stamp;
    const char* principal;
    const char* secondary;
  } recipients[] = {{"甲機關", "正本", "正本：甲機關", "副本：丙機關"},
                    {"乙機關", "正本", "正本：乙機關", "副本：丙機關"},
                    {"丙機關", "副本", "正本：甲機關、乙機關", "副本：丙機關"}};
  for (const auto [autoDispatch, kind] : cases) {
    SCOPED_TRACE(std::to_string(autoDispatch) + " kind " + std::to_string(kind));
    platform::test::TempDir cupsDirectory;
    CupsQueue cups(cupsDirectory);
    ASSERT_TRUE(cups.Started());
    UseThePrintingSystem();
    Set("ZVQEL", "AutoDispatch", autoDispatch ? "1" : "0");
    Set("ZVQEL", "AutoPack", "1");
    OpenLetter(false);
    view->SetPrintOptions(2, 1, -1, -1, -1, -1, -1, 1, 1, 0);
    PrintRunState& run = view->GetPrintRun();
    run.distributionKind = kind;
    AcceptRecipients(QELPrintOptionSelector::IDD_PRINT_OPTIONS, false);
    view->PrintAndDispatch(0);
    const std::size_t perRecipient = autoDispatch ? 2 : 1;
    const std::size_t jobs = perRecipient * std::size(recipients);
    ASSERT_TRUE(cups.AwaitJobs(jobs)) << cups.Log();
    std::istringstream records(cups.Records());
    Texts copies;
    for (std::string title, count, options; std::getline(records, title) &&
                                            std::getline(records, count) &&
                                            std::getline(records, options);)
      copies.push_back(count);
    EXPECT_EQ(copies, Texts(jobs, autoDispatch ? "1" : "2"));
    const std::vector<std::string> pdfs = cups.JobPdfs();
    ASSERT_EQ(pdfs.size(), jobs);
    for (std::size_t i = 0; i < jobs; ++i) {
      const auto& recipient = recipients[i / perRecipient];
      const std::string text = temp / ("job" + std::to_string(i) + ".txt");
      ASSERT_EQ(platform::test::RunTool({"pdftotext", "-layout", pdfs[i], text}), 0);
      const std::string printed = ReadWholeFile(text);
      EXPECT_EQ(LabelledLine(printed, "受文者："), std::string("受文者：") + recipient.name) << i;
      EXPECT_EQ(StampOf(printed), recipient.stamp) << i;
      EXPECT_EQ(LabelledLine(printed, "正本："),
                kind == 2 ? recipient.principal : "正本：甲機關、乙機關")
          << i;
      EXPECT_EQ(LabelledLine(printed, "副本："), recipient.secondary) << i;
    }
    delete view;
    view = nullptr;
  }
}

// To the file printer, the recipients' copies go into one file, asked for once, each copy in
// turn, and the list of recipients after them: no copy's file takes the place of the one
// before, nor the list's. So also through the print queue.
TEST_F(DispatchViewTest, ToTheFilePrinterEachRecipientsCopiesGoIntoOneFile) {
  if (!platform::test::OnPath("pdfinfo")) GTEST_SKIP() << "pdfinfo (poppler-utils) is missing";
  const bool readable = platform::test::OnPath("pdftotext") && UseRealFaces();
  const std::string path = temp / "recipients.pdf";
  // The list is asked for, and its paper prints to the file printer too.
  AskForTheList();
  ASSERT_TRUE(IsFilePrinter(print_test::kFile));  // the table read, so that the form names it
  const std::string listPaper = paperDirectory + "/list.qrn";
  QRNFileData form;
  ASSERT_TRUE(form.Load(listPaper.c_str()));
  form.SetPrinterSettings(print_test::kFile, -1, -1, -1);
  ASSERT_TRUE(form.Save(listPaper.c_str(), false));
  const struct {
    bool background;
    bool documentPerPage;  ///< AutoPack off: a print document a page on a printer
  } cases[] = {{false, false}, {true, false}, {false, true}};
  for (const auto [background, documentPerPage] : cases) {
    SCOPED_TRACE(std::to_string(background) + " per page " + std::to_string(documentPerPage));
    Set("ZVQEL", "AutoDispatch", "1");
    Set("ZVQEL", "AutoPack", documentPerPage ? "0" : "1");
    OpenLetter(false);
    view->GetDocument().GetPaperOfPage(1)->SetPrinterSettings(print_test::kFile, -1, -1, -1);
    ASSERT_TRUE(IsFilePrinter(print_test::kFile));
    int asked = 0;
    platform::SetPrintFileHook([&](std::string_view, const platform::PrintFileContext&) {
      ++asked;
      return path;
    });
    static_cast<void>(RemoveFile(path.c_str(), true));
    PrintRunState& run = view->GetPrintRun();
    run.distributionKind = 1;
    run.copies = 2;
    run.background = background;
    ExpectDialog(QELPrintOptionSelector::IDD_PRINT_OPTIONS, [](platform::TDialog& dialog) {
      dialogtest::Click(dialog, QELPrintOptionSelector::IDC_DISTRIBUTION);  // "加印分文名單"
      dialogtest::Click(dialog, platform::IDOK);
    });
    Ok(CS_QELMultiOptionSelector::IDD_CS_QEL_MULTI_OPTION);
    Ok(MultiSourceOrigin::IDD_MULTI_SOURCE_ORIGIN);
    view->PrintAndDispatch(0);
    for (int percent = 0; PrintQueue().Step(percent) > 0;) {
    }
    platform::SetPrintFileHook({});
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(run.failed);
    EXPECT_EQ(printers->Jobs().size(), 0u) << "nothing to the queue";
    EXPECT_EQ(print_test::ReadPdfInfo(temp, path).pages, 7)
        << "three recipients, two copies, the list";
    if (readable) {
      Texts receivers;
      for (int page = 1; page <= 6; ++page) {
        const std::string text = temp / "page.txt";
        ASSERT_EQ(platform::test::RunTool({"pdftotext", "-layout", "-f", std::to_string(page), "-l",
                                           std::to_string(page), path, text}),
                  0);
        receivers.push_back(LabelledLine(ReadWholeFile(text), "受文者："));
      }
      EXPECT_EQ(receivers, (Texts{"受文者：甲機關", "受文者：甲機關", "受文者：乙機關",
                                  "受文者：乙機關", "受文者：丙機關", "受文者：丙機關"}));
    }
    delete view;
    view = nullptr;
  }
}

// 甲 by exchange, 乙 by e-mail, 丙 on paper: the package holds the document, 甲's roster and
// XML file, 乙's own XML file and the list; only 丙 prints.
TEST_F(DispatchViewTest, ADispatchWritesThePackageAndPrintsThePaperUnit) {
  OpenLetter(true);
  view->GetPrintRun().distributionKind = 1;
  AcceptRecipients(QELPrintOptionSelector::IDD_EXCHANGE_PRINT_OPTIONS, true);
  ChooseMethods({{"甲機關", CostomObj::kExchange},
                 {"乙機關", CostomObj::kEmail},
                 {"丙機關", CostomObj::kPaper}});
  const std::size_t before = printers->Jobs().size();
  view->CmElectronicDispatch();
  EXPECT_EQ(SendFiles(), (Texts{"1150001234-0.di", "1150001234-a.di", "1150001234-a.sw",
                                "1150001234.lst", "1150001234.qel", "schedule.txt"}));
  EXPECT_EQ(printers->Jobs().size(), before + 1) << "丙's paper alone";
  const std::string list = ReadWholeFile(send + "/1150001234.lst");
  EXPECT_EQ(platform::Big5ToUtf8(list),
            "函\r\n普通\r\n普通件\r\n2026/03/05\r\n府教學\r\n1150001234\r\n"
            "檢送本縣閱讀推廣活動日程表一份，請查照。\r\n1\r\nschedule.txt\r\n檔號：\r\n"
            "決行層次：\r\n落款：\r\n電子交換屬性：電子交換\r\n1\r\n13\r\n"
            "正本：\r\n交換：甲機關-附\r\n信箱：乙機關-附\r\n副本：\r\n紙本：丙機關-無\r\n");
  EXPECT_EQ(platform::test::RunTool({"iconv", "-f", "CP950", "-t", "UTF-8", "-o", "/dev/null",
                                     send + "/1150001234.lst"}),
            0);
  for (const char* xml : {"1150001234-a.sw", "1150001234-a.di", "1150001234-0.di"})
    EXPECT_TRUE(XmlChecks::Valid(send + "/" + xml, systemDirectory)) << xml;
  EXPECT_NE(ReadWholeFile(send + "/1150001234-a.sw").find(B5("<全銜>甲機關</全銜>")),
            std::string::npos);
  EXPECT_FALSE(view->GetPrintRun().active);
}

// Through a real printing system: the paper unit's copy, then the document as the list.
TEST_F(DispatchViewTest, ARealQueueGetsThePaperUnitThenTheList) {
  using platform::test::CupsQueue;
  if (const std::string missing = RealQueueMissing(); !missing.empty()) GTEST_SKIP() << missing;
  platform::test::TempDir cupsDirectory;
  CupsQueue cups(cupsDirectory);
  ASSERT_TRUE(cups.Started());
  UseThePrintingSystem();
  AskForTheList();
  OpenLetter(true);
  ASSERT_NE(view->GetDocument().GetField(B5("加印電子交換名單").c_str()), nullptr);
  view->GetPrintRun().distributionKind = 1;
  AcceptRecipients(QELPrintOptionSelector::IDD_EXCHANGE_PRINT_OPTIONS, true);
  ChooseMethods({{"甲機關", CostomObj::kExchange},
                 {"乙機關", CostomObj::kEmail},
                 {"丙機關", CostomObj::kPaper}});
  view->CmElectronicDispatch();
  ASSERT_TRUE(cups.AwaitJobs(2)) << cups.Log();
  const std::vector<std::string> pdfs = cups.JobPdfs();
  ASSERT_EQ(pdfs.size(), 2u);
  Texts printed;
  for (std::size_t i = 0; i < pdfs.size(); ++i) {
    const std::string text = temp / ("job" + std::to_string(i) + ".txt");
    ASSERT_EQ(platform::test::RunTool({"pdftotext", pdfs[i], text}), 0);
    printed.push_back(ReadWholeFile(text));
    std::erase_if(printed.back(), [](char c) { return c == ' ' || c == '\n'; });
  }
  EXPECT_NE(printed[0].find(kPaperUnitsCopy), std::string::npos) << printed[0];
  EXPECT_NE(printed[1].find(kTheListsReceiver), std::string::npos) << printed[1];
}

// An outside caller's request that asks for the file list: each dispatch writes its package
// into the temporary directory, never the send queue, names its files in the caller's list
// in the order written, and prints no recipient list; the paper unit still prints.
TEST_F(DispatchViewTest, AnOutsideCallersRequestGetsItsFileList) {
  AskForTheList();
  const std::string requestFile = temp / "call.par";
  const std::string fileList = temp / "files.txt";
  ASSERT_TRUE(WriteWholeFile(requestFile, "IN_FILE=" + SamplePath("letter.txt") +
                                              "\r\nOUT_FILE=" + (temp / "out.qel") +
                                              "\r\nEXECUTE=2\r\nFILE_LIST=" + fileList + "\r\n"));
  RunContext run;
  BatchRequest reader(run);
  reader.Read(requestFile.c_str(), 0, nullptr);
  ASSERT_EQ(reader.Check(), nullptr);
  EditViewRequest request = SampleLetterRequest();
  request.openMode = BatchRequest::WindowMode(reader.Execute());
  request.parameterFilePath = run.info.ParameterFile;
  request.callerFileList = run.info.FileList;
  const struct {
    const char* name;
    int exchangeClass;
    Texts files;
  } cases[] = {
      {"dispatch",
       0,
       {"1150001234.qel", "1150001234-a.sw", "1150001234-a.di", "1150001234-0.di",
        "1150001234.lst"}},
      {"bulletin board", 2, {"1150001234.di", "1150001234.lst"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    static_cast<void>(RemoveFile(fileList.c_str(), true));
    OpenLetter(true, request);
    ASSERT_TRUE(view->KeepsCallerFileList());
    QELFileData::ExchangeSettings settings = view->GetDocument().GetExchangeSettings();
    settings.exchangeClass = c.exchangeClass;
    view->GetDocument().SetExchangeSettings(settings);
    const std::size_t before = printers->Jobs().size();
    if (c.exchangeClass == 2) {
      ExpectMessageBox(B5("本文為電子交換第3類處理方式完畢"), platform::IDOK);
    } else {
      view->GetPrintRun().distributionKind = 1;
      AcceptRecipients(QELPrintOptionSelector::IDD_EXCHANGE_PRINT_OPTIONS, true);
      ChooseMethods({{"甲機關", CostomObj::kExchange},
                     {"乙機關", CostomObj::kEmail},
                     {"丙機關", CostomObj::kPaper}});
    }
    view->SendMessage(platform::WM_COMMAND, QelEditView::kElectronicDispatch);
    EXPECT_EQ(SendFiles(), Texts{}) << "nothing in the send queue";
    std::string listed;
    for (const std::string& file : c.files) {
      EXPECT_TRUE(FileExists((tempDirectory + "/" + file).c_str())) << file;
      listed += tempDirectory + "/" + file + "\r\n";
    }
    EXPECT_EQ(ReadWholeFile(fileList), listed);
    EXPECT_EQ(printers->Jobs().size(), before + (c.exchangeClass == 2 ? 0 : 1))
        << "丙's paper, and no list";
    delete view;
    view = nullptr;
    for (const std::string& file : c.files)
      static_cast<void>(RemoveFile((tempDirectory + "/" + file).c_str(), true));
  }
}

// Refusals: each says why and leaves the send directory empty.
TEST_F(DispatchViewTest, ARefusedDispatchLeavesNoFile) {
  struct Case {
    const char* name;
    const char* issue;  ///< 發文字號
    const char* date;   ///< 發文日期
    bool cancel265;
    const char* message;
  };
  const Case cases[] = {
      {"an issue number that names a file elsewhere", "府教學字第../x號", nullptr, false,
       "傳遞資訊檔["},
      {"a date that does not read", nullptr, "中華民國115年", false, "發文日期格式不正確"},
      {"265 cancelled", nullptr, nullptr, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenLetter(true);
    QELFileData& document = view->GetDocument();
    if (c.issue != nullptr) {
      ASSERT_TRUE(document.SetFieldText(B5("發文字號").c_str(), B5(c.issue).c_str()));
    }
    if (c.date != nullptr) {
      ASSERT_TRUE(document.SetFieldText(B5("發文日期").c_str(), B5(c.date).c_str()));
    }
    view->GetPrintRun().distributionKind = 1;
    AcceptRecipients(QELPrintOptionSelector::IDD_EXCHANGE_PRINT_OPTIONS, true);
    ChooseMethods({{"甲機關", CostomObj::kExchange}, {"乙機關", CostomObj::kEmail}}, !c.cancel265);
    if (c.message != nullptr) ExpectMessageBox(B5(c.message), platform::IDOK);
    const std::size_t before = printers->Jobs().size();
    view->CmElectronicDispatch();
    EXPECT_EQ(SendFiles(), Texts{});
    EXPECT_EQ(printers->Jobs().size(), before);
    bool useMain = false;
    StringList principal, secondary;
    static_cast<void>(document.GetDistribution(useMain, principal, secondary));
    if (c.message != nullptr) {
      EXPECT_EQ(principal.GetCount(), 0) << "the stored distribution emptied";
    }
    EXPECT_FALSE(view->GetPrintRun().active);
    delete view;
    view = nullptr;
  }
}

TEST_F(DispatchViewTest, ADocumentNotExchangedIsNotDispatched) {
  OpenLetter(false);
  ExpectMessageBox(B5("本文為非電子交換處理文件"), platform::IDOK);
  view->PrintAndDispatch(1);
  EXPECT_EQ(SendFiles(), Texts{});
}

// A posting on the bulletin board: the document, its XML file and the list, nobody asked.
TEST_F(DispatchViewTest, TheBulletinBoardWithoutRecipients) {
  OpenLetter(true);
  QELFileData& document = view->GetDocument();
  QELFileData::ExchangeSettings settings = document.GetExchangeSettings();
  settings.exchangeClass = 2;
  settings.deadline = B5("一一五年四月一日");
  settings.board = 2;
  document.SetExchangeSettings(settings);
  ExpectMessageBox(B5("本文為電子交換第3類處理方式完畢"), platform::IDOK);
  view->CmElectronicDispatch();
  EXPECT_EQ(SendFiles(),
            (Texts{"1150001234.di", "1150001234.lst", "1150001234.qel", "schedule.txt"}));
  const std::string list = platform::Big5ToUtf8(ReadWholeFile(send + "/1150001234.lst"));
  EXPECT_NE(list.find("電子交換屬性：電子交換\r\n4,一一五年四月一日\r\n13\r\n正本：\r\n副本：\r\n"),
            std::string::npos)
      << list;
  EXPECT_TRUE(XmlChecks::Valid(send + "/1150001234.di", systemDirectory));
}

// An exchange file closed with AUTO_SAVE and a transfer-information file: the package beside
// the document, its rosters valid, the attachment placed under a free name where another file
// of its name already lies.
TEST_F(DispatchViewTest, AnExchangeFileClosesIntoItsPackage) {
  const std::string out = temp / "out";
  ASSERT_TRUE(MakeDirectory(out.c_str()));
  ASSERT_TRUE(WriteWholeFile(out + "/schedule.txt", "another file"));
  const std::string transfer = temp / "transfer.txt";
  ASSERT_TRUE(WriteWholeFile(transfer, B5("行文單位正本\r\n3760000000 甲機關 含附件\r\n"
                                          "3760000000123456 乙單位\r\n行文單位副本\r\n"
                                          "376 丙機關\r\n")));
  EditViewRequest request = SampleLetterRequest();
  request.documentPath = out + "/letter.di";
  request.saveBackType = DOC_FILE_XML;
  OpenView(request);
  view->SetDirectories(transfer.c_str(), "");
  CurrentRun().AutoSaveRequest = true;
  const bool closed = view->CanClose();
  CurrentRun().AutoSaveRequest = false;
  EXPECT_TRUE(closed);
  for (const char* file : {"letter-a.sw", "letter-a.di", "letter-b.sw", "letter-b.di"})
    EXPECT_TRUE(XmlChecks::Valid(out + "/" + file, systemDirectory)) << file;
  EXPECT_NE(ReadWholeFile(out + "/letter-b.sw")
                .find(B5("<單位名>乙單位</單位名><機關代碼>3760000000</"
                         "機關代碼><單位代碼>123456</單位代碼>")),
            std::string::npos);
  const std::string list = platform::Big5ToUtf8(ReadWholeFile(out + "/letter.lst"));
  EXPECT_NE(list.find("1\r\nschedule_1.txt\r\n"), std::string::npos) << list;
  EXPECT_NE(
      list.find("正本：\r\n交換：甲機關-附\r\n交換：乙單位-無\r\n副本：\r\n交換：丙機關-無\r\n"),
      std::string::npos)
      << list;
  EXPECT_EQ(ReadWholeFile(out + "/schedule.txt"), "another file");
  EXPECT_EQ(ReadWholeFile(out + "/schedule_1.txt"), ReadWholeFile(temp / "schedule.txt"));
}

// Sixty refused characters list fifty-one; Yes switches the document to paper exchange.
TEST_F(DispatchViewTest, RefusedCharactersMaySwitchToPaper) {
  const std::string codes = temp / "codes";
  ASSERT_TRUE(MakeDirectory(codes.c_str()));
  ASSERT_TRUE(WriteWholeFile(codes + "/INVALID.DAT", B5("甲")));
  LoadInvalidCodes(codes.c_str());
  OpenLetter(true);
  std::string sixty;
  for (int i = 0; i < 60; ++i) sixty += B5("甲");
  ASSERT_TRUE(view->GetDocument().SetFieldText(B5("主旨").c_str(), sixty.c_str()));
  ExpectMessageBox("[" + sixty.substr(0, 102) + B5("]無法電子交換"), platform::IDNO);
  EXPECT_TRUE(view->CheckExchangeCharacters());
  EXPECT_TRUE(view->IsExchangeAsked()) << "No keeps the exchange";
  ExpectMessageBox(B5("無法電子交換"), platform::IDYES);
  ExpectMessageBox(B5("己改為不可電子交換"), platform::IDOK);
  EXPECT_TRUE(view->CheckExchangeCharacters());
  EXPECT_FALSE(view->IsExchangeAsked());
  EXPECT_EQ(view->GetDocument().GetExchangeSettings().category, 1);
  LoadInvalidCodes(temp.path().c_str());  // no list: nothing refused
}

// A blank at the start of a field's first line passes; one after a line break is asked about,
// and No stops the XML save.
TEST_F(DispatchViewTest, LineStartBlanksAfterTheFirstLine) {
  OpenLetter(true);
  QELFileData& document = view->GetDocument();
  ASSERT_TRUE(document.SetFieldText(B5("主旨").c_str(), B5("　首行空白").c_str()));
  EXPECT_FALSE(view->CheckLineStartBlanks());
  ASSERT_TRUE(document.SetFieldText(B5("說明").c_str(), B5("說明：\r\n　一、第二行").c_str()));
  for (const int answer : {platform::IDNO, platform::IDYES}) {
    ExpectMessageBox(B5("說明\n以上欄位行首部份有全形或半形空白"), answer);
    EXPECT_EQ(view->CheckLineStartBlanks(), answer == platform::IDNO);
  }
}

// 1185: the caret's field is laid out before the dialog; OK writes the issuing agency, the
// exchange attribute and its flag, and an electronic one checks the characters; Cancel and a
// shown preview change nothing.
TEST_F(DispatchViewTest, TheExchangeAttributesCommand) {
  dialogtest::RegisterDialog(ElectricTransManager::IDD_ELECTRIC_TRANS);
  LtdIDDatabase agencyCodes(systemDirectory.c_str());
  ASSERT_TRUE(
      agencyCodes.Build((std::string(ZV_SOURCE_DIR) + "/data/porgan.doc").c_str(), {}, nullptr));
  const std::string codes = temp / "codes";
  ASSERT_TRUE(MakeDirectory(codes.c_str()));
  ASSERT_TRUE(WriteWholeFile(codes + "/INVALID.DAT", B5("丁")));
  LoadInvalidCodes(codes.c_str());
  const struct {
    const char* name;
    int button;  ///< the transfer chosen; 0: Cancel
    bool locked;
    int category;
    const char* agency;
    bool checked;  ///< the refused 丁 asked about
  } cases[] = {
      {"to exchange", ElectricTransManager::IDC_ELECTRONIC, false, 3, "總統府", true},
      {"to paper", ElectricTransManager::IDC_PAPER, false, 1, "總統府", false},
      {"cancelled", 0, false, 3, "示範縣政府", false},
      {"in the preview", ElectricTransManager::IDC_PAPER, true, 3, "示範縣政府", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenLetter(true);
    QELFileData& document = view->GetDocument();
    CaretInALongExplanation();
    view->GetPrintRun().previewShown = c.locked;
    if (!c.locked) {
      const int button = c.button;
      ExpectDialog(ElectricTransManager::IDD_ELECTRIC_TRANS, [button](platform::TDialog& dialog) {
        EXPECT_EQ(dialog.GetDlgItemText(ElectricTransManager::IDC_AGENCY), B5("示範縣政府"));
        if (button == 0) {
          dialogtest::Click(dialog, platform::IDCANCEL);
          return;
        }
        dialogtest::Click(dialog, button);
        dialog.SetDlgItemText(ElectricTransManager::IDC_AGENCY, B5("總統府").c_str());
        dialogtest::Click(dialog, platform::IDOK);
      });
    }
    if (c.checked) ExpectMessageBox(B5("[丁]無法電子交換"), platform::IDNO);
    ASSERT_TRUE(document.SetFieldText(B5("主旨").c_str(), B5("丁").c_str()));
    view->SendMessage(platform::WM_COMMAND, QelEditView::kExchangeAttributes);
    EXPECT_EQ(document.GetExchangeSettings().category, c.category);
    EXPECT_EQ(view->IsExchangeAsked(), c.category == 3);
    EXPECT_EQ(platform::Big5ToUtf8(FieldText("發文機關")), c.agency);
    EXPECT_EQ(document.FindField(B5("說明").c_str())->IsLaidOut(), !c.locked);
    view->GetPrintRun().previewShown = false;
    delete view;
    view = nullptr;
  }
  LoadInvalidCodes(temp.path().c_str());
}

// 1133 lays the caret's field out before its first refusal, a kind without an XML form.
TEST_F(DispatchViewTest, ElectronicDispatchLaysTheCaretsFieldOutFirst) {
  OpenLetter(true);
  QELFileData& document = view->GetDocument();
  CaretInALongExplanation();
  ASSERT_TRUE(document.SetFieldText(B5("公文文別").c_str(), B5("機關檔案分類表傳輸格式").c_str()));
  ASSERT_GT(document.GetXmlKind(), 9);
  ExpectMessageBox(B5("本文別無法轉換為研考會XML資料檔"), platform::IDOK);
  view->SendMessage(platform::WM_COMMAND, QelEditView::kElectronicDispatch);
  EXPECT_TRUE(document.FindField(B5("說明").c_str())->IsLaidOut());
  EXPECT_EQ(SendFiles(), Texts{});
}

// 2016 starts the address-book program's group management when there is one, else nothing.
TEST_F(DispatchViewTest, GroupManagementStartsTheAddressBook) {
  const std::string book = temp / "book.sh";
  const std::string arguments = temp / "book-arguments.txt";
  ASSERT_TRUE(WriteWholeFile(book, "#!/bin/sh\nprintf '%s|' \"$@\" > '" + arguments +
                                       ".part'\nmv '" + arguments + ".part' '" + arguments +
                                       "'\n"));
  ASSERT_EQ(platform::test::RunTool({"chmod", "755", book}), 0);
  for (const bool present : {false, true}) {
    SCOPED_TRACE(present);
    ASSERT_TRUE(WriteWholeFile(
        temp / "windows/zvodmail.ini",
        "[SETUP]\nAddressBookProgram=" + (present ? book : temp / "none.exe") + "\n"));
    LoadMailSettings();
    OpenLetter(false);
    view->CmGroupManagement();
    for (int i = 0; i < 100 && present && !FileExists(arguments.c_str()); ++i)
      platform::test::SleepMicroseconds(50000);
    EXPECT_EQ(ReadWholeFile(arguments), present ? "/A|" : "<missing>");
    delete view;
    view = nullptr;
  }
}

// The second send program: a document without a path is saved first; each refusal is said
// and starts nothing.
TEST_F(DispatchViewTest, TheSecondSendProgram) {
  Set("ZVOpenSave", "OpenSaveFlag", "1");
  const std::string arguments = temp / "arguments.txt";
  const std::string checker = systemDirectory + "/chkdata.exe";
  const std::string sender = systemDirectory + "/senddat2.exe";
  const struct {
    const char* name;
    bool saved;        ///< a path, or one chosen in Save As
    bool programs;     ///< both programs there
    bool executable;   ///< the checker can be started
    const char* said;  ///< the refusal; null: the checker runs
  } cases[] = {
      {"saved first", true, true, true, nullptr},
      {"save cancelled", false, true, true, "請先將文案卷存檔"},
      {"no programs", true, false, true, "未安裝創稿條碼單要號系統(SENDDAT2.EXE&&CHKDATA.EXE)"},
      {"not startable", true, true, false, "創稿條碼單要號系統無法啟動"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    static_cast<void>(RemoveFile(checker.c_str(), true));
    static_cast<void>(RemoveFile(sender.c_str(), true));
    static_cast<void>(RemoveFile(arguments.c_str(), true));
    if (c.programs) {
      ASSERT_TRUE(WriteWholeFile(checker, "#!/bin/sh\nprintf '%s|' \"$@\" > '" + arguments +
                                              ".part'\nmv '" + arguments + ".part' '" + arguments +
                                              "'\n"));
      ASSERT_TRUE(WriteWholeFile(sender, ""));
      ASSERT_EQ(platform::test::RunTool({"chmod", c.executable ? "755" : "644", checker}), 0);
    }
    OpenLetter(false);
    const std::string path = temp / (std::string(c.name) + ".qel");
    platform::FileDialog::SetExecuteHook([&](platform::FileDialog& dialog) {
      dialog.GetData().FileName = path;
      dialog.GetData().FilterIndex = 0;  // the system's own document format
      return c.saved ? platform::IDOK : platform::IDCANCEL;
    });
    if (c.said != nullptr) ExpectMessageBox(B5(c.said), platform::IDOK);
    view->RunSendData2();
    platform::FileDialog::SetExecuteHook({});
    EXPECT_EQ(FileExists(path.c_str()), c.saved);
    for (int i = 0; i < 100 && c.said == nullptr && !FileExists(arguments.c_str()); ++i)
      platform::test::SleepMicroseconds(50000);
    EXPECT_EQ(ReadWholeFile(arguments), c.said == nullptr
                                            ? sender + "|" + view->GetDocumentPath() + "|" +
                                                  view->GetRequest().userUnit + "|" +
                                                  view->GetRequest().userCode + "|"
                                            : "<missing>");
    WithdrawDocumentName();
    delete view;
    view = nullptr;
  }
}

// The hand-over of an outside caller's document: a folder per recipient named in the input,
// a recipient missing from it skipped; every XML file well-formed, every mail file Big5; only the
// view's request files deleted.
TEST_F(DispatchViewTest, AHandOverWritesAFolderPerRecipient) {
  const std::string handOver = temp / "handover";
  ASSERT_TRUE(MakeDirectory(handOver.c_str()));
  ASSERT_TRUE(WriteWholeFile(temp / "windows/zvodmail.ini",
                             "[SETUP]\nAddressBookProgram=" + (temp / "none.exe") +
                                 "\n[SEND]\nSendDirectory=" + handOver + "\n"));
  LoadMailSettings();
  const std::string parameters = temp / "request.par";
  ASSERT_TRUE(WriteWholeFile(parameters, "[DOCUMENT]\r\n"));
  std::string input;
  for (int i = 1; i <= 9; ++i) input += "x\r\n";
  input += B5("3\r\n甲機關\r\n正本\r\n甲一\r\n甲二\r\n乙機關\r\n副本\r\n乙一\r\n乙二\r\n");
  ASSERT_TRUE(WriteWholeFile(temp / "request.~~~", input));
  ASSERT_TRUE(WriteWholeFile(temp / "other.~~~", "not the view's"));
  EditViewRequest request = SampleLetterRequest();
  request.openMode = QelEditView::kModeSignImages;
  request.parameterFilePath = parameters;
  request.documentPath = temp / "letter.qel";
  OpenView(request);
  // The hand-over names each recipient in the field 受文機關, which the letter calls 受文者.
  LinkTextStream* receiver = view->GetDocument().FindField(B5("受文者").c_str());
  ASSERT_NE(receiver, nullptr);
  receiver->SetName(B5("受文機關").c_str());
  StringList recipients;
  for (const char* line : {"    0 甲機關", "    1 丁機關", "    1 乙機關"})
    ASSERT_TRUE(recipients.Add(B5(line).c_str()));
  ASSERT_TRUE(view->GetDocument().SetDistribution(false, nullptr, &recipients, nullptr));
  EXPECT_TRUE(view->PackForTransmission(false));
  std::vector<platform::FileInfo> folders;
  ASSERT_TRUE(platform::ListDirectory(handOver, "*", folders));
  ASSERT_EQ(folders.size(), 2u);
  Texts mails;
  for (const platform::FileInfo& folder : folders) {
    const std::string dir = handOver + "/" + folder.name;
    EXPECT_EQ(folder.name.size(), 8u);
    for (const char* file : {"letter.qel", "letter.xml", "letter.edi", "schedule.txt"})
      EXPECT_TRUE(FileExists((dir + "/" + file).c_str())) << file;
    // Renamed for the hand-over, the receiver field has no element of the DTD: well-formed.
    EXPECT_TRUE(XmlChecks::WellFormed(dir + "/letter.xml"));
    EXPECT_EQ(platform::test::RunTool({"iconv", "-f", "CP950", "-t", "UTF-8", "-o", "/dev/null",
                                       dir + "/zvodmail.~~~"}),
              0);
    mails.push_back(platform::Big5ToUtf8(ReadWholeFile(dir + "/zvodmail.~~~")));
  }
  std::sort(mails.begin(), mails.end());
  EXPECT_EQ(mails,
            (Texts{"乙一\r\n乙二\r\n乙機關\r\n副本\r\n", "甲一\r\n甲二\r\n甲機關\r\n正本\r\n"}));
  EXPECT_FALSE(FileExists(parameters.c_str()));
  EXPECT_FALSE(FileExists((temp / "request.~~~").c_str()));
  EXPECT_TRUE(FileExists((temp / "other.~~~").c_str()));
  EXPECT_EQ(platform::Big5ToUtf8(FieldText("受文機關")).find("機關"), std::string::npos)
      << "the document given back";
}

// 1115: a roster of the recipients that are exchanged (none without the address book), one
// XML file per recipient; a recipient list without names writes nothing.
TEST_F(DispatchViewTest, TheRosterCommandWritesTheRosterAndAFilePerUnit) {
  OpenLetter(false);
  AnswerRosterDialogs(send, false, true);
  view->CmSaveRecipientsXml();
  EXPECT_EQ(SendFiles(),
            (Texts{"roster.di", "schedule.txt", "unit_0.di", "unit_1.di", "unit_2.di"}));
  EXPECT_TRUE(XmlChecks::Valid(send + "/roster.di", systemDirectory));
  EXPECT_TRUE(XmlChecks::Valid(send + "/unit_2.di", systemDirectory));
}

// 1115's numbered files are names of their own: one there already is asked about by its
// name; Cancel ends the run and keeps its bytes, OK replaces it.
TEST_F(DispatchViewTest, ANumberedRosterFileThereAlreadyIsAskedAbout) {
  const std::string folder = temp / B5("Unit Files 115.03");
  ASSERT_TRUE(MakeDirectory(folder.c_str()));
  const std::string kept = folder + "/unit_1.di";
  OpenLetter(false);
  for (const int answer : {platform::IDCANCEL, platform::IDOK}) {
    SCOPED_TRACE(answer);
    for (const char* name : {"roster.di", "unit_0.di", "unit_2.di"})
      ASSERT_TRUE(RemoveFile((folder + "/" + name).c_str(), true));
    ASSERT_TRUE(WriteWholeFile(kept, "earlier"));
    AnswerRosterDialogs(folder, false, true);
    ExpectMessageBox(B5("檔案：<unit_1.di>已存在，\n是否將之覆蓋？"), answer);
    view->CmSaveRecipientsXml();
    const bool cancelled = answer == platform::IDCANCEL;
    EXPECT_EQ(ReadWholeFile(kept) == "earlier", cancelled);
    EXPECT_TRUE(FileExists((folder + "/unit_0.di").c_str()));
    EXPECT_EQ(FileExists((folder + "/unit_2.di").c_str()), !cancelled) << "the run ends";
    if (!cancelled) {
      EXPECT_TRUE(XmlChecks::Valid(kept, systemDirectory));
    }
  }
}

// The send program's checker gets the sender, the document, the unit code and the user code,
// each one argument whatever blanks they hold.
TEST_F(DispatchViewTest, TheCheckerGetsItsArgumentsOneByOne) {
  const std::string arguments = temp / "arguments.txt";
  ASSERT_TRUE(WriteWholeFile(systemDirectory + "/chkdata.exe",
                             "#!/bin/sh\nprintf '%s|' \"$@\" > '" + arguments + ".part'\nmv '" +
                                 arguments + ".part' '" + arguments + "'\n"));
  ASSERT_EQ(platform::test::RunTool({"chmod", "755", systemDirectory + "/chkdata.exe"}), 0);
  EditViewRequest request = SampleLetterRequest();
  request.documentPath = temp / "my letter.qel";
  request.userUnit = "unit one";
  OpenView(request);
  ExpectMessageBox(B5("找不到發文資料傳送系統"), platform::IDOK);
  view->RunSendData();
  ASSERT_TRUE(WriteWholeFile(systemDirectory + "/senddata.exe", ""));
  view->RunSendData();
  for (int i = 0; i < 100 && !FileExists(arguments.c_str()); ++i)
    platform::test::SleepMicroseconds(50000);
  EXPECT_EQ(ReadWholeFile(arguments),
            systemDirectory + "/senddata.exe|" + (temp / "my letter.qel") + "|unit one|A001|");
  EXPECT_EQ(PublishedCommand(), "\"" + (temp / "my letter.qel") + "\" \"%1\"");
  WithdrawDocumentName();
}

// The sends that save first: a modified document is written before its path is published and
// the checker started; one that cannot be written is not sent as it stood before.
TEST_F(DispatchViewTest, SendingSavesAModifiedDocumentFirst) {
  ASSERT_TRUE(WriteWholeFile(systemDirectory + "/chkdata.exe", "#!/bin/sh\n"));
  ASSERT_EQ(platform::test::RunTool({"chmod", "755", systemDirectory + "/chkdata.exe"}), 0);
  ASSERT_TRUE(WriteWholeFile(systemDirectory + "/senddata.exe", ""));
  const auto sendSaving = [](QelEditView& v) { v.SendDocumentData(true); };
  const auto sendAsIs = [](QelEditView& v) { v.SendDocumentData(false); };
  const auto saveAndSend = [](QelEditView& v) { v.SaveAndSendDocumentData(); };
  const struct {
    const char* name;
    std::string path;
    std::function<void(QelEditView&)> send;
    bool saved, sent;
  } cases[] = {
      {"save first", temp / "a.qel", sendSaving, true, true},
      {"as it stands", temp / "b.qel", sendAsIs, false, true},
      {"save and send", temp / "c.qel", saveAndSend, true, true},
      {"a save that fails", temp / "gone/d.qel", sendSaving, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditViewRequest request = SampleLetterRequest();
    request.documentPath = c.path;
    request.saveBackType = DOC_FILE_QEL;
    OpenView(request);
    view->CmEditText();
    view->InsertTextAtCaret(B5("新").c_str());
    view->CmEndTextEditing();
    ASSERT_TRUE(view->IsModified());
    if (!c.saved && !c.sent) ExpectMessageBox("", platform::IDOK);
    c.send(*view);
    EXPECT_EQ(FileExists(c.path.c_str()), c.saved);
    EXPECT_EQ(view->IsModified(), !c.saved);
    EXPECT_EQ(PublishedCommand(), c.sent ? "\"" + c.path + "\" \"%1\"" : "<none>");
    WithdrawDocumentName();
    delete view;
    view = nullptr;
  }
}

// The layout for the exchange: the table's indents in every paragraph of the fields that hold
// text, "中華民國" before a date without it; the issue number of the kinds that keep their
// own indents left alone.
TEST_F(DispatchViewTest, TheExchangeLayoutSetsIndentsAndTheEra) {
  for (const char* kind : {"函", "簽稿會核單"}) {
    SCOPED_TRACE(kind);
    OpenLetter(true);
    QELFileData& document = view->GetDocument();
    ASSERT_TRUE(document.SetFieldText(B5("公文文別").c_str(), B5(kind).c_str()));
    ASSERT_TRUE(document.SetFieldText(B5("正本").c_str(), B5("甲機關\r\n乙機關").c_str()));
    ASSERT_TRUE(document.SetFieldText(B5("發文日期").c_str(), B5("115年3月5日").c_str()));
    view->NormalizeExchangeLayout();
    const auto indents = [&](const char* field, std::int32_t at) {
      LinkTextStream* text = document.FindField(B5(field).c_str());
      if (text == nullptr || at >= text->GetCount()) return std::string("<none>");
      const FrameTextWord* word = text->GetWord(at)->AsFrameTextWord();
      return std::to_string(word->GetFirstIndent()) + "," + std::to_string(word->GetStartIndent()) +
             "," + std::to_string(word->GetEndIndent());
    };
    EXPECT_EQ(indents("正本", 0), "0,3,0");
    EXPECT_EQ(indents("正本", 5), "0,3,0") << "the second paragraph";
    const bool ownIndents = std::string(kind) == "簽稿會核單";
    EXPECT_EQ(indents("發文字號", 0) == "5,5,0", !ownIndents);
    EXPECT_EQ(platform::Big5ToUtf8(FieldText("發文日期")), "中華民國115年3月5日");
    EXPECT_EQ(view->GetCurrentPage(), 1);
    view->NormalizeExchangeLayout();
    EXPECT_EQ(platform::Big5ToUtf8(FieldText("發文日期")), "中華民國115年3月5日") << "once";
    delete view;
    view = nullptr;
  }
}

// The preview shows the first recipient merged in; Esc ends the run with nothing printed and
// the document given back.
TEST_F(DispatchViewTest, ThePreviewShowsTheFirstRecipientAndEscEndsIt) {
  OpenLetter(false);
  const std::string before = FieldText("受文者");
  PrintRunState& run = view->GetPrintRun();
  run.distributionKind = 1;
  run.preview = true;
  AcceptRecipients(QELPrintOptionSelector::IDD_PRINT_OPTIONS, false);
  view->PrintAndDispatch(0);
  EXPECT_TRUE(run.previewShown);
  EXPECT_EQ(platform::Big5ToUtf8(FieldText("受文者")), "甲機關");
  platform::test::PressKey(*view, platform::test::key::kEscape);
  Settle();
  EXPECT_FALSE(run.active);
  EXPECT_TRUE(printers->Jobs().empty());
  EXPECT_EQ(FieldText("受文者"), before);
  EXPECT_EQ(view->GetOpenMode(), QelEditView::kModeNormal);
}

// Units that all receive electronically print nothing: the receiver alone (kind 0) by
// exchange, or two e-mail units and an exchanged one, each e-mail unit with its own file.
TEST_F(DispatchViewTest, AllElectronicUnitsPrintNothing) {
  const struct {
    const char* name;
    int kind;
    std::vector<std::pair<std::string, int>> methods;
    Texts files;
  } cases[] = {
      {"the receiver by exchange",
       0,
       {{"甲機關", CostomObj::kExchange}},
       {"1150001234-b.di", "1150001234.lst", "1150001234.qel", "schedule.txt"}},
      {"two e-mail units",
       1,
       {{"甲機關", CostomObj::kEmail},
        {"乙機關", CostomObj::kEmail},
        {"丙機關", CostomObj::kExchange}},
       {"1150001234-0.di", "1150001234-1.di", "1150001234-b.di", "1150001234-b.sw",
        "1150001234.lst", "1150001234.qel", "schedule.txt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenLetter(true);
    if (c.kind == 0) {
      // The single receiver is named in the field 受文機關. The exchange file takes the
      // receivers from the letter's own 受文者, the first of the field's names it holds, and
      // says that it left the other out.
      ASSERT_TRUE(view->GetDocument().SetFieldText(B5("受文機關").c_str(), B5("甲機關").c_str()));
      Ok(QELPrintOptionSelector::IDD_EXCHANGE_PRINT_OPTIONS);
      ExpectMessageBox(B5("XML交換檔沒有這些欄位，其文字未寫入：受文機關"), platform::IDOK);
    } else {
      AcceptRecipients(QELPrintOptionSelector::IDD_EXCHANGE_PRINT_OPTIONS, true);
    }
    view->GetPrintRun().distributionKind = c.kind;
    ChooseMethods(c.methods);
    const std::size_t before = printers->Jobs().size();
    view->CmElectronicDispatch();
    EXPECT_EQ(SendFiles(), c.files);
    EXPECT_EQ(printers->Jobs().size(), before);
    for (const std::string& file : c.files) {
      if (!file.ends_with(".di") && !file.ends_with(".sw")) continue;
      EXPECT_TRUE(XmlChecks::Valid(send + "/" + file, systemDirectory)) << file;
    }
    EXPECT_FALSE(view->GetPrintRun().active);
    delete view;
    view = nullptr;
    for (const std::string& file : SendFiles())
      ASSERT_TRUE(platform::DeleteFile(send + "/" + file));
  }
}

// The whole list of a dispatch of exchange class 1 and of a posting on the bulletin board
// without its sub-option.
TEST_F(DispatchViewTest, TheListOfEachExchangeClass) {
  const std::string head =
      "函\r\n普通\r\n普通件\r\n2026/03/05\r\n府教學\r\n1150001234\r\n"
      "檢送本縣閱讀推廣活動日程表一份，請查照。\r\n1\r\nschedule.txt\r\n檔號：\r\n"
      "決行層次：\r\n落款：\r\n電子交換屬性：電子交換\r\n";
  const struct {
    int exchangeClass;
    const char* tail;
  } cases[] = {
      {1, "2\r\n13\r\n正本：\r\n交換：甲機關-附\r\n交換：乙機關-附\r\n副本：\r\n"},
      {2, "3,一一五年四月一日\r\n13\r\n正本：\r\n副本：\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exchangeClass);
    OpenLetter(true);
    QELFileData& document = view->GetDocument();
    ASSERT_TRUE(document.SetFieldText(B5("副本").c_str(), ""));
    document.GetMultiSources().DeleteAt(1);
    QELFileData::ExchangeSettings settings = document.GetExchangeSettings();
    settings.exchangeClass = c.exchangeClass;
    settings.deadline = B5("一一五年四月一日");
    settings.board = 0;
    document.SetExchangeSettings(settings);
    if (c.exchangeClass == 2) {
      ExpectMessageBox(B5("本文為電子交換第3類處理方式完畢"), platform::IDOK);
    } else {
      view->GetPrintRun().distributionKind = 1;
      AcceptRecipients(QELPrintOptionSelector::IDD_EXCHANGE_PRINT_OPTIONS, true);
      ChooseMethods({{"甲機關", CostomObj::kExchange}, {"乙機關", CostomObj::kExchange}});
    }
    view->CmElectronicDispatch();
    const std::string list = platform::Big5ToUtf8(ReadWholeFile(send + "/1150001234.lst"));
    EXPECT_EQ(list, head + c.tail);
    delete view;
    view = nullptr;
    for (const std::string& file : SendFiles())
      ASSERT_TRUE(platform::DeleteFile(send + "/" + file));
  }
}

// --- with the address book (the outside peer) --------------------------------------------

class DispatchWithTheAddressBookTest : public DispatchViewTest {
 protected:
  void SetUp() override {
    DispatchViewTest::SetUp();
    CurrentRun().AddressBookLinked = true;
    peertest::InstallPeers(temp / "windows");
    // The peer starts and answers in real time: on the frozen clock the wait for it would be
    // over before python is up.
    platform::ResetTestClock();
  }
  void TearDown() override {
    CurrentRun().AddressBookLinked = false;
    DispatchViewTest::TearDown();
  }

  /// Whether the jobs printed from now on can be read back: pdftotext and the real faces.
  bool Readable() { return platform::test::OnPath("pdftotext") && UseRealFaces(); }

  /// Each of the fake queue's jobs from `first` on as pdftotext reads it, blanks and line ends
  /// removed.
  Texts JobTexts(std::size_t first) {
    Texts texts;
    for (std::size_t i = first; i < printers->Jobs().size(); ++i) {
      const std::string pdf = temp / ("job" + std::to_string(i) + ".pdf");
      EXPECT_TRUE(WriteWholeFile(pdf, printers->Jobs()[i].pdf));
      EXPECT_EQ(platform::test::RunTool({"pdftotext", pdf, pdf + ".txt"}), 0);
      std::string text = ReadWholeFile(pdf + ".txt");
      std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
      texts.push_back(text);
    }
    return texts;
  }
};

// The address book names the city government an exchanged agency and 張三 a person by
// e-mail; the unit it does not know goes on paper. The paper copy prints, then the document
// as the list.
TEST_F(DispatchWithTheAddressBookTest, TheAddressBookChoosesEachUnitsTransfer) {
  AskForTheList();
  const bool readable = Readable();
  OpenLetter(true);
  ASSERT_TRUE(view->GetDocument().SetFieldText(B5("正本").c_str(), B5("臺北市政府、張三").c_str()));
  ASSERT_NE(view->GetDocument().GetField(B5("加印電子交換名單").c_str()), nullptr);
  view->GetPrintRun().distributionKind = 1;
  AcceptRecipients(QELPrintOptionSelector::IDD_EXCHANGE_PRINT_OPTIONS, true);
  Ok(SendQELTypeSelector::IDD_SEND_TYPE);
  const std::size_t before = printers->Jobs().size();
  view->CmElectronicDispatch();
  EXPECT_EQ(SendFiles(), (Texts{"1150001234-0.di", "1150001234-a.di", "1150001234-a.sw",
                                "1150001234.lst", "1150001234.qel", "schedule.txt"}));
  const std::string roster = ReadWholeFile(send + "/1150001234-a.sw");
  EXPECT_NE(roster.find(B5("<全銜>臺北市政府</全銜><機關代碼>379000000A</機關代碼>")),
            std::string::npos)
      << platform::Big5ToUtf8(roster);
  EXPECT_TRUE(XmlChecks::Valid(send + "/1150001234-a.sw", systemDirectory));
  const std::string list = platform::Big5ToUtf8(ReadWholeFile(send + "/1150001234.lst"));
  EXPECT_NE(
      list.find("正本：\r\n交換：臺北市政府-附\r\n信箱：張三-附\r\n副本：\r\n紙本：丙機關-無\r\n"),
      std::string::npos)
      << list;
  ASSERT_EQ(printers->Jobs().size(), before + 2) << "丙's paper, then the list";
  if (readable) {
    const Texts texts = JobTexts(before);
    EXPECT_NE(texts[0].find(kPaperUnitsCopy), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find(kTheListsReceiver), std::string::npos) << texts[1];
  }
  EXPECT_EQ(platform::Big5ToUtf8(FieldText("受文者")), "示範縣立第一國民中學");
}

// 1115 prints the roster of the exchanged units on the paper "交換表單".
TEST_F(DispatchWithTheAddressBookTest, TheRosterCommandPrintsTheExchangedUnits) {
  ASSERT_TRUE(SaveListPaper(paperDirectory + "/roster.qrn", B5("交換表單").c_str()));
  const bool readable = Readable();
  OpenLetter(false);
  ASSERT_TRUE(view->GetDocument().SetFieldText(B5("正本").c_str(), B5("臺北市政府、張三").c_str()));
  AnswerRosterDialogs(send, true, false);
  const std::size_t before = printers->Jobs().size();
  view->CmSaveRecipientsXml();
  EXPECT_EQ(SendFiles(), Texts{"roster.di"});
  EXPECT_TRUE(XmlChecks::Valid(send + "/roster.di", systemDirectory));
  const std::string roster = ReadWholeFile(send + "/roster.di");
  EXPECT_NE(roster.find(B5("臺北市政府")), std::string::npos);
  EXPECT_EQ(roster.find(B5("張三")), std::string::npos) << "by e-mail: not on the roster";
  ASSERT_EQ(printers->Jobs().size(), before + 1);
  if (readable) {
    const std::string text = JobTexts(before).at(0);
    EXPECT_NE(text.find("臺北市政府〔"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace editor_test
