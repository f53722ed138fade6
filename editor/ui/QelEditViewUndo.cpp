// What the document view adds to the shared undo: its pages and fields as the records' source,
// the caret's field found again by name, and the page images and field frames after a step.
#include "docfile/LinkTextStream.h"
#include "editor/ui/QelEditView.h"

void QelEditView::ReleaseHiddenPageImages() {
  document.ReleasePageImages(currentPage, settings.tempSaveImage);
}

std::string QelEditView::CaretFieldName() const {
  if (!Caret().InFieldText() || Caret().text == nullptr) return {};
  return static_cast<LinkTextStream*>(Caret().text)->GetName();
}

bool QelEditView::PlaceCaretInField(const std::string& name) {
  LinkTextStream* field = document.GetStreams().Get(name.c_str());
  if (field == nullptr) return false;
  SetCaretStream(field, kFieldStream);
  return true;
}

void QelEditView::ClearContentSelections() { document.ClearSelections(); }

void QelEditView::AfterUndoStep() { MarkEmptyFieldFrames(); }
