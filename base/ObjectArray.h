// A fixed-capacity array of object pointers for large stores: one allocation, no growth.
#pragma once

#include <cstdint>

#include "base/Object.h"

class ObjectArray : public Object {
 public:
  /// The largest capacity (the storage of one array stays below 64 KB).
  static constexpr std::int32_t kMaxCapacity = 16375;

  /// An owning array destroys its items when it is destroyed.
  explicit ObjectArray(bool owns = false);
  ObjectArray(const ObjectArray&) = delete;
  ObjectArray& operator=(const ObjectArray&) = delete;
  ~ObjectArray() override;

  /// Sets the capacity; false above kMaxCapacity, below the count, or when no storage can be
  /// had (nothing is posted then).
  [[nodiscard]] bool Reserve(std::int32_t capacity);
  /// False when the capacity is reached. Inline: a text appends each word it reads.
  [[nodiscard]] bool Append(Object* item) {
    if (count >= capacity) return false;
    items[count++] = item;
    return true;
  }
  /// A negative index inserts at 0, one at or past the count appends; false when full.
  [[nodiscard]] bool InsertAt(std::int32_t index, Object* item);
  /// Takes the item out (not destroyed); null outside the range.
  [[nodiscard]] Object* RemoveAt(std::int32_t index);
  /// Null outside the range.
  Object* At(std::int32_t index) const {
    return index >= 0 && index < count ? items[index] : nullptr;
  }
  std::int32_t GetCount() const { return count; }
  std::int32_t GetCapacity() const { return capacity; }
  /// Moves the items from index `from` on to the end of `into`, in order; false, and nothing
  /// moved, when `from` is outside 0..count or they do not fit.
  [[nodiscard]] bool MoveTail(std::int32_t from, ObjectArray& into);
  /// Forgets the items without destroying them; the storage stays.
  void Clear();
  /// Destroys every item; the storage stays.
  void DeleteAll();

 private:
  std::int32_t capacity = 0;
  std::int32_t count = 0;
  Object** items = nullptr;
  bool ownsObjects = false;
};
