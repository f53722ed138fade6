// Printing from the document view: each output type of a run, the pages a run sends to a
// queue, the preview and its Esc, a cancel between pages, a queue that loses the document,
// the document files of output type 3, and the print-and-close open modes as an outside
// caller's request builds them. After every run the document writes what it wrote before.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Memory.h"
#include "base/Settings.h"
#include "base/ui/ImageDPISelector.h"
#include "base/ui/PercentageWindow.h"
#include "dialogs/ui/QELPrintOptionSelector.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/QRNPaper.h"
#include "editor/ui/PrintFileChoice.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "editor/ui/tests/FakeOffice.h"
#include "platform/draw/tests/QtImageReader.h"
#include "platform/print/FakeCatalogue.h"
#include "platform/print/PrinterCatalogue.h"
#include "platform/print/PrinterDevice.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/tests/KeyEventSupport.h"
#include "render/ImageData.h"
#include "render/ImageFormats.h"
#include "render/PrintGDI.h"
#include "render/PrintJobManager.h"
#include "render/PrinterTable.h"
#include "render/tests/PrintFixture.h"
#include "render/tests/PrintedPages.h"
#include "shell/BatchRequest.h"
#include "shell/DocFileType.h"
#include "shell/DocumentFileDispatch.h"
#include "shell/RunContext.h"
#include "shell/StaticInfo.h"
#include "testsupport/CupsQueue.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/draw/PdfPages.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "users/SignatureSettings.h"

namespace editor_test {
namespace {

using platform::test::CupsQueue;
constexpr int kBmpFormat = 1;  // BMP among the built-in image formats

class QelEditViewPrintTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    dialogtest::RegisterDialog(QELPrintOptionSelector::IDD_PRINT_OPTIONS);
    dialogtest::RegisterDialog(PercentageWindow::IDD_PERCENTAGE_WINDOW);
    printers = InstallFakeOffice();
    LoadImageFormats(nullptr);
  }

  /// The sample letter in a mode-0 view, its "說明" made long enough for `pages` pages.
  void OpenLetter(int pages = 1) {
    OpenView(SampleLetterRequest());
    QELFileData& document = view->GetDocument();
    // Pieces of different lengths, so that no two pages show the same lines.
    const char* pieces[] = {"測試文字，", "內容很長的說明，", "第三種長度的一段文字，", "短。"};
    std::string text = FieldText("說明");
    for (int round = 0; view->GetPageCountShown() < pages; ++round) {
      for (int i = 0; i < 12; ++i) text += B5(pieces[(i * 7 + round) % 4]);
      ASSERT_TRUE(document.SetFieldText(B5("說明").c_str(), text.c_str()));
      document.RelayoutFields();
      view->GotoPage(1, true);
    }
    ASSERT_EQ(view->GetPageCountShown(), pages);
    before = Bytes();
  }

  /// Dialog 228 accepted as the run's options stand.
  void AcceptOptions() {
    ExpectDialog(QELPrintOptionSelector::IDD_PRINT_OPTIONS,
                 [](platform::TDialog& dialog) { dialogtest::Click(dialog, platform::IDOK); });
  }

  /// The pages of the queue's job `job`, as pdfinfo counts them.
  int JobPages(std::size_t job) {
    const std::string path = temp / ("job" + std::to_string(job) + ".pdf");
    EXPECT_TRUE(WriteWholeFile(path, printers->Jobs().at(job).pdf));
    return print_test::ReadPdfInfo(temp, path).pages;
  }

  platform::FakeCatalogue* printers = nullptr;
  std::string before;

  friend std::string JobsText(QelEditViewPrintTest&, const platform::FakeCatalogue&, std::size_t);
};

// The queue's jobs from `first` on as "pages x copies", in the order they were sent.
std::string JobsText(QelEditViewPrintTest& test, const platform::FakeCatalogue& printers,
                     std::size_t first) {
  std::string text;
  for (std::size_t i = first; i < printers.Jobs().size(); ++i) {
    std::string copies = "?";
    for (const platform::PrintOption& option : printers.Jobs()[i].options)
      if (option.name == "copies") copies = option.value;
    if (!text.empty()) text += ' ';
    text += std::to_string(test.JobPages(i)) + "x" + copies;
  }
  return text;
}

