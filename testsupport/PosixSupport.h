// Small POSIX chores for tests outside platform/ (environment, modes, FIFOs, links, chains of
// directories deeper than a path, child processes with a small file system, a file-size
// limit or another user's ids, the processor time used), so that those tests include no POSIX
// header themselves.
#pragma once

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace platform::test {

inline bool SetEnv(const std::string& name, const std::string& value) {
  return setenv(name.c_str(), value.c_str(), 1) == 0;
}
inline bool UnsetEnv(const std::string& name) { return unsetenv(name.c_str()) == 0; }
inline bool MakeExecutable(const std::string& path) { return chmod(path.c_str(), 0755) == 0; }
inline bool SetMode(const std::string& path, unsigned mode) {
  return chmod(path.c_str(), static_cast<mode_t>(mode)) == 0;
}
/// For a test of files that the system looks for in the current directory.
inline bool ChangeDirectory(const std::string& path) { return chdir(path.c_str()) == 0; }
inline bool MakeFifo(const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }
/// Whether some process has the pipe open, or is opening it, for reading: only then does a
/// writer that will not wait get it open.
inline bool FifoHasReader(const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK);
  if (fd < 0) return false;
  close(fd);
  return true;
}
inline bool MakeHardLink(const std::string& target, const std::string& link) {
  return ::link(target.c_str(), link.c_str()) == 0;
}
inline bool MakeSymlink(const std::string& target, const std::string& link) {
  return symlink(target.c_str(), link.c_str()) == 0;
}
/// Gives the entry itself (a link is not followed) to the user and the group of that id.
inline bool GiveTo(const std::string& path, unsigned id) {
  return lchown(path.c_str(), id, id) == 0;
}
/// Makes a directory at a native (UTF-8) path as another program does, without the
/// platform's case-blind resolution: beside "Case", "case" is a folder of its own.
inline bool MakeNativeDirectory(const std::string& path) { return mkdir(path.c_str(), 0755) == 0; }
/// Whether a native (UTF-8) path exists, without the platform's case-blind resolution.
inline bool NativeExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }
inline bool RunningAsRoot() { return geteuid() == 0; }
/// The processor time this process has used, in seconds: a bound on work that a loaded
/// machine does not move as it moves the time on the wall.
inline double ProcessorSeconds() {
  timespec used{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

/// Makes `depth` directories named `name`, each inside the one before, below `root`. Each is
/// made relative to its parent's descriptor, so the chain may go deeper than a path can name
/// (TempDir cannot remove such a chain: RemoveDirectoryChain does). False when one failed.
inline bool MakeDirectoryChain(const std::string& root, const std::string& name, int depth) {
  int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  bool ok = fd >= 0;
  for (int level = 0; ok && level < depth; ++level) {
    ok = mkdirat(fd, name.c_str(), 0700) == 0;
    const int child = ok ? openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    close(fd);
    fd = child;
    ok = fd >= 0;
  }
  if (fd >= 0) close(fd);
  return ok;
}

/// Removes a chain that MakeDirectoryChain made (its deepest directory must be empty).
inline bool RemoveDirectoryChain(const std::string& root, const std::string& name, int depth) {
  std::vector<int> fds{open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  while (fds.back() >= 0 && static_cast<int>(fds.size()) < depth) {
    fds.push_back(openat(fds.back(), name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  }
  bool ok = fds.back() >= 0;
  for (auto fd = fds.rbegin(); fd != fds.rend(); ++fd) {
    ok = ok && unlinkat(*fd, name.c_str(), AT_REMOVEDIR) == 0;
    if (*fd >= 0) close(*fd);
  }
  return ok;
}

/// Runs `body` in a forked child and returns the child's exit status (the body's result), or
/// -1 when it could not start or died by a signal. The child leaves with _exit, so nothing of
/// the test framework runs twice; the body must not use the framework's assertions.
inline int RunInChild(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

/// Runs `body` in a forked child as RunInChild does, but kills the child with SIGKILL
/// `microseconds` after it started (at once for 0), wherever it is then. The child's exit
/// status when it ended before, -1 when it was killed or could not start.
inline int RunInChildKilledAfter(const std::function<int()>& body, unsigned microseconds) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  if (child < 0) return -1;
  if (microseconds > 0) usleep(microseconds);
  kill(child, SIGKILL);
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

/// Runs `body` in a forked child as RunInChild does, and kills it with SIGKILL as soon as
/// `caught` holds (asked every millisecond, for at most `seconds`): a run killed at a chosen
/// point, whatever machine load. Whether `caught` held while the child still ran.
inline bool RunInChildKilledWhen(const std::function<int()>& body,
                                 const std::function<bool()>& caught, int seconds) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  if (child < 0) return false;
  bool held = false;
  for (long looks = 0; looks < seconds * 1000L && !held; ++looks) {
    if (waitpid(child, nullptr, WNOHANG) == child) return false;
    held = caught();
    if (!held) usleep(1000);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return held;
}

/// Whether no process of that id exists any more, not even one waiting to be reaped.
inline bool ProcessGone(long pid) {
  return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}
/// The children of this process that have ended and wait to be reaped (defunct), by id; only
/// those whose program is named `name` (its first 15 bytes, as the system keeps it) when given.
inline std::vector<long> DefunctChildren(const std::string& name = {}) {
  std::vector<long> defunct;
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return defunct;
  while (const dirent* entry = readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    if (pid <= 0 || *end != '\0') continue;
    std::ifstream file(std::string("/proc/") + entry->d_name + "/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // "pid (name) state ppid ...": the name may hold anything, so read after its last ')'.
    const std::size_t open = stat.find('(');
    const std::size_t close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close + 4 > stat.size())
      continue;
    const bool named = name.empty() || stat.compare(open + 1, close - open - 1, name, 0, 15) == 0;
    const char state = stat[close + 2];
    if (named && state == 'Z' && std::strtol(stat.c_str() + close + 4, nullptr, 10) == getpid())
      defunct.push_back(pid);
  }
  closedir(proc);
  return defunct;
}

inline bool SendSignal(long pid, int signal) { return kill(static_cast<pid_t>(pid), signal) == 0; }
/// Kills a process a test left behind (after a failed check), so that none outlives the test.
inline void KillLeftover(long pid) { kill(static_cast<pid_t>(pid), SIGKILL); }

/// Waits on the wall clock, for a program the test started to get on.
inline void SleepMicroseconds(unsigned microseconds) { usleep(microseconds); }

/// Two ids that no account has, for tests that act as two unprivileged users.
constexpr unsigned kTestUser = 61001;
constexpr unsigned kOtherTestUser = 61002;

/// In a child process only: becomes the user `id`, with the group of that id and no other
/// group. False where ids cannot be changed.
inline bool BecomeUser(unsigned id) {
  return setgroups(0, nullptr) == 0 && setresgid(id, id, id) == 0 && setresuid(id, id, id) == 0;
}

/// Why the test users cannot work in `dir` here (a test skips with it); empty when they can:
/// the test runs as root, may change ids, and kTestUser reaches `dir`.
inline std::string WhyNoTestUsers(const std::string& dir) {
  if (geteuid() != 0) return "ids can be changed only by root";
  const int reached = RunInChild([&] {
    return !BecomeUser(kTestUser) ? 1 : access(dir.c_str(), X_OK) != 0 ? 2 : 0;
  });
  if (reached == 1) return "ids cannot be changed here (no CAP_SETUID or unmapped ids)";
  if (reached != 0) return "the test user cannot reach " + dir;
  return {};
}

/// In a child of RunInChild only: gives the process its own mounts and mounts a tmpfs of
/// `bytes` on the directory. False where mounting is not permitted.
inline bool MountSmallTmpfs(const std::string& dir, long bytes) {
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
  return unshare(CLONE_NEWNS) == 0 &&
         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

/// In a child of RunInChild only, after MountSmallTmpfs on `dir`: that mount made read-only,
/// so that no write there succeeds, not even root's. False where it could not be.
inline bool RemountReadOnly(const std::string& dir) {
  return mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

/// In a child of RunInChild only: files may grow to `bytes`; a write beyond fails with EFBIG
/// (SIGXFSZ ignored) as on a full disk.
inline bool LimitFileSize(long bytes) {
  const struct rlimit limit = {static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
  return signal(SIGXFSZ, SIG_IGN) != SIG_ERR && setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

}  // namespace platform::test
