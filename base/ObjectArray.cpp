// The fixed-capacity pointer array: items move with plain copies, the storage never grows.
#include "base/ObjectArray.h"

#include <cstring>
#include <new>

ObjectArray::ObjectArray(bool owns) : ownsObjects(owns) {}

ObjectArray::~ObjectArray() {
  if (ownsObjects)
    DeleteAll();
  else
    Clear();
  delete[] items;
}

bool ObjectArray::Reserve(std::int32_t newCapacity) {
  if (newCapacity > kMaxCapacity || newCapacity < count) return false;
  if (newCapacity <= 0) return true;
  Object** storage = new (std::nothrow) Object*[newCapacity];
  if (storage == nullptr) return false;
  if (count > 0) std::memcpy(storage, items, sizeof(Object*) * count);
  delete[] items;
  items = storage;
  capacity = newCapacity;
  return true;
}

bool ObjectArray::InsertAt(std::int32_t index, Object* item) {
  if (count >= capacity) return false;
  if (index < 0) index = 0;
  if (index > count) index = count;
  if (index < count)  // an append, the common case, moves nothing
    std::memmove(items + index + 1, items + index, sizeof(Object*) * (count - index));
  items[index] = item;
  ++count;
  return true;
}

Object* ObjectArray::RemoveAt(std::int32_t index) {
  if (index < 0 || index >= count) return nullptr;
  Object* item = items[index];
  std::memmove(items + index, items + index + 1, sizeof(Object*) * (count - index - 1));
  --count;
  return item;
}

bool ObjectArray::MoveTail(std::int32_t from, ObjectArray& into) {
  if (from < 0 || from > count) return false;
  const std::int32_t moved = count - from;
  if (moved > into.capacity - into.count) return false;
  if (moved > 0) std::memcpy(into.items + into.count, items + from, sizeof(Object*) * moved);
  into.count += moved;
  count = from;
  return true;
}

void ObjectArray::Clear() { count = 0; }

void ObjectArray::DeleteAll() {
  for (std::int32_t i = 0; i < count; ++i) delete items[i];
  count = 0;
}
