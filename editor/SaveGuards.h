// What the document view's and the form view's saves guard with, beside the file they write:
// the old file's bytes kept as the previous version, the place of the copy in the backup
// directory, and the question before a file is replaced.
#pragma once

#include <string>

/// Before `target` is replaced: its bytes copied to <base>.<extension> beside it. False,
/// the error pending, when the copy failed.
[[nodiscard]] bool KeepPreviousVersion(const std::string& target, const char* extension);

/// Where the backup copy named `fileName` goes: into the first of the backup directories.
/// Empty when no directory is set or the joined path would be cut.
std::string BackupCopyPath(const char* backupDirectories, const char* fileName);

/// Whether `path` may be written: it is new, the desktop's dialog asked already, or the
/// user agreed to replace `shownName`.
bool MayReplace(const char* path, const char* shownName);