TEST_F(QelEditViewPrintTest, PrinterPassesAndCopies) {
  if (!platform::test::OnPath("pdfinfo")) GTEST_SKIP() << "pdfinfo (poppler-utils) is missing";
  struct Case {
    const char* name;
    int from, to, selection, copies;
    const char* autoDispatch;
    const char* twoPage;
    const char* jobs;
  };
  const Case cases[] = {
      {"even sheets, three copies as passes", 1, -1, PrintRunState::kEvenSheets, 3, "1", "0",
       "1x1 1x1 1x1"},
      {"sheets 2 to 3, three device copies", 2, 3, PrintRunState::kAllSheets, 3, "0", "0",
       "1x3 1x3"},
      {"two-page mode keeps every pass in one document", 1, -1, PrintRunState::kAllSheets, 2, "1",
       "1", "6x1"},
      {"odd sheets in two-page mode", 1, -1, PrintRunState::kOddSheets, 1, "1", "1", "2x1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenLetter(3);
    const std::size_t earlier = printers->Jobs().size();
    Set("ZVQEL", "AutoDispatch", c.autoDispatch);
    Set("PRINT", "Twopage_Print", c.twoPage);
    PrintRunState& run = view->GetPrintRun();
    run.fromSheet = c.from;
    run.toSheet = c.to;
    run.pageSelection = c.selection;
    run.copies = c.copies;
    AcceptOptions();
    view->PrintAndDispatch();
    EXPECT_EQ(JobsText(*this, *printers, earlier), c.jobs);
    EXPECT_FALSE(view->GetPrintRun().active);
    EXPECT_EQ(view->GetOpenMode(), QelEditView::kModeNormal);
    EXPECT_EQ(Bytes(), before);
    delete view;
    view = nullptr;
  }
}

TEST_F(QelEditViewPrintTest, PreviewPrintsTheShownPageAndEscEndsIt) {
  OpenLetter(3);
  view->GotoPage(3, true);
  PrintRunState& run = view->GetPrintRun();
  run.preview = true;
  run.fromSheet = 2;
  AcceptOptions();
  view->PrintAndDispatch();
  EXPECT_TRUE(run.active);
  EXPECT_TRUE(run.previewShown);
  EXPECT_EQ(view->GetOpenMode(), QelEditView::kModeViewOnly);
  EXPECT_EQ(view->GetCurrentPage(), 2);  // the page of the first sheet asked for
  EXPECT_TRUE(printers->Jobs().empty());

  view->PrintAndDispatch();  // prints the shown page, the preview stays
  ASSERT_EQ(printers->Jobs().size(), 1u);
  if (platform::test::OnPath("pdfinfo")) {
    EXPECT_EQ(JobPages(0), 1);
  }
  EXPECT_TRUE(run.previewShown);

  platform::test::PressKey(*view, platform::test::key::kEscape);
  Settle();
  EXPECT_FALSE(run.active);
  EXPECT_EQ(view->GetOpenMode(), QelEditView::kModeNormal);
  EXPECT_EQ(view->GetCurrentPage(), 3);
  EXPECT_EQ(Bytes(), before);
}

// A draft exchanged electronically prints its exchange attributes, and the end of the run
// empties them again; a document that is no draft, or not exchanged, prints none.
TEST_F(QelEditViewPrintTest, AnElectronicDraftPrintsItsExchangeAttributes) {
  const struct {
    const char* kind;
    int category;
    bool filled;
  } cases[] = {{"函稿", 3, true}, {"函", 3, false}, {"函稿", 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    OpenLetter();
    QELFileData& document = view->GetDocument();
    ASSERT_TRUE(document.SetFieldText(B5("公文文別").c_str(), B5(c.kind).c_str()));
    ASSERT_NE(document.GetField(B5("加印電子交換屬性").c_str()), nullptr);  // made empty
    QELFileData::ExchangeSettings exchange = document.GetExchangeSettings();
    exchange.category = c.category;
    document.SetExchangeSettings(exchange);
    view->RecheckExchangeAsk();
    document.RelayoutFields();
    view->GotoPage(1, true);
    before = Bytes();
    PrintRunState& run = view->GetPrintRun();
    run.preview = true;
    AcceptOptions();
    view->PrintAndDispatch();
    ASSERT_TRUE(run.previewShown);
    EXPECT_EQ(FieldText("加印電子交換屬性").rfind(B5("本文卷處理方式：\n適用電子交換："), 0) == 0,
              c.filled)
        << FieldText("加印電子交換屬性");
    platform::test::PressKey(*view, platform::test::key::kEscape);
    Settle();
    EXPECT_EQ(FieldText("加印電子交換屬性"), "");
    EXPECT_EQ(Bytes(), before);
    delete view;
    view = nullptr;
  }
}

// A body of a document kind that carries comments prints without the "%...%" runs that
// begin it or a line; the end of the run gives them back.
TEST_F(QelEditViewPrintTest, BodyCommentsAreLeftOutOfThePrint) {
  OpenLetter();
  QELFileData& document = view->GetDocument();
  document.SetKind(2);
  const std::string body = B5("%內部註記%公開內容\r%第二註%再一行 50%與%之間");
  ASSERT_TRUE(document.SetFieldText(B5("本文").c_str(), body.c_str()));
  PrintRunState& run = view->GetPrintRun();
  run.preview = true;
  AcceptOptions();
  view->PrintAndDispatch();
  ASSERT_TRUE(run.previewShown);
  // The field's text reads its line ends as "\n".
  EXPECT_EQ(FieldText("本文"), B5("公開內容\n再一行 50%與%之間"));
  platform::test::PressKey(*view, platform::test::key::kEscape);
  Settle();
  EXPECT_EQ(FieldText("本文"), B5("%內部註記%公開內容\n%第二註%再一行 50%與%之間"));
}

// Page images chosen in the dialogs: the file (the desktop's dialog), then the resolution;
// both are remembered for the next run.
TEST_F(QelEditViewPrintTest, PageImagesThroughTheDialogs) {
  dialogtest::RegisterDialog(ImageDPISelector::IDD_IMAGE_DPI);
  Set("ZVOpenSave", "OpenSaveFlag", "1");
  Set("COMMON", "BitmapFileIndex", std::to_string(kBmpFormat));
  OpenLetter();
  view->GetPrintRun().outputType = PrintRunState::kMonochromeImages;
  AcceptOptions();
  const std::string chosen = temp / "chosen";
  platform::FileDialog::SetExecuteHook([&](platform::FileDialog& dialog) {
    dialog.GetData().FileName = chosen;  // the format as offered: BMP
    return platform::IDOK;
  });
  ExpectDialog(ImageDPISelector::IDD_IMAGE_DPI, [](platform::TDialog& dialog) {
    dialog.SetDlgItemText(ImageDPISelector::IDC_DPI, "96");
    dialogtest::Click(dialog, platform::IDOK);
  });
  view->PrintAndDispatch();
  platform::FileDialog::SetExecuteHook({});
  EXPECT_TRUE(FileExists((chosen + "1-1.bmp").c_str()));
  std::int32_t dpi = 0;
  EXPECT_TRUE(GetSettingLong("COMMON", "BitmapDPI", dpi));
  EXPECT_EQ(dpi, 96);
  EXPECT_EQ(Bytes(), before);
}

// The dialog asks about the chosen name, the run writes numbered names made from it: a
// numbered file there already is asked about by its own name. Cancel keeps it and ends the
// run; OK replaces it.
TEST_F(QelEditViewPrintTest, APageImageThereAlreadyIsAskedAboutByItsName) {
  dialogtest::RegisterDialog(ImageDPISelector::IDD_IMAGE_DPI);
  Set("ZVOpenSave", "OpenSaveFlag", "1");
  Set("COMMON", "BitmapFileIndex", std::to_string(kBmpFormat));
  OpenLetter();
  const std::string folder = temp / B5("圖 115.03");
  ASSERT_TRUE(MakeDirectory(folder.c_str()));
  const std::string chosen = folder + "/" + B5("收文 圖");
  const std::string numbered = chosen + "1-1.bmp";
  for (const int answer : {platform::IDCANCEL, platform::IDOK}) {
    SCOPED_TRACE(answer);
    ASSERT_TRUE(WriteWholeFile(numbered, "earlier"));
    view->GetPrintRun().outputType = PrintRunState::kMonochromeImages;
    AcceptOptions();
    platform::FileDialog::SetExecuteHook([&](platform::FileDialog& dialog) {
      dialog.GetData().FileName = chosen;
      return platform::IDOK;
    });
    ExpectDialog(ImageDPISelector::IDD_IMAGE_DPI,
                 [](platform::TDialog& dialog) { dialogtest::Click(dialog, platform::IDOK); });
    ExpectMessageBox(B5("檔案：<收文 圖1-1.bmp>已存在"), answer);
    view->PrintAndDispatch();
    platform::FileDialog::SetExecuteHook({});
    EXPECT_EQ(view->GetPrintRun().cancelled, answer == platform::IDCANCEL);
    EXPECT_EQ(ReadWholeFile(numbered) == "earlier", answer == platform::IDCANCEL);
  }
}

// Document files as output: the file and its format are chosen in the same dialog as Save
// As, and the run writes the document there without making it the view's file.
TEST_F(QelEditViewPrintTest, DocumentFilesThroughTheSaveDialog) {
  Set("ZVOpenSave", "OpenSaveFlag", "1");
  OpenLetter();
  view->GetPrintRun().outputType = PrintRunState::kDocumentFiles;
  AcceptOptions();
  const std::string chosen = temp / "copy.qel";
  platform::FileDialog::SetExecuteHook([&](platform::FileDialog& dialog) {
    dialog.GetData().FileName = chosen;  // the document format, as offered first
    return platform::IDOK;
  });
  view->PrintAndDispatch();
  platform::FileDialog::SetExecuteHook({});
  const std::string written = temp / "copy1.qel";  // the one recipient's number added
  ASSERT_TRUE(FileExists(written.c_str()));
  QELFileData copy;
  ASSERT_TRUE(copy.Load(written.c_str(), false));
  EXPECT_NE(view->GetDocumentPath(), written);
  EXPECT_EQ(Bytes(), before);
}

// A numbered document file there already is asked about by its own name and the title it
// holds, not by the title the run would write: Cancel ends the run and keeps its bytes, OK
// replaces it with the recipient's copy.
TEST_F(QelEditViewPrintTest, ADocumentFileThereAlreadyIsAskedAboutByWhatItHolds) {
  Set("ZVOpenSave", "OpenSaveFlag", "1");
  OpenLetter();
  const std::string folder = temp / "Out Files 115.03";
  ASSERT_TRUE(MakeDirectory(folder.c_str()));
  const std::string numbered = folder + "/out1.qel";
  QELFileData other;
  other.SetName(B5("其他公文丙").c_str());
  ASSERT_TRUE(other.Save(numbered.c_str(), false, false, false, true));
  const std::string held = ReadWholeFile(numbered);
  for (const int answer : {platform::IDCANCEL, platform::IDOK}) {
    SCOPED_TRACE(answer);
    view->GetPrintRun().outputType = PrintRunState::kDocumentFiles;
    AcceptOptions();
    platform::FileDialog::SetExecuteHook([&](platform::FileDialog& dialog) {
      dialog.GetData().FileName = folder + "/out.qel";
      return platform::IDOK;
    });
    ExpectMessageBox(B5("檔案：<out1.qel>（內部檔名：其他公文丙）已存在"), answer);
    view->PrintAndDispatch();
    platform::FileDialog::SetExecuteHook({});
    EXPECT_EQ(view->GetPrintRun().cancelled, answer == platform::IDCANCEL);
    EXPECT_EQ(ReadWholeFile(numbered) == held, answer == platform::IDCANCEL);
  }
  QELFileData copy;
  ASSERT_TRUE(copy.Load(numbered.c_str(), false));
  EXPECT_EQ(std::string(copy.GetName()), std::string(view->GetDocument().GetName()) + "1");
}

// The straddle seal chosen for a run stays with the document: on, the document keeps the
// user's seal and its sheets; off, it lets its seal go.
TEST_F(QelEditViewPrintTest, TheSealChoiceStaysWithTheDocument) {
  SignatureSettings seals;
  seals.straddle = std::make_unique<ImageData>();
  const std::vector<unsigned char> white(8 * 8 * 3, 0xFF);
  std::vector<const unsigned char*> rows;
  for (int y = 0; y < 8; ++y) rows.push_back(&white[static_cast<std::size_t>(y) * 8 * 3]);
  ASSERT_TRUE(seals.straddle->Create(IMAGE_24BIT, 8, 8, rows.data(), 0, nullptr));
  host.signature = &seals;
  OpenLetter();
  QELFileData& document = view->GetDocument();
  ExpectDialog(QELPrintOptionSelector::IDD_PRINT_OPTIONS, [](platform::TDialog& dialog) {
    dialogtest::Click(dialog, QELPrintOptionSelector::IDC_SEAL);  // on
    dialogtest::Click(dialog, platform::IDOK);
  });
  view->PrintAndDispatch();
  EXPECT_TRUE(view->IsStraddleSealOn());
  EXPECT_NE(document.GetSealImage(), nullptr);
  int first = 0, last = 0;
  document.GetSealImagePos(first, last);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 1);

  ExpectDialog(QELPrintOptionSelector::IDD_PRINT_OPTIONS, [](platform::TDialog& dialog) {
    dialogtest::Click(dialog, QELPrintOptionSelector::IDC_SEAL);  // off again
    dialogtest::Click(dialog, platform::IDOK);
  });
  view->PrintAndDispatch();
  EXPECT_FALSE(view->IsStraddleSealOn());
  EXPECT_EQ(document.GetSealImage(), nullptr);
  host.signature = nullptr;
}

TEST_F(QelEditViewPrintTest, CancelBetweenPagesEndsTheRun) {
  OpenLetter(3);
  PrintRunState& run = view->GetPrintRun();
  run.pausePerPage = true;
  AcceptOptions();
  // Before the second page the paper is changed; the user cancels instead.
  int pauses = 0;
  platform::SetMessageBoxHook([&](std::string_view text, std::string_view, unsigned) {
    EXPECT_NE(text.find(B5("請更換紙匣")), std::string_view::npos);
    ++pauses;
    if (PercentageWindow* progress = view->GetPrintProgress())
      dialogtest::Click(*progress, platform::IDCANCEL);
    return platform::IDOK;
  });
  view->PrintAndDispatch();
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(printers->Jobs().size(), 1u);
  EXPECT_TRUE(run.cancelled);
  EXPECT_FALSE(run.active);
  EXPECT_EQ(view->GetPrintProgress(), nullptr);
  EXPECT_EQ(Bytes(), before);
}

// A document the queue refuses ends the run as failed, whether it was one page (each its
// own document) or a pass kept together in two-page mode, which learns it only at its end.
TEST_F(QelEditViewPrintTest, ADocumentTheQueueRefusesFailsTheRun) {
  printers->RefuseJobs(true);
  for (const char* twoPage : {"0", "1"}) {
    SCOPED_TRACE(twoPage);
    Set("PRINT", "Twopage_Print", twoPage);
    OpenLetter();
    AcceptOptions();
    ExpectMessageBox("", platform::IDOK);  // the back-end's error
    view->PrintAndDispatch();
    EXPECT_TRUE(view->GetPrintRun().failed);
    EXPECT_FALSE(view->GetPrintRun().active);
    EXPECT_EQ(Bytes(), before);
    delete view;
    view = nullptr;
  }
}

// The file printer in the clerk's run, two copies of three pages: its hook is asked once,
// with the document's file and someone there to ask, and the one file holds every page of
// both passes, printed at once or through the queue; a file not chosen ends the run with no
// message and no file, and the queue drops the run's other pages.
TEST_F(QelEditViewPrintTest, TheFilePrinterAsksOnceForTheWholeRun) {
  if (!platform::test::OnPath("pdfinfo")) GTEST_SKIP() << "pdfinfo (poppler-utils) is missing";
  const struct {
    const char* name;
    bool background;
    bool chosen;
  } cases[] = {{"at once", false, true},
               {"through the queue", true, true},
               {"not chosen", false, false},
               {"not chosen, queued", true, false}};
  const std::string path = temp / "run.pdf";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenLetter(3);
    for (int page = 1; page <= 3; ++page)
      view->GetDocument().GetPaperOfPage(page)->SetPrinterSettings(print_test::kFile, -1, -1, -1);
    // The papers name their printer once the table is read.
    ASSERT_TRUE(IsFilePrinter(print_test::kFile));
    before = Bytes();
    int asked = 0;
    platform::PrintFileContext told;
    platform::SetPrintFileHook([&](std::string_view, const platform::PrintFileContext& context) {
      ++asked;
      told = context;
      return c.chosen ? path : std::string();
    });
    static_cast<void>(RemoveFile(path.c_str(), true));
    Set("ZVQEL", "AutoDispatch", "1");
    PrintRunState& run = view->GetPrintRun();
    run.copies = 2;
    run.background = c.background;
    AcceptOptions();
    view->PrintAndDispatch();
    int percent = 0;
    while (PrintQueue().Count() > 0) PrintQueue().Step(percent);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(told.big5DocumentPath, view->GetDocumentPath());
    EXPECT_FALSE(told.unattended);
    EXPECT_FALSE(run.failed);
    EXPECT_FALSE(run.active);
    EXPECT_EQ(FileExists(path.c_str()), c.chosen);
    if (c.chosen) {
      EXPECT_EQ(print_test::ReadPdfInfo(temp, path).pages, 6);
    }
    EXPECT_EQ(Bytes(), before);
    platform::SetPrintFileHook({});
    delete view;
    view = nullptr;
  }
}

