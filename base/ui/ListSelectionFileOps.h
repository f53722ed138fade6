// The file managers' copy, move and delete of the files selected in a multiple-selection
// list box: the selected item texts, in list order, go to the operations of
// base/SelectionFileOps.h. A null list box does nothing.
#pragma once

namespace platform {
class TListBox;
}
class StringList;

/// The texts of the selected items of the list, in list order, into `selected` (its texts
/// destroyed first).
void CollectSelectedItems(platform::TListBox* list, StringList& selected);

void CopySelectedFiles(platform::TListBox* list, const char* sourceDirectories,
                       const char* patterns, const char* targetDirectories);
void CopySelectedFilesByName(platform::TListBox* list, const char* sourceDirectories,
                             const char* patterns, const char* targetDirectories);
void MoveSelectedFiles(platform::TListBox* list, const char* sourceDirectories,
                       const char* patterns, const char* targetDirectories);
void MoveSelectedFilesByName(platform::TListBox* list, const char* sourceDirectories,
                             const char* patterns, const char* targetDirectories);
void DeleteSelectedFiles(platform::TListBox* list, const char* directory, const char* pattern,
                         int limit);
void DeleteSelectedFilesByName(platform::TListBox* list, const char* directory, const char* pattern,
                               int limit);
