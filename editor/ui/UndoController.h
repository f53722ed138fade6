// The undo controller of a view over page content: it owns the undo list, the run of typed
// characters that shares one step, and the caret's place noted while a step is taken back. It
// records the editing commands' steps and runs undo and redo over its view, which supplies
// the pages the records are taken from and its whole snapshot.
//
// Undo reads the top record and puts its content back before it takes the record off the
// stack; redo takes its snapshot back only once the view holds it. Either one that fails
// leaves the content, the record and the redo snapshot as they were.
#pragma once

#include <cstdint>
#include <string>

#include "editor/TypingRun.h"
#include "editor/UndoCaretPlace.h"
#include "text/UndoList.h"

class ContentEditView;
class Object;

class UndoController {
 public:
  explicit UndoController(ContentEditView& owner) : view(owner) {}
  UndoController(const UndoController&) = delete;
  UndoController& operator=(const UndoController&) = delete;

  UndoList& GetList() { return list; }
  TypingRun& GetTypingRun() { return typingRun; }

  /// Opens the undo record of `command` before the page changes, with the caret that the
  /// step puts back; the command goes on without undo when the record cannot be made.
  void Record(unsigned command, int kind, int flag, Object* element);
  /// The step of a typed character (0 a whole text): one per character with AddWordUndo,
  /// else one before the first character of a run.
  void RecordTyping(int character);
  void Undo();
  void Redo();
  /// After an undo or redo: the caret back in the field of that name (at `index` when
  /// `restoreIndex`), or in the cell on the same rulings as before; else editing ends.
  void RestoreCaret(const std::string& fieldName, bool restoreIndex, std::int32_t index);

 private:
  /// The common start of undo and redo: false, doing nothing, when the view is locked, in
  /// background edit, or has no step to take (`available`).
  bool StartStep(bool available, std::string& fieldName);
  /// Where the caret was when an undo or redo began, so that it can find its text again
  /// once the text it stood in was replaced.
  void NoteCaret(std::string& fieldName);
  /// The caret lets go of its text without touching it (it may be gone); pending selections
  /// and picks go too.
  void DropCaret();
  /// The common end of undo and redo.
  void Finish(const std::string& fieldName, bool restoreIndex, std::int32_t index);
  /// The caret into the cell of the noted table on the noted rulings; false when that
  /// table or cell is gone.
  bool PlaceCaretInNotedCell();

  ContentEditView& view;
  UndoList list{3};  ///< the steps and the redo snapshot
  TypingRun typingRun;
  UndoCaretPlace caretBefore;
};
