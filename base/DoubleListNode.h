// One link of a doubly linked list: a list node that also knows its predecessor.
#pragma once

#include "base/ListNode.h"

class DoubleListNode : public ListNode {
 public:
  explicit DoubleListNode(Object* held = nullptr) : ListNode(held) {}

  DoubleListNode* NextNode() const { return static_cast<DoubleListNode*>(next); }

  DoubleListNode* previous = nullptr;  ///< null at the head
};
