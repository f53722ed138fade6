// Small POSIX chores for tests outside platform/ (environment, modes, FIFOs, links), so that
// those tests include no POSIX header themselves.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace platform::test {

inline bool SetEnv(const std::string& name, const std::string& value) {
  return setenv(name.c_str(), value.c_str(), 1) == 0;
}
inline bool UnsetEnv(const std::string& name) { return unsetenv(name.c_str()) == 0; }
inline bool MakeExecutable(const std::string& path) { return chmod(path.c_str(), 0755) == 0; }
inline bool MakeFifo(const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }
inline bool MakeSymlink(const std::string& target, const std::string& link) {
  return symlink(target.c_str(), link.c_str()) == 0;
}
/// Whether a native (UTF-8) path exists, without the platform's case-blind resolution.
inline bool NativeExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

}  // namespace platform::test
