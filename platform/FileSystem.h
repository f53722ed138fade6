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
/// Components that exist as written are kept; the first one that does not is looked up
/// without case in its directory (the exact name wins; among several case variants, the
/// smallest in byte order), and from one that is not found on, the rest stays as written,
/// so a new file keeps the name the caller gave.
std::string NativePath(std::string_view big5Path);

/// The Big5 form of a native UTF-8 path (characters without a Big5 code become '?').
std::string Big5Path(std::string_view nativePath);

/// The absolute form of a Big5 path, worked out on the text (the current directory is read,
/// never changed); "." and ".." components are folded. Separators are kept as '/'.
std::string AbsolutePath(std::string_view big5Path);

/// The current directory, Big5.
std::string CurrentDirectory();

/// The path as the file system resolves it: absolute, every link followed, "." and ".."
/// folded (Big5); empty when it does not exist.
std::string RealPath(std::string_view big5Path);

struct FileInfo {
  std::string name;        ///< Big5 name without the directory
  bool exactName = true;   ///< false when a character of the name has no Big5 code, or is
                           ///< a '\': `name` holds '?' for it, and a path made of it names
                           ///< no such file
  bool backslash = false;  ///< the '?' of an inexact name stands for a '\' (which every path
                           ///< takes for a separator), not only for characters Big5 lacks
  bool directory = false;
  bool readOnly = false;   ///< no write bit for anyone
  bool hidden = false;     ///< name starts with '.'
  bool link = false;       ///< the entry itself is a symbolic link (the rest describes
                           ///< what it points to, or the link when that is missing)
  std::int64_t size = 0;
  DateTime modified;       ///< local time
};

bool PathExists(std::string_view big5Path);
bool IsDirectory(std::string_view big5Path);
[[nodiscard]] bool GetFileInfo(std::string_view big5Path, FileInfo& out);

/// True when `name` matches a Windows wildcard pattern: '*' any run, '?' one character,
/// ASCII letters compared without case, double-byte characters matched whole, and "*.*"
/// also matching names without a dot (likewise "X.*" and "X." match a dotless name that X
/// matches).
bool MatchWildcard(std::string_view pattern, std::string_view name);

/// The entries of a directory matching `pattern` (no "." and ".."; an empty pattern is "*"),
/// sorted by name in byte order; `out` is replaced. Names are Big5 (a character without a
/// Big5 code becomes '?', and the entry's exactName is false). A '\' of a name becomes '?' as
/// well (exactName false, backslash true): joined to its directory the name as it is would be a
/// path to somewhere else, so no path reaches the file (DirectoryHandle reaches it by its
/// name), and the listing says so rather than leave it out. False when the directory cannot be
/// read.
[[nodiscard]] bool ListDirectory(std::string_view big5Dir, std::string_view pattern,
                                 std::vector<FileInfo>& out);

// The calls below that make, remove, rename or copy a file fail (EACCES) on a path through
// a link that a write would not follow (FileIO.h's OpenFile); a link that the call itself
// names is made, removed or renamed, never followed.
[[nodiscard]] bool MakeDirectory(std::string_view big5Path);    ///< one level
[[nodiscard]] bool RemoveDirectory(std::string_view big5Path);  ///< must be empty
/// Deletes a file; fails on a read-only file, as on Windows (even for root), and on a
/// directory.
[[nodiscard]] bool DeleteFile(std::string_view big5Path);

/// Renames; fails when the target exists (never replaces). When both paths name one file,
/// only the case of its name changes, to the target as written.
[[nodiscard]] bool RenameNoReplace(std::string_view from, std::string_view to);

/// Renames over an existing target in one step (the target is never missing meanwhile).
/// As on Windows, a read-only target or a directory is not replaced.
[[nodiscard]] bool RenameReplace(std::string_view from, std::string_view to);

/// Copies a file through a temporary file beside the target (unnamed where the file system
/// allows), which takes the target's name only once it is complete: a copy killed midway
/// leaves nothing behind. With `failIfExists` an existing target is kept and the copy fails.
/// The copy keeps the source's mode and times. Fails when the source is open for writing
/// elsewhere, when the target is read-only or open elsewhere, and onto the source itself.
[[nodiscard]] bool CopyFile(std::string_view from, std::string_view to, bool failIfExists);

/// Sets read-only (clears every write bit) or clears it (sets the owner's write bit). Never
/// through a symbolic link: on a link it fails (EOPNOTSUPP) and changes nothing.
[[nodiscard]] bool SetReadOnly(std::string_view big5Path, bool readOnly);

/// Lets only the owner read and write the file (mode 0600), for files that hold what others
/// must not read. Never through a symbolic link.
[[nodiscard]] bool SetOwnerOnly(std::string_view big5Path);

/// Sets a file's last-write time (local time, hundredths kept); false for a date that does
/// not exist.
[[nodiscard]] bool SetModifiedTime(std::string_view big5Path, const DateTime& when);

/// Free bytes on the file system that holds the path (for a path still to be made, its
/// nearest existing directory); -1 when unknown.
std::int64_t FreeSpace(std::string_view big5Path);

/// The Windows directory of the system (settings files): $ZAVON_WINDIR, else
/// $XDG_CONFIG_HOME/zavon, else ~/.config/zavon; created on first use. Big5, no final '/'.
std::string WindowsDirectory();

/// The per-user temporary directory (mode 0700) under $TMPDIR, else /tmp: "zavon-<uid>",
/// created on first use; something of ours in its place (a link, a file, an empty directory
/// open to others) is replaced, and when it cannot be made safe a private fallback beside it
/// is used ("zavon-<uid>-1", reused by later runs; removed at exit by the run that made it
/// when empty). Big5, no final '/'; empty when none can be made.
std::string TempDirectory();

/// Creates a new, empty file with exclusive create in `big5Dir` (the temporary directory
/// when empty), named `prefix` + eight hexadecimal digits + `suffix`; its Big5 path goes to
/// `out`: the directory as given, then the name after the directory's own separator.
[[nodiscard]] bool CreateUniqueFile(std::string_view big5Dir, std::string_view prefix,
                                    std::string_view suffix, std::string& out);

/// The directory of the running program, Big5, no final '/'.
std::string ProgramDirectory();

/// Forgets cached settings (the [Drives] section, the directories) and restarts the
/// unique-name counter. For tests.
void ResetFileSystemCaches();

}  // namespace platform