// Printing to a file writes the file the clerk was asked about: a name typed without ".pdf"
// gets it after the desktop's dialog, which asked about the name as typed, and an existing
// file of the final name is asked about by that name; No prints nothing and the old bytes
// stay. The whole name typed was asked about in the dialog, and is not asked twice.
TEST_F(QelEditViewPrintTest, PrintingToAFileAsksAboutThePdfByItsFinalName) {
  const struct {
    const char* name;
    const char* typed;  ///< Big5 after B5
    bool asked;
    int answer;
  } cases[] = {{"typed bare, No", "公文", true, platform::IDCANCEL},
               {"typed bare, Yes", "公文", true, platform::IDOK},
               {"typed whole", "公文.pdf", false, platform::IDOK}};
  const std::string path = temp / B5("公文.pdf");
  InstallPrintFileChoice();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteWholeFile(path, "old"));
    OpenLetter(1);
    view->GetDocument().GetPaperOfPage(1)->SetPrinterSettings(print_test::kFile, -1, -1, -1);
    ASSERT_TRUE(IsFilePrinter(print_test::kFile));
    const std::string typed = temp / B5(c.typed);
    platform::FileDialog::SetExecuteHook([&typed](platform::FileDialog& dialog) {
      dialog.GetData().FileName = typed;
      return platform::IDOK;
    });
    if (c.asked)
      ExpectMessageBox(ErrorMessage(ERR_ASK_OVERWRITE, B5("公文.pdf").c_str()), c.answer);
    AcceptOptions();
    view->PrintAndDispatch();
    int percent = 0;
    while (PrintQueue().Count() > 0) PrintQueue().Step(percent);
    platform::FileDialog::SetExecuteHook({});
    const std::string now = ReadWholeFile(path);
    if (c.answer == platform::IDOK) {
      EXPECT_EQ(now.rfind("%PDF", 0), 0u) << now.substr(0, 16);
    } else {
      EXPECT_EQ(now, "old");
    }
    delete view;
    view = nullptr;
  }
  platform::SetPrintFileHook({});
}

