// The singly linked list of objects (compared by identity, held by pointer).
#pragma once

#include <functional>

#include "base/BaseList.h"

class LinkList : public BaseList {
 public:
  explicit LinkList(bool owns = false);
  ~LinkList() override;

  /// Unlinks the object (nothing when absent or null); the object itself survives.
  void Remove(Object* object) override;
  /// Unlinks and destroys every object `doomed` answers true for, in one pass (a Delete each
  /// would walk from the head each time); the others keep their order. `doomed` must not
  /// change the list; a derived class's Remove is not called.
  void DeleteIf(const std::function<bool(Object*)>& doomed);

  /// The inserts return false for a null object, and post ERR_NO_MEMORY when no node can be
  /// had; the list is then unchanged.
  [[nodiscard]] virtual bool InsertFirst(Object* object);
  [[nodiscard]] virtual bool Append(Object* object);
  /// A null predecessor inserts at the head; a predecessor not in the list gives false.
  [[nodiscard]] virtual bool InsertAfter(Object* after, Object* object);
};
