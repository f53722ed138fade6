// Printing a form: the question when the content reaches outside what the printer prints, the
// page as an image file, the print preview of the printer's sheet, the printer setup, and the
// print-and-close requests; checked against a private printing system, pdfinfo, pdftoppm and
// ImageMagick's identify.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Memory.h"
#include "base/ui/ImageDPISelector.h"
#include "base/ui/PercentageWindow.h"
#include "dialogs/ui/PaperPrinterSetting.h"
#include "dialogs/ui/QRNPrintOptionSelector.h"
#include "dialogs/ui/tests/QRNPrintOptionsAnswer.h"
#include "editor/ui/FormPrinterSheet.h"
#include "editor/ui/tests/FakeOffice.h"
#include "formeditor/ui/tests/FormViewFixture.h"
#include "platform/Big5.h"
#include "platform/draw/tests/QtImageReader.h"
#include "platform/print/FakeCatalogue.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/TComboBox.h"
#include "render/ImageFormats.h"
#include "render/PrintGDI.h"
#include "render/PrintJobManager.h"
#include "render/PrinterTable.h"
#include "render/tests/PrintFixture.h"
#include "render/tests/PrintedPages.h"
#include "shell/RunContext.h"
#include "testsupport/CupsQueue.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/draw/PdfPages.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace formeditor_test {
namespace {

using Options = QRNPrintOptionSelector;
using platform::test::CupsQueue;
constexpr int kBmpFormat = 1;  // BMP among the built-in image formats
constexpr char kBoundsQuestion[] = "表格資料已超出列印範圍，\n是否仍要印出？";

/// The host that notes how many pages the print queue still held when the view asked to go.
class QueueWatchingHost : public editor_test::RecordingEditorHost {
 public:
  void CloseView(platform::TWindow& view) override {
    queuedAtClose = PrintQueue().Count();
    RecordingEditorHost::CloseView(view);
  }
  int queuedAtClose = -1;
};

class QrnEditViewPrintTest : public FormViewTest {
 protected:
  void SetUp() override {
    FormViewTest::SetUp();
    for (const int id :
         {int(Options::IDD_QRN_PRINT_OPTIONS), int(PercentageWindow::IDD_PERCENTAGE_WINDOW),
          int(ImageDPISelector::IDD_IMAGE_DPI), int(PaperPrinterSetting::IDD_PAPER_PRINTER)}) {
      dialogtest::RegisterDialog(id);
    }
    printers = editor_test::InstallFakeOffice();
    LoadImageFormats(nullptr);
    Set("ZVOpenSave", "OpenSaveFlag", "1");
    Set("COMMON", "BitmapFileIndex", std::to_string(kBmpFormat));
  }
  void TearDown() override {
    platform::FileDialog::SetExecuteHook({});
    platform::SetPrinterCatalogue(nullptr);
    FormViewTest::TearDown();
  }

  /// Dialog 250 answered with the copies, the output type and the preview box, then OK.
  void AnswerOptions(const char* copies, int outputType, bool preview, bool background = false) {
    ExpectDialog(Options::IDD_QRN_PRINT_OPTIONS, [=](platform::TDialog& dialog) {
      dialogtest::AnswerQrnPrintOptions(dialog, copies, outputType, preview, background);
    });
  }
  /// The image file dialog answered with `path`, the resolution offered taken.
  void ChooseImage(const std::string& path) {
    platform::FileDialog::SetExecuteHook([path](platform::FileDialog& dialog) {
      dialog.GetData().FileName = path;
      return platform::IDOK;
    });
    ExpectDialog(ImageDPISelector::IDD_IMAGE_DPI,
                 [](platform::TDialog& dialog) { dialogtest::Click(dialog, platform::IDOK); });
  }

