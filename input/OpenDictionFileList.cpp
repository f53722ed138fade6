// The program's shared dictionary files with their holder counts.
#include "input/OpenDictionFileList.h"

#include <memory>
#include <new>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/LinkList.h"
#include "base/PathName.h"
#include "base/StringUtil.h"
#include "input/DictionFile.h"
#include "platform/StateReset.h"

namespace {

// Shares one object per dictionary path and counts its holders. Opening turns a title into a path,
// then raises the count of the listed file or reads a new one; releasing takes one holder off and,
// at zero, unlists and deletes the file. Each successful open needs one release.
[[maybe_unused]] const bool kOpenDictionFileListResetRegistered =
    platform::RegisterStateReset("open dictionary files", &ResetOpenDictionFiles);

}  // namespace

DictionFile* FindOpenDictionFile(const char* path) {
  LinkList& list = OpenDictionFileList();
  for (ListNode* node = list.GetHead(); node != nullptr; node = node->next) {
    auto* file = static_cast<DictionFile*>(node->object);
    if (StrCompare(file->GetPath(), path) == 0) return file;
  }
  return nullptr;
}

LinkList& OpenDictionFileList() {
  static LinkList list(false);
  return list;
}

DictionFile* OpenDictionFile(const char* directories, const char* title) {
  char name[PathSize];
  char directory[PathSize];
  FileNameForTitle(directories, "*.dic", title, name, directory);
  FilenameAppendix(name, "dic");
  char path[PathSize];
  if (!JoinPath(directory, name, path)) {
    PostError(ERR_OPEN_FILE, name);
    return nullptr;
  }
  // The full path decides sharing, not the title. A second opening gets the same object, now with
  // count 2.
  if (DictionFile* open = FindOpenDictionFile(path)) {
    open->SetRefCount(open->GetRefCount() + 1);
    return open;
  }
  std::unique_ptr<DictionFile> file(new (std::nothrow) DictionFile());
  if (file == nullptr) {
    PostError(ERR_NO_MEMORY);
    return nullptr;
  }
  file->SetTitle(title);
  // Read comes before Append so that a file that failed to load is never listed; on either failure
  // the unique_ptr deletes it.
  if (!file->Read(path) || !OpenDictionFileList().Append(file.get())) return nullptr;
  file->SetRefCount(1);
  return file.release();
}

bool ReleaseDictionFile(DictionFile* file, bool saveNow) {
  if (file == nullptr) return true;
  file->SetRefCount(file->GetRefCount() - 1);
  bool result = true;
  if (saveNow) {
    // Cleared first so that an older pending error is not shown as this save's.
    ClearError();
    result = file->Save();
    ShowError();
  }
  if (file->GetRefCount() > 0) return result;
  // After two openings the first release leaves count 1 and returned above. The list does not own
  // its entries, so this one must leave it before the delete, or later look-ups would follow a
  // dangling pointer.
  OpenDictionFileList().Remove(file);
  if (!saveNow) result = file->Save();
  delete file;
  return result;
}

void SaveAllDictionFiles() {
  LinkList& list = OpenDictionFileList();
  for (ListNode* node = list.GetHead(); node != nullptr; node = node->next)
    static_cast<void>(static_cast<DictionFile*>(node->object)->Save());
}

void ReloadAllDictionFiles() {
  LinkList& list = OpenDictionFileList();
  for (ListNode* node = list.GetHead(); node != nullptr; node = node->next)
    static_cast<void>(static_cast<DictionFile*>(node->object)->Reload());
}

void ResetOpenDictionFiles() {
  LinkList& list = OpenDictionFileList();
  while (Object* file = list.First()) {
    list.Remove(file);
    delete file;
  }
}
