// The common base of the linked lists: count, head and tail, and a cursor (the node last
// visited and its index) that makes First/Next iteration and ascending At loops cheap.
#pragma once

#include <cstdint>

#include "base/ListNode.h"
#include "base/Object.h"

class BaseList : public Object {
 public:
  /// An owning list destroys its objects when it is destroyed.
  explicit BaseList(bool owns);
  BaseList(const BaseList&) = delete;
  BaseList& operator=(const BaseList&) = delete;
  /// Destroys the nodes. Owning lists destroy their objects in their own destructors, where
  /// the virtual Remove still reaches them.
  ~BaseList() override;

  /// The object at an index, null outside 0..count-1; moves the cursor there.
  virtual Object* At(std::int32_t index);
  /// Unlinks the object; the object itself survives.
  virtual void Remove(Object* object) = 0;

  std::int32_t GetCount() const { return count; }
  bool IsEmpty() const { return head == nullptr; }

  Object* First();
  Object* Last();
  /// The object after the given one; null at the end or when the object is absent.
  Object* Next(Object* object);
  /// Position of the object (compared by identity), -1 when absent or null.
  std::int32_t IndexOf(Object* object);

  /// Remove, then destroys the object, member or not.
  void Delete(Object* object);
  void DeleteAt(std::int32_t index);
  /// Destroys every object whatever the owning flag says.
  void DeleteAll();
  /// Destroys every node but no object.
  void Clear();
  /// Exchanges the contents (nodes, objects, cursors) with another list of the same
  /// ownership; allocates nothing, so a list built aside can replace another whole.
  void SwapContents(BaseList& other);

  ListNode* GetHead() const { return head; }
  ListNode* GetTail() const { return tail; }

 protected:
  /// The node holding the object and its index (-1 when not known); null when absent.
  /// Leaves the cursor where it is.
  ListNode* FindNode(Object* object, std::int32_t* index) const;
  void NoteInserted(std::int32_t index);
  /// Call after the node has been unlinked (head and tail already updated).
  void NoteRemoved(ListNode* node, std::int32_t index);
  /// Destroys the objects when owning, else only the nodes; for the derived destructors.
  void DestroyContents();

  std::int32_t count = 0;
  ListNode* head = nullptr;
  ListNode* tail = nullptr;
  ListNode* cursorNode = nullptr;
  std::int32_t cursorIndex = -1;
  bool ownsObjects = false;
};