  /// The printer's offsets of the form's paper.
  std::pair<int, int> Offsets() {
    int x = 0, y = 0;
    PrintOffsetOfForm(form->GetForm(), x, y);
    return {x, y};
  }
  void SetOffsets(int x, int y) {
    QRNFileData& paper = form->GetForm();
    int printer = 0, chosen = 0, orientation = 0, bin = 0, code = 0, w = 0, h = 0, turn = 0;
    paper.GetPrinterSettings(printer, chosen, orientation, bin);
    paper.GetPaperSize(code, w, h, turn);
    ASSERT_TRUE(SetPrintOffset(printer, code, w, h, turn, chosen, orientation, x, y));
  }
  std::pair<int, int> PageSize() const {
    int width = 0, height = 0;
    form->GetPageSize(width, height);
    return {width, height};
  }
  /// The form's content moved so that its left edge lies on the printable area's.
  void ContentOnTheAreasLeftEdge() {
    QRNFileData& paper = form->GetForm();
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    paper.GetBounds(x1, y1, x2, y2);
    paper.MoveBy(PrintableAreaOfForm(paper).left - x1, 0, paper.GetFontTable());
  }
  /// The page box of the page as recorded: where an image of the page lies on the sheet.
  void PageBox(int& x, int& y, int& w, int& h) {
    const std::unique_ptr<Memory> recorded(form->RecordPageToMemory());
    PrintGDI reader;
    ASSERT_TRUE(recorded != nullptr && reader.OpenPageFile(recorded.get()));
    reader.GetPageBox(x, y, w, h);
    ASSERT_TRUE(reader.ClosePageFile());
  }

  platform::FakeCatalogue* printers = nullptr;
};

// The content must fit the printable area where the printer's offset puts it: on the area's
// edge it fits; moved out by the offset the question comes, and Cancel ends the run with
// nothing printed and the view as it was, OK prints.
TEST_F(QrnEditViewPrintTest, ContentBeyondThePrintableAreaAsksFirst) {
  struct Case {
    int dx;
    int answer;  ///< 0: no question
    std::size_t jobs;
  };
  for (const Case c : {Case{0, 0, 1}, Case{5, 0, 1}, Case{-5, platform::IDCANCEL, 0},
                       Case{-5, platform::IDOK, 1}}) {
    SCOPED_TRACE(std::to_string(c.dx) + " answered " + std::to_string(c.answer));
    const std::size_t earlier = printers->Jobs().size();
    OpenForm(FormRequest());
    ContentOnTheAreasLeftEdge();
    SetOffsets(c.dx, 0);
    AnswerOptions("1", 0, false);
    if (c.answer != 0) ExpectMessageBox(B5(kBoundsQuestion), c.answer);
    EXPECT_EQ(c.jobs == 1, form->Print());
    EXPECT_EQ(earlier + c.jobs, printers->Jobs().size());
    EXPECT_FALSE(form->IsPrinting());
    EXPECT_EQ(QrnEditView::kModeNormal, form->GetViewMode());
    delete form;
    form = nullptr;
  }
}

// A read-only form prints through its command and keeps its mode; a view-only one does not
// print at all.
TEST_F(QrnEditViewPrintTest, ReadOnlyFormsPrintViewOnlyOnesDoNot) {
  struct Case {
    int mode;
    bool prints;
  };
  for (const Case c :
       {Case{QrnEditView::kModeReadOnly, true}, Case{QrnEditView::kModeViewOnly, false}}) {
    SCOPED_TRACE(c.mode);
    const std::size_t earlier = printers->Jobs().size();
    FormViewRequest request = FormRequest();
    request.viewMode = c.mode;
    OpenForm(request);
    EXPECT_EQ(c.prints, Enabled(QrnEditView::kPrint));
    if (c.prints) AnswerOptions("1", 0, false);
    form->SendMessage(platform::WM_COMMAND, QrnEditView::kPrint);
    EXPECT_EQ(earlier + (c.prints ? 1 : 0), printers->Jobs().size());
    EXPECT_EQ(c.mode, form->GetViewMode());
    delete form;
    form = nullptr;
  }
}

// The image output writes the file the clerk was asked about: a name typed without its
// extension gets ".bmp" after the desktop's dialog, which asked about the name as typed, so an
// existing image of the final name is asked about by that name; No prints nothing and the old
// bytes stay. The whole name typed was asked about in the dialog, and is not asked twice.
TEST_F(QrnEditViewPrintTest, AnExistingImageIsAskedAboutByItsFinalName) {
  const struct {
    const char* name;
    const char* typed;
    bool asked;
    int answer;
  } cases[] = {{"typed bare, No", "page", true, platform::IDCANCEL},
               {"typed bare, Yes", "page", true, platform::IDOK},
               {"typed whole", "page.bmp", false, platform::IDOK}};
  const std::string path = temp / "page.bmp";
  OpenForm(FormRequest());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteWholeFile(path, "old"));
    AnswerOptions("1", 1, false);
    ChooseImage(temp / c.typed);
    if (c.asked) ExpectMessageBox(ErrorMessage(ERR_ASK_OVERWRITE, "page.bmp"), c.answer);
    static_cast<void>(form->Print());
    EXPECT_EQ(ReadWholeFile(path) == "old", c.answer != platform::IDOK);
  }
}

