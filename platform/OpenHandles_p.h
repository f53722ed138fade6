// Internal to platform/: the table of handles that FileIO's calls accept, for descriptors
// that platform/ opened by other means than OpenFile (a file being replaced, a file reached
// through a directory handle).
#pragma once

#include <string>

namespace platform::detail {

/// OpenFile of a name in the directory open as `dirFd`, byte for byte as the directory holds
/// it; a symbolic link is not followed (the open fails).
[[nodiscard]] int OpenFileAt(int dirFd, const std::string& nativeName, unsigned flags);

/// Opens a native path for reading as a plain descriptor (no handle, no share mode) for
/// platform's own small reads of stored files: only a regular file opens, and the open never
/// waits (a FIFO or a device in the file's place is refused, not read). -1 with errno set.
[[nodiscard]] int OpenRegularForReading(const std::string& nativePath);

/// Makes an open, readable and writable descriptor a handle that ReadFile, WriteFile,
/// SeekFile and the other handle calls accept. It takes no share-mode locks.
void AdoptHandle(int fd);

/// Removes a handle from the table without closing its descriptor; false when it was not
/// there (never adopted, or closed meanwhile with CloseFile).
[[nodiscard]] bool ForgetHandle(int handle);

}  // namespace platform::detail
