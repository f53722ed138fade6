// One link of a singly linked list; it points at its object but never owns it.
#pragma once

#include "base/Object.h"

class ListNode : public Object {
 public:
  explicit ListNode(Object* held = nullptr) : object(held) {}

  ListNode* next = nullptr;
  Object* object = nullptr;  ///< not owned: destroying the node leaves it alone
};
