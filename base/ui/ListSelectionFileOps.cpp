// The selected items of a list box handed to the file operations on list selections.
#include "base/ui/ListSelectionFileOps.h"

#include "base/SelectionFileOps.h"
#include "base/StringList.h"
#include "platform/ui/TListBox.h"

namespace {

using Transfer = void (*)(StringList&, const char*, const char*, const char*);
using Removal = void (*)(StringList&, const char*, const char*, int);

void RunTransfer(Transfer transfer, platform::TListBox* list, const char* sources,
                 const char* patterns, const char* targets) {
  if (list == nullptr) return;
  StringList selected;
  CollectSelectedItems(list, selected);
  transfer(selected, sources, patterns, targets);
}

void RunRemoval(Removal removal, platform::TListBox* list, const char* directory,
                const char* pattern, int limit) {
  if (list == nullptr) return;
  StringList selected;
  CollectSelectedItems(list, selected);
  removal(selected, directory, pattern, limit);
}

}  // namespace

void CollectSelectedItems(platform::TListBox* list, StringList& selected) {
  selected.DeleteAll();
  if (list == nullptr) return;
  for (const int index : list->GetSelIndexes()) selected.Add(list->GetString(index).c_str());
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
