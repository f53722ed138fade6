// What the shared block commands ask of the document view: the outline fields whose item
// numbers a moved block renumbers, the field a block left, and the embedded fields and
// brackets that follow a change.
#include <string>

#include "docfile/LinkTextStream.h"
#include "editor/ui/QelEditView.h"

bool QelEditView::KeepsItemNumbers(int kind, BaseTextStream* text) const {
  if (kind != kFieldStream) return false;
  const std::string name = static_cast<LinkTextStream*>(text)->GetName();
  for (const char* part : {"主旨", "說明", "附件", "本文"})
    if (name.find(part) != std::string::npos) return true;
  return false;
}

void QelEditView::LayOutFieldSource(BaseTextStream* field) {
  static_cast<LinkTextStream*>(field)->LayoutAll(document.GetFontData());
}

void QelEditView::AfterBlockMove() { document.PullEmbeddedFields(); }

void QelEditView::CorrectPastedBrackets() {
  ConvertPunctuationRange(0, Caret().text->GetCount() - 1);
}
