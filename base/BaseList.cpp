// The common base of the linked lists: lookup, cursor bookkeeping and destruction.
#include "base/BaseList.h"

#include <cassert>
#include <utility>

// Keeps a chain of nodes that point at objects, with a cursor remembering a visited node so that
// loops need not start again at the head. Lookups try the tail and the cursor before they walk the
// chain. Derived lists do the linking and unlinking themselves, then call NoteInserted or
// NoteRemoved so that count and cursor stay in step. cursorIndex may be -1 while cursorNode is
// set: the node is known, its position is not.
BaseList::BaseList(bool owns) : ownsObjects(owns) {}

BaseList::~BaseList() { Clear(); }

Object* BaseList::At(std::int32_t index) {
  if (index < 0 || index >= count) return nullptr;
  // The last index is answered from the tail and leaves the cursor where it was.
  if (index == count - 1) return tail->object;
  ListNode* node = head;
  std::int32_t position = 0;
  // The walk only goes forward, so the cursor helps only at or before the index: from 3, At(5)
  // takes two steps, while At(2) starts again at the head.
  if (cursorIndex != -1 && cursorNode != nullptr && cursorIndex <= index) {
    node = cursorNode;
    position = cursorIndex;
  }
  for (; position < index; ++position) node = node->next;
  cursorNode = node;
  cursorIndex = index;
  return node->object;
}

Object* BaseList::First() {
  if (head == nullptr) return nullptr;
  cursorNode = head;
  cursorIndex = 0;
  return head->object;
}

Object* BaseList::Last() {
  if (tail == nullptr) return nullptr;
  cursorNode = tail;
  cursorIndex = count - 1;
  return tail->object;
}

Object* BaseList::Next(Object* object) {
  std::int32_t index = -1;
  // FindNode tries the cursor's node first, so a First/Next loop over a list that holds an object
  // twice goes on from the occurrence it stands on.
  ListNode* node = FindNode(object, &index);
  if (node == nullptr) return nullptr;
  cursorNode = node->next;
  if (cursorNode == nullptr) {
    cursorIndex = -1;
    return nullptr;
  }
  cursorIndex = index == -1 ? -1 : index + 1;
  return cursorNode->object;
}

std::int32_t BaseList::IndexOf(Object* object) {
  if (object == nullptr || head == nullptr) return -1;
  // An object held twice, once at the tail, reports the tail's index.
  if (tail->object == object) return count - 1;
  if (cursorIndex != -1 && cursorNode != nullptr) {
    if (cursorNode->object == object) return cursorIndex;
    ListNode* after = cursorNode->next;
    if (after != nullptr && after->object == object) {
      cursorNode = after;
      return ++cursorIndex;
    }
  }
  std::int32_t position = 0;
  for (ListNode* node = head; node != nullptr; node = node->next, ++position) {
    if (node->object == object) {
      cursorNode = node;
      cursorIndex = position;
      return position;
    }
  }
  return -1;
}

void BaseList::Delete(Object* object) {
  // Unlinking comes first, so that Remove still gets a live object.
  Remove(object);
  delete object;
}

void BaseList::DeleteAt(std::int32_t index) {
  Object* object = At(index);
  if (object != nullptr) Delete(object);
}

void BaseList::DeleteAll() {
  while (Object* object = First()) {
    const std::int32_t before = count;
    Delete(object);
    // A Remove that failed to unlink would leave a node on a destroyed object.
    if (count >= before) break;
  }
}

void BaseList::Clear() {
  ListNode* node = head;
  while (node != nullptr) {
    ListNode* next = node->next;
    delete node;
    node = next;
  }
  head = tail = cursorNode = nullptr;
  count = 0;
  cursorIndex = -1;
}

ListNode* BaseList::FindNode(Object* object, std::int32_t* index) const {
  std::int32_t found = -1;
  ListNode* result = nullptr;
  if (object != nullptr && head != nullptr) {
    if (cursorNode != nullptr && cursorNode->object == object) {
      result = cursorNode;
      found = cursorIndex;
    } else if (cursorNode != nullptr && cursorNode->next != nullptr &&
               cursorNode->next->object == object) {
      result = cursorNode->next;
      found = cursorIndex == -1 ? -1 : cursorIndex + 1;
    } else if (tail->object == object) {
      result = tail;
      found = count - 1;
    } else {
      std::int32_t position = 0;
      for (ListNode* node = head; node != nullptr; node = node->next, ++position) {
        if (node->object == object) {
          result = node;
          found = position;
          break;
        }
      }
    }
  }
  if (index != nullptr) *index = found;
  return result;
}

void BaseList::NoteInserted(std::int32_t index) {
  ++count;
  if (cursorIndex == -1) return;
  // A negative index means an unknown place: the cursor keeps its node but loses its position.
  // Otherwise a cursor at 2 moves to 3 for an insertion at 2, and stays for one at 3.
  if (index < 0)
    cursorIndex = -1;
  else if (cursorIndex >= index)
    ++cursorIndex;
}

void BaseList::NoteRemoved(ListNode* node, std::int32_t index) {
  --count;
  // The successor takes over the removed node's index, so cursorIndex stays as it is; without a
  // successor the cursor falls back to the new tail. This reads node->next, so the node must not
  // be freed or cleared yet.
  if (node == cursorNode) {
    cursorNode = node->next;
    if (cursorNode == nullptr) {
      cursorNode = tail;
      cursorIndex = tail == nullptr ? -1 : count - 1;
    }
    return;
  }
  if (cursorIndex == -1) return;
  if (index < 0)
    cursorIndex = -1;
  else if (index < cursorIndex)
    --cursorIndex;
}

void BaseList::DestroyContents() {
  if (ownsObjects)
    DeleteAll();
  else
    Clear();
}

void BaseList::SwapContents(BaseList& other) {
  // The owning flag is not exchanged, so both lists must already agree on it.
  assert(ownsObjects == other.ownsObjects && "the objects would change owner");
  std::swap(count, other.count);
  std::swap(head, other.head);
  std::swap(tail, other.tail);
  std::swap(cursorNode, other.cursorNode);
  std::swap(cursorIndex, other.cursorIndex);
}
