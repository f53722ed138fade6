// The form's printer setup and its print runs: the print options, the preview of the printed
// sheet, the copies on the printer or the page as an image file, and the end of every run.
#include <algorithm>
#include <iterator>
#include <string>

#include "base/Error.h"
#include "base/ReplaceQuestion.h"
#include "base/ui/PercentageWindow.h"
#include "base/ui/Prompts.h"
#include "dialogs/ui/PaperPrinterSetting.h"
#include "dialogs/ui/QRNPrintOptionSelector.h"
#include "editor/DocumentCaption.h"
#include "editor/ui/FormPrinterSheet.h"
#include "formeditor/ui/QrnEditView.h"
#include "platform/ui/WindowMessages.h"
#include "render/PageSettings.h"
#include "render/PrinterTable.h"
#include "render/ui/ChoosePrintImageOutput.h"
#include "shell/RunContext.h"

namespace {

constexpr char kPrintProgressCaption[] = "列印訊息";
constexpr int kPrinterOutput = 0;
// Type 2 makes WritePageImage pass 1 to RenderPageImage; an image type with another number passes
// 0.
constexpr int kColourImageOutput = 2;
constexpr int kNameEditing = 1;  ///< the cells show their field names

}  // namespace

void QrnEditView::FindPrintCommands() {
  Responses.AddCommand(kPrinterSetup, [this] { CmPrinterSetup(); });
  Responses.AddCommand(kPrint, [this] { static_cast<void>(Print()); });
}

// Print puts the view in kModeViewOnly for the length of a run, and that mode is not among the
// four accepted here, so a second run cannot start inside the first. An active puller refuses too,
// because a drag is still under way.
bool QrnEditView::MayStartPrint() const {
  const bool printMode = viewMode == kModeNormal || viewMode == kModeReadOnly ||
                         viewMode == kModePrintClose || viewMode == kModePrintClose2;
  return printMode && GetActivePuller() == nullptr;
}

bool QrnEditView::WritesImageOutput(int type) const { return type != kPrinterOutput; }

bool QrnEditView::RunsInBackground(bool chosen) const {
  // A request's pages are spooled; the view stays until they are printed.
  return chosen || CurrentRun().OutsideCaller;
}

// --- printer setup ---------------------------------------------------------------------------

void QrnEditView::CmPrinterSetup() {
  // The two print-and-close modes may print but not change the setup, so they are refused here
  // although MayStartPrint accepts them.
  if (!MayStartPrint() || viewMode == kModePrintClose || viewMode == kModePrintClose2) return;
  int code = 0, width = 0, height = 0, orientation = 0;
  form.GetPaperSize(code, width, height, orientation);
  int printer = 0, paper = 0, chosenOrientation = 0, bin = 0;
  form.GetPrinterSettings(printer, paper, chosenOrientation, bin);
  // Kept for comparison with the dialog's answer, so that confirming it without a change does not
  // mark the form modified.
  const int before[] = {printer, paper, chosenOrientation, bin};
  int right = 0, down = 0;
  // The offset is looked up under the settings the form has now, but stored below under the ones
  // chosen in the dialog.
  GetPrintOffset(printer, code, width, height, orientation, paper, chosenOrientation, right, down);
  if (!RunPaperPrinterSetting(this, code, width, height, orientation, &printer, &paper,
                              &chosenOrientation, &bin, &right, &down)) {
    return;
  }
  const int after[] = {printer, paper, chosenOrientation, bin};
  if (!std::equal(std::begin(before), std::end(before), std::begin(after))) {
    form.SetPrinterSettings(printer, paper, chosenOrientation, bin);
    MarkModified();
  }
  // Runs even when the four settings are equal, since the offset alone may have been edited. It is
  // stored apart from the form and so does not mark it modified.
  if (!SetPrintOffset(printer, code, width, height, orientation, paper, chosenOrientation, right,
                      down)) {
    ShowError();
  }
}

