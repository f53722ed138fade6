// The editors' undo stack: one record per command, newest first, at most a set number of
// them, and one redo object (the snapshot taken just before the last undo, so that the undo
// itself can be taken back).
#pragma once

#include <cstdint>

#include "base/DoubleLinkList.h"

class UndoData;

class UndoList : public DoubleLinkList {
 public:
  /// Owning, no redo object, recording open.
  explicit UndoList(std::int32_t maxLevels);
  ~UndoList() override;

  /// Deletes the redo object and every record.
  void ClearAll();
  /// Deletes the redo object.
  void ClearRedo();
  /// Deletes the redo object and keeps at most `levels` records (below 0 counts as 0), the
  /// newest ones; a broken top record goes first.
  void SetLevels(std::int32_t levels);
  std::int32_t GetLevels() const { return maxLevels; }

  /// True when a complete record is there to undo (a broken top record is dropped first).
  bool CanUndo();
  /// True when a redo object is pending (a broken top record is dropped first).
  bool CanRedo();
  /// The top record's action, or -1 when there is none.
  std::int32_t GetUndoAction();

  /// Opens a new record on top for the command. False, and recording closed, when the
  /// record cannot be made or kept.
  bool Begin(std::uint32_t action, std::uint32_t param);
  /// Add to the record being recorded. A record that breaks on the way is deleted and
  /// recording closed, so the rest of the command's values are ignored. Nothing is stored
  /// while recording is closed or no record exists.
  void AddInt(std::int32_t value);
  void AddString(const char* text);
  /// True when the list took the object (stored, or deleted with a record that broke);
  /// false when nothing is being recorded and the object stays with the caller.
  bool AddObject(Object* object);
  /// Deletes the record being recorded and closes recording.
  void Cancel();

  /// Puts the record on top (dropping a broken top first and the redo object), deleting the
  /// oldest records beyond the limit. Refuses, deleting the record, when the limit is below
  /// 1, the record is null or broken, or no room can be had.
  bool Push(UndoData* record);
  /// The given object becomes the redo object; the top record is taken out and handed to the
  /// caller, or null when there is nothing to undo.
  UndoData* PopUndo(Object* redoObject);
  /// The top record, left on the stack (a broken top record is dropped first); null when
  /// there is nothing to undo. An undo reads it first and takes it off only once it worked.
  UndoData* PeekUndo();
  /// Deletes every record and hands over the redo object (null when none).
  Object* TakeRedo();
  /// Replaces the pending redo object.
  void SetRedo(Object* object);
  /// Unless recording is closed, a broken top record is deleted; recording is open again.
  void DropBrokenTop();

 private:
  UndoData* Top();
  // The record the adds go to, null while recording is closed.
  UndoData* Recording();
  // After an add: a record that broke is deleted and recording closed.
  void DropIfBroken(UndoData* record);
  void DropOldest();

  std::int32_t maxLevels;
  Object* redoObject = nullptr;
  std::uint8_t closed = 0;
};
