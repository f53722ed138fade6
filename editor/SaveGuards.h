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

/// Whether a save may write `path`, the file's final name (with any extension the save adds
/// after its dialog): it is new; it is the window's own file `ownPath` (empty: none); the
/// save dialog asked about this very name already (`askedPath`: the path the desktop's dialog
/// handed back, which asks before it hands back an existing file; empty after the system's
/// own dialog, which asks nothing); or the clerk agrees now, asked by the file's name.
bool MayReplace(const std::string& path, const std::string& askedPath,
                const std::string& ownPath = {});