// --- the print run -----------------------------------------------------------------------------

bool QrnEditView::Print() {
  // While the preview is showing, Print means one copy of the shown page, whatever the copies
  // option says. FinishPrintRun is not called on this path, so the preview stays open afterwards.
  if (printPreview) {
    return ConfirmPrintBounds() &&
           PrintPageCopies(1, PreviewPageInBackground(), "列印本頁中，請稍候．．．");
  }
  if (!MayStartPrint()) return false;
  // Nothing waiting for the mouse outlives the start of a run.
  DeletePendingObjects();
  DropPendingContent();
  if (Caret().text != nullptr) UnmarkBlock();
  // A cancel leaves the view mode and the stored options as they were, but the pending objects and
  // content are gone already.
  if (!ChoosePrintOptions()) return false;
  if (Caret().text != nullptr && !(Caret().InCellText() && cellTextKind == kNameEditing))
    CmEndTextEditing();
  // The result is stored back, so a run for an outside caller leaves the background option on for
  // later runs.
  backgroundPrint = RunsInBackground(backgroundPrint);
  printPreview = printPreviewOption;
  // Must be taken before viewMode is overwritten in the next step; FinishPrintRun puts it back.
  savedViewMode = viewMode;
  viewMode = kModeViewOnly;
  printCancelled = false;
  printing = true;
  // The preview returns with printing still true and the view in kModeViewOnly: the run stays open
  // until FinishPrintRun ends it.
  if (printPreview) {
    StartPrintPreview();
    return true;
  }
  bool done = false;
  if (ConfirmPrintBounds()) {
    if (outputType == kPrinterOutput)
      done = PrintPageCopies(copies, backgroundPrint, "列印中");
    else if (WritesImageOutput(outputType))
      done = WritePageImage();
  }
  // Reached also when the bounds question was declined or the output failed; without it the view
  // would stay in kModeViewOnly.
  FinishPrintRun();
  return done;
}

bool QrnEditView::ChoosePrintOptions() {
  // The dialogs work on copies, and the members are set only once every question is answered. With
  // copies at 1, a clerk who enters 3 and then cancels the image file dialog still has 1.
  std::int32_t count = copies, mark = printFileNameOption, type = outputType;
  bool preview = printPreviewOption, background = backgroundPrint;
  if (AsksPrintOptions()) {
    if (!RunQRNPrintOptionSelector(this, &count, &mark, &preview, &type, &background, nullptr,
                                   nullptr)) {
      return false;
    }
    // A preview writes no file, so the image name is asked only when the output goes straight to
    // an image.
    if (!preview && WritesImageOutput(type)) {
      PrintImageOutput image;
      // The image is written by the name chosen, its extension added: an existing one only
      // when the clerk was asked about that name.
      if (!ChoosePrintImageOutput(this, std::string(DocumentDirectory(filePath)), image) ||
          !MayReplace(image.path, image.askedPath))
        return false;
      imagePath = image.path;
      imageFormat = image.format;
      imageDpi = image.dpi;
    }
  }
  copies = count;
  printFileNameOption = mark;
  printPreviewOption = preview;
  outputType = type;
  backgroundPrint = background;
  return true;
}

// The page is printed where the printer's offset puts it: the content must fit the printable
// area moved back by that offset.
bool QrnEditView::ConfirmPrintBounds() {
  platform::Rect content;
  form.GetBounds(content.left, content.top, content.right, content.bottom);
  platform::Rect area = PrintableAreaOfForm(form);
  int dx = 0, dy = 0;
  PrintOffsetOfForm(form, dx, dy);
  // With dx 30, a printable area from 50 to 2050 becomes 20 to 2020 in form coordinates, so
  // content starting at 10 lies outside it.
  area = {area.left - dx, area.top - dy, area.right - dx, area.bottom - dy};
  if (!ReachesOutsidePrintableArea(content, area)) return true;
  return AskOkCancel(this, "表格資料已超出列印範圍，\n是否仍要印出？", true);
}

