// A directory held open, and its entries reached through it rather than by path: a walk
// made of these cannot be led out of its tree by a directory swapped for a symbolic link
// meanwhile, since no path is looked up twice and no link below the start is followed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One entry of a directory as DirectoryHandle lists it.
struct DirectoryEntry {
  std::string name;        ///< Big5, for showing and matching (a character without a Big5
                           ///< code becomes '?'); may hold '\', which is no separator here
  std::string nativeName;  ///< the name on disk, byte for byte: what the handle's calls use
  bool exactName = true;   ///< `name` is the name on disk; false when it holds a '?' for a
                           ///< character without a Big5 code
  bool directory = false;  ///< a directory, or a symbolic link to one
  bool regular = false;    ///< a regular file, or a symbolic link to one
  bool link = false;       ///< the entry itself is a symbolic link
  bool hidden = false;     ///< the name starts with '.'
};

class DirectoryHandle {
 public:
  /// The longest native path, in bytes, that names a directory this handle opens: a deeper
  /// directory is not opened, since no path could name what it holds.
  static constexpr std::size_t kMaxPathLength = 4095;

  DirectoryHandle() = default;
  ~DirectoryHandle();
  DirectoryHandle(DirectoryHandle&& other) noexcept;
  DirectoryHandle& operator=(DirectoryHandle&& other) noexcept;
  DirectoryHandle(const DirectoryHandle&) = delete;
  DirectoryHandle& operator=(const DirectoryHandle&) = delete;

  /// Opens the directory a Big5 path names (resolved as every path is). False when it is
  /// none or cannot be read.
  [[nodiscard]] bool Open(std::string_view big5Path);

  /// Opens the subdirectory `entry` of `parent`, by its name and without following a link:
  /// false when the name is no longer a directory of its own (a link put in its place
  /// meanwhile), when it cannot be entered, and when ChildPathFits refuses it.
  [[nodiscard]] bool OpenChild(const DirectoryHandle& parent, const DirectoryEntry& entry);

  bool IsOpen() const { return fd_ >= 0; }

  /// Whether the path of the child `entry` stays within kMaxPathLength.
  bool ChildPathFits(const DirectoryEntry& entry) const;

  /// The entries, without "." and "..", sorted by Big5 name (then native name); `out` is
  /// replaced. False when the directory cannot be read.
  [[nodiscard]] bool List(std::vector<DirectoryEntry>& out) const;

  /// Opens the child `entry` for reading, others reading and writing meanwhile, as OpenFile
  /// does (a handle for FileIO's calls, or -1); a symbolic link is not followed and only a
  /// regular file opens.
  [[nodiscard]] int OpenFileForReading(const DirectoryEntry& entry) const;

  /// Gives the child `entry` a new name in this directory: a Big5 name of one component
  /// (no '/' or '\', not "." or ".."). Never replaces: fails when the name, or a name
  /// differing from it only in the case of ASCII letters, belongs to another entry (the
  /// entry's own name in other case does not count, so a case change works). A link is
  /// renamed itself.
  [[nodiscard]] bool RenameNoReplace(const DirectoryEntry& entry,
                                     std::string_view big5NewName) const;

 private:
  void Close();

  int fd_ = -1;
  std::string nativePath_;  // absolute, as reached: the measure of ChildPathFits
};

}  // namespace platform
