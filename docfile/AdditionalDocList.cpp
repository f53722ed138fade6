// The attachment list: its folder, its stream form and its order by type.
#include "docfile/AdditionalDocList.h"

#include <algorithm>
#include <new>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/ListNode.h"
#include "base/PathName.h"
#include "docfile/AdditionalDoc.h"
#include "platform/FileSystem.h"

namespace {

// The smallest record: the short form without contents or portable copy.
constexpr std::int32_t kSmallestRecord =
    2 + AdditionalDoc::kTextSize + AdditionalDoc::kPathSize + 18;

std::string NewFolder() {
  char unique[UniqueNameSize] = {};
  // The name's reserving file in the temporary directory is only needed for the name.
  if (!MakeUniqueName(unique)) return {};
  ReleaseUniqueName(unique);
  char folder[PathSize] = {};
  if (!JoinPath(TempDirectoryInUse().c_str(), unique, folder)) return {};
  return folder;
}

}  // namespace

AdditionalDocList::AdditionalDocList() : LinkList(true), folder(NewFolder()) {
  if (!folder.empty()) static_cast<void>(MakeDirectory(folder.c_str()));
}

AdditionalDocList::~AdditionalDocList() {
  DestroyContents();
  if (folder.empty() || !platform::IsDirectory(folder)) return;
  if (platform::RemoveDirectory(folder)) return;
  std::vector<platform::FileInfo> entries;
  if (platform::ListDirectory(folder, "*", entries)) {
    for (const platform::FileInfo& entry : entries) {
      if (!entry.directory) static_cast<void>(platform::DeleteFile(folder + "/" + entry.name));
    }
  }
  static_cast<void>(platform::RemoveDirectory(folder));
}

AdditionalDoc* AdditionalDocList::GetAt(std::int32_t index) {
  return static_cast<AdditionalDoc*>(At(index));
}

bool AdditionalDocList::Write(BaseFileIO& stream, bool embedExternal) {
  if (!stream.WriteLong(GetCount())) return false;
  for (Object* object = First(); object != nullptr; object = Next(object)) {
    if (!static_cast<AdditionalDoc*>(object)->Write(stream, embedExternal)) return false;
  }
  return true;
}

bool AdditionalDocList::Read(BaseFileIO& stream, bool extended) {
  DeleteAll();
  if (stream.GetRemaining() < 4) {
    PostError(ERR_READ);
    return false;
  }
  const std::int32_t count = stream.ReadLong();
  if (count < 0 || count > stream.GetRemaining() / kSmallestRecord) {
    PostError(ERR_BAD_DATA);
    return false;
  }
  for (std::int32_t i = 0; i < count; ++i) {
    auto* doc = new (std::nothrow) AdditionalDoc(folder.c_str());
    if (doc == nullptr || !Append(doc)) {
      delete doc;
      PostError(ERR_NO_MEMORY);
      return false;
    }
    if (!doc->Read(stream, extended)) return false;
  }
  return true;
}

std::vector<AdditionalDoc*> AdditionalDocList::SortedByType() {
  std::vector<AdditionalDoc*> docs;
  docs.reserve(static_cast<std::size_t>(GetCount()));
  for (Object* object = First(); object != nullptr; object = Next(object)) {
    docs.push_back(static_cast<AdditionalDoc*>(object));
  }
  std::stable_sort(docs.begin(), docs.end(), [](AdditionalDoc* a, AdditionalDoc* b) {
    return a->GetTypeRank() < b->GetTypeRank();
  });
  return docs;
}

void AdditionalDocList::SortByType() {
  // The nodes stay and take the attachments in their new order: nothing is allocated, so
  // nothing can be lost on the way.
  const std::vector<AdditionalDoc*> sorted = SortedByType();
  std::size_t i = 0;
  for (ListNode* node = head; node != nullptr && i < sorted.size(); node = node->next) {
    node->object = sorted[i++];
  }
}