// An outside caller's request read from its parameter file by the batch request reader and
// handed to the view as the window opener hands it: the view prints and closes.
class OutsideRequestTest : public QelEditViewPrintTest {
 protected:
  /// The sample letter opened in the mode of `lines`' EXECUTE, printed and closed.
  void PrintByRequest(const std::string& lines) {
    const std::string parameters = temp / "request.ini";
    ASSERT_TRUE(WriteWholeFile(parameters, "IN_FILE=" + SamplePath("letter.txt") +
                                               "\nOUT_FILE=" + Out("out.qel") + "\n" + lines));
    RunContext run;
    BatchRequest reader(run);
    reader.Read(parameters.c_str(), 0, nullptr);
    ASSERT_EQ(reader.Check(), nullptr);
    const StaticInfo& info = run.info;
    EditViewRequest request = SampleLetterRequest();
    request.openMode = BatchRequest::WindowMode(reader.Execute());
    request.parameterFilePath = info.ParameterFile;
    request.documentPath = documentPath;
    OpenView(request, false);
    view->SetPrintOptions(info.CopyNo, info.StartPage, info.EndPage, info.PageIndex, info.PageType,
                          info.PrintDocName, info.PrintDocSno, info.PrintProcess,
                          info.PrintTable ? 1 : 0, 1);
    view->SetOutsideCaller(request.openMode, true, info.ParameterFile.c_str(), info.ImageDpi,
                           info.SignImageNo, {});
    view->SetPrintOutput(info.PrintOutputType, info.PrintFileType, info.PrintFileName.c_str(),
                         info.ImageDpi);
    view->SetFieldText(B5("內定文案卷檔名").c_str(), info.QelName.c_str());
    if (beforeSetup) beforeSetup();
    host.closes = 0;
    view->SetupNewDocument();
    EXPECT_EQ(host.closes, 1);
    EXPECT_FALSE(view->GetPrintRun().active);
    EXPECT_EQ(PrintQueue().Count(), 0);  // the queue put its pages out before the close
  }

