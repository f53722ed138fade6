// What a copy leaves behind when it is killed midway: nothing, whether it makes or replaces
// its target; and the named temporary files of copies that died are removed by the next copy
// into their directory, while one a live copy holds stays.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

constexpr long kSourceBytes = 32L << 20;

std::vector<std::string> NamesIn(const std::string& dir) {
  std::vector<std::string> names;
  DIR* listing = ::opendir(dir.c_str());
  while (const dirent* entry = listing != nullptr ? ::readdir(listing) : nullptr) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  if (listing != nullptr) ::closedir(listing);
  std::sort(names.begin(), names.end());
  return names;
}

// The size of the file the process has open in the directory other than the source and the
// target (its temporary), -1 when it has none open there.
long TemporaryOpenSize(pid_t pid, const std::string& dir) {
  const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
  for (const std::string& fd : NamesIn(fds)) {
    char target[4096];
    const ssize_t length = ::readlink((fds + "/" + fd).c_str(), target, sizeof target - 1);
    if (length <= 0) continue;
    const std::string path(target, static_cast<std::size_t>(length));
    struct stat st {};
    if (path.rfind(dir + "/", 0) == 0 && path != dir + "/source" && path != dir + "/target" &&
        ::stat((fds + "/" + fd).c_str(), &st) == 0)
      return static_cast<long>(st.st_size);
  }
  return -1;
}

// Starts a copy in a child and kills it midway: stopped once its temporary file is open, and
// killed there. Whether the temporary then held less than the whole source, so that the copy
// cannot have put it in place yet (on a loaded machine the copy may be done before it is seen).
bool CopyKilledMidway(const std::string& source, const std::string& target, bool failIfExists,
                      const std::string& dir) {
  const pid_t child = ::fork();
  if (child == 0) _exit(CopyFile(source, target, failIfExists) ? 0 : 1);
  if (child < 0) return false;
  long size = -1;
  int status = 0;
  while (size < 0 && ::waitpid(child, &status, WNOHANG) == 0) {
    if (TemporaryOpenSize(child, dir) < 0) continue;
    ::kill(child, SIGSTOP);
    ::waitpid(child, &status, WUNTRACED);
    size = TemporaryOpenSize(child, dir);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  return size >= 0 && size < kSourceBytes;
}

TEST(CopyTemporaryTest, ACopyKilledMidwayLeavesNothing) {
  const test::TempDir dir;
  const std::string source = dir / "source";
  {
    std::ofstream out(source, std::ios::binary);
    const std::string block(1 << 20, 'x');
    for (long written = 0; written < kSourceBytes; written += static_cast<long>(block.size()))
      out << block;
  }
  struct Case {
    const char* what;
    bool failIfExists;
  } cases[] = {{"a new target", true}, {"a replaced target", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string target = dir / "target";
    bool midway = false;
    for (int attempt = 0; attempt < 20 && !midway; ++attempt) {
      // What a copy that got to its end left goes before the next attempt.
      for (const std::string& name : NamesIn(dir.path()))
        if (name != "source") ::unlink((dir / name).c_str());
      if (!c.failIfExists) std::ofstream(target) << "old";
      midway = CopyKilledMidway(source, target, c.failIfExists, dir.path());
    }
    ASSERT_TRUE(midway) << "every copy ended before it could be caught";
    const std::vector<std::string> left = NamesIn(dir.path());
    EXPECT_EQ(left, c.failIfExists ? std::vector<std::string>({"source"})
                                   : std::vector<std::string>({"source", "target"}));
    if (!c.failIfExists) {
      std::ifstream old(target);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "old");
    }
  }
}

TEST(CopyTemporaryTest, DeadCopiesNamedFilesGoWithTheNextCopyThere) {
  const test::TempDir dir;
  std::ofstream(dir / "source") << "text";
  std::ofstream(dir / ".zvcopy-dead01") << "half a copy";
  std::ofstream(dir / ".zvcopy-live01") << "a copy under way";
  ASSERT_EQ(0, ::mkdir((dir / ".zvcopy-folder").c_str(), 0700));
  const int live = ::open((dir / ".zvcopy-live01").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(0, ::flock(live, LOCK_EX));
  ASSERT_TRUE(CopyFile(dir / "source", dir / "target", false));
  EXPECT_EQ(NamesIn(dir.path()),
            (std::vector<std::string>{".zvcopy-folder", ".zvcopy-live01", "source", "target"}));
  ::close(live);
}

}  // namespace
}  // namespace platform
