// Files and directories: existence tests, listings, copying, moving, renaming and deleting,
// directory creation, attributes, file times, the temporary directory and unique names.
// Path text routines are in base/PathName.h.
#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "base/PathName.h"

class StringList;

/// Room for a name from MakeUniqueName: eight letters and the terminator.
constexpr int UniqueNameSize = 9;

/// True when every directory of the list is a directory (IsDirectory); an empty list is.
bool DirectoriesExist(const char* list);

/// The empty path, "X:" and "X:\" of an existing drive, a lone separator and a bare server
/// name ("\\server") are directories; a path with '*' or '?' is not; otherwise the file
/// system decides.
bool IsDirectory(const char* path);

/// True when the root of the drive (A to Z, either case) exists.
bool DriveExists(char letter);

/// Creates the directory and every missing level above it; ERR_MAKE_DIR with the path when
/// the directory does not exist afterwards, or at once, making nothing, for a path with a
/// wildcard.
[[nodiscard]] bool MakeDirectory(const char* path);

/// Empties the list and adds the names of the subdirectories of the list's first directory
/// (names beginning with '.' left out), spelled as the file system spells them (two may
/// differ only in case). `unconvertible`, when
/// given, is emptied and receives those of the names that have no Big5 form: they are
/// listed with '?' for what Big5 lacks, and a path made of them names no directory.
void ListSubdirectories(const char* directory, StringList& list,
                        StringList* unconvertible = nullptr);

/// Empties the list and adds, once each, the names of the files (not directories, not
/// hidden) that match any pattern of the ';'-separated list (empty: "*.*") in any
/// directory of the list, spelled as the file system spells them. `unconvertible` as
/// ListSubdirectories.
void ListFiles(const char* directories, const char* patterns, StringList& list,
               StringList* unconvertible = nullptr);

/// A file name as the listings show it, cut to a path's size: as the file system spells it.
void ListedFileName(const std::string& name, char* out);

/// The free bytes of the drive (0 when unknown); 32767 for a character that is no letter.
std::int64_t DiskFreeBytes(char letter);

/// The temporary directory that start-up sets (at most 255 bytes); empty when none was set.
void SetTempDirectory(const char* path);
const char* GetTempDirectory();
/// Where temporary files and folders go: the directory start-up set, else the platform's
/// (never the current directory).
std::string TempDirectoryInUse();

/// The setting [COMMON] UseLongFilename: whether new file names may be long names (true
/// when absent).
void SetUseLongFilename(bool flag);
bool UseLongFilename();

/// The path as the file system spells it, for another program, which resolves nothing: a
/// name that is not there as written is spelled as the entry that opening it finds (one
/// that differs from it only in case), a mapped drive as its folder, separators as '/'.
std::string SpelledPath(const char* path);

/// True when the path (wildcards allowed in the name) finds an entry that is no directory.
bool FileExists(const char* path);

/// True when the path (no wildcards) names a regular file that opens for reading: not a
/// directory, FIFO or device, and not a symbolic link as its last component. For files
/// named by outside data, which must not lead elsewhere.
bool IsRegularFileNoLink(const char* path);

/// True when a directory of the list, in list order, holds a file of that name; `directory`
/// (PathSize, may be null) receives the absolute form of the first such directory.
bool FindFileDirectory(const char* directories, const char* name, char* directory);
bool FindFile(const char* directories, const char* name);

/// Copies over the target (through a temporary file beside it). True at once when both
/// name the same file.
[[nodiscard]] bool CopyFileTo(const char* source, const char* target);

/// Copies, then removes the source (forcing a read-only one). False when either step
/// failed; a source that could not be removed is left beside its copy.
[[nodiscard]] bool MoveFileTo(const char* source, const char* target);

/// Renames; never replaces an existing target. True when both name the same file.
[[nodiscard]] bool RenameFile(const char* source, const char* target);

/// True when no such file exists afterwards. With `force` a read-only file is made writable
/// (ERR_SET_WRITABLE when that fails) and deleted; a link that cannot be deleted is left as
/// it is, false with nothing posted.
[[nodiscard]] bool RemoveFile(const char* path, bool force);

/// ERR_SET_READONLY / ERR_SET_WRITABLE with the path on failure.
[[nodiscard]] bool SetReadOnly(const char* path);
[[nodiscard]] bool SetWritable(const char* path);

/// True when the file cannot be opened for reading and writing (also for a missing file).
bool IsReadOnly(const char* path);

/// The last-write date and time (seconds in steps of two, hundredths 0); ERR_OPEN_FILE
/// without argument when the path finds nothing.
[[nodiscard]] bool GetFileDateTime(const char* path, PackedDate& date, PackedTime& time);

/// Eight lower-case letters into `out` (UniqueNameSize). The name is reserved by creating,
/// with exclusive create, the empty file <temporary directory>/<name>.tmp: that file is the
/// caller's temporary file, to be deleted after use (ReleaseUniqueName when only the name
/// was wanted). False when no file could be made; `out` then holds an unreserved name.
[[nodiscard]] bool MakeUniqueName(char* out);

/// Deletes the temporary file that MakeUniqueName made for the name.
void ReleaseUniqueName(const char* name);

/// Appends "." and the extension (at most 3 characters) unless the name (a PathSize
/// buffer) already ends with them, ASCII case aside; a name that is then no valid file name
/// is replaced by a unique name with that extension.
void MakeValidFileName(char* name, const char* extension);