  std::string Out(const char* name) const { return temp / name; }

  /// Runs after the view took the request, before it prints.
  std::function<void()> beforeSetup;
  /// Where the opened document belongs; none by default.
  std::string documentPath;
};

// Print-and-close of mode 5 hands the caller's parameter file back when the view closes,
// naming the document, its paper list and its pages; mode 4 leaves the file as it was.
TEST_F(OutsideRequestTest, PrintAndCloseOfMode5RewritesTheParameterFile) {
  documentPath = Out("out.qel");
  const std::string parameters = temp / "request.ini";
  for (const int execute : {3, 4}) {
    SCOPED_TRACE(execute);
    const std::size_t earlier = printers->Jobs().size();
    PrintByRequest("EXECUTE=" + std::to_string(execute) + "\nPRINT_OUTPUT_TYPE=0\n[DOCUMENT]\n");
    EXPECT_EQ(printers->Jobs().size() - earlier, 1u);
    const std::string written = ReadWholeFile(parameters);
    ASSERT_TRUE(view->CanClose());
    const std::string handedBack = ReadWholeFile(parameters);
    if (execute == 3) {
      EXPECT_EQ(handedBack, written);
    } else {
      EXPECT_NE(handedBack.find("EXECUTE=4\r\n"), std::string::npos) << handedBack;
      EXPECT_NE(handedBack.find("[DOCUMENT]\r\nMAINFILE=" + Out("out.qel") +
                                "\r\nPAPERFILE=" + Out("out.ppf") + "\r\nPAGE_NO=1\r\nWORD_NO="),
                std::string::npos)
          << handedBack;
      EXPECT_TRUE(FileExists(Out("out.ppf").c_str()));
    }
    delete view;
    view = nullptr;
  }
}

