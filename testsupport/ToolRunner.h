// Running an outside tool from a test (pdftoppm and the like, or one of our programs) and
// reading what it wrote.
#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "testsupport/PosixSupport.h"

extern char** environ;

namespace platform::test {

/// Where PATH finds an executable of that name; empty when it is not there.
inline std::string FoundOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  const std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= dirs.size()) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string candidate = dirs.substr(start, end - start) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return "";
}

/// Whether an executable of that name is on PATH (tests skip when a tool is absent).
inline bool OnPath(const std::string& program) { return !FoundOnPath(program).empty(); }

/// Runs the tool with an argument vector and waits; its exit code, -1 when it did not run.
inline int RunTool(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

/// The processor time, user and system, that a program run as RunTool runs it took, in
/// seconds; -1 when it did not end with 0. Time the program spends waiting (for the disk, for
/// a busy machine) is not counted.
inline double RunToolProcessorSeconds(const std::vector<std::string>& args) {
  const auto seconds = [] {
    struct rusage usage = {};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto of = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return of(usage.ru_utime) + of(usage.ru_stime);
  };
  const double before = seconds();
  if (RunTool(args) != 0) return -1;
  return seconds() - before;
}

/// Runs the tool as RunTool does, its standard output going to the file `outputPath`.
inline int RunToolTo(std::vector<std::string> args, const std::string& outputPath) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

/// What a program run by RunToolCapturing did.
struct ToolRun {
  int status = -1;        ///< exit code; -1 when it did not run, died by a signal or timed out
  bool timedOut = false;  ///< killed when its time was up
  std::string out;        ///< its standard output
  std::string err;        ///< its standard error
};

struct ToolOptions {
  std::string directory;    ///< its working directory; empty: the test's own
  int timeoutSeconds = 30;  ///< then it is killed
  /// Without the capabilities that pass over file modes (CAP_DAC_OVERRIDE and
  /// CAP_DAC_READ_SEARCH), so that modes hold for root too. Where they cannot be dropped the
  /// program runs with them: a test checks that modes hold (ls on a closed directory, say).
  bool fileModesHold = false;
  /// Runs as this user (PosixSupport.h's BecomeUser); -1: as the test.
  int user = -1;
  /// The most address space it may take (RLIMIT_AS), in bytes; 0: no limit of the test's.
  long addressSpaceBytes = 0;
};

/// Runs a program (a path, not looked up on PATH) with an argument vector, capturing its
/// standard output and error, and waits at most the time allowed.
inline ToolRun RunToolCapturing(std::vector<std::string> args, const ToolOptions& options = {}) {
  ToolRun run;
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const int out = memfd_create("tool-out", MFD_CLOEXEC);
  const int err = memfd_create("tool-err", MFD_CLOEXEC);
  const pid_t pid = out >= 0 && err >= 0 ? fork() : -1;
  if (pid == 0) {
    if (dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
    if (!options.directory.empty() && chdir(options.directory.c_str()) != 0) _exit(127);
    if (options.fileModesHold) {
      prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
      prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0);
    }
    if (options.user >= 0 && !BecomeUser(static_cast<unsigned>(options.user))) _exit(127);
    const auto space = static_cast<rlim_t>(options.addressSpaceBytes);
    const struct rlimit limit = {space, space};
    if (space != 0 && setrlimit(RLIMIT_AS, &limit) != 0) _exit(127);
    execv(argv[0], argv.data());
    _exit(127);
  }
  if (pid > 0) {
    // Waits for the child's exit or the time, whichever comes first.
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    struct pollfd exited = {pidfd, POLLIN, 0};
    if (pidfd >= 0 && poll(&exited, 1, options.timeoutSeconds * 1000) == 0) {
      kill(pid, SIGKILL);
      run.timedOut = true;
    }
    if (pidfd >= 0) close(pidfd);
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status) && !run.timedOut) {
      run.status = WEXITSTATUS(status);
    }
  }
  for (const auto& [fd, text] : {std::pair{out, &run.out}, std::pair{err, &run.err}}) {
    if (fd < 0) continue;
    char buffer[4096];
    ssize_t got = 0;
    for (off_t at = 0; (got = pread(fd, buffer, sizeof buffer, at)) > 0; at += got) {
      text->append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
  }
  return run;
}

/// Starts a program (a path) in `directory` without waiting, its output and error to the
/// empty device, every signal as by default; its process id, -1 when it did not start.
inline pid_t StartTool(std::vector<std::string> args, const std::string& directory) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t all;
  sigfillset(&all);
  posix_spawnattr_setsigdefault(&attributes, &all);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t pid = -1;
  const int error = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

/// Waits at most `seconds` for a program StartTool started: the signal that ended it, 0 when
/// it exited, -1 when its time was up (it is then killed).
inline int WaitToolSignal(pid_t pid, int seconds) {
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  struct pollfd exited = {pidfd, POLLIN, 0};
  const bool late = pidfd < 0 || poll(&exited, 1, seconds * 1000) == 0;
  if (pidfd >= 0) close(pidfd);
  if (late) kill(pid, SIGKILL);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || late) return -1;
  return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

/// Runs the Python script on `input`, written to the file `inputPath` first, with `options`
/// before that file on its command line; what it printed, or a line saying why it failed.
inline std::string RunPythonOracle(const std::string& script, const std::string& inputPath,
                                   const std::string& input,
                                   const std::vector<std::string>& options = {}) {
  if (std::FILE* file = std::fopen(inputPath.c_str(), "wb")) {
    std::fwrite(input.data(), 1, input.size(), file);
    std::fclose(file);
  }
  std::vector<std::string> command = {"/usr/bin/env", "python3", script};
  command.insert(command.end(), options.begin(), options.end());
  command.push_back(inputPath);
  const ToolRun run = RunToolCapturing(command);
  return run.status == 0 ? run.out : "python3 failed: " + run.err;
}

/// The whole file, empty when it cannot be read.
inline std::string ReadWholeFile(const std::string& path) {
  std::string bytes;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    std::fclose(file);
  }
  return bytes;
}

}  // namespace platform::test
