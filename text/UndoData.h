// One command's undo record: the numbers, texts and objects the command needs to reverse
// itself, read back in the order they were pushed.
#pragma once

#include <cstdint>

#include "base/Object.h"

class UndoData : public Object {
 public:
  UndoData(std::uint32_t action, std::uint32_t param);
  UndoData(const UndoData&) = delete;
  UndoData& operator=(const UndoData&) = delete;
  ~UndoData() override;

  std::uint32_t GetAction() const { return action; }
  std::uint32_t GetParam() const { return param; }
  /// A push failed: the record was emptied and cannot reverse its command.
  bool IsBroken() const { return broken != 0; }

  /// Each push stores one value after the others of its kind. On a memory failure, or on a
  /// record already broken, the record is marked broken (a given object is deleted) and the
  /// result is false.
  bool PushInt(std::int32_t value);
  /// Stores a copy of the text (null stays null).
  bool PushString(const char* text);
  /// The record owns the object from now on (null is stored as null).
  bool PushObject(Object* object);
  /// The pushes, for chained calls.
  UndoData& AddInt(std::int32_t value);
  UndoData& AddString(const char* text);
  UndoData& AddObject(Object* object);

  /// The next value of the kind in push order; 0 or null once all were read.
  std::int32_t NextInt();
  const char* NextString();
  /// The object stays owned by the record.
  Object* NextObject();
  /// The caller owns the object; the record keeps a null in its place.
  Object* TakeObject();

  /// The next reads start again at the first value of each kind.
  void Rewind() { intCursor = objectCursor = stringCursor = 0; }

  /// Frees the numbers, the texts and every object still held.
  void Clear();
  /// Clear, and the record counts as broken.
  void MarkBroken();

 private:
  std::uint32_t action;
  std::uint32_t param;
  std::int32_t intCount = 0;
  std::int32_t objectCount = 0;
  std::int32_t stringCount = 0;
  std::int32_t intCursor = 0;
  std::int32_t objectCursor = 0;
  std::int32_t stringCursor = 0;
  // Room in each array; the counts say how much of it holds values.
  std::int32_t intRoom = 0;
  std::int32_t objectRoom = 0;
  std::int32_t stringRoom = 0;
  std::int32_t* ints = nullptr;
  char** strings = nullptr;
  Object** objects = nullptr;
  std::uint8_t broken = 0;
};
