// A process at work in a folder that others may work in at the same time (conversions
// writing into one output folder): each holds a marker file of its own there, named after a
// common prefix and its process id, locked while it works. The last one to finish can tell
// that it is the last, and a marker left by a process that died (whose lock died with it)
// counts for nothing and is swept away.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class FolderWorkMarker {
 public:
  FolderWorkMarker() = default;
  /// Leaves without the last one's step, when still at work.
  ~FolderWorkMarker();
  FolderWorkMarker(const FolderWorkMarker&) = delete;
  FolderWorkMarker& operator=(const FolderWorkMarker&) = delete;

  /// With the folder's lock held: sets this process's marker "<prefix><process id>" in the
  /// folder at `big5Folder`, then runs `first` (which marks the work for outsiders). False,
  /// with no marker left, when the folder cannot be opened, the marker not made or `first`
  /// fails. A folder whose file system has no locks is worked in without them.
  [[nodiscard]] bool Enter(std::string_view big5Folder, std::string_view prefix,
                           const std::function<bool()>& first);

  /// With the folder's lock held: removes this process's marker and those of processes that
  /// ended, then runs `last` when no other process's marker is held. Nothing when not at work.
  void Leave(const std::function<void()>& last);

  bool IsAtWork() const { return marker_ >= 0; }

 private:
  int folder_ = -1;
  int marker_ = -1;
  std::string prefix_;
  std::string name_;
};

}  // namespace platform
