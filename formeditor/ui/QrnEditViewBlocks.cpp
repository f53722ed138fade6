// Blocks, search, the clipboard, the phrase dictionary and the keypads in the form view: the
// commands are the page-content view's; here the form answers what they ask of it (cell texts
// keep their item numbers, the shown dictionary, a persistent block) and switches dictionary
// input.
#include "content/LineText.h"
#include "content/TableFrame.h"
#include "formeditor/ui/QrnEditView.h"
#include "text/FrameText.h"

void QrnEditView::FindBlockBindings() {
  FindBlockCommands();
  Responses.AddCommand(kDictionaryInput, [this] { CmDictionaryInput(); });
}

void QrnEditView::CmDictionaryInput() {
  settings.dictionEnable = !settings.dictionEnable;
  SyncDictionaryField();
}

bool QrnEditView::BlockDictionaryName(std::string& name) {
  name = settings.dictionField;
  return true;
}

void QrnEditView::CorrectPastedBrackets() {
  const std::int32_t last = Caret().text->GetCount() - 1;
  if (Caret().InLineText())
    static_cast<void>(
        static_cast<LineText*>(Caret().text)->ConvertPunctuationForDirection(0, last));
  else
    static_cast<void>(
        static_cast<FrameText*>(Caret().text)->ConvertPunctuationForDirection(0, last));
}

// A cell made or reached by the press shows what the others show.
bool QrnEditView::PrepareClickedCell() {
  if (cellTextKind == TableFrame::kPlain || Caret().cell->GetKind() == cellTextKind) return true;
  TableFrame* cell = Caret().cell;
  SetCaretStream(nullptr, 0);
  cell->SetKind(cellTextKind, form.GetFontTable());
  return StartCellText(cell, false);
}
