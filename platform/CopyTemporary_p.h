// Internal to platform/: the file a copy writes before it takes the target's name.
//
// Where the file system allows, the file has no name at all (O_TMPFILE) until it is complete:
// a copy killed midway leaves nothing behind. Elsewhere it is ".zvcopy-XXXXXX" beside the
// target, locked (flock) while the copy runs; a later copy into that directory removes such
// files that nobody holds. Replacing a target takes a name for a moment too (a link cannot
// replace): it is locked the same way.
#pragma once

#include <string>

namespace platform::detail {

class CopyTemporary {
 public:
  /// Opens a new empty file (mode 0600) in the directory; Descriptor() is -1 on failure.
  explicit CopyTemporary(const std::string& nativeDirectory);
  /// Closes the file; one that did not become the target is gone.
  ~CopyTemporary();
  CopyTemporary(const CopyTemporary&) = delete;
  CopyTemporary& operator=(const CopyTemporary&) = delete;

  int Descriptor() const { return fd; }

  /// Gives the written file the target's name, over an existing target with `replace`, else
  /// failing (EEXIST) when the target exists. False with errno set.
  [[nodiscard]] bool Commit(const std::string& nativeTarget, bool replace);

 private:
  bool OpenNamed();
  bool LinkUnder(const std::string& path);
  bool TakeName();

  std::string directory;
  std::string named;  // the file's path while it has one of its own; empty while unnamed
  int fd = -1;
};

/// Removes the ".zvcopy-" files in the directory that no process holds; each directory once
/// a run.
void SweepStaleCopies(const std::string& nativeDirectory);

}  // namespace platform::detail
