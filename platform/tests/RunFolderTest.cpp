// Run folders: the maker removes its own with all it holds (never what a link inside points
// at); a sweep removes the folders of runs that died and leaves those that a live process
// holds, and every entry that is no run folder.
#include "platform/RunFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace platform {
namespace {

// A folder with a file, a read-only subfolder with a file, and a link to a file outside.
void Fill(const std::string& folder, const std::string& outside) {
  std::ofstream(folder + "/script.bat") << "password";
  ASSERT_EQ(0, ::mkdir((folder + "/profile").c_str(), 0700));
  std::ofstream(folder + "/profile/state") << "state";
  ASSERT_EQ(0, ::chmod((folder + "/profile").c_str(), 0500));
  ASSERT_EQ(0, ::symlink(outside.c_str(), (folder + "/link").c_str()));
}

TEST(RunFolderTest, TheMakerRemovesItsFolderWithAllItHolds) {
  const test::TempDir dir;
  std::ofstream(dir / "outside") << "kept";
  std::string path;
  {
    const RunFolder folder(dir.path(), "upload");
    path = folder.Path();
    ASSERT_EQ(dir.path() + "/", path.substr(0, dir.path().size() + 1));
    const std::string name = path.substr(dir.path().size() + 1);
    EXPECT_EQ(18u, name.size()) << name;  // "upload", 8 hexadecimal digits, ".run"
    EXPECT_EQ(0u, name.find("upload"));
    struct stat st {};
    ASSERT_EQ(0, ::stat(path.c_str(), &st));
    EXPECT_EQ(0700u, st.st_mode & 07777);
    Fill(path, dir / "outside");
  }
  EXPECT_EQ(dir.List(), std::vector<std::string>{"outside"});
  EXPECT_TRUE(RunFolder(dir / "missing", "upload").Path().empty());
}

// A folder made and kept by a forked process, which then waits for its end.
struct HoldingChild {
  pid_t pid = -1;
  std::string path;

  explicit HoldingChild(const std::string& parent) {
    int ends[2];
    if (::pipe(ends) != 0) return;
    pid = ::fork();
    if (pid == 0) {
      RunFolder folder(parent, "txbridge");
      folder.KeepUntilExit();
      const std::string made = folder.Path() + "\n";
      static_cast<void>(::write(ends[1], made.data(), made.size()));
      ::pause();
      _exit(0);
    }
    ::close(ends[1]);
    char read[4096];
    const ssize_t got = pid > 0 ? ::read(ends[0], read, sizeof read) : 0;
    ::close(ends[0]);
    if (got > 1) path.assign(read, static_cast<std::size_t>(got) - 1);
  }
  void Kill() {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
};

TEST(RunFolderTest, ASweepTakesDeadRunsFoldersOnly) {
  const test::TempDir dir;
  std::ofstream(dir / "outside") << "kept";
  ASSERT_EQ(0, ::mkdir((dir / "other.d").c_str(), 0700));
  ASSERT_EQ(0, ::mkdir((dir / "elsewhere").c_str(), 0700));
  std::ofstream(dir / "elsewhere/file") << "kept";
  std::ofstream(dir / "plain.run") << "no folder";
  ASSERT_EQ(0, ::symlink((dir / "elsewhere").c_str(), (dir / "linked.run").c_str()));
  // A folder of a run that died, with nobody holding it.
  ASSERT_EQ(0, ::mkdir((dir / "upload0000DEAD.run").c_str(), 0700));
  Fill(dir / "upload0000DEAD.run", dir / "outside");

  RunFolder own(dir.path(), "upload");
  own.KeepUntilExit();
  HoldingChild live(dir.path());
  ASSERT_FALSE(live.path.empty());
  const std::string liveName = live.path.substr(dir.path().size() + 1);
  const std::string ownName = own.Path().substr(dir.path().size() + 1);

  RunFolder::SweepStale(dir.path());
  std::vector<std::string> expected{"elsewhere", "linked.run", "other.d", "outside",
                                    "plain.run", liveName,     ownName};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.List(), expected);

  // Once its process is gone, the live run's folder goes with the next sweep.
  live.Kill();
  RunFolder::SweepStale(dir.path());
  expected.erase(std::find(expected.begin(), expected.end(), liveName));
  EXPECT_EQ(dir.List(), expected);
  EXPECT_EQ(test::ReadWholeFile(dir / "elsewhere/file"), "kept");
}

}  // namespace
}  // namespace platform
