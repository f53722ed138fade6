// A folder of one run's own in a temporary directory, for files that must not outlive the
// run that made them: an FTP client's script with its password and the client's log, a
// word processor's profile.
//
// The folder is "<kind><8 hexadecimal digits>.run". The process that made it holds a lock
// on it (flock) for as long as it uses it; a folder nobody holds is a dead run's (killed, or
// ended without removing it), and the sweep at the start of every program of the suite
// removes it with all it holds. Where the file system has no such locks the folder is used
// all the same, and only its maker removes it.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class RunFolder {
 public:
  /// Makes the folder (mode 0700) in `big5Parent` and holds it. Path() is empty when it
  /// cannot be made.
  RunFolder(std::string_view big5Parent, std::string_view kind);
  /// Removes the folder with all it holds (links are removed, never followed), unless kept.
  ~RunFolder();
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  /// The folder stays, held, until this process ends; the next sweep after that removes it.
  void KeepUntilExit();

  /// The folder's Big5 path, "<parent>/<name>"; empty when none was made.
  const std::string& Path() const { return path; }

  /// Removes every run folder in `big5Parent` that no process holds.
  static void SweepStale(std::string_view big5Parent);

 private:
  std::string path;
  std::string nativeParent;
  std::string name;
  int hold = -1;  // the open folder that carries the lock
  bool kept = false;
};

}  // namespace platform
