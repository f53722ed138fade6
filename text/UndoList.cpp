// The undo stack: records newest first, the level limit, the recording state of the command
// being recorded, and the redo object.
#include "text/UndoList.h"

#include <new>

#include "text/UndoData.h"

UndoList::UndoList(std::int32_t maxLevels) : DoubleLinkList(true), maxLevels(maxLevels) {}

// The records are freed by the owning base list; the redo object is held outside it.
UndoList::~UndoList() { delete redoObject; }

void UndoList::ClearAll() {
  ClearRedo();
  DeleteAll();
}

void UndoList::ClearRedo() { SetRedo(nullptr); }

void UndoList::SetLevels(std::int32_t levels) {
  ClearRedo();
  maxLevels = levels < 0 ? 0 : levels;
  DropBrokenTop();
  // With five records and a new limit of 2, the three oldest go.
  DropOldest();
}

bool UndoList::CanUndo() {
  DropBrokenTop();
  return !IsEmpty();
}

bool UndoList::CanRedo() {
  DropBrokenTop();
  return redoObject != nullptr;
}

std::int32_t UndoList::GetUndoAction() {
  // Looks at the top without DropBrokenTop, so unlike CanUndo it does not reopen a closed
  // recording.
  UndoData* top = Top();
  return top != nullptr ? static_cast<std::int32_t>(top->GetAction()) : -1;
}

bool UndoList::Begin(std::uint32_t action, std::uint32_t param) {
  UndoData* record = new (std::nothrow) UndoData(action, param);
  if (record == nullptr || !Push(record)) {
    // The top is now an earlier command's record, or none. Closing keeps this command's adds out
    // of it.
    closed = 1;
    return false;
  }
  return true;
}

void UndoList::AddInt(std::int32_t value) {
  UndoData* record = Recording();
  if (record == nullptr) return;
  (void)record->PushInt(value);
  DropIfBroken(record);
}

void UndoList::AddString(const char* text) {
  UndoData* record = Recording();
  if (record == nullptr) return;
  (void)record->PushString(text);
  DropIfBroken(record);
}

bool UndoList::AddObject(Object* object) {
  UndoData* record = Recording();
  if (record == nullptr) return false;
  (void)record->PushObject(object);
  DropIfBroken(record);
  return true;
}

void UndoList::Cancel() {
  // While recording is closed the top belongs to an earlier command and must stay.
  if (closed == 0) Delete(Top());
  closed = 1;
}

bool UndoList::Push(UndoData* record) {
  // Runs before the insertion because it judges the current top, and it reopens recording for the
  // new record. The redo object is lost even when the push is then refused.
  DropBrokenTop();
  ClearRedo();
  if (maxLevels < 1 || record == nullptr || record->IsBroken() || !InsertFirst(record)) {
    delete record;
    return false;
  }
  DropOldest();
  return true;
}

UndoData* UndoList::PopUndo(Object* redo) {
  // The redo object is replaced even when there turns out to be nothing to undo.
  SetRedo(redo);
  if (!CanUndo()) return nullptr;
  UndoData* top = Top();
  Remove(top);
  return top;
}

UndoData* UndoList::PeekUndo() { return CanUndo() ? Top() : nullptr; }

Object* UndoList::TakeRedo() {
  DropBrokenTop();
  DeleteAll();
  Object* redo = redoObject;
  // Forgotten here because the caller now owns it; otherwise the destructor would delete it again.
  redoObject = nullptr;
  return redo;
}

void UndoList::SetRedo(Object* object) {
  // Setting the pending object again must not delete it and keep a dangling pointer.
  if (object == redoObject) return;
  delete redoObject;
  redoObject = object;
}

void UndoList::DropBrokenTop() {
  UndoData* top = Top();
  if (closed == 0 && top != nullptr && top->IsBroken()) Delete(top);
  closed = 0;
}

UndoData* UndoList::Top() { return static_cast<UndoData*>(First()); }

UndoData* UndoList::Recording() { return closed == 0 ? Top() : nullptr; }

void UndoList::DropIfBroken(UndoData* record) {
  if (!record->IsBroken()) return;
  Delete(record);
  // Without this the command's next add would land in the older record that has just become the
  // top.
  closed = 1;
}

// Newest first means the oldest is at the tail: with a limit of 3 and four records, index 3 goes.
void UndoList::DropOldest() {
  while (GetCount() > maxLevels) DeleteAt(GetCount() - 1);
}
