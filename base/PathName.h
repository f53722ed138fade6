// Path text: splitting and joining paths, file-name checks, and directory lists ("a;b;c",
// the first directory being where new files go). Everything works on the text; the current
// directory is read to make a relative path absolute, never changed.
//
// Paths are zero-terminated Big5 texts of at most 255 bytes (buffers of PathSize). Both '\'
// and '/' separate; a separator is never looked for inside a double-byte character.
#pragma once

#include <string>
#include <string_view>

class StringList;

/// A path of at most 255 bytes and its terminator.
constexpr int PathSize = 256;

/// Splits after the last separator, or after a ':' at index 1 (a drive letter); leading
/// blanks are skipped. The directory keeps its final separator only when that follows a ':'
/// or is the only character ("C:\", "\"). Either output may be null; each takes PathSize.
void DepartPathFilename(const char* path, char* directory, char* name);

/// Splits at the last '.' of the file's name (the text after the last separator), so that a
/// path splits as its name does and a '.' in a folder makes no extension: "a.b/c" gives
/// "a.b/c" and "". The extension is empty when there is none. `base` or `extension` may be
/// null; each output takes PathSize.
void DepartFilenameAppendix(const char* name, char* base, char* extension);

/// Appends "." and the extension when the file's name (the text after the last separator of
/// a name or a path, in a PathSize buffer) holds no '.'.
void FilenameAppendix(char* name, const char* extension);

/// The path (cut to a path's room) with "." and the extension appended as FilenameAppendix
/// appends them: a document named without its ending gets it. Empty stays empty.
std::string WithDefaultExtension(std::string_view path, const char* extension);

/// The file-name part of a path of any length (cut to a path's room first).
std::string PathFileName(std::string_view path);

/// The directory and the name joined as JoinPath joins them; empty when that fails.
std::string JoinedPath(std::string_view directory, std::string_view name);

/// True when the name holds none of * ? \ / : " < > (the empty name is valid).
bool IsValidFileName(const char* name);

/// True for a name that stays inside the directory it is joined to: not empty, not "." or
/// "..", no separator, drive colon or other character a file name may not hold, and no
/// control byte (a line end of the text it was made of). For names made of outside text.
bool IsPlainFileName(std::string_view name);

/// True for an 8.3 name of the characters DOS allows.
bool IsShortFileName(const char* name);

/// Empties the list and adds the parts of a directory list: leading blanks of the text
/// skipped, parts not trimmed, a part already present not added again, an empty text one
/// empty part, a ';' at the end nothing. False when adding a part failed.
[[nodiscard]] bool SplitDirectoryList(const char* text, StringList& list);

/// The first directory of a list (PathSize).
void FirstDirectory(const char* list, char* out);

/// Every directory of the list made absolute, joined with ';' (PathSize). A directory that
/// would make the text longer than 255 bytes ends the list. A path beginning with two
/// separators (a network path) is taken unchanged; separators of the others come out as '/'.
void AbsoluteDirectoryList(const char* list, char* out);

/// The directory made absolute, a separator unless it ends with one, then the name; cut to
/// 255 bytes. False when the path had to be cut (it then names something else).
[[nodiscard]] bool JoinPath(const char* directory, const char* name, char* out);

/// The absolute form of a path (DepartPathFilename, then JoinPath). False when cut.
[[nodiscard]] bool FullPathName(const char* path, char* out);

/// True when the first directories of the two lists name the same directory: their absolute
/// forms as the file system resolves them on opening (a name that is not there as written
/// stands for the one that differs only in case; two that both exist stay two), whichever
/// separator was written. A drive without a mapping compares without ASCII case.
bool IsSameDirectory(const char* a, const char* b);

/// The same for two paths of files.
bool IsSamePath(const char* a, const char* b);
