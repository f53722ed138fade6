// The singly linked list: inserting and unlinking ListNodes.
#include "base/LinkList.h"

#include <new>

#include "base/Error.h"

namespace {

ListNode* NewNode(Object* object) {
  ListNode* node = new (std::nothrow) ListNode(object);
  if (node == nullptr) PostError(ERR_NO_MEMORY);
  return node;
}

}  // namespace

LinkList::LinkList(bool owns) : BaseList(owns) {}

LinkList::~LinkList() { DestroyContents(); }

void LinkList::Remove(Object* object) {
  if (object == nullptr || head == nullptr) return;
  ListNode* node = nullptr;
  std::int32_t index = 0;
  if (First() == object) {
    node = head;
    head = node->next;
    if (head == nullptr) tail = nullptr;
  } else {
    ListNode* before = head;
    for (node = head->next, index = 1; node != nullptr; before = node, node = node->next, ++index)
      if (node->object == object) break;
    if (node == nullptr) return;
    if (node == tail) tail = before;
    before->next = node->next;
  }
  NoteRemoved(node, index);
  delete node;
}

void LinkList::DeleteIf(const std::function<bool(Object*)>& doomed) {
  ListNode* before = nullptr;
  std::int32_t index = 0;
  for (ListNode* node = head; node != nullptr;) {
    ListNode* next = node->next;
    if (!doomed(node->object)) {
      before = node;
      ++index;
      node = next;
      continue;
    }
    if (before == nullptr)
      head = next;
    else
      before->next = next;
    if (node == tail) tail = before;
    Object* object = node->object;
    NoteRemoved(node, index);
    delete node;
    delete object;
    node = next;
  }
}

bool LinkList::InsertFirst(Object* object) {
  if (object == nullptr) return false;
  ListNode* node = NewNode(object);
  if (node == nullptr) return false;
  node->next = head;
  head = node;
  if (tail == nullptr) tail = node;
  NoteInserted(0);
  return true;
}

bool LinkList::Append(Object* object) {
  if (object == nullptr) return false;
  if (head == nullptr) return InsertFirst(object);
  ListNode* node = NewNode(object);
  if (node == nullptr) return false;
  tail->next = node;
  tail = node;
  NoteInserted(count);
  return true;
}

bool LinkList::InsertAfter(Object* after, Object* object) {
  if (object == nullptr) return false;
  if (after == nullptr) return InsertFirst(object);
  std::int32_t index = -1;
  ListNode* before = FindNode(after, &index);
  if (before == nullptr) return false;
  ListNode* node = NewNode(object);
  if (node == nullptr) return false;
  node->next = before->next;
  before->next = node;
  if (before == tail) tail = node;
  NoteInserted(index + 1);
  if (cursorNode != before) {
    cursorNode = before;
    cursorIndex = index;
  }
  return true;
}
