// Open files: the handle-level calls that the system's byte streams stand on.
// Paths are Big5 and go through NativePath (FileSystem.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/Clock.h"

namespace platform {

enum OpenFlags : unsigned {
  kOpenRead = 0x01,    ///< read access
  kOpenWrite = 0x02,   ///< write access; the file must exist unless kOpenCreate
  kOpenCreate = 0x04,  ///< create the file, or cut an existing one to length 0 (implies write)
  kOpenShared = 0x08,  ///< others may read and write meanwhile
  kOpenNoLink = 0x10,  ///< refuse a path whose last component is a symbolic link
};

/// Opens a file and returns its handle, or -1. Without kOpenShared the open denies others
/// all access when it writes and denies others writing when it only reads, as Windows share
/// modes do among the programs of this system (and between handles of one program); an open
/// that such a denial forbids fails, and a refused kOpenCreate leaves the file uncut.
/// Opening for writing also fails on a read-only file (no write bit), even for root. Only a
/// regular file opens: a directory, FIFO, socket or device is refused, and the open never
/// waits for one (a FIFO without a writer, say). Without kOpenRead, a writing handle cannot
/// read; with neither kOpenRead nor a write flag, the open reads. An open that writes follows
/// a link (on the way, or at the file unless kOpenNoLink) in a sticky directory that others
/// may write only when the link is ours or the directory owner's; another one fails (EACCES).
[[nodiscard]] int OpenFile(std::string_view big5Path, unsigned flags);

/// Closes a handle; false when it was not open. Only handles from OpenFile are accepted
/// here and below: any other number fails and is left alone.
[[nodiscard]] bool CloseFile(int handle);

/// Reads up to n bytes; the number read (0 at the end), or -1 on an error.
[[nodiscard]] std::int64_t ReadFile(int handle, void* buffer, std::int64_t n);

/// Writes n bytes; the number written (fewer when the disk is full), or -1 on an error.
[[nodiscard]] std::int64_t WriteFile(int handle, const void* buffer, std::int64_t n);

/// Moves the file position (origin 0 start, 1 current, 2 end); the new position, or -1.
[[nodiscard]] std::int64_t SeekFile(int handle, std::int64_t offset, int origin);

/// The file's length in bytes, or -1.
std::int64_t FileLength(int handle);

/// How many times FileLength has asked the file system since the program started (or its
/// state was reset): lets a test see that a stream keeps its file's length instead of
/// asking for it byte by byte.
std::uint64_t FileLengthQueries();

/// Cuts or extends the file to `length` bytes (the handle must write).
[[nodiscard]] bool TruncateFile(int handle, std::int64_t length);

/// Locks a byte range against the other openers of the file (open-file-description locks:
/// they belong to this handle, not to the process). Fails at once when another holds any
/// part of it, and, as on Windows, when it overlaps a range this handle holds already. The
/// range must be non-empty and end below 2^62. Closing the handle releases its ranges.
/// Unlike Windows, the lock is advisory: it does not stop others' reads and writes.
[[nodiscard]] bool LockFileRange(int handle, std::int64_t offset, std::int64_t length);
/// Unlocks a range exactly as it was locked by this handle; false for any other range.
[[nodiscard]] bool UnlockFileRange(int handle, std::int64_t offset, std::int64_t length);

/// The last-write time of the open file, local time.
[[nodiscard]] bool FileModifiedTime(int handle, DateTime& out);

}  // namespace platform
