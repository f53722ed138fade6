// qelview's printing on the document program's print road: the plan its options make (all
// sheets of the range, copies as passes, the range "to the end" remembered), the print
// documents it hands the printing system with and without AutoPack, its own dialog 228 and
// what it refuses, the preview with its one-page print and its two ways out, and the print
// modes of a request.
#include <memory>
#include <string>
#include <vector>

#include "base/Settings.h"
#include "base/ui/PercentageWindow.h"
#include "editor/PrintPlan.h"
#include "editor/PrintRunState.h"
#include "editor/ui/tests/FakeOffice.h"
#include "platform/draw/tests/GoldenPicture.h"
#include "platform/print/FakeCatalogue.h"
#include "platform/print/PrinterDevice.h"
#include "platform/ui/BackingStore.h"
#include "platform/ui/WindowSnapshot.h"
#include "preview/QELPrintOptionSelector.h"
#include "preview/ViewerPrintRun.h"
#include "preview/tests/PreviewFixture.h"
#include "render/tests/PrintFixture.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace previewtest {
namespace {

using qelview::SetViewerPrintRun;
constexpr KeyCode kEsc = 27;

// The plan of qelview's run over pages of these sheets: every sheet of the range in order,
// one pass of one copy per copy asked for; the range's end remembered as "to the end".
TEST(PreviewPrintPlan, AllSheetsOfTheRangeWithCopiesAsPasses) {
  struct Case {
    const char* what;
    std::vector<int> sheets;
    int from, to, copies;
    std::vector<int> pages;
    int storedTo;
  };
  const Case cases[] = {
      {"whole document, two copies", {1, 1, 1}, 1, 3, 2, {1, 2, 3}, -1},
      {"sheets 2 to 3 of 4", {1, 1, 1, 1}, 2, 3, 3, {2, 3}, 3},
      {"to past the end", {1, 1, 1}, 2, 99, 1, {2, 3}, -1},
      {"a page of two sheets prints whole", {1, 2, 1}, 3, 4, 1, {2, 3}, -1},
      {"from below 1", {1, 1}, 0, 1, 1, {1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PrintRunState run;
    run.pageSelection = PrintRunState::kOddSheets;  // left over from another program's run
    run.autoDispatch = false;
    SetViewerPrintRun(run, false);
    int total = 0;
    for (int sheets : c.sheets) total += sheets;
    const SheetRange range = ClampSheetRange(c.from, c.to, total);
    ASSERT_TRUE(range.valid);
    EXPECT_EQ(c.storedTo, range.storedTo);
    run.fromSheet = range.from;
    run.toSheet = range.storedTo;
    const PrintPlan plan = MakePrintPlan(c.sheets, run, c.copies, run.autoDispatch);
    EXPECT_EQ(c.copies, plan.passes);
    EXPECT_EQ(1, plan.deviceCopies);
    std::vector<int> pages;
    for (const PlannedPage& at : plan.pages) pages.push_back(at.page);
    EXPECT_EQ(c.pages, pages);
  }
  // "To the end" remembered reaches the new end of a document that grew.
  PrintRunState run;
  SetViewerPrintRun(run, false);
  run.toSheet = ClampSheetRange(1, 3, 3).storedTo;
  const PrintPlan longer = MakePrintPlan({1, 1, 1, 1, 1}, run, 1, run.autoDispatch);
  ASSERT_FALSE(longer.pages.empty());
  EXPECT_EQ(5, longer.pages.back().page);
}

class PreviewPrintTest : public PreviewFixture {
 protected:
  void SetUp() override {
    PreviewFixture::SetUp();
    printers = editor_test::InstallFakeOffice();
    // The letter with an explanation long enough for three pages.
    const std::string samples = std::string(ZV_SOURCE_DIR) + "/data/samples/";
    std::string text = ReadWholeFile(samples + "letter.txt");
    // The letter's attachment lies beside it.
    ASSERT_TRUE(CopyFileTo((samples + "schedule.txt").c_str(), (dir / "schedule.txt").c_str()));
    std::string lines;
    for (int i = 0; i < kExplanationLines; ++i)
      lines += "四、各校應於活動期間依排定之日程辦理閱讀推廣活動，並記錄成果備查。\r\n";
    const std::size_t at = text.find("＠正本");
    ASSERT_NE(at, std::string::npos);
    text.insert(at, lines);
    const std::string longLetter = dir / "long.txt";
    ASSERT_TRUE(WriteWholeFile(longLetter, text));
    MakeDocument(longLetter);
  }
  void TearDown() override {
    platform::SetPrinterCatalogue(nullptr);
    PreviewFixture::TearDown();
  }

  /// The jobs from `first` on as "pages x copies", in the order they were sent.
  std::string JobsText(std::size_t first = 0) {
    std::string text;
    for (std::size_t i = first; i < printers->Jobs().size(); ++i) {
      const std::string path = dir / ("job" + std::to_string(i) + ".pdf");
      EXPECT_TRUE(WriteWholeFile(path, printers->Jobs()[i].pdf));
      std::string copies = "?";
      for (const platform::PrintOption& option : printers->Jobs()[i].options)
        if (option.name == "copies") copies = option.value;
      if (!text.empty()) text += ' ';
      text += std::to_string(print_test::ReadPdfInfo(dir, path).pages) + "x" + copies;
    }
    return text;
  }

  /// Dialog 228 filled with the three numbers and the preview box, then OK; a refused OK
  /// leaves it open and Cancel closes it.
  void AnswerOptions(const std::string& from, const std::string& to, const std::string& copies,
                     bool preview = false) {
    platform::TDialog::SetExecuteHook([=, this](platform::TDialog& dialog) {
      dialogs.push_back(dialog.GetResourceId());
      using Options = qelview::QELPrintOptionSelector;
      dialog.SetDlgItemText(Options::IDC_FROM, from.c_str());
      dialog.SetDlgItemText(Options::IDC_TO, to.c_str());
      dialog.SetDlgItemText(Options::IDC_COPIES, copies.c_str());
      if ((dialog.IsDlgButtonChecked(Options::IDC_PREVIEW) == platform::BF_CHECKED) != preview)
        dialogtest::Click(dialog, Options::IDC_PREVIEW);
      dialogtest::Click(dialog, platform::IDOK);
      if (dialog.IsWindow()) dialogtest::Click(dialog, platform::IDCANCEL);
    });
  }

  static constexpr int kExplanationLines = 30;
  platform::FakeCatalogue* printers = nullptr;
};

TEST_F(PreviewPrintTest, CopiesAndRangesInPrintDocumentsByAutoPack) {
  if (!platform::test::OnPath("pdfinfo")) GTEST_SKIP() << "pdfinfo (poppler-utils) is missing";
  struct Case {
    const char* what;
    const char* autoPack;
    const char* from;
    const char* to;
    const char* copies;
    const char* jobs;
  };
  const Case cases[] = {
      {"a document for each copy", "1", "1", "3", "2", "3x1 3x1"},
      {"one document for all copies", "0", "1", "3", "2", "6x1"},
      {"sheets 2 to 3", "1", "2", "3", "1", "2x1"},
  };
  const int result = Run({document}, [&] {
    qelview::QelEditView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(3, view->GetDocument().CountSheets(view->GetPageCountShown()));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      const std::size_t earlier = printers->Jobs().size();
      ASSERT_TRUE(SetSetting("ZVQEL", "AutoPack", c.autoPack));
      AnswerOptions(c.from, c.to, c.copies);
      EXPECT_TRUE(view->PrintDocument());
      EXPECT_EQ(c.jobs, JobsText(earlier));
      EXPECT_FALSE(view->GetPrintRun().active);
    }
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
}

TEST_F(PreviewPrintTest, TheDialogRefusesAWrongRangeOrNoCopies) {
  struct Case {
    const char* from;
    const char* to;
    const char* copies;
  };
  const Case cases[] = {{"3", "2", "1"}, {"1", "3", "0"}, {"0", "1", "1"}, {"1", "4", "1"}};
  const int result = Run({document}, [&] {
    qelview::QelEditView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.from) + "-" + c.to + " x" + c.copies);
      boxes.clear();
      AnswerOptions(c.from, c.to, c.copies);
      EXPECT_FALSE(view->PrintDocument());
      EXPECT_EQ(std::vector<std::string>{"輸入值不合法，請重新輸入"}, boxes);
    }
    EXPECT_TRUE(printers->Jobs().empty());
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
}

// The progress box names the page being printed from the moment the document is begun, when
// the file printer asks for its file, and never shows an empty text.
TEST_F(PreviewPrintTest, TheProgressBoxNamesThePageBeingPrinted) {
  ASSERT_TRUE(WriteWholeFile(dir / "win/zvnux.ini", "[ZVNUX]\r\nDefault=FILE: PDF\r\n"));
  const int result = Run({"/F", Request({"IN_FILE=" + document})}, [&] {
    qelview::QelEditView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    std::string shown = "(not asked)";
    platform::SetPrintFileHook([&](std::string_view, const platform::PrintFileContext&) {
      const PercentageWindow* box = view->GetPrintProgress();
      shown = box != nullptr ? box->GetText() : "(no box)";
      return std::string(dir / "shown.pdf");
    });
    AnswerOptions("2", "3", "1");
    EXPECT_TRUE(view->PrintDocument());
    EXPECT_EQ("列印第2頁，第1份，請稍候．．．", shown);
    EXPECT_TRUE(FileExists((dir / "shown.pdf").c_str()));
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
}

// The red pixels of the view as the screen shows it now.
int RedPixels(qelview::QelEditView& view) {
  view.Invalidate();
  view.UpdateWindow();
  const platform::BackingStore* store = view.GetBackingStore();
  if (store == nullptr) return -1;
  int red = 0;
  for (int y = 0; y < store->Caps().height; ++y) {
    for (int x = 0; x < store->Caps().width; ++x) {
      const platform::Colour c = store->GetPixel(x, y);
      red += (c & 0xFF) > 0xC0 && (c >> 8 & 0xFF) < 0x60 && (c >> 16 & 0xFF) < 0x60 ? 1 : 0;
    }
  }
  return red;
}

// The preview prints nothing until asked and shows the page as printed, with its copy label;
// the print command then prints the page shown, and Esc or Page Down past the last page ends
// the preview with the document as before.
TEST_F(PreviewPrintTest, PreviewPrintsTheShownPageAndEndsByEscOrPageDown) {
  // Text printed in its own colours.
  ASSERT_TRUE(SetSetting("ZVQEL", "WordColorBlack", "0"));
  const int result = Run({document}, [&] {
    qelview::QelEditView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    const PrintRunState& run = view->GetPrintRun();
    // Copy labels of kind 1: "正本" for the first copy, in red.
    view->SetPrintOptions(1, 1, -1, -1, -1, -1, -1, 1, 1, 0);
    view->SetZoomMode(1);
    EXPECT_EQ(0, RedPixels(*view));
    for (const bool byEsc : {true, false}) {
      SCOPED_TRACE(byEsc ? "Esc" : "Page Down");
      const std::size_t earlier = printers->Jobs().size();
      AnswerOptions("1", "3", "2", true);
      EXPECT_TRUE(view->PrintDocument());
      EXPECT_TRUE(run.previewShown);
      EXPECT_GT(RedPixels(*view), 0);
      EXPECT_EQ(2086, view->GetMode()) << "the zoom-box tool stays";
      EXPECT_EQ(earlier, printers->Jobs().size());
      EXPECT_FALSE(view->CanClose());
      ASSERT_TRUE(view->RouteCommand(1131));
      EXPECT_EQ(earlier + 1, printers->Jobs().size());
      EXPECT_TRUE(run.previewShown);
      if (byEsc) {
        view->KeyInput(0, kEsc);
      } else {
        for (int page = 0; page < 4 && run.active; ++page) view->PageDown(false);
      }
      EXPECT_FALSE(run.active);
      EXPECT_FALSE(run.previewShown);
      EXPECT_EQ(1, view->GetCurrentPage());
      EXPECT_TRUE(view->CanClose());
      EXPECT_EQ(0, RedPixels(*view));
      EXPECT_EQ(2086, view->GetMode());
    }
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
}

// The preview of the letter's first page at the whole page: the printer's sheet with its
// printable area framed, the page number, and the red copy label 正本 in the Kai face.
TEST_F(PreviewPrintTest, GoldenPictureOfThePreviewWithItsCopyLabel) {
  ASSERT_TRUE(SetSetting("ZVQEL", "WordColorBlack", "0"));
  const int result = Run({document}, [&] {
    qelview::QelEditView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    view->SetPrintOptions(1, 1, -1, -1, -1, -1, -1, 1, 1, 0);
    AnswerOptions("1", "3", "1", true);
    ASSERT_TRUE(view->PrintDocument());
    ASSERT_TRUE(view->GetPrintRun().previewShown);
    view->SetZoomMode(1);
    view->Invalidate();
    view->UpdateWindow();
    platform::test::ExpectGoldenPng(
        [view](const std::string& path) {
          return platform::SaveWindowSnapshot(*view, path.c_str());
        },
        std::string(ZV_SOURCE_DIR) + "/preview/tests/data", "letter_preview_whole.png");
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
}

// EXECUTE=4 prints every sheet once per COPY_NO without the dialog and ends with 0; EXECUTE=3
// asks first, and a cancelled dialog ends the request with 1; a document the printing system
// refuses fails the request.
TEST_F(PreviewPrintTest, PrintRequestsEndTheProgram) {
  if (!platform::test::OnPath("pdfinfo")) GTEST_SKIP() << "pdfinfo (poppler-utils) is missing";
  EXPECT_EQ(0, Run({"/F", Request({"IN_FILE=" + document, "EXECUTE=4", "COPY_NO=2"})}));
  EXPECT_TRUE(dialogs.empty());
  EXPECT_EQ("3x1 3x1", JobsText());

  const std::size_t earlier = printers->Jobs().size();
  EXPECT_EQ(1, Run({"/F", Request({"IN_FILE=" + document, "EXECUTE=3"})}));
  EXPECT_EQ(std::vector<int>{qelview::QELPrintOptionSelector::IDD_PRINT_OPTIONS}, dialogs);
  EXPECT_EQ(earlier, printers->Jobs().size());

  AnswerOptions("2", "3", "1");
  EXPECT_EQ(0, Run({"/F", Request({"IN_FILE=" + document, "EXECUTE=3"})}));
  EXPECT_EQ("2x1", JobsText(earlier));

  printers->RefuseJobs(true);
  EXPECT_EQ(1, Run({"/F", Request({"IN_FILE=" + document, "EXECUTE=4"})}));
}

}  // namespace
}  // namespace previewtest
