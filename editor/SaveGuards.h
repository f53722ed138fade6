// What the document view's and the form view's saves guard with, beside the file they write:
// the old file's bytes kept as the previous version and the place of the copy in the backup
// directory (the question before a file is replaced is base's MayReplace).
#pragma once

#include <string>

/// Before `target` is replaced: its bytes copied to <base>.<extension> beside it. False,
/// the error pending, when the copy failed.
[[nodiscard]] bool KeepPreviousVersion(const std::string& target, const char* extension);

/// Where the backup copy named `fileName` goes: into the first of the backup directories.
/// Empty when no directory is set or the joined path would be cut.
std::string BackupCopyPath(const char* backupDirectories, const char* fileName);
