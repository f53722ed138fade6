// Starting other programs on POSIX: posix_spawnp with an argument vector, never a shell.
#include "platform/Process.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "platform/ProcessKeeper_p.h"
#include "platform/StateReset.h"

extern char** environ;

namespace platform {
namespace {

// Exit statuses of programs that IsProcessRunning reaped, kept for a later WaitProcess; and
// which of the programs started are keepers (ProcessKeeper_p.h) until they are waited for.
struct Reaped {
  std::mutex mutex;
  std::map<long, int> status;
  std::set<long> keepers;
};

Reaped& ReapedProcesses() {
  static Reaped reaped;
  return reaped;
}

[[maybe_unused]] const bool kProcessResetRegistered = RegisterStateReset("reaped processes", [] {
  std::lock_guard<std::mutex> lock(ReapedProcesses().mutex);
  ReapedProcesses().status.clear();
  ReapedProcesses().keepers.clear();
});

bool IsKeeper(long pid) {
  std::lock_guard<std::mutex> lock(ReapedProcesses().mutex);
  return ReapedProcesses().keepers.count(pid) != 0;
}

int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// True when a Big5 program name is a path ('/' or '\\' outside double-byte characters, or a
// drive prefix) rather than a name to look up on PATH.
bool IsPath(std::string_view name) {
  if (name.size() >= 2 && name[1] == ':' &&
      ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'))) {
    return true;
  }
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (IsLeadByte(static_cast<unsigned char>(name[i]))) {
      ++i;
    } else if (name[i] == '/' || name[i] == '\\') {
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;    // a word has begun (an empty "" still makes a word)
  bool inQuotes = false;  // inside a double-quoted part
  std::size_t i = 0;
  const std::size_t n = line.size();
  while (i < n && line[i] != '\0') {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if (IsLeadByte(c) && i + 1 < n && line[i + 1] != '\0') {
      // A double-byte character, taken whole: its second byte may be '\\' (0x5C), which is
      // then never an escape.
      word.append(line.substr(i, 2));
      inWord = true;
      i += 2;
      continue;
    }
    if (!inQuotes && IsBlank(line[i])) {
      if (inWord) {
        words.push_back(std::move(word));
        word.clear();
        inWord = false;
      }
      ++i;
      continue;
    }
    inWord = true;
    if (line[i] == '\\') {
      std::size_t count = 0;
      while (i < n && line[i] == '\\') {
        ++count;
        ++i;
      }
      if (i < n && line[i] == '"') {
        // 2n backslashes: n of them, and the quote acts; 2n+1: n of them and a literal quote.
        word.append(count / 2, '\\');
        if (count % 2 == 1) {
          word.push_back('"');
          ++i;
        }
      } else {
        word.append(count, '\\');  // not before a quote: literal
      }
      continue;
    }
    if (line[i] == '"') {
      ++i;
      if (inQuotes && i < n && line[i] == '"') {
        // A doubled quote inside a quoted part is a literal quote and ends the quoted part
        // (CommandLineToArgvW's rule, older than the C run-time's of 2008).
        word.push_back('"');
        ++i;
        inQuotes = false;
      } else {
        inQuotes = !inQuotes;
      }
      continue;
    }
    word.push_back(line[i]);
    ++i;
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

long StartProcess(const std::vector<std::string>& big5Args, std::string_view big5WorkDir) {
  return StartProcessWithInput(big5Args, {}, {}, big5WorkDir);
}

namespace {

// The files a started program reads and writes in place of its standard streams; an empty
// path leaves that stream as ours. An open `inputFile` is read in place of `input`.
struct Redirections {
  std::string_view input;
  std::string_view output;
  std::string_view error;
  int inputFile = -1;
  int outputFile = -1;  // both output streams, in place of `output` and `error`
};

// Where a started program runs: in our session, in a session of its own, or in one of its
// own below a keeper that takes in whatever it leaves behind.
enum class Session { kOurs, kOwn, kKept };

long Spawn(const std::vector<std::string>& big5Args, const Redirections& files,
           std::string_view big5WorkDir, Session session);

}  // namespace

long StartProcessWithInput(const std::vector<std::string>& big5Args, std::string_view big5InputPath,
                           std::string_view big5ErrorPath, std::string_view big5WorkDir) {
  return Spawn(big5Args, {big5InputPath, {}, big5ErrorPath}, big5WorkDir, Session::kOurs);
}

long StartProcessWithLog(const std::vector<std::string>& big5Args, std::string_view big5InputPath,
                         std::string_view big5LogPath) {
  // Without a file of its own it reads nothing: never our own input, a terminal perhaps.
  const std::string_view input = big5InputPath.empty() ? "/dev/null" : big5InputPath;
  return Spawn(big5Args, {input, big5LogPath, big5LogPath}, {}, Session::kKept);
}

namespace {

// An anonymous memory file holding the text, read from its start; -1 when it cannot be made.
int MemoryFileWith(std::string_view text) {
  const int fd = ::memfd_create("input", MFD_CLOEXEC);
  if (fd < 0) return -1;
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t wrote = ::write(fd, text.data() + written, text.size() - written);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) break;
    written += static_cast<std::size_t>(wrote);
  }
  if (written == text.size() && ::lseek(fd, 0, SEEK_SET) == 0) return fd;
  ::close(fd);
  return -1;
}

// Hands one read of the pipe to `take`; false at the pipe's end (every writer has closed it)
// or on an error.
bool ReadInto(int fd, const std::function<void(std::string_view)>& take) {
  char buffer[4096];
  ssize_t got;
  do {
    got = ::read(fd, buffer, sizeof buffer);
  } while (got < 0 && errno == EINTR);
  if (got <= 0) return false;
  take(std::string_view(buffer, static_cast<std::size_t>(got)));
  return true;
}

// Reads the program's output until the pipe ends, or until the program has ended and what it
// wrote has been read: a program it left behind may hold the pipe open for ever.
void CollectOutput(long pid, int fd, const std::function<void(std::string_view)>& take) {
  pollfd wait{fd, POLLIN, 0};
  while (IsProcessRunning(pid)) {
    const int ready = ::poll(&wait, 1, 100);
    if (ready < 0 && errno != EINTR) return;
    if (ready > 0 && !ReadInto(fd, take)) return;
  }
  // All it wrote is in the pipe by now: it could not end while a write of it waited. What
  // others write meanwhile is taken only as far as a bounded number of reads goes.
  if (::fcntl(fd, F_SETFL, O_NONBLOCK) != 0) return;
  for (int reads = 0; reads < 256 && ReadInto(fd, take); ++reads) {
  }
}

}  // namespace

long StartProcessReadingText(const std::vector<std::string>& big5Args, std::string_view inputText,
                             std::string_view big5LogPath) {
  const int text = MemoryFileWith(inputText);
  if (text < 0) return -1;
  const long pid = Spawn(big5Args, {{}, big5LogPath, big5LogPath, text}, {}, Session::kOwn);
  ::close(text);
  return pid;
}

CapturedRun RunProcessCapturingOutput(const std::vector<std::string>& big5Args,
                                      std::string_view inputText,
                                      const std::function<void(std::string_view)>& take) {
  CapturedRun run;
  int output[2];
  const int text = MemoryFileWith(inputText);
  if (text < 0) return run;
  if (::pipe2(output, O_CLOEXEC) != 0) {
    ::close(text);
    return run;
  }
  Redirections files{{}, {}, {}, text, output[1]};
  const long pid = Spawn(big5Args, files, {}, Session::kOwn);
  ::close(text);
  ::close(output[1]);  // the child's copies alone keep the pipe open
  if (pid > 0) {
    CollectOutput(pid, output[0], take);
    run.started = true;
    run.exitCode = WaitProcess(pid);
  }
  ::close(output[0]);
  return run;
}

namespace {

long Spawn(const std::vector<std::string>& big5Args, const Redirections& files,
           std::string_view big5WorkDir, Session session) {
  if (big5Args.empty() || big5Args[0].empty()) return -1;
  std::vector<std::string> utf8Args;
  utf8Args.reserve(big5Args.size());
  for (const std::string& arg : big5Args) {
    // An argument cannot hold a zero byte; it ends there, as in C.
    const std::string_view text(arg.c_str());
    utf8Args.push_back(Big5ToUtf8(text));
  }
  // A program given as a path is resolved as every Big5 path is (separators, drive mapping,
  // case); a bare name is looked up on PATH.
  const std::string_view program(big5Args[0].c_str());
  if (IsPath(program)) {
    utf8Args[0] = NativePath(program);
    if (utf8Args[0].empty()) return -1;
  }
  std::vector<char*> argv;
  argv.reserve(utf8Args.size() + 1);
  for (std::string& arg : utf8Args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  // The child changes into its working directory; this process never does.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!big5WorkDir.empty()) {
    const std::string directory = NativePath(big5WorkDir);
    if (directory.empty() ||
        posix_spawn_file_actions_addchdir_np(&actions, directory.c_str()) != 0) {
      posix_spawn_file_actions_destroy(&actions);
      return -1;
    }
  }
  const struct {
    std::string_view path;
    int fd;
    int flags;
  } redirections[] = {{files.input, 0, O_RDONLY | O_NOFOLLOW},
                      {files.output, 1, O_WRONLY | O_APPEND | O_NOFOLLOW},
                      {files.error, 2, O_WRONLY | O_APPEND | O_NOFOLLOW}};
  if (files.inputFile >= 0 && posix_spawn_file_actions_adddup2(&actions, files.inputFile, 0) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  if (files.outputFile >= 0 &&
      (posix_spawn_file_actions_adddup2(&actions, files.outputFile, 1) != 0 ||
       posix_spawn_file_actions_adddup2(&actions, files.outputFile, 2) != 0)) {
    posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  for (const auto& redirection : redirections) {
    if (redirection.path.empty()) continue;
    const std::string native = NativePath(redirection.path);
    if (native.empty() || posix_spawn_file_actions_addopen(&actions, redirection.fd, native.c_str(),
                                                           redirection.flags, 0) != 0) {
      posix_spawn_file_actions_destroy(&actions);
      return -1;
    }
  }
  // A program in a session of its own has no controlling terminal: nothing it asks can
  // reach the user's terminal instead of the input it was given.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  if (session == Session::kOwn) posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  // posix_spawnp searches PATH only when the name has no '/'.
  pid_t pid = -1;
  const int error = session == Session::kKept
                        ? detail::SpawnKept(&pid, argv[0], &actions, argv.data())
                        : posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return -1;
  if (session == Session::kKept) {
    std::lock_guard<std::mutex> lock(ReapedProcesses().mutex);
    ReapedProcesses().keepers.insert(pid);
  }
  return static_cast<long>(pid);
}

}  // namespace

int WaitProcess(long pid) {
  if (pid <= 0) return -1;
  {
    Reaped& reaped = ReapedProcesses();
    std::lock_guard<std::mutex> lock(reaped.mutex);
    reaped.keepers.erase(pid);  // waited for: the id may go to another program
    const auto found = reaped.status.find(pid);
    if (found != reaped.status.end()) {
      const int status = found->second;
      reaped.status.erase(found);
      return ExitCode(status);
    }
  }
  int status = 0;
  pid_t result;
  do {
    result = waitpid(static_cast<pid_t>(pid), &status, 0);
  } while (result == -1 && errno == EINTR);
  if (result != static_cast<pid_t>(pid)) {
    // Another thread's IsProcessRunning may have reaped it meanwhile.
    Reaped& reaped = ReapedProcesses();
    std::lock_guard<std::mutex> lock(reaped.mutex);
    const auto found = reaped.status.find(pid);
    if (found == reaped.status.end()) return -1;
    status = found->second;
    reaped.status.erase(found);
  }
  return ExitCode(status);
}

void ReleaseProcess(long pid) {
  if (pid <= 0) return;
  {
    Reaped& reaped = ReapedProcesses();
    std::lock_guard<std::mutex> lock(reaped.mutex);
    reaped.keepers.erase(pid);
    // Already reaped by IsProcessRunning: only its kept status is left to forget.
    if (reaped.status.erase(pid) != 0) return;
  }
  // A thread of its own waits for the program, however long it runs: the id names no other
  // process until that wait, and no handler for every child takes statuses others wait for.
  std::thread([pid] {
    int status = 0;
    while (waitpid(static_cast<pid_t>(pid), &status, 0) == -1 && errno == EINTR) {
    }
  }).detach();
}

bool IsProcessRunning(long pid) {
  if (pid <= 0) return false;
  Reaped& reaped = ReapedProcesses();
  std::lock_guard<std::mutex> lock(reaped.mutex);
  if (reaped.status.count(pid) != 0) return false;
  int status = 0;
  pid_t result;
  do {
    result = waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
  } while (result == -1 && errno == EINTR);
  if (result == 0) return true;
  if (result == static_cast<pid_t>(pid)) reaped.status[pid] = status;
  return false;  // ended now, or not a child of ours
}

namespace {

// The grace a program gets to stop when asked, and how often we look meanwhile.
constexpr std::chrono::seconds kStopGrace{1};
constexpr useconds_t kStopLookInterval = 10000;
// How long a tree is killed, round after round, before its keeper is killed too: a process
// below it that we may not signal (another user's) would hold it for ever.
constexpr std::chrono::seconds kKillTime{5};

// Sends the signal to each process of the tree; the keeper itself is spared, since it must
// outlive what it keeps. A program that leads its own group takes the group with it.
void SignalTree(long pid, bool kept, int signal) {
  if (!kept) {
    const pid_t id = static_cast<pid_t>(pid);
    ::kill(::getpgid(id) == id ? -id : id, signal);
  }
  for (const pid_t below : detail::LivingDescendants(static_cast<pid_t>(pid)))
    ::kill(below, signal);
}

// Whether anything of the tree still runs. A held keeper ends by itself once nothing is left
// below it; another program's tree is what is still below it.
bool TreeRuns(long pid, bool kept) {
  if (kept) return IsProcessRunning(pid);
  return IsProcessRunning(pid) || !detail::LivingDescendants(static_cast<pid_t>(pid)).empty();
}

}  // namespace

void StopProcess(long pid) {
  if (pid <= 0) return;
  const bool kept = IsKeeper(pid);
  if (IsProcessRunning(pid)) {
    // Held first, so that the keeper is still there to take in what the program leaves.
    if (kept) detail::HoldKeeper(static_cast<pid_t>(pid));
    SignalTree(pid, kept, SIGTERM);
    const auto asked = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - asked < kStopGrace && TreeRuns(pid, kept)) {
      if (kept && detail::LivingDescendants(static_cast<pid_t>(pid)).empty()) break;
      ::usleep(kStopLookInterval);
    }
    // Killed round after round: a process may start another while the others are killed.
    const auto killed = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - killed < kKillTime && TreeRuns(pid, kept)) {
      SignalTree(pid, kept, SIGKILL);
      ::usleep(kStopLookInterval);
    }
    if (IsProcessRunning(pid)) ::kill(static_cast<pid_t>(pid), SIGKILL);
  }
  static_cast<void>(WaitProcess(pid));
}

int RunProcess(const std::vector<std::string>& big5Args) {
  const long pid = StartProcess(big5Args);
  if (pid < 0) return -1;
  return WaitProcess(pid);
}

bool ProgramExists(std::string_view big5Program) {
  const std::string program(big5Program.substr(0, big5Program.find('\0')));
  if (program.empty()) return false;
  if (IsPath(program)) {
    const std::string native = NativePath(program);
    return !native.empty() && access(native.c_str(), X_OK) == 0 && !IsDirectory(program);
  }
  const char* path = getenv("PATH");
  const std::string utf8Name = Big5ToUtf8(program);
  const std::string searched = path != nullptr ? path : "";
  std::size_t start = 0;
  while (start <= searched.size()) {
    std::size_t colon = searched.find(':', start);
    if (colon == std::string::npos) colon = searched.size();
    std::string candidate;
    candidate.append(searched, start, colon - start);
    if (candidate.empty()) candidate.push_back('.');
    candidate.push_back('/');
    candidate.append(utf8Name);
    struct stat info {};
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        access(candidate.c_str(), X_OK) == 0) {
      return true;
    }
    start = colon + 1;
  }
  return false;
}

bool OpenWithDesktop(std::string_view big5Path) {
  const long pid = StartProcess({"xdg-open", std::string(big5Path)});
  ReleaseProcess(pid);
  return pid > 0;
}

bool PrintWithDesktop(std::string_view big5Path) {
  // "--" ends the options, so that a file named "-d..." stays a file.
  return RunProcess({"lp", "--", std::string(big5Path)}) == 0;
}

}  // namespace platform
