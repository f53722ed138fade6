// Replacing a whole file in one step: the new content is written to a private temporary file
// beside the target and renamed over it only when it is complete and on disk.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class ReplaceResult {
  kReplaced,    ///< the new content is in place
  kReadOnly,    ///< the target is read-only (or not writable by us): nothing was written
  kNotCreated,  ///< no temporary file could be made beside the target (missing directory,
                ///< no permission, a directory in the target's place)
  kFailed,      ///< the writer or a later step failed: the old file is as it was
};

/// Writes the content of a file anew through `write` and puts it in place of the old file.
///
/// `write` gets a handle of FileIO.h (read and write, at offset 0 of an empty file) on a new
/// temporary file named ".<name>.zvsave-<random>" in the directory of the file; it writes
/// the whole content through that handle, must not close it, and returns whether it wrote
/// everything. The temporary file is made with exclusive create, mode 0600 and no
/// following of links, and is never opened again by name. When `write` succeeds, the file
/// gets the old file's mode and group (a new file the mode that new files get under the
/// umask), goes to disk, and is renamed over the target, whose directory then goes to disk.
/// On any failure the temporary file is removed and the old file is untouched.
///
/// A target that is a symbolic link stays one: the file it points to is replaced, in that
/// file's directory. In a sticky directory that others may write, a link, at the target or
/// anywhere on the way to it, is followed only when it belongs to us or to the directory's
/// owner; another one is refused (kNotCreated, EACCES) and left as it is. Before it writes, the
/// call removes the temporary files that killed earlier saves of the same target left behind
/// (regular files of ours with that target's pattern that no running save holds). errno tells the
/// cause of a failure.
[[nodiscard]] ReplaceResult ReplaceFile(std::string_view big5Path,
                                        const std::function<bool(int handle)>& write);

}  // namespace platform
