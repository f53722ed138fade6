/*
 * Overwrites the options of the caller's print run in place, whatever they held before; only the
 * preview flag varies, and a field not assigned here keeps the caller's value.
 */
#include "preview/ViewerPrintRun.h"

#include "editor/PrintRunState.h"

namespace qelview {

void SetViewerPrintRun(PrintRunState& run, bool preview) {
  run.preview = preview;
  run.distributionKind = 0;
  run.pageSelection = PrintRunState::kAllSheets;
  run.pausePerPage = false;
  run.backToFront = false;
  run.printCopies = false;
  run.printList = false;
  run.withAttachments = false;
  run.noSignature = false;
  run.recipientTextOutput = false;
  run.outputType = PrintRunState::kPrinter;
  run.background = false;
  run.backgroundRequested = false;
  run.autoDispatch = true;
  run.pagesTogether = true;
}

}  // namespace qelview
