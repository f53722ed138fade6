/*
 * Shows one document locked against editing, and prints it. The constructor turns the request into
 * a view-only one and adds the commands; FinishLoading must follow, as it loads the papers and
 * then lets the view mode decide whether to show, print or close. Printing goes through the
 * inherited PrintAndDispatch, with RunPrintOptionDialog supplying the options. The shared print
 * run state and optionsTaken_ tell PrintDocument afterwards how the run went, and that answer
 * becomes the result of FinishLoading in the modes that print.
 */
#include "preview/QelEditView.h"

#include <utility>

#include "base/DateTime.h"
#include "base/Error.h"
#include "dialogs/ui/QELPrinterSetting.h"
#include "docfile/AdditionalDocList.h"
#include "editor/CommandIds.h"
#include "editor/ui/EditorHost.h"
#include "editor/ui/EnableCommand.h"
#include "preview/DocDisplay.h"
#include "preview/QELPrintOptionSelector.h"
#include "preview/ViewModeEnding.h"
#include "preview/ViewRequest.h"
#include "preview/ViewerPrintRun.h"
#include "render/PrinterTable.h"
#include "shell/ConversionPapers.h"

namespace qelview {
namespace {

constexpr int kFirstDateType = 1;
constexpr int kLastDateType = 19;
// The line alignment of a mark in its frame: ragged.
constexpr int kDateAlignment = 2;

// Overrides these fields whatever the caller put in them; the rest of the request passes through
// unchanged.
EditViewRequest ViewOnly(EditViewRequest request, int viewMode) {
  request.openMode = ::QelEditView::kModeViewOnly;
  request.unattended = IsUnattendedViewMode(viewMode);
  request.captionAttachmentEnding = false;
  request.noSaveRequest = true;
  request.sourceMustExist = true;
  return request;
}

}  // namespace

// The base constructor already takes the request, so it is adjusted in the initialiser list, from
// the parameter because viewMode_ has no value yet at that point.
QelEditView::QelEditView(platform::TWindow* parent, EditViewRequest request, int viewMode)
    : ::QelEditView(parent, ViewOnly(std::move(request), viewMode)), viewMode_(viewMode) {
  Responses.AddCommand(cmd::kShowAttachments, [this] { CmShowAttachments(); });
  Responses.AddCommandEnable(cmd::kShowAttachments, [this](platform::TCommandEnabler& enabler) {
    CeShowAttachments(enabler);
  });
  Responses.AddCommand(cmd::kPrinterSetup, [this] { CmPrinterSetup(); });
  Responses.AddCommand(cmd::kPrint, [this] { static_cast<void>(PrintDocument()); });
  for (unsigned command : {cmd::kPrinterSetup, cmd::kPrint}) {
    Responses.AddCommandEnable(command,
                               [this](platform::TCommandEnabler& enabler) { CePrint(enabler); });
  }
}

bool QelEditView::FinishLoading() {
  if (!IsOpened()) return false;
  const bool nobodyAnswers = IsUnattendedViewMode(viewMode_);
  // With nobody to answer, a failed load is reported in one message here; otherwise the method
  // just returns false.
  if (!LoadPapers(nobodyAnswers, false)) {
    if (nobodyAnswers) {
      // The caller learns which paper was missing and where it was looked for.
      // Appended piece by piece: GCC 12's optimiser warns falsely about "literal" + string.
      std::string text = "無法載入原公文基本用紙：";
      text += GetDocumentPath();
      // The paper's line is added only when a missing one is found among the main papers;
      // otherwise the message names the document alone.
      if (const QRNPaper* missing = MissingPaper(GetDocument().GetMainPapers())) {
        text += '\n';
        text += MissingPaperLine(*missing);
      }
      WarningBox(text.c_str());
    }
    return false;
  }
  SetMode(cmd::kZoomBox);
  // Printing is handed over as a callback, so it runs only if the view mode asks for it, after the
  // papers are loaded and the tool is set.
  return ActOnViewMode(*this, viewMode_, [this] { return PrintDocument(); });
}

void QelEditView::CmShowAttachments() { ShowAttachmentList(this, GetDocument().GetAttachments()); }

void QelEditView::CeShowAttachments(platform::TCommandEnabler& enabler) {
  EnableCommand(enabler, GetDocument().GetAttachments().GetCount() > 0);
}

// The run still uses this view and its document, so the window must stay until the run is over.
bool QelEditView::CanClose() { return !GetPrintRun().active; }

bool QelEditView::PrintDocument() {
  // Cleared for each run, so that options taken in an earlier one cannot make a cancelled dialog
  // look like a print.
  optionsTaken_ = false;
  PrintAndDispatch(0);
  const PrintRunState& run = GetPrintRun();
  // Tested first: a shown preview counts as success, and the document's distribution is left alone
  // while it is up.
  if (run.previewShown) return true;
  if (!optionsTaken_) return false;
  // No recipient was merged: the document keeps no distribution of a run.
  static_cast<void>(GetDocument().SetDistribution(false, nullptr, nullptr, nullptr));
  return !run.failed && !run.cancelled;
}

bool QelEditView::RunPrintOptionDialog(int sheetCount, bool /*sealImage*/, int /*mode*/) {
  PrintRunState& run = GetPrintRun();
  std::int32_t from = run.fromSheet;
  // An end below 1 means the last sheet: with 12 sheets, 0 becomes 12 while 5 stays 5.
  std::int32_t to = run.toSheet < 1 ? sheetCount : run.toSheet;
  std::int32_t copies = run.copies;
  bool drawPaper = GetDocument().GetPrintSettings().drawPaper;
  bool preview = run.preview;
  // The qualified name reaches the free function; without it the call would find this member. The
  // dialog works on the local values, so a cancel leaves the run's options as they were. Mode
  // kModePrintClose2 skips it and prints with the values gathered above.
  if (viewMode_ != kModePrintClose2 &&
      !qelview::RunPrintOptionDialog(this, sheetCount, from, to, copies, drawPaper, preview)) {
    return false;
  }
  SetPrintOptions({.copies = copies, .fromSheet = from, .toSheet = to, .drawPaper = drawPaper});
  SetViewerPrintRun(run, preview);
  optionsTaken_ = true;
  return true;
}

void QelEditView::SetMode(int mode) {
  // The mouse's tool: a box dragged or a click zooms; nothing on the page is picked.
  if (mode == kTextEditing) mode = cmd::kZoomBox;
  ::QelEditView::SetMode(mode);
  // Written after the base call, so the text with the preview hint is the last one set.
  if (GetPrintRun().previewShown)
    ShowStatus(kModePane, PreviewStatusText(ModeStatusText(mode)).c_str());
}

void QelEditView::CmPrinterSetup() {
  static_cast<void>(RunQELPrinterSetting(this, GetDocument().GetPapers()));
}

void QelEditView::CePrint(platform::TCommandEnabler& enabler) {
  // Serves both the print and the printer set-up commands: they need a printer and no puller at
  // work.
  EnableCommand(enabler, HasPrinter() && GetActivePuller() == nullptr);
}

std::string QelEditView::PrintDateText(int dateType) {
  if (dateType < kFirstDateType || dateType > kLastDateType) return {};
  char text[DateTextSize] = {};
  // Types count from 1 and FormatToday from 0, so type 1 asks for format 0 and type 19 for format
  // 18.
  FormatToday(dateType - 1, text);
  return text;
}

void QelEditView::DrawProgramMarks(GDI& gdi, QRNPaper& paper, int /*page*/, int dx, int dy) {
  // The starting dateType_ of -1 gives an empty text, and then nothing is drawn.
  const std::string date = PrintDateText(dateType_);
  if (!date.empty())
    (void)DrawInFrames(gdi, paper, "列印日期", date, kDateAlignment, false, dx, dy);
}

}  // namespace qelview
