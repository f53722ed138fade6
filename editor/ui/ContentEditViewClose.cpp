// Closing a view that printed on request: the print queue works off the run's spooled pages
// before the view goes, so that the program never ends with pages nobody will print.
#include "base/ui/PumpMessages.h"
#include "editor/ui/ContentEditView.h"
#include "render/PrintJobManager.h"

void ContentEditView::CloseWhenPrinted() {
  int percent = 0;
  while (PrintQueue().Count() > 0) {
    PrintQueue().Step(percent);
    PumpMessages();
  }
  CloseView();
}
