// Paths, directories and whole files. Every path is Big5 text with '\' or '/' separators.
//
// A path is resolved to the machine's own (UTF-8) form by NativePath: separators become '/',
// a drive prefix "C:" maps through the [Drives] section of the settings file ("C=/srv/zavon"),
// and a path that does not exist as written is matched case-insensitively, one component at a
// time, since the programs treat file names as Windows does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"

namespace platform {

/// The native UTF-8 path for a Big5 path; empty when it names a drive with no mapping.
std::string NativePath(std::string_view big5Path);

/// The Big5 form of a native UTF-8 path (characters without a Big5 code become '?').
std::string Big5Path(std::string_view nativePath);

/// The absolute form of a Big5 path, worked out on the text (the current directory is read,
/// never changed); "." and ".." components are folded. Separators are kept as '/'.
std::string AbsolutePath(std::string_view big5Path);

/// The current directory, Big5.
std::string CurrentDirectory();

struct FileInfo {
  std::string name;        ///< Big5 name without the directory
  bool directory = false;
  bool readOnly = false;   ///< no write bit for anyone
  bool hidden = false;     ///< name starts with '.'
  std::int64_t size = 0;
  DateTime modified;       ///< local time
};

bool PathExists(std::string_view big5Path);
bool IsDirectory(std::string_view big5Path);
bool GetFileInfo(std::string_view big5Path, FileInfo& out);

/// True when `name` matches a Windows wildcard pattern: '*' any run, '?' one character,
/// ASCII letters compared without case, double-byte characters matched whole, and "*.*"
/// also matching names without a dot.
bool MatchWildcard(std::string_view pattern, std::string_view name);

/// The entries of a directory matching `pattern` (no "." and ".."), sorted by name.
/// False when the directory cannot be read.
bool ListDirectory(std::string_view big5Dir, std::string_view pattern,
                   std::vector<FileInfo>& out);

bool MakeDirectory(std::string_view big5Path);      ///< one level
bool RemoveDirectory(std::string_view big5Path);    ///< must be empty
bool DeleteFile(std::string_view big5Path);         ///< fails on a read-only file, as on Windows

/// Renames; fails when the target exists (never replaces).
bool RenameNoReplace(std::string_view from, std::string_view to);

/// Renames over an existing target in one step (the target is never missing meanwhile).
bool RenameReplace(std::string_view from, std::string_view to);

/// Copies a file through a temporary file beside the target, then renames it into place;
/// with `failIfExists` an existing target is kept and the copy fails.
bool CopyFile(std::string_view from, std::string_view to, bool failIfExists);

/// Sets or clears read-only (the write bits).
bool SetReadOnly(std::string_view big5Path, bool readOnly);

/// Sets a file's last-write time (local time).
bool SetModifiedTime(std::string_view big5Path, const DateTime& when);

/// Free bytes on the file system that holds the path; -1 when unknown.
std::int64_t FreeSpace(std::string_view big5Path);

/// The Windows directory of the system (settings files): $ZAVON_WINDIR, else
/// $XDG_CONFIG_HOME/zavon, else ~/.config/zavon; created on first use. Big5, no final '/'.
std::string WindowsDirectory();

/// The per-user temporary directory (mode 0700) under $TMPDIR, else /tmp; created on first
/// use. Big5, no final '/'.
std::string TempDirectory();

/// Creates a new file with exclusive create in `big5Dir` (the temporary directory when
/// empty), named `prefix` + a unique part + `suffix`; its Big5 path goes to `out`.
bool CreateUniqueFile(std::string_view big5Dir, std::string_view prefix,
                      std::string_view suffix, std::string& out);

/// The directory of the running program, Big5, no final '/'.
std::string ProgramDirectory();

/// Forgets cached settings (the [Drives] section, the directories). For tests.
void ResetFileSystemCaches();

}  // namespace platform
