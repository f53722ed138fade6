// One page of the document drawn into any drawing interface, with the marks only printed
// copies carry.
#include "editor/ui/QelEditView.h"

void QelEditView::Draw(GDI& gdi) {
  if (!drawingEnabled) return;
  document.DrawPage(gdi, currentPage, true, 0, 0);
}

FrameText* QelEditView::DrawFieldFrame(TableFrame* /*frame*/, const char* /*text*/,
                                       int /*lineAlignment*/) {
  return nullptr;
}

void QelEditView::DrawStraddleSeal(int /*page*/, GDI& /*gdi*/, int /*dx*/, int /*dy*/) {}
