// Undo records of the editing commands, and the undo and redo commands, for every view over
// page content; the view supplies the pages the records are taken from and its whole
// snapshot.
//
// Undo reads the top record and puts its content back before it takes the record off the
// stack; redo takes its snapshot back only once the view holds it. Either one that fails
// leaves the content, the record and the redo snapshot as they were.
#include <algorithm>
#include <memory>

#include "base/Error.h"
#include "base/ui/Prompts.h"
#include "content/DocData.h"
#include "content/GroupGraph.h"
#include "content/LineText.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "editor/CommandIds.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/UndoSnapshot.h"
#include "text/FrameText.h"
#include "text/UndoData.h"
#include "text/UndoList.h"

namespace {

/// A frame text's defaults for the paragraph of new words, which the caret's word sets as
/// the caret moves and which the file keeps.
struct ParagraphDefaults {
  int lineOffset = 0, lineAlign = 0, smallAlign = 0, firstIndent = 0, startIndent = 0,
      endIndent = 0;

  static ParagraphDefaults Of(const FrameText& text) {
    return {text.GetLineOffset(),  text.GetLineAlign(),   text.GetSmallAlign(),
            text.GetFirstIndent(), text.GetStartIndent(), text.GetEndIndent()};
  }
  void PutInto(FrameText& text) const {
    text.SetLineOffset(lineOffset);
    text.SetLineAlign(lineAlign);
    text.SetSmallAlign(smallAlign);
    text.SetFirstIndent(firstIndent);
    text.SetStartIndent(startIndent);
    text.SetEndIndent(endIndent);
  }
};

}  // namespace

// --- recording ----------------------------------------------------------------------------------

void ContentEditView::RecordUndo(unsigned command, int kind, int flag, Object* element) {
  typingRun.open = false;  // every recorded command ends a run of typing
  if (IsBackgroundEdit() || undoList->GetLevels() < 1) return;
  if (command == kTextEditing && kind == kLineStream) {
    // The text along a figure is kept with its figure, in the record of a figure change.
    auto* text = static_cast<LineText*>(static_cast<BaseTextStream*>(element));
    command = cmd::kChangeFigureShape;
    kind = 1;
    element = text != nullptr ? text->GetGraph() : nullptr;
  }
  UndoSnapshot::Source source;
  source.command = command;
  source.kind = kind;
  source.flag = flag;
  source.element = element;
  source.page = GetUndoPage();
  source.caretStream = caretStream;
  source.caretKind = caretKind;
  source.caretCell = caretKind == kCellStream ? currentFrame : nullptr;
  if (!undoList->Begin(command, static_cast<std::uint32_t>(source.page))) return;
  UndoSnapshot snapshot(GetUndoPages());
  if (!snapshot.Write(source, *undoList)) {
    undoList->Cancel();
    ClearError();  // the command goes on without undo
    return;
  }
  undoList->AddInt(caretStream != nullptr ? 1 : 0);
  undoList->AddInt(caretIndex);
  typingRun.recordedAtKey = typingRun.keys;
  ReleaseHiddenPageImages();
}

void ContentEditView::CancelUndoRecord() { undoList->Cancel(); }

void ContentEditView::RecordTextUndo() {
  if (caretStream == nullptr) return;
  if (caretKind == kCellStream)
    RecordUndo(kTextEditing, kCellStream, 0, currentFrame);
  else
    RecordUndo(kTextEditing, caretKind, 0, caretStream);
}

void ContentEditView::RecordTypingUndo(int character) {
  if (caretStream == nullptr) return;
  if (GetTypingRules().addWordUndo) {
    RecordTextUndo();
    return;
  }
  const std::int32_t count = caretStream->GetCount();
  const bool goesOn = typingRun.open && typingRun.stream == caretStream &&
                      typingRun.caret == caretIndex && typingRun.count == count &&
                      typingRun.keys == typingRun.lastKey + 1;
  // A character typed over the marked block shares the step its key recorded for the block.
  const bool keyRecorded = character != 0 && typingRun.recordedAtKey == typingRun.keys;
  if (!goesOn && !keyRecorded) {
    const UndoData* top = undoList->PeekUndo();
    RecordTextUndo();
    // A step that could not be recorded opens no run: the next character tries again.
    if (undoList->PeekUndo() == top) return;
  }
  if (character == 0) {
    typingRun.open = false;  // where a whole text leaves the caret is not known here
    return;
  }
  typingRun.open = true;
  typingRun.lastKey = typingRun.keys;
  typingRun.stream = caretStream;
  typingRun.caret = caretIndex + 1;
  typingRun.count = count + (TypedCharacterInserts(character) ? 1 : 0);
}

// --- undo and redo ------------------------------------------------------------------------------