TEST_F(OutsideRequestTest, EachOutputType) {
  if (!platform::test::OnPath("identify")) GTEST_SKIP() << "identify (ImageMagick) is missing";
  struct Case {
    const char* name;
    int execute, outputType, fileType;
    const char* file;
    const char* written;  ///< the file the run writes; null for none
    std::size_t jobs;
  };
  const Case cases[] = {
      {"mode 4 to the printer", 3, 0, 0, "unused", nullptr, 1},
      {"mode 5, monochrome page images", 4, 1, 0, "page.bmp", "page1-1.bmp", 0},
      {"mode 4, colour page images", 3, 2, 0, "colour.bmp", "colour1-1.bmp", 0},
      {"mode 4, a document file", 3, 3, DOC_FILE_QEL, "copy.qel", "copy1.qel", 0},
      {"mode 5, a tagged text file", 4, 3, DOC_FILE_TEXT, "copy.txt", "copy1.txt", 0},
      {"mode 4, nothing of its own", 3, 4, 0, "unused", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t earlier = printers->Jobs().size();
    PrintByRequest("EXECUTE=" + std::to_string(c.execute) +
                   "\nPRINT_OUTPUT_TYPE=" + std::to_string(c.outputType) +
                   "\nPRINT_FILE_TYPE=" + std::to_string(c.fileType) +
                   "\nPRINT_FILENAME=" + Out(c.file) + "\nIMAGE_DPI=150\n");
    EXPECT_EQ(printers->Jobs().size() - earlier, c.jobs);
    if (c.written == nullptr) continue;
    const std::string written = Out(c.written);
    ASSERT_TRUE(FileExists(written.c_str()));
    if (c.outputType == 1 || c.outputType == 2) {
      const auto run =
          platform::test::RunToolCapturing({"/usr/bin/identify", "-units", "PixelsPerInch",
                                            "-format", "%[fx:int(resolution.x+0.5)] %z", written});
      EXPECT_EQ(run.out, c.outputType == 1 ? "150 1" : "150 8");
    } else if (c.fileType == DOC_FILE_QEL) {
      QELFileData copy;
      ASSERT_TRUE(copy.Load(written.c_str(), false));
      char text[512] = {};
      copy.GetFixedText(B5("主旨").c_str(), text, sizeof text);
      EXPECT_EQ(text, FieldText("主旨"));
      EXPECT_EQ(std::string(copy.GetName()), std::string(view->GetDocument().GetName()) + "1");
    } else {
      const auto run = platform::test::RunToolCapturing(
          {"/usr/bin/iconv", "-f", "CP950", "-t", "UTF-8", written});
      EXPECT_EQ(run.status, 0);
      EXPECT_NE(run.out.find(platform::Big5ToUtf8(FieldText("主旨"))), std::string::npos);
    }
    delete view;
    view = nullptr;
  }
}

// The document file of a print replaces an older file of the same title only once it is
// written: a write that fails keeps the older file.
TEST_F(OutsideRequestTest, ADocumentFileReplacesTheOneOfItsTitleOnlyOnceWritten) {
  const std::string request =
      "EXECUTE=3\nPRINT_OUTPUT_TYPE=3\nPRINT_FILE_TYPE=0\n"
      "PRINT_FILENAME=" +
      Out("new.qel") + "\n";
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "the write fails" : "the write succeeds");
    // A document bearing the title the print gives its file.
    OpenView(SampleLetterRequest());
    const std::string title = std::string(view->GetDocument().GetName()) + "1";
    QELFileData& document = view->GetDocument();
    const std::string name = document.GetName();
    document.SetName(title.c_str());
    ASSERT_TRUE(document.Save(Out("old.qel").c_str(), false, false, false, true));
    document.SetName(name.c_str());
    delete view;
    view = nullptr;
    if (fails) {  // the file's name is taken by a directory
      ASSERT_TRUE(RemoveFile(Out("new1.qel").c_str(), true));
      ASSERT_TRUE(MakeDirectory(Out("new1.qel").c_str()));
    }

    ExpectMessageBox(title, platform::IDOK);          // replace the document of that title?
    if (fails) ExpectMessageBox("", platform::IDOK);  // the write's error
    PrintByRequest(request);
    EXPECT_EQ(FileExists(Out("old.qel").c_str()), fails);
    if (!fails) {
      QELFileData copy;
      ASSERT_TRUE(copy.Load(Out("new1.qel").c_str(), false));
      EXPECT_EQ(std::string(copy.GetName()), title);
    }
    delete view;
    view = nullptr;
  }
}
// A document file of another format that is there already is asked about by its own name:
// Cancel keeps it, OK replaces it.
TEST_F(OutsideRequestTest, ADocumentFileOfAnotherFormatIsAskedAboutByItsName) {
  const std::string kept = Out(B5("收文 一1.txt").c_str());
  for (const int answer : {platform::IDCANCEL, platform::IDOK}) {
    SCOPED_TRACE(answer);
    ASSERT_TRUE(WriteWholeFile(kept, "earlier"));
    ExpectMessageBox(B5("檔案：<收文 一1.txt>已存在"), answer);
    PrintByRequest(
        "EXECUTE=3\nPRINT_OUTPUT_TYPE=3\nPRINT_FILE_TYPE=" + std::to_string(DOC_FILE_TEXT) +
        "\nPRINT_FILENAME=" + Out(B5("收文 一.txt").c_str()) + "\n");
    EXPECT_EQ(view->GetPrintRun().cancelled, answer == platform::IDCANCEL);
    delete view;
    view = nullptr;
    EXPECT_EQ(ReadWholeFile(kept) == "earlier", answer == platform::IDCANCEL);
  }
}

