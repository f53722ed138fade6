// The singly linked list of objects (compared by identity, held by pointer).
#pragma once

#include "base/BaseList.h"

class LinkList : public BaseList {
 public:
  explicit LinkList(bool owns = false);
  ~LinkList() override;

  /// Unlinks the object (nothing when absent or null); the object itself survives.
  void Remove(Object* object) override;

  /// The inserts return false for a null object, and post ERR_NO_MEMORY when no node can be
  /// had; the list is then unchanged.
  [[nodiscard]] virtual bool InsertFirst(Object* object);
  [[nodiscard]] virtual bool Append(Object* object);
  /// A null predecessor inserts at the head; a predecessor not in the list gives false.
  [[nodiscard]] virtual bool InsertAfter(Object* after, Object* object);
};
