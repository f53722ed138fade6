// The doubly linked list of objects: the LinkList contracts plus stepping backwards.
#pragma once

#include "base/BaseList.h"
#include "base/DoubleListNode.h"

class DoubleLinkList : public BaseList {
 public:
  explicit DoubleLinkList(bool owns = false);
  ~DoubleLinkList() override;

  /// Walks backwards from the cursor when the target lies below it and nearer to it.
  Object* At(std::int32_t index) override;
  void Remove(Object* object) override;

  [[nodiscard]] virtual bool InsertFirst(Object* object);
  [[nodiscard]] virtual bool Append(Object* object);
  [[nodiscard]] virtual bool InsertAfter(Object* after, Object* object);

  /// The object before the given one; null at the head or when the object is absent.
  Object* Previous(Object* object);
};