// A queue of a printing system of the test's own: the run's one document reaches it with
// its title and copies, holds the chosen sheets, and each printed page is the page's image.
TEST_F(QelEditViewPrintTest, ARealQueueGetsTheEvenSheetsOnceWithThreeCopies) {
  if (const std::string missing = CupsQueue::Missing(); !missing.empty()) GTEST_SKIP() << missing;
  if (!platform::test::OnPath("pdftoppm") || !platform::test::OnPath("pdfinfo"))
    GTEST_SKIP() << "pdftoppm and pdfinfo (poppler-utils) are missing";
  if (!UseRealFaces()) GTEST_SKIP() << "the Ming and Kai faces are missing";
  platform::test::TempDir cupsDirectory;
  CupsQueue cups(cupsDirectory);
  ASSERT_TRUE(cups.Started());
  UseThePrintingSystem();
  OpenLetter(5);
  Set("ZVQEL", "AutoDispatch", "0");   // copies made by the device
  Set("PRINT", "Twopage_Print", "1");  // the pass in one document
  PrintRunState& run = view->GetPrintRun();
  run.fromSheet = 2;
  run.toSheet = 5;
  run.pageSelection = PrintRunState::kEvenSheets;
  run.copies = 3;
  AcceptOptions();
  view->PrintAndDispatch();
  ASSERT_FALSE(run.failed);
  ASSERT_TRUE(cups.AwaitJob()) << cups.Log();

  std::istringstream record(cups.Record());
  std::string title, copies;
  std::getline(record, title);
  std::getline(record, copies);
  EXPECT_EQ(title, platform::Big5ToUtf8(view->GetTitleText()));
  EXPECT_EQ(copies, "3");
  EXPECT_EQ(print_test::ReadPdfInfo(temp, cups.Printed()).pages, 2);

  constexpr int kDpi = 50;
  const auto printed = platform::test::Rasterise(temp, cups.Printed(), kDpi);
  ASSERT_EQ(printed.size(), 2u);
  for (const int page : {2, 4}) {
    SCOPED_TRACE(page);
    view->GotoPage(page, true);
    const std::string bmp = temp / "sheet.bmp";
    ASSERT_TRUE(view->RenderPageImage(kBmpFormat, bmp.c_str(), kDpi, 1, nullptr, nullptr));
    const platform::test::Image box = platform::test::ReadImageWithQt(ReadWholeFile(bmp), "BMP");
    int x = 0, y = 0, w = 0, h = 0;
    const std::unique_ptr<Memory> recorded(view->RecordPageToMemory());
    PrintGDI reader;
    ASSERT_TRUE(recorded != nullptr && reader.OpenPageFile(recorded.get()));
    reader.GetPageBox(x, y, w, h);
    ASSERT_TRUE(reader.ClosePageFile());
    const platform::test::Image& got = printed[static_cast<std::size_t>(page / 2 - 1)];
    platform::test::Image want;
    want.width = got.width;
    want.height = got.height;
    want.pixels.assign(static_cast<std::size_t>(want.width) * want.height, 0xFFFFFF);
    const int left = x * kDpi / 254;
    const int top = y * kDpi / 254;
    for (int row = 0; row < box.height && top + row < want.height; ++row) {
      for (int col = 0; col < box.width && left + col < want.width; ++col)
        want.pixels[static_cast<std::size_t>(top + row) * want.width + left + col] =
            box.At(col, row);
    }
    std::string first;
    // Another sheet's page differs in some thousand pixels at this resolution.
    EXPECT_LE(print_test::WrongPixels(got, want, first), want.width * want.height / 1000) << first;
  }
}
// What the marks of a run look like to tools of their own: the Code 39 file-name mark of a
// page image read by zbarimg, the page number and copy-class stamp of the file printer's PDF
// read by pdftotext.
TEST_F(OutsideRequestTest, MarksReadBackByOtherTools) {
  if (!platform::test::OnPath("zbarimg") || !platform::test::OnPath("pdftotext"))
    GTEST_SKIP() << "zbarimg or pdftotext is not installed";
  if (!UseRealFaces()) GTEST_SKIP() << "the Ming and Kai faces are missing";
  PrintByRequest("EXECUTE=3\nPRINT_OUTPUT_TYPE=1\nPRINT_FILENAME=" + Out("mark.bmp") +
                 "\nIMAGE_DPI=200\nPRINT_DOCNAME=3\nQEL_NAME=LETTER\n");
  const auto zbar =
      platform::test::RunToolCapturing({"/usr/bin/zbarimg", "--raw", "-q", Out("mark1-1.bmp")});
  EXPECT_EQ(zbar.out.substr(0, zbar.out.find_first_of("\r\n")), "LETTER");
  delete view;
  view = nullptr;

  // The file printer writes the run's document.
  platform::SetPrintFileHook(
      [this](std::string_view, const platform::PrintFileContext&) { return Out("printed.pdf"); });
  beforeSetup = [this] {
    QRNPaper* paper = view->GetDocument().GetPaperOfPage(1);
    ASSERT_NE(paper, nullptr);
    paper->SetPrinterSettings(print_test::kFile, -1, -1, -1);
  };
  PrintByRequest(
      "EXECUTE=3\nPRINT_OUTPUT_TYPE=0\nPRINT_FILENAME=unused\nPRINT_PROCESS=2\n"
      "PAGE_TYPE=1\nPAGE_INDEX=7\n");
  platform::SetPrintFileHook({});
  std::string text = platform::test::RunToolCapturing(
                         {"/usr/bin/pdftotext", "-enc", "UTF-8", Out("printed.pdf"), "-"})
                         .out;
  std::erase(text, '\n');  // upright marks come out a character a line
  EXPECT_NE(text.find(reinterpret_cast<const char*>(u8"正本")), std::string::npos) << text;
  EXPECT_NE(text.find(reinterpret_cast<const char*>(u8"第七頁")), std::string::npos) << text;
}

