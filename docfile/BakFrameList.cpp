// The field entries of an editing run: looked up by name, appended when new.
#include "docfile/BakFrameList.h"

#include <new>
#include <string>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "docfile/BakFramedata.h"
#include "docfile/BakText.h"

namespace {

/// Appends the entry, or deletes it and posts error 1.
BakFramedata* AppendEntry(BakFrameList& list, BakFramedata* entry) {
  if (entry == nullptr) {
    PostError(ERR_NO_MEMORY);
    return nullptr;
  }
  if (!list.Append(entry)) {
    delete entry;
    return nullptr;
  }
  return entry;
}

}  // namespace

BakFramedata* BakFrameList::FindOrAdd(const char* name) {
  // A name longer than an entry holds finds the entry made for it before.
  const std::string wanted = baktext::Cut(name);
  for (Object* object = First(); object != nullptr; object = Next(object)) {
    auto* entry = static_cast<BakFramedata*>(object);
    if (wanted == entry->GetName()) return entry;
  }
  return AppendEntry(*this, new (std::nothrow) BakFramedata(wanted.c_str()));
}

BakFramedata* BakFrameList::GetAt(std::int32_t index) {
  return static_cast<BakFramedata*>(At(index));
}

bool BakFrameList::Write(BaseFileIO& stream) {
  if (!stream.WriteLong(GetCount())) return false;
  for (Object* entry = First(); entry != nullptr; entry = Next(entry)) {
    if (!static_cast<BakFramedata*>(entry)->Write(stream)) return false;
  }
  return true;
}

bool BakFrameList::Read(BaseFileIO& stream) {
  DeleteAll();
  std::int32_t n = 0;
  if (!baktext::ReadCount(stream, BakFramedata::kMinimumSize, n)) return false;
  for (std::int32_t i = 0; i < n; ++i) {
    BakFramedata* entry = AppendEntry(*this, new (std::nothrow) BakFramedata(""));
    if (entry == nullptr || !entry->Read(stream)) return false;
  }
  return true;
}
