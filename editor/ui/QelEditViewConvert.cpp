// What the document view alone has of the conversions: the whole document's fields and
// layers converted, and the two conversion commands it keeps only as text editing.
#include "editor/CommandIds.h"
#include "editor/ui/QelEditView.h"

void QelEditView::FindDocumentConvertCommands() {
  Responses.AddCommand(cmd::kEnterTextUnlocked, [this] { SetMode(kTextEditing); });
  Responses.AddCommand(cmd::kEnterText, [this] { SetMode(kTextEditing); });
}

bool QelEditView::ConvertWholeContent(unsigned command, int first, int second) {
  if (command == cmd::kConvertNumbers) return document.ConvertTextAll(first);
  if (command == cmd::kCorrectBrackets) return document.ConvertPunctuationAll();
  return document.ConvertSpecialCodesAll(first, second);
}

void QelEditView::WholeContentConverted() {
  document.Layout();
  RefreshPageNumber();
}
