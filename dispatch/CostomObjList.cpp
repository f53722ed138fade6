// The owning list of recipient-unit records.
#include "dispatch/CostomObjList.h"

#include <new>
#include <string_view>

#include "base/Error.h"

CostomObjList::CostomObjList() : DoubleLinkList(false) {}

CostomObjList::~CostomObjList() {
  // Cleared along with the records, so the count does not outlive them.
  counter = 0;
  DeleteAll();
}

// The source stays the caller's; the list takes over only the copy made here, and `counter` rises
// only once that copy is in the list.
bool CostomObjList::AddCopy(const CostomObj* source) {
  if (source == nullptr) return false;
  CostomObj* copy = new (std::nothrow) CostomObj;
  if (copy == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  copy->CopyFrom(*source);
  // A refused append is a failed copy: the caller must not count on the record.
  if (!Append(copy)) {
    // The list did not take the copy, so it is still ours to delete.
    delete copy;
    PostError(ERR_NO_MEMORY);
    return false;
  }
  ++counter;
  return true;
}

CostomObjList& CostomObjList::AddFromRecord(const CostomObj* record) {
  // The result is dropped for the sake of chaining; a failure shows only in the posted error or
  // the count.
  static_cast<void>(AddCopy(record));
  return *this;
}

CostomObjList& CostomObjList::AddAllFrom(CostomObjList& other) {
  if (&other == this) return *this;  // copying into the list being read would never end
  for (Object* record = other.First(); record != nullptr; record = other.Next(record)) {
    // A record that fails to copy is skipped and the loop goes on, so this list may gain fewer
    // records than the other holds.
    AddFromRecord(static_cast<const CostomObj*>(record));
  }
  return *this;
}

CostomObj* CostomObjList::GetAt(std::int32_t index) {
  // Taken afresh from the base list, whose own count decides the valid range: with 3 records the
  // indexes 0 to 2 are accepted.
  counter = GetCount();
  if (index < 0 || index >= counter) return nullptr;
  return static_cast<CostomObj*>(At(index));
}

// Walks from the front and returns the first match, so later duplicates stay hidden. The record
// remains the list's property.
CostomObj* CostomObjList::FindBy(const char* text, FieldOf field) {
  if (text == nullptr || *text == '\0') return nullptr;
  for (Object* item = First(); item != nullptr; item = Next(item)) {
    auto* record = static_cast<CostomObj*>(item);
    const char* value = field(*record);
    // Whole texts are compared byte by byte. Stored names were cut to 127 bytes, so a longer
    // search text matches none of them.
    if (*value != '\0' && std::string_view(value) == text) return record;
  }
  return nullptr;
}

// The lambdas here and below capture nothing, as they must to convert to the plain function
// pointer FieldOf.
CostomObj* CostomObjList::FindByName(const char* text) {
  return FindBy(text, [](const CostomObj& record) -> const char* { return record.name; });
}

CostomObj* CostomObjList::FindBySecondName(const char* text) {
  return FindBy(text, [](const CostomObj& record) -> const char* { return record.secondName; });
}

CostomObj* CostomObjList::FindByThirdName(const char* text) {
  return FindBy(text, [](const CostomObj& record) -> const char* { return record.thirdName; });
}
