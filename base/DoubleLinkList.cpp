// The doubly linked list: inserting and unlinking DoubleListNodes, stepping backwards.
#include "base/DoubleLinkList.h"

#include <new>

#include "base/Error.h"

namespace {

DoubleListNode* NewNode(Object* object) {
  DoubleListNode* node = new (std::nothrow) DoubleListNode(object);
  if (node == nullptr) PostError(ERR_NO_MEMORY);
  return node;
}

DoubleListNode* AsDouble(ListNode* node) { return static_cast<DoubleListNode*>(node); }

}  // namespace

DoubleLinkList::DoubleLinkList(bool owns) : BaseList(owns) {}

DoubleLinkList::~DoubleLinkList() { DestroyContents(); }

Object* DoubleLinkList::At(std::int32_t index) {
  if (index < 0 || index >= count) return nullptr;
  if (cursorIndex == -1 || cursorNode == nullptr || index >= cursorIndex ||
      index < cursorIndex - index)
    return BaseList::At(index);
  DoubleListNode* node = AsDouble(cursorNode);
  for (std::int32_t position = cursorIndex; position > index; --position) node = node->previous;
  cursorNode = node;
  cursorIndex = index;
  return node->object;
}

void DoubleLinkList::Remove(Object* object) {
  std::int32_t index = -1;
  DoubleListNode* node = AsDouble(FindNode(object, &index));
  if (node == nullptr) return;
  if (node == head) {
    head = node->next;
    if (head == nullptr)
      tail = nullptr;
    else
      AsDouble(head)->previous = nullptr;
    index = 0;
  } else if (node == tail) {
    tail = node->previous;
    tail->next = nullptr;
    index = count - 1;
  } else {
    node->previous->next = node->next;
    node->NextNode()->previous = node->previous;
  }
  NoteRemoved(node, index);
  delete node;
}

bool DoubleLinkList::InsertFirst(Object* object) {
  if (object == nullptr) return false;
  DoubleListNode* node = NewNode(object);
  if (node == nullptr) return false;
  node->next = head;
  if (head != nullptr) AsDouble(head)->previous = node;
  head = node;
  if (tail == nullptr) tail = node;
  NoteInserted(0);
  return true;
}

bool DoubleLinkList::Append(Object* object) {
  if (object == nullptr) return false;
  if (head == nullptr) return InsertFirst(object);
  DoubleListNode* node = NewNode(object);
  if (node == nullptr) return false;
  node->previous = AsDouble(tail);
  tail->next = node;
  tail = node;
  NoteInserted(count);
  return true;
}

bool DoubleLinkList::InsertAfter(Object* after, Object* object) {
  if (object == nullptr) return false;
  if (after == nullptr) return InsertFirst(object);
  std::int32_t index = -1;
  DoubleListNode* before = AsDouble(FindNode(after, &index));
  if (before == nullptr) return false;
  DoubleListNode* node = NewNode(object);
  if (node == nullptr) return false;
  node->previous = before;
  node->next = before->next;
  if (before->next != nullptr) before->NextNode()->previous = node;
  before->next = node;
  if (before == tail) tail = node;
  NoteInserted(index + 1);
  if (cursorNode != before) {
    cursorNode = before;
    cursorIndex = index;
  }
  return true;
}

Object* DoubleLinkList::Previous(Object* object) {
  std::int32_t index = -1;
  DoubleListNode* node = AsDouble(FindNode(object, &index));
  if (node == nullptr || node->previous == nullptr) return nullptr;
  cursorNode = node->previous;
  cursorIndex = index == -1 ? -1 : index - 1;
  return cursorNode->object;
}