// A print-and-close run tells the file printer that nobody is there and which file the
// request names; the file printer writes it.
TEST_F(OutsideRequestTest, TheFilePrinterLearnsTheRequestsFile) {
  platform::PrintFileContext told;
  platform::SetPrintFileHook([&](std::string_view, const platform::PrintFileContext& context) {
    told = context;
    return context.big5RequestedPath;
  });
  beforeSetup = [this] {
    view->GetDocument().GetPaperOfPage(1)->SetPrinterSettings(print_test::kFile, -1, -1, -1);
  };
  documentPath = Out("out.qel");
  PrintByRequest("EXECUTE=3\nPRINT_OUTPUT_TYPE=0\nPRINT_FILENAME=" + Out("asked.pdf") + "\n");
  platform::SetPrintFileHook({});
  EXPECT_TRUE(told.unattended);
  EXPECT_EQ(told.big5RequestedPath, Out("asked.pdf"));
  EXPECT_EQ(told.big5DocumentPath, Out("out.qel"));
  EXPECT_TRUE(FileExists(Out("asked.pdf").c_str()));
}

// Output type 3 in every file type a request may name: the file read back through its
// reader holds the subject as the view shows it; the text types are Big5 throughout.
TEST_F(OutsideRequestTest, DocumentFilesOfEachTypeReadBack) {
  // What a file has no place for (EDI and OFM the signature, the SGML files the attachment):
  // written without it, and named.
  PassNotices(B5("沒有這些欄位，其文字未寫入"));
  const char* extensions[] = {"qel", "txt", "edi", "ofm", "di", "txt", "txt", "di", "di"};
  // The letter's attachment, which the text forms name beside them, and the mapping and
  // DTD files the exchange forms read from the system directory.
  ASSERT_TRUE(CopyFileTo(SamplePath("schedule.txt").c_str(), Out("schedule.txt").c_str()));
  for (const char* name :
       {"tca.nam", "dtddi.nam", "notes.nam", "ZVSGML3.DTD", "ZVSGML4.DTD", "ZVSGML5.DTD",
        "ZVSGML6.DTD", "ZVSGML7.DTD", "ZVSGML9.DTD", "ZVSGMLA.DTD", "ZVSGMLB.DTD"}) {
    const std::string from = std::string(ZV_SOURCE_DIR) + "/data/" + name;
    ASSERT_TRUE(CopyFileTo(from.c_str(), (systemDirectory + "/" + name).c_str())) << name;
  }
  for (int type = DOC_FILE_QEL; type <= kLastPrintFileType; ++type) {
    SCOPED_TRACE(type);
    const std::string stem = "type" + std::to_string(type);
    // Another maker's SGML is not written: the run says so and writes nothing.
    if (type == DOC_FILE_OTHER_SGML) ExpectMessageBox(B5("尚未支援"), platform::IDOK);
    const bool refused = type == DOC_FILE_OTHER_SGML;
    PrintByRequest("EXECUTE=3\nPRINT_OUTPUT_TYPE=3\nPRINT_FILE_TYPE=" + std::to_string(type) +
                   "\nPRINT_FILENAME=" + Out((stem + "." + extensions[type]).c_str()) + "\n");
    const std::string subject = FieldText("主旨");
    delete view;
    view = nullptr;
    const std::string written = Out((stem + "1." + extensions[type]).c_str());
    ASSERT_EQ(FileExists(written.c_str()), !refused);
    if (refused) continue;
    if (type == DOC_FILE_EDI) {
      // The fixed records hold the subject as its own record.
      EXPECT_NE(ReadWholeFile(written).find(subject), std::string::npos);
      continue;
    }
    // Read back as the program opens a file of that type; SGML ends a field with a line end.
    EditViewRequest request = SampleLetterRequest();
    request.openFileType = type;
    request.saveBackType = type;
    request.sourcePath = written;
    OpenView(request);
    std::string read = FieldText("主旨");
    while (!read.empty() && (read.back() == '\n' || read.back() == '\r')) read.pop_back();
    EXPECT_EQ(read, subject);
    if (type == DOC_FILE_TEXT || type == DOC_FILE_PLAIN_TEXT || type == DOC_FILE_FIELD_TEXT) {
      EXPECT_EQ(platform::test::RunToolCapturing(
                    {"/usr/bin/iconv", "-f", "CP950", "-t", "UTF-8", written})
                    .status,
                0);
    }
    delete view;
    view = nullptr;
  }
}

}  // namespace
}  // namespace editor_test
