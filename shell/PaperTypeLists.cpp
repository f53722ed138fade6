// Editing copies of the document-type catalogue.
#include "shell/PaperTypeLists.h"

#include "base/Error.h"
#include "docfile/DocCatalogue.h"

namespace {

constexpr int kListCount = 4;

StringList& CatalogueList(int n) {
  switch (n) {
    case 0:
      return DocCatalogue::GetTypes();
    case 1:
      return DocCatalogue::GetFirstPapers();
    case 2:
      return DocCatalogue::GetContinuationPapers();
    default:
      return DocCatalogue::GetLastPapers();
  }
}

// A copy of `source` into the emptied `target`; false when memory ran out on the way.
[[nodiscard]] bool CopyList(StringList& target, StringList& source) {
  target.DeleteAll();
  for (std::int32_t i = 0; i < source.GetCount(); ++i) {
    if (!target.Add(source.GetAt(i))) return false;
  }
  return true;
}

}  // namespace

StringList* PaperTypeLists::Lists(int n) {
  StringList* lists[kListCount] = {&types, &firstPapers, &continuationPapers, &lastPapers};
  return lists[n];
}

bool PaperTypeLists::CopyCatalogue() {
  const std::int32_t count = DocCatalogue::TypeCount();
  for (int n = 0; n < kListCount; ++n) {
    if (!CopyList(*Lists(n), CatalogueList(n)) || Lists(n)->GetCount() != count) {
      ClearError();
      SetErrorCode(ERR_NO_MEMORY);
      return false;
    }
  }
  return true;
}

PaperTypeLists::Result PaperTypeLists::AddType(const char* name, const char* first,
                                               const char* continuation, const char* last,
                                               std::int32_t& index) {
  if (name == nullptr || *name == '\0') return Result::NoName;
  if (types.IndexOf(name) >= 0) return Result::NameExists;
  const char* entries[kListCount] = {name, first, continuation, last};
  // Built on copies, so that running out of memory half-way leaves the lists whole.
  StringList edited[kListCount];
  for (int n = 0; n < kListCount; ++n) {
    StringList& list = *Lists(n);
    const std::int32_t count = list.GetCount();
    const std::int32_t before = count > 0 ? count - 1 : 0;
    bool copied = true;
    for (std::int32_t i = 0; i < before && copied; ++i) copied = edited[n].Add(list.GetAt(i));
    copied = copied && edited[n].Add(entries[n] != nullptr ? entries[n] : "");
    if (copied && count > 0) copied = edited[n].Add(list.GetAt(count - 1));
    if (!copied) {
      index = -1;
      return Result::NoMemory;
    }
  }
  for (int n = 0; n < kListCount; ++n) Lists(n)->SwapContents(edited[n]);
  index = types.IndexOf(name);
  return Result::Done;
}

PaperTypeLists::Result PaperTypeLists::DeleteType(const char* name) {
  const std::int32_t index = types.IndexOf(name);
  if (index < 0) return Result::NotFound;
  if (index < kProtectedTypes || index == types.GetCount() - 1) return Result::Protected;
  for (int n = 0; n < kListCount; ++n) Lists(n)->DeleteAt(index);
  return Result::Done;
}

bool PaperTypeLists::StoreType(std::int32_t index, const char* first, const char* continuation,
                               const char* last) {
  if (index < 0) return true;
  return firstPapers.SetAt(index, first) && continuationPapers.SetAt(index, continuation) &&
         lastPapers.SetAt(index, last);
}

bool PaperTypeLists::Commit(const char* systemPath, std::int32_t userIndex) {
  ClearError();
  StringList fresh[kListCount];
  for (int n = 0; n < kListCount; ++n) {
    if (!CopyList(fresh[n], *Lists(n))) {
      if (!HasError()) SetErrorCode(ERR_NO_MEMORY);
      return false;
    }
  }
  // Swapping moves no text, so it cannot fail; the previous lists wait in `fresh` until the
  // file is written.
  for (int n = 0; n < kListCount; ++n) CatalogueList(n).SwapContents(fresh[n]);
  if (DocCatalogue::Save(systemPath, userIndex)) return true;
  for (int n = 0; n < kListCount; ++n) CatalogueList(n).SwapContents(fresh[n]);
  return false;
}

const char* PaperTypeLists::Message(Result result) {
  switch (result) {
    case Result::NoName:
      return "請先輸入新的公文文別名稱";
    case Result::NameExists:
      return "欲新增的公文文別已存在";
    case Result::NotFound:
      return "請先指定欲修改用紙的公文文別";
    case Result::Protected:
      return "研考會制定之標準公文文別不可刪除";
    case Result::NoMemory:
      return ErrorMessage(ERR_NO_MEMORY);
    case Result::Done:
      break;
  }
  return "";
}
