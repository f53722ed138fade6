// The drive list and the directory tree that the file and directory selectors share, and the
// patterns of their file-type texts. A tree is drawn as list-box lines: the root, each level
// of the directory indented by one blank more, then its subdirectories one blank deeper.
#pragma once

namespace platform {
class TComboBox;
class TListBox;
}  // namespace platform
class StringList;

/// The pattern of a file-type text ("執行檔 (*.exe;*.com)" gives "*.exe;*.com"): the text
/// after the last '(' up to the last ')' after it; the whole text without '('; to the end
/// without ')'. `out` takes PathSize bytes.
void ExtractPattern(const char* typeText, char* out);

/// A directory list typed into a selector made absolute (PathSize): relative directories are
/// taken below the first directory of `base`, the directory the selector shows, never below
/// the process's working directory.
void ResolveTypedDirectories(const char* base, const char* typed, char* out);

/// The drive-list entry of a path made absolute: "c:" for a drive path, "/" for the
/// machine's own root. `out` takes 3 bytes.
void DriveOfPath(const char* path, char* out);

/// Empties the combo box and adds "/" and each mapped drive from "a:" to "z:" whose root
/// exists; selects the drive of `path`.
void FillDriveList(platform::TComboBox* combo, const char* path);

/// The tree lines of the first directory of a list, as FillDirectoryTree shows them.
/// `unconvertible`, when given, receives the lines of the subdirectories whose names have
/// no Big5 form (shown with '?' for what Big5 lacks).
void DirectoryTreeLines(const char* directory, StringList& lines,
                        StringList* unconvertible = nullptr);

/// Empties the list box and fills it with the tree lines of the directory; `unconvertible`
/// as DirectoryTreeLines.
void FillDirectoryTree(platform::TListBox* list, const char* directory,
                       StringList* unconvertible = nullptr);

/// The absolute directory that a tree line of `directory` stands for (PathSize). The root
/// line gives the root; a line indented by n blanks, the level n of the directory, or its
/// subdirectory when it is one blank deeper than the last level.
void TreeLineToPath(const char* line, const char* directory, char* out);

/// The directory that the line selected in a tree of `directory` stands for (PathSize), as
/// TreeLineToPath gives it. False when no line is selected; false too, with the refusal of
/// a name without a Big5 form naming that directory, for one of the `unconvertible` lines,
/// since the '?' in its path would name no directory.
[[nodiscard]] bool ChosenTreeDirectory(const platform::TListBox& list,
                                       const StringList& unconvertible, const char* directory,
                                       char* out);

/// The directory for static text: the first directory of a list made absolute and, when it
/// has three or more levels below its root, shown as the root, "..." and its last two
/// levels. `out` takes PathSize bytes.
void AbbreviateDirectory(const char* directory, char* out);
