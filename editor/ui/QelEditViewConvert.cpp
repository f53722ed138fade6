// What the document view alone has of the conversions: the whole document's fields and
// layers converted, and the two conversion commands it keeps only as text editing.
#include "editor/ui/QelEditView.h"

void QelEditView::FindDocumentConvertCommands() {
  Responses.AddCommand(1574, [this] { SetMode(kTextEditing); });
  Responses.AddCommand(1575, [this] { SetMode(kTextEditing); });
}

bool QelEditView::ConvertWholeContent(unsigned command, int first, int second) {
  if (command == 1571) return document.ConvertTextAll(first);
  if (command == 1572) return document.ConvertPunctuationAll();
  return document.ConvertSpecialCodesAll(first, second);
}

void QelEditView::WholeContentConverted() {
  document.Layout();
  RefreshPageNumber();
}
