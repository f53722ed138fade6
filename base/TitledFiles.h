// Copying and renaming a file that bears a document title, the steps the file managers of
// documents and of dictionaries share. Neither ever replaces another file; what to say about
// a result is the caller's.
#pragma once

#include <string>

enum class TitledCopy { kCopied, kNameTaken, kFailed };

/// Copies `source` into its own directory as the file FileNameForTitle names for `title`
/// among the files of `pattern` ("*." and the extension, which is appended to the name when
/// missing), and writes the title into the copy. A file already under that name is left
/// alone (kNameTaken). A failed copy or title write removes the copy and clears the error
/// (kFailed).
TitledCopy CopyUnderNewTitle(const char* source, const char* pattern, const char* title);

enum class TitledRename { kRenamed, kNameFailed, kTitleTaken, kTitleFailed };

/// Renames the file at `path` to `fileName` (the pattern's extension appended when missing)
/// in the same directory, then gives it `title` unless another file of the pattern in that
/// directory bears the title (kTitleTaken: the file keeps its new name and its old title).
/// A name that is not a plain file name or a rename that fails (RenameFile never replaces a
/// file) leaves the file as it was (kNameFailed); `reason`, when given, then receives why, as
/// the error slot held it ("不合法的檔名..." for a name that is no plain file name), or
/// nothing when nothing said. `renamed` receives the new path once the rename succeeded.
/// Errors are cleared.
TitledRename RenameTitledFile(const char* path, const char* fileName, const char* pattern,
                              const char* title, std::string& renamed,
                              std::string* reason = nullptr);
