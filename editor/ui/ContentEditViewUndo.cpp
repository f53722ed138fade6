// Undo records of the editing commands, and the undo and redo commands, for every view over
// page content: the view's side of its undo controller (UndoController.cpp).
#include "content/TableFrame.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/UndoController.h"
#include "text/BaseTextStream.h"

void ContentEditView::RecordUndo(unsigned command, int kind, int flag, Object* element) {
  undo->Record(command, kind, flag, element);
}

void ContentEditView::CancelUndoRecord() { undo->GetList().Cancel(); }

void ContentEditView::RecordTextUndo() {
  if (caretPlace.text == nullptr) return;
  if (caretPlace.InCellText())
    RecordUndo(kTextEditing, kCellStream, 0, caretPlace.cell);
  else
    RecordUndo(kTextEditing, caretPlace.kind, 0, caretPlace.text);
}

void ContentEditView::CountTypedKey() { undo->GetTypingRun().CountKey(); }

void ContentEditView::RecordTypingUndo(int character) { undo->RecordTyping(character); }

UndoList& ContentEditView::GetUndoList() { return undo->GetList(); }

void ContentEditView::FindUndoCommands() {
  Responses.AddCommand(kUndo, [this] { undo->Undo(); });
  Responses.AddCommand(kRedo, [this] { undo->Redo(); });
}