bool QrnEditView::PrintPageCopies(int count, bool background, const char* progressText) {
  printCancelled = false;
  // Inside a run printing is true already and must stay so, or FinishPrintRun would return at its
  // first test and never restore the view mode.
  const bool wasPrinting = printing;
  printing = true;
  // The progress window and BeginPrint are given the same flag, so a cancel in the window reaches
  // the print job.
  printProgress = OpenPercentageWindow(kPrintProgressCaption, this, progressText, &printCancelled);
  PageSettings page;
  form.GetPrinterSettings(page.printer, page.paper, page.orientation, page.bin);
  form.GetPaperSize(page.builtinPaper, page.width, page.height, page.paperOrientation);
  SetCursor(platform::WindowCursor::Wait);
  ClearError();
  // Switched off only while the page goes out, then restored, so a page printed from the preview
  // returns to the preview.
  const bool wasPreview = printPreview;
  printPreview = false;
  // Each step runs only if the one before it succeeded.
  const bool printed =
      BeginPrint(displayName.c_str(), count, &printCancelled, background, printProgress) &&
      PrintPage(page) && EndPrint();
  printPreview = wasPreview;
  if (!printed || HasError()) ShowError();
  SetCursor(platform::WindowCursor::Arrow);
  CloseProgress();
  printing = wasPrinting;
  // A cancelled run counts as not printed even if every step returned true.
  return printed && !printCancelled;
}

// Relies on Print having cleared printCancelled and set printing; unlike PrintPageCopies, it does
// neither itself.
bool QrnEditView::WritePageImage() {
  printProgress = OpenPercentageWindow(kPrintProgressCaption, this, "列印中", &printCancelled);
  SetCursor(platform::WindowCursor::Wait);
  ClearError();
  const bool written =
      RenderPageImage(imageFormat, imagePath.c_str(), imageDpi,
                      outputType == kColourImageOutput ? 1 : 0, &printCancelled, printProgress);
  if (!written || HasError()) ShowError();
  SetCursor(platform::WindowCursor::Arrow);
  CloseProgress();
  return written && !printCancelled;
}

void QrnEditView::CloseProgress() {
  // A cancelled progress window has closed itself.
  if (printProgress != nullptr && !printCancelled) printProgress->CloseWindow(platform::IDCANCEL);
  // Both output methods open a new window for each run, so the pointer is emptied here; with no
  // window open the delete does nothing.
  delete printProgress;
  printProgress = nullptr;
}

// --- the preview and the end of the run ------------------------------------------------------

void QrnEditView::StartPrintPreview() {
  // The preview shows the printer's sheet, passed with code -1, in place of the form's own paper.
  // FinishPrintRun sets the form's paper again.
  int width = 0, height = 0, orientation = 0;
  PrinterSheetOfForm(form, width, height, orientation);
  SetMode(PrintPreviewTool());
  SetPaper(-1, width, height, orientation);
  Invalidate();
}

void QrnEditView::FinishPrintRun() {
  // Makes a second call harmless: the saved mode is restored once per run.
  if (!printing) return;
  viewMode = savedViewMode;
  printing = false;
  printPreview = false;
  // printPreview has just been cleared, so the option is what still tells that this run changed
  // the paper.
  if (printPreviewOption) {
    SetMode(PrintPreviewTool());
    int code = 0, width = 0, height = 0, orientation = 0;
    form.GetPaperSize(code, width, height, orientation);
    SetPaper(code, width, height, orientation);
    Invalidate();
  }
  AfterPrint();
  // Tested after the mode is restored, since during the run viewMode was kModeViewOnly and would
  // match neither.
  if (CurrentRun().OutsideCaller && (viewMode == kModePrintClose || viewMode == kModePrintClose2))
    CloseWhenPrinted();
}
