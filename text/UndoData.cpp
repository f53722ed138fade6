// The undo record's arrays grow through non-throwing allocation, so that a memory failure in
// the middle of recording a command marks the record broken instead of ending the program.
#include "text/UndoData.h"

#include <cstring>
#include <new>

namespace {

// Makes room for one more element after `count`; false (the array unchanged) when the
// larger array cannot be had.
template <typename T>
bool RoomForOneMore(T*& array, std::int32_t count, std::int32_t& room) {
  if (count < room) return true;
  const std::int32_t larger = room < 4 ? 4 : room * 2;
  T* grown = new (std::nothrow) T[larger];
  if (grown == nullptr) return false;
  for (std::int32_t i = 0; i < count; ++i) grown[i] = array[i];
  delete[] array;
  array = grown;
  room = larger;
  return true;
}

// A copy of the text on the heap; `copy` is null for a null text. False when out of memory.
bool CopyText(const char* text, char*& copy) {
  copy = nullptr;
  if (text == nullptr) return true;
  const std::size_t size = std::strlen(text) + 1;
  copy = new (std::nothrow) char[size];
  if (copy == nullptr) return false;
  std::memcpy(copy, text, size);
  return true;
}

}  // namespace

UndoData::UndoData(std::uint32_t action, std::uint32_t param) : action(action), param(param) {}

UndoData::~UndoData() { Clear(); }

bool UndoData::PushInt(std::int32_t value) {
  if (IsBroken() || !RoomForOneMore(ints, intCount, intRoom)) {
    MarkBroken();
    return false;
  }
  ints[intCount++] = value;
  return true;
}

bool UndoData::PushString(const char* text) {
  char* copy = nullptr;
  if (IsBroken() || !RoomForOneMore(strings, stringCount, stringRoom) || !CopyText(text, copy)) {
    MarkBroken();
    return false;
  }
  strings[stringCount++] = copy;
  return true;
}

bool UndoData::PushObject(Object* object) {
  if (IsBroken() || !RoomForOneMore(objects, objectCount, objectRoom)) {
    delete object;
    MarkBroken();
    return false;
  }
  objects[objectCount++] = object;
  return true;
}

UndoData& UndoData::AddInt(std::int32_t value) {
  (void)PushInt(value);
  return *this;
}

UndoData& UndoData::AddString(const char* text) {
  (void)PushString(text);
  return *this;
}

UndoData& UndoData::AddObject(Object* object) {
  (void)PushObject(object);
  return *this;
}

std::int32_t UndoData::NextInt() { return intCursor < intCount ? ints[intCursor++] : 0; }

const char* UndoData::NextString() {
  return stringCursor < stringCount ? strings[stringCursor++] : nullptr;
}

Object* UndoData::NextObject() {
  return objectCursor < objectCount ? objects[objectCursor++] : nullptr;
}

Object* UndoData::TakeObject() {
  if (objectCursor >= objectCount) return nullptr;
  Object* object = objects[objectCursor];
  objects[objectCursor++] = nullptr;
  return object;
}

void UndoData::Clear() {
  for (std::int32_t i = 0; i < stringCount; ++i) delete[] strings[i];
  for (std::int32_t i = 0; i < objectCount; ++i) delete objects[i];
  delete[] ints;
  delete[] strings;
  delete[] objects;
  ints = nullptr;
  strings = nullptr;
  objects = nullptr;
  intCount = objectCount = stringCount = 0;
  intCursor = objectCursor = stringCursor = 0;
  intRoom = objectRoom = stringRoom = 0;
}

void UndoData::MarkBroken() {
  Clear();
  broken = 1;
}
