// Turning pages by key and by command, going to a sheet, and the zoom commands.
#include "editor/ui/QelEditView.h"

void QelEditView::PageUp(bool /*byKey*/) {}

void QelEditView::PageDown(bool /*byKey*/) {}

void QelEditView::CmPreviousPage() { PageUp(false); }

void QelEditView::CmNextPage() { PageDown(false); }

void QelEditView::CmGotoPage() {}

void QelEditView::CmActualSize() {}

void QelEditView::CmZoomFactor(int /*commandId*/) {}

void QelEditView::CmWholePage() {}

bool QelEditView::MergeNextRecipient() { return false; }

void QelEditView::EndPrintSession() { multiAddressPrinting = false; }