// The image outputs, read back by ImageMagick: the page's box at the resolution offered
// (120 dpi), one bit deep for 影像檔(單色), in colour for 影像檔(彩色); nothing is printed.
TEST_F(QrnEditViewPrintTest, ImageOutputsHaveThePagesSizeAndDepth) {
  if (!platform::test::OnPath("identify")) GTEST_SKIP() << "identify (ImageMagick) is missing";
  struct Case {
    int outputType;
    const char* file;
    const char* depth;
  };
  OpenForm(FormRequest());
  int x = 0, y = 0, w = 0, h = 0;
  PageBox(x, y, w, h);
  for (const Case& c : {Case{1, "mono.bmp", "1"}, Case{2, "colour.bmp", "8"}}) {
    SCOPED_TRACE(c.file);
    const std::string chosen = temp / c.file;
    AnswerOptions("1", c.outputType, false);
    ChooseImage(chosen);
    EXPECT_TRUE(form->Print());
    const std::string seen =
        platform::test::RunToolCapturing(
            {"/usr/bin/identify", "-units", "PixelsPerInch", "-format", "%w %h %z %x %y", chosen})
            .out;
    int seenWidth = 0, seenHeight = 0, seenDepth = 0;
    double dpiX = 0, dpiY = 0;
    ASSERT_EQ(5, std::sscanf(seen.c_str(), "%d %d %d %lf %lf", &seenWidth, &seenHeight, &seenDepth,
                             &dpiX, &dpiY))
        << seen;
    EXPECT_NEAR(w * 120.0 / 254, seenWidth, 2.0);
    EXPECT_NEAR(h * 120.0 / 254, seenHeight, 2.0);
    EXPECT_EQ(c.depth, std::to_string(seenDepth));
    EXPECT_NEAR(120.0, dpiX, 0.5);
    EXPECT_NEAR(120.0, dpiY, 0.5);
  }
  EXPECT_TRUE(printers->Jobs().empty());
  EXPECT_FALSE(form->IsPrinting());
}

