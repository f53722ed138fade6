// The caret in the form's cell texts: the press that puts it there, the keys (the key table
// and the typing path are the page-content view's), and leaving text editing.
#include "editor/ui/EditorHost.h"
#include "formeditor/ui/QrnEditView.h"
#include "input/ui/SymbolPaletteWindow.h"
#include "text/BaseTextStream.h"

bool QrnEditView::ClickText(int x, int y) {
  BaseTextStream* before = caretStream;
  bool found = false;
  if (!ClickCellText(x, y, found)) return false;
  PlaceCaretAtPoint(x, y);
  if (before == nullptr) {
    StartTextEditing();
  } else {
    TakeWordFormat();
    ShowCaret(false);
  }
  return true;
}

void QrnEditView::KeyInput(int character, KeyCode keyCode) {
  EditorHost::Current().NoteUserInput();
  // The symbol palette's footnote input sees every key first and may keep it.
  if (SpecialCodeWindowInputKey(character, keyCode)) return;
  if (caretStream == nullptr) {
    if (keyCode == kInsKey) SetInsertMode(!insertMode);
    return;
  }
  FinishKey(ActOnKey(character, keyCode));
}

void QrnEditView::Notify(int code, const char* text) {
  if (code == kNotifyPhrase || code == kNotifySymbol) InsertTextAtCaret(text);
  ContentEditView::Notify(code, text);
}

void QrnEditView::CmEditText() { SetMode(kTextEditing); }

void QrnEditView::CmEndTextEditing() {
  if (caretStream == nullptr) return;
  HideSelections();
  HideCursorBox();
  SetCaretStream(nullptr, 0);
  currentFrame = nullptr;
  SyncDictionaryField();
  SetMode(kTextEditing);
}

ContentEditView::TypingRules QrnEditView::GetTypingRules() const { return TypingRulesOf(settings); }

bool QrnEditView::SetAddWordUndo(bool on) {
  const bool was = settings.addWordUndo;
  settings.addWordUndo = on;
  return was;
}
