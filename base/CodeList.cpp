// The owning list of refused-code ranges.
#include "base/CodeList.h"

#include <new>

#include "base/CodeData.h"
#include "base/Error.h"

CodeList::CodeList() : DoubleLinkList(true) {}

bool CodeList::AddRange(std::int32_t first, std::int32_t last) {
  CodeData* range = new (std::nothrow) CodeData(first, last);
  if (range == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  if (Append(range)) return true;
  delete range;
  return false;
}

bool CodeList::Contains(std::uint32_t code) {
  for (Object* object = First(); object != nullptr; object = Next(object)) {
    if (static_cast<CodeData*>(object)->Contains(code)) return true;
  }
  return false;
}