// The preview: no image file is asked for, the page takes the printer's sheet and the text
// tool becomes the offsets' move; a drag moves only the print offsets; 1131 prints the shown
// page once and the preview stays; Esc gives the form its paper and view mode back.
TEST_F(QrnEditViewPrintTest, ThePreviewPrintsTheShownPageAndMovesOnlyTheOffsets) {
  OpenForm(FormRequest());
  QRNFileData& paper = form->GetForm();
  // The printer's A3 for the form's A4, so that the two sheets differ.
  paper.SetPrinterSettings(-1, 1, -1, -1);
  const std::pair<int, int> formPage = PageSize();
  int sheetWidth = 0, sheetHeight = 0, sheetOrientation = 0;
  PrinterSheetOfForm(paper, sheetWidth, sheetHeight, sheetOrientation);
  ASSERT_NE(formPage, std::make_pair(sheetWidth, sheetHeight));
  platform::FileDialog::SetExecuteHook([](platform::FileDialog&) {
    ADD_FAILURE() << "the preview asked for an image file";
    return platform::IDCANCEL;
  });
  AnswerOptions("3", 2, true);
  EXPECT_TRUE(form->Print());
  EXPECT_TRUE(form->IsPrintPreview());
  EXPECT_TRUE(form->IsPrinting());
  EXPECT_EQ(QrnEditView::kModeViewOnly, form->GetViewMode());
  EXPECT_EQ(std::make_pair(sheetWidth, sheetHeight), PageSize());
  EXPECT_EQ(ContentEditView::kPrintPreviewMove, form->GetCurrentMode());
  EXPECT_EQ(B5("調整紙張資料偏移量 (請按Esc鍵取消列印預視)"),
            host.statusTexts[ContentEditView::kModePane]);
  EXPECT_TRUE(Enabled(QrnEditView::kPrint));
  EXPECT_TRUE(printers->Jobs().empty());

  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  paper.GetBounds(x1, y1, x2, y2);
  const std::pair<int, int> before = Offsets();
  const int px = form->ToDeviceX(1000), py = form->ToDeviceY(1000);
  const int qx = form->ToDeviceX(1100), qy = form->ToDeviceY(1050);
  editor_test::SendAreaMouse(*form, QEvent::MouseButtonPress, px, py, Qt::LeftButton,
                             Qt::LeftButton);
  editor_test::SendAreaMouse(*form, QEvent::MouseMove, qx, qy, Qt::NoButton, Qt::LeftButton);
  editor_test::SendAreaMouse(*form, QEvent::MouseButtonRelease, qx, qy, Qt::LeftButton,
                             Qt::NoButton);
  const std::pair<int, int> after = Offsets();
  EXPECT_EQ(form->ToLogicalX(qx) - form->ToLogicalX(px), after.first - before.first);
  EXPECT_EQ(form->ToLogicalY(qy) - form->ToLogicalY(py), after.second - before.second);
  int n1 = 0, m1 = 0, n2 = 0, m2 = 0;
  paper.GetBounds(n1, m1, n2, m2);
  EXPECT_EQ(std::make_pair(x1, y1), std::make_pair(n1, m1)) << "the content stays";
  EXPECT_FALSE(form->IsModified());

  SetOffsets(0, 0);  // the page fits again
  EXPECT_TRUE(form->Print());
  ASSERT_EQ(1u, printers->Jobs().size());
  std::string copies;
  for (const platform::PrintOption& option : printers->Jobs()[0].options)
    if (option.name == "copies") copies = option.value;
  EXPECT_EQ("1", copies) << "the shown page once";
  EXPECT_TRUE(form->IsPrintPreview());

  platform::test::PressKey(*form, platform::test::key::kEscape);
  EXPECT_FALSE(form->IsPrintPreview());
  EXPECT_FALSE(form->IsPrinting());
  EXPECT_EQ(QrnEditView::kModeNormal, form->GetViewMode());
  EXPECT_EQ(formPage, PageSize());
  EXPECT_EQ(ContentEditView::kTextEditing, form->GetCurrentMode());
  EXPECT_EQ(1u, printers->Jobs().size());
}

// Printer setup: the offsets are stored whatever else; the form counts as changed only when
// its printer choice changed, and keeps that choice.
TEST_F(QrnEditViewPrintTest, PrinterSetupStoresOffsetsAndMarksOnlyADeviceChange) {
  for (const bool changeBin : {false, true}) {
    SCOPED_TRACE(changeBin ? "another bin" : "offsets only");
    OpenForm(FormRequest());
    ExpectDialog(PaperPrinterSetting::IDD_PAPER_PRINTER, [=](platform::TDialog& dialog) {
      dialog.SetDlgItemText(PaperPrinterSetting::IDC_RIGHT, "0.30");
      dialog.SetDlgItemText(PaperPrinterSetting::IDC_DOWN, "-0.20");
      if (changeBin) {
        dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(PaperPrinterSetting::IDC_BIN))
            ->SetSelIndex(1);
        dialogtest::Notify(dialog, PaperPrinterSetting::IDC_BIN, platform::CBN_SELCHANGE);
      }
      dialogtest::Click(dialog, PaperPrinterSetting::IDC_OK);
    });
    form->SendMessage(platform::WM_COMMAND, QrnEditView::kPrinterSetup);
    EXPECT_EQ(std::make_pair(30, -20), Offsets());
    EXPECT_EQ(changeBin, form->IsModified());
    int printer = 0, chosen = 0, orientation = 0, bin = 0;
    form->GetForm().GetPrinterSettings(printer, chosen, orientation, bin);
    EXPECT_EQ(changeBin, bin != -1) << bin;
    SetOffsets(0, 0);
    delete form;
    form = nullptr;
  }
}

