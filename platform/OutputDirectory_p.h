// Internal to platform/: the directory a file is written in, reached one component at a
// time, so that no link another user put into a shared folder can lead a write elsewhere,
// whatever the machine's own protection of such links.
#pragma once

#include <sys/stat.h>

#include <string>

namespace platform::detail {

/// What becomes of a link in the last component of the path.
enum class LastLink {
  kKeep,    ///< the name stays the link's own (it is opened without following, or removed)
  kFollow,  ///< the link is followed too, under the same rule, to the file it names
};

/// Opens (O_PATH) the directory that holds the file `nativePath` names; `name` gets the
/// file's name in it. Every link on the way is followed by reading it, under the rule of
/// the kernel's protected_symlinks (a link in a sticky, world-writable folder only of our own
/// or of the folder's owner); with kFollow so are links in the last component, and `name` is then
/// no link (when it exists). -1 with errno: EACCES for a link that may not be followed, ELOOP after
/// 40 links, EISDIR when the path names no file ("", ".", "..", a final "/"), else the walk's.
[[nodiscard]] int OpenOutputDirectory(const std::string& nativePath, std::string& name,
                                      LastLink last);

/// Whether a file may be written at `nativePath`: its directory is reached as
/// OpenOutputDirectory reaches it. For writers that go on by path; false with errno set.
[[nodiscard]] bool IsSafeOutputPath(const std::string& nativePath, LastLink last);

}  // namespace platform::detail
