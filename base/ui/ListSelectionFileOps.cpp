// The selected items of a list box handed to the file operations on list selections.
#include "base/ui/ListSelectionFileOps.h"

#include "base/SelectionFileOps.h"
#include "base/StringList.h"
#include "platform/ui/TListBox.h"

namespace {

using Transfer = void (*)(StringList&, const char*, const char*, const char*);
using Removal = void (*)(StringList&, const char*, const char*, int);

// The selected texts in list order; false (ERR_NO_MEMORY posted) when one could not be kept.
bool Collect(platform::TListBox* list, StringList& selected) {
  selected.DeleteAll();
  if (list == nullptr) return true;
  for (const int index : list->GetSelIndexes())
    if (!selected.Add(list->GetString(index).c_str())) return false;
  return true;
}

// An operation never runs on part of the selection.
void RunTransfer(Transfer transfer, platform::TListBox* list, const char* sources,
                 const char* patterns, const char* targets) {
  StringList selected;
  if (list == nullptr || !Collect(list, selected)) return;
  transfer(selected, sources, patterns, targets);
}

void RunRemoval(Removal removal, platform::TListBox* list, const char* directory,
                const char* pattern, int limit) {
  StringList selected;
  if (list == nullptr || !Collect(list, selected)) return;
  removal(selected, directory, pattern, limit);
}

}  // namespace

void CollectSelectedItems(platform::TListBox* list, StringList& selected) {
  static_cast<void>(Collect(list, selected));  // a refused text has posted ERR_NO_MEMORY
}

void CopySelectedFiles(platform::TListBox* list, const char* sourceDirectories,
                       const char* patterns, const char* targetDirectories) {
  RunTransfer(&CopySelectedFiles, list, sourceDirectories, patterns, targetDirectories);
}

void CopySelectedFilesByName(platform::TListBox* list, const char* sourceDirectories,
                             const char* patterns, const char* targetDirectories) {
  RunTransfer(&CopySelectedFilesByName, list, sourceDirectories, patterns, targetDirectories);
}

void MoveSelectedFiles(platform::TListBox* list, const char* sourceDirectories,
                       const char* patterns, const char* targetDirectories) {
  RunTransfer(&MoveSelectedFiles, list, sourceDirectories, patterns, targetDirectories);
}

void MoveSelectedFilesByName(platform::TListBox* list, const char* sourceDirectories,
                             const char* patterns, const char* targetDirectories) {
  RunTransfer(&MoveSelectedFilesByName, list, sourceDirectories, patterns, targetDirectories);
}

void DeleteSelectedFiles(platform::TListBox* list, const char* directory, const char* pattern,
                         int limit) {
  RunRemoval(&DeleteSelectedFiles, list, directory, pattern, limit);
}

void DeleteSelectedFilesByName(platform::TListBox* list, const char* directory, const char* pattern,
                               int limit) {
  RunRemoval(&DeleteSelectedFilesByName, list, directory, pattern, limit);
}
