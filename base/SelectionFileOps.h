// Copying, moving and deleting the files selected in a file manager's list, and bringing
// deleted files back.
//
// The caller passes the texts of the selected list items, in list order: document titles
// (the file is the one bearing the title, found in the directories and patterns) or, in the
// ...ByName forms, file names (found by name in the directories). Directory arguments are
// ';'-separated directory lists; a file found nowhere is skipped. Questions and the closing
// message go through the message box (caption "注意").
//
// Deleting keeps the last deleted files as generations in their directory: the file name
// with its last two characters replaced by '@' and a digit, 0 the latest ("公文.qel" becomes
// "公文.q@0"), at most `limit` of them (capped at 10; 0 keeps none).
#pragma once

class StringList;

/// Copies each selected file to the target directories. Nothing happens when the first
/// source and first target directories are the same. A file that already exists in the
/// targets is overwritten only when the user says OK, asked by its name and the title it
/// holds; a failing copy may be retried or ends the operation. Reports "選定的檔案已拷貝完畢"
/// when any file was copied.
void CopySelectedFiles(StringList& selected, const char* sourceDirectories, const char* patterns,
                       const char* targetDirectories);
/// The same for file names; the patterns are not used.
void CopySelectedFilesByName(StringList& selected, const char* sourceDirectories,
                             const char* patterns, const char* targetDirectories);

/// As the copies, after the user confirmed the move; the sources are removed.
void MoveSelectedFiles(StringList& selected, const char* sourceDirectories, const char* patterns,
                       const char* targetDirectories);
void MoveSelectedFilesByName(StringList& selected, const char* sourceDirectories,
                             const char* patterns, const char* targetDirectories);

/// After the user confirmed, shifts the existing generations of `pattern` ("*." and the
/// extension) in the directories by the number of selected items and turns the selected
/// files into generations, the last selected becoming generation 0. Generations that would
/// reach the limit are deleted. No file is replaced by a rename, and a file whose rename
/// fails is kept as it is.
void DeleteSelectedFiles(StringList& selected, const char* directories, const char* pattern,
                         int limit);
void DeleteSelectedFilesByName(StringList& selected, const char* directories, const char* pattern,
                               int limit);

/// Where a copy of one selected item goes, as the copies above choose it: by title
/// (`byTitle`) the file of the target directories bearing the title `item`, by name the first
/// target directory holding `sourceName`, else the first target directory with `sourceName`.
/// A file there is replaced only when the clerk agrees, asked by its name and the title it
/// holds. `target` takes PathSize bytes; false when the clerk keeps the file or the path does
/// not fit.
[[nodiscard]] bool ChooseCopyTarget(const char* item, bool byTitle, const char* sourceName,
                                    const char* patterns, const char* targetDirectories,
                                    char* target);

/// The generation pattern of a file pattern: its last two characters replaced by "@?"
/// ("*.qel" gives "*.q@?"); `out` takes PathSize bytes.
void GenerationPattern(const char* pattern, char* out);

/// Brings back the deleted files bearing the selected titles: each newest generation found
/// with that title is renamed to its name with the last two characters of `pattern` again.
/// A generation whose original name is taken stays where it is.
void UndeleteSelectedFiles(StringList& selected, const char* directories, const char* pattern);
