// What a print run leaves to the page-content view: the status text of the print preview, and
// the close of a view that printed on request, after the print queue has worked off the run's
// spooled pages, so that the program never ends with pages nobody will print.
#include <string>

#include "base/ui/PumpMessages.h"
#include "editor/ui/ContentEditView.h"
#include "render/PrintJobManager.h"

std::string ContentEditView::PrintPreviewStatus(int mode, const std::string& text) {
  const std::string shown = mode == kPrintPreviewMove ? "調整紙張資料偏移量" : text;
  return shown + " (請按Esc鍵取消列印預視)";
}

void ContentEditView::CloseWhenPrinted() {
  int percent = 0;
  while (PrintQueue().Count() > 0) {
    PrintQueue().Step(percent);
    PumpMessages();
  }
  CloseView();
}