// Modes 4 and 5 print as the view starts (4 with the options, 5 without), and a request's
// view asks to close only once the queue has printed the spooled pages.
TEST_F(QrnEditViewPrintTest, PrintAndCloseRequestsCloseOnceThePagesArePrinted) {
  QueueWatchingHost watching;
  EditorHost* previous = EditorHost::Install(&watching);
  watching.tableDirectory = paperDirectory;
  CurrentRun().OutsideCaller = true;
  for (const int mode : {QrnEditView::kModePrintClose, QrnEditView::kModePrintClose2}) {
    SCOPED_TRACE(mode);
    const std::size_t earlier = printers->Jobs().size();
    watching.closes = 0;
    watching.queuedAtClose = -1;
    FormViewRequest request = FormRequest();
    request.viewMode = mode;
    // Spooled, as a request's run always is.
    if (mode == QrnEditView::kModePrintClose) AnswerOptions("2", 0, false, false);
    OpenForm(request, false);
    form->SetPrintCopies(2);
    form->Startup();
    EXPECT_EQ(1, watching.closes);
    EXPECT_EQ(0, watching.queuedAtClose);
    ASSERT_EQ(earlier + 1, printers->Jobs().size());
    std::string copies;
    for (const platform::PrintOption& option : printers->Jobs().back().options)
      if (option.name == "copies") copies = option.value;
    EXPECT_EQ("2", copies);
    delete form;
    form = nullptr;
  }
  EditorHost::Install(previous);
}

// A private printing system: 1131 with three copies reaches the queue as one job with the
// form's name and the copies, on the form's A4, and the page rasterised by pdftoppm is the
// form's colour image.
TEST_F(QrnEditViewPrintTest, ARealQueueGetsTheFormWithThreeCopies) {
  if (const std::string missing = CupsQueue::Missing(); !missing.empty()) GTEST_SKIP() << missing;
  if (!platform::test::OnPath("pdftoppm") || !platform::test::OnPath("pdfinfo"))
    GTEST_SKIP() << "pdftoppm and pdfinfo (poppler-utils) are missing";
  platform::test::TempDir cupsDirectory;
  CupsQueue cups(cupsDirectory);
  ASSERT_TRUE(cups.Started());
  platform::SetPrinterCatalogue(nullptr);
  ResetPrinterTable();
  OpenForm(FormRequest());
  AnswerOptions("3", 0, false);
  ASSERT_TRUE(form->Print());
  ASSERT_TRUE(cups.AwaitJob()) << cups.Log();

  std::istringstream record(cups.Record());
  std::string title, copies;
  std::getline(record, title);
  std::getline(record, copies);
  EXPECT_EQ(platform::Big5ToUtf8(form->GetDisplayName()), title);
  EXPECT_EQ("3", copies);
  const print_test::PdfInfo info = print_test::ReadPdfInfo(temp, cups.Printed());
  ASSERT_EQ(1u, info.sizes.size());
  EXPECT_NEAR(2100 * 72.0 / 254, info.sizes[0].first, 1.0);
  EXPECT_NEAR(2970 * 72.0 / 254, info.sizes[0].second, 1.0);

  constexpr int kDpi = 50;
  const auto printed = platform::test::Rasterise(temp, cups.Printed(), kDpi);
  ASSERT_EQ(1u, printed.size());
  const std::string bmp = temp / "page.bmp";
  ASSERT_TRUE(form->RenderPageImage(kBmpFormat, bmp.c_str(), kDpi, 1, nullptr, nullptr));
  const platform::test::Image box = platform::test::ReadImageWithQt(ReadWholeFile(bmp), "BMP");
  int x = 0, y = 0, w = 0, h = 0;
  PageBox(x, y, w, h);
  const platform::test::Image& got = printed[0];
  platform::test::Image want;
  want.width = got.width;
  want.height = got.height;
  want.pixels.assign(static_cast<std::size_t>(want.width) * want.height, 0xFFFFFF);
  const int left = x * kDpi / 254, top = y * kDpi / 254;
  for (int row = 0; row < box.height && top + row < want.height; ++row) {
    for (int col = 0; col < box.width && left + col < want.width; ++col)
      want.pixels[static_cast<std::size_t>(top + row) * want.width + left + col] = box.At(col, row);
  }
  std::string first;
  EXPECT_LE(print_test::WrongPixels(got, want, first), want.width * want.height / 1000) << first;
}

}  // namespace
}  // namespace formeditor_test
