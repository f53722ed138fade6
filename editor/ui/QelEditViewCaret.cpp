// The caret stream, the caret shown as the cursor box, the format new text takes, and the
// phrase picker following the caret's field.
#include "editor/ui/QelEditView.h"

void QelEditView::SetCaretStream(BaseTextStream* stream, int kind) {
  caretStream = stream;
  caretKind = kind;
}

void QelEditView::TakePendingSelection() {}

void QelEditView::HideSelections() {}

void QelEditView::ShowCaret(bool /*scroll*/) {}

void QelEditView::SkipGeneratedText(std::int32_t /*previousIndex*/, int /*moveKind*/) {}

void QelEditView::TakeStreamFormat(BaseTextStream* /*stream*/) {}

void QelEditView::TakeWordFormat() {}

void QelEditView::RefreshInsertFormat() {}

bool QelEditView::NewFrameText(TableFrame* /*frame*/, FrameText*& stream) {
  stream = nullptr;
  return false;
}

bool QelEditView::NewLineText(GroupGraph* /*figure*/, LineText*& text) {
  text = nullptr;
  return false;
}

void QelEditView::ApplyScaleViewRate() {}

void QelEditView::StartTextEditing() {}

void QelEditView::SyncDictionaryField() {}
