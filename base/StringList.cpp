// The owning list of texts.
#include "base/StringList.h"

#include <new>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/ListString.h"
#include "base/StringUtil.h"

namespace {

const char* TextOf(const ListNode* node) {
  return static_cast<const ListString*>(node->object)->GetText();
}

}  // namespace

StringList::StringList() : DoubleLinkList(true) {}

StringList::~StringList() { DeleteAll(); }

bool StringList::Add(const char* text) {
  if (text == nullptr) return false;
  ListString* string = new (std::nothrow) ListString();
  if (string == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  bool added = string->SetText(text);
  if (added) {
    if (addMode == ADD_FRONT)
      added = InsertFirst(string);
    else if (addMode == ADD_SORTED)
      added = InsertSorted(string, text);
    else
      added = Append(string);
  }
  if (!added) delete string;
  return added;
}

bool StringList::InsertSorted(Object* string, const char* text) {
  Object* after = nullptr;
  for (Object* existing = First(); existing != nullptr; existing = Next(existing)) {
    if (StrCompare(static_cast<ListString*>(existing)->GetText(), text) > 0) break;
    after = existing;
  }
  return InsertAfter(after, string);
}

void StringList::AddAll(const StringList& other) {
  if (&other == this) {
    // Adding to the list being read would visit the new strings too.
    std::vector<std::string> texts;
    for (const ListNode* node = head; node != nullptr; node = node->next)
      texts.emplace_back(TextOf(node));
    for (const std::string& text : texts)
      if (!Add(text.c_str())) return;
    return;
  }
  // Out of memory, Add posts the error; the texts after the refused one are left out too,
  // so that none lands out of its order.
  for (const ListNode* node = other.GetHead(); node != nullptr; node = node->next)
    if (!Add(TextOf(node))) return;
}

std::int32_t StringList::IndexOf(const char* text) const {
  if (text == nullptr) return -1;
  std::int32_t index = 0;
  for (const ListNode* node = head; node != nullptr; node = node->next, ++index)
    if (StrCompare(TextOf(node), text) == 0) return index;
  return -1;
}

const char* StringList::GetAt(std::int32_t index) {
  Object* string = At(index);
  return string != nullptr ? static_cast<ListString*>(string)->GetText() : nullptr;
}

bool StringList::SetAt(std::int32_t index, const char* text) {
  Object* string = At(index);
  return string != nullptr && static_cast<ListString*>(string)->SetText(text);
}