void ContentEditView::CmUndo() {
  std::string fieldName;
  if (!StartUndoStep(undoList->CanUndo(), fieldName)) return;
  UndoSnapshot snapshot(GetUndoPages());
  std::unique_ptr<Object> redo(snapshot.CopyWholeDocument());
  if (redo == nullptr) {
    ClearError();
    if (!AskOkCancel(this,
                     "記憶體不夠，這個動作可能會造成部份資料流失，\n"
                     "是否確定要繼續執行回復的動作？",
                     true))
      return;
  }
  UndoData* record = undoList->PeekUndo();
  if (record == nullptr || !snapshot.Restore(*record)) {
    // Short of memory the record stays for another try; one that can never work goes.
    if (record != nullptr && snapshot.IsUnusable()) delete undoList->PopUndo(redo.release());
    PostError(ERR_NO_MEMORY);
    ShowError();
    return;
  }
  const bool restoreIndex = record->NextInt() != 0;
  const std::int32_t index = record->NextInt();
  delete undoList->PopUndo(redo.release());
  FinishUndo(fieldName, restoreIndex, index);
}

void ContentEditView::CmRedo() {
  std::string fieldName;
  if (!StartUndoStep(undoList->CanRedo(), fieldName)) return;
  std::unique_ptr<Object> redo(undoList->TakeRedo());
  UndoSnapshot snapshot(GetUndoPages());
  if (redo == nullptr || !snapshot.PutWholeDocument(*redo)) {
    undoList->SetRedo(redo.release());  // kept for another try
    ClearError();
    WarningBox(
        "記憶體不夠，目前資料已流失。\n你可以先釋放其他程式所佔用之記憶體後，\n"
        "再使用取消回復功能取回原來的資料。");
    return;
  }
  FinishUndo(fieldName, false, 0);
}

bool ContentEditView::StartUndoStep(bool available, std::string& fieldName) {
  if (IsLocked() || IsBackgroundEdit() || !available) return false;
  typingRun.open = false;
  CommitPendingGraph();
  NoteCaretBeforeUndo(fieldName);
  return true;
}

void ContentEditView::NoteCaretBeforeUndo(std::string& fieldName) {
  caretBeforeUndo = CaretBeforeUndo{};
  if (caretStream == nullptr) return;
  HideSelections();
  caretBeforeUndo.kind = caretKind;
  if (caretKind == kFieldStream) {
    fieldName = CaretFieldName();
  } else if (caretKind == kCellStream && currentFrame != nullptr) {
    caretBeforeUndo.table = currentFrame->GetTable();
    currentFrame->GetBoundLines(caretBeforeUndo.left, caretBeforeUndo.top, caretBeforeUndo.right,
                                caretBeforeUndo.bottom);
  }
}

void ContentEditView::DropCaretForUndo() {
  caretStream = nullptr;
  currentFrame = nullptr;
  pendingStream = nullptr;
  pendingKind = 0;
  pendingFrame = nullptr;
  ClearPressSelection();
}

void ContentEditView::FinishUndo(const std::string& fieldName, bool restoreIndex,
                                 std::int32_t index) {
  DropCaretForUndo();
  EndMultiSelect();
  RestoreCaretAfterUndo(fieldName, restoreIndex, index);
  MarkModified();
  ReleaseHiddenPageImages();
  AfterUndoStep();
  Invalidate(false);
}

void ContentEditView::RestoreCaretAfterUndo(const std::string& fieldName, bool restoreIndex,
                                            std::int32_t index) {
  const CaretBeforeUndo before = caretBeforeUndo;
  if (before.kind == 0) return;
  ClearContentSelections();
  const std::int32_t kept = caretIndex;
  bool placed = false;
  if (before.kind == kFieldStream && !fieldName.empty())
    placed = PlaceCaretInField(fieldName);
  else if (before.kind == kCellStream)
    placed = PlaceCaretInRecordedCell();
  if (!placed) {
    LeaveTextEditing();
    return;
  }
  caretIndex = std::clamp(restoreIndex ? index : kept, 0, caretStream->GetCount());
  RefreshInsertFormat();
  ShowCaret(true);
  // The insertion attributes follow the caret's word; the text keeps the defaults it was
  // restored with, so that the content is the one recorded.
  auto* frame = caretKind == kLineStream ? nullptr : dynamic_cast<FrameText*>(caretStream);
  const ParagraphDefaults restored =
      frame != nullptr ? ParagraphDefaults::Of(*frame) : ParagraphDefaults{};
  TakeWordFormat();
  if (frame != nullptr) restored.PutInto(*frame);
}

bool ContentEditView::PlaceCaretInRecordedCell() {
  const CaretBeforeUndo& before = caretBeforeUndo;
  DocData* content = GetPageContent();
  Table* table = before.table;
  if (content == nullptr || table == nullptr || content->GetTables().IndexOf(table) < 0)
    return false;
  LinkList& cells = table->GetCells();
  for (std::int32_t i = 0; i < cells.GetCount(); ++i) {
    auto* cell = static_cast<TableFrame*>(cells.At(i));
    TableVLine* left = nullptr;
    TableHLine* top = nullptr;
    TableVLine* right = nullptr;
    TableHLine* bottom = nullptr;
    cell->GetBoundLines(left, top, right, bottom);
    if (left == before.left && top == before.top && right == before.right &&
        bottom == before.bottom)
      return StartCellText(cell, false);
  }
  return false;
}

void ContentEditView::FindUndoCommands() {
  Responses.AddCommand(kUndo, [this] { CmUndo(); });
  Responses.AddCommand(kRedo, [this] { CmRedo(); });
}
