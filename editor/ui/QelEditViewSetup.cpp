// The set-up that finishes a new or loaded document, the special new-document kinds, the
// type of an XML exchange file and the outside caller's signature images.
#include "editor/ui/QelEditView.h"

void QelEditView::SetupNewDocument() {
  if (!opened) return;
  if (!LoadPapers(newDocument, false)) return;
  setupDone = true;
  GotoPage(1, true);
}

void QelEditView::PlaceSignImages() {}

bool QelEditView::SetupDocumentKind(int /*kind*/) { return true; }

void QelEditView::SetupXmlDocumentKind(const char* /*path*/) {}
