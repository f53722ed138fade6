// Tests of the private temporary directory when another user squats its name: the fallback
// beside it, its reuse by later runs, and its removal by the run that made it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

constexpr uid_t kOtherUser = 12345;

bool IsRoot() { return ::geteuid() == 0; }

struct Entry {
  bool exists = false;
  uid_t owner = 0;
  mode_t mode = 0;
};

Entry EntryAt(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return {};
  return {true, st.st_uid, st.st_mode};
}

void MakeFile(const std::string& path) { std::ofstream(path) << "x"; }

// A directory of ours that others may write into, with something in it: it may hold names
// planted by others, so it is neither used nor removed.
void OpenDirectoryWithContents(const std::string& path) {
  ::mkdir(path.c_str(), 0700);
  ::chmod(path.c_str(), 0777);
  MakeFile(path + "/planted");
}

void OtherUsersDirectory(const std::string& path) {
  ::mkdir(path.c_str(), 0700);
  ::lchown(path.c_str(), kOtherUser, kOtherUser);
}

void OtherUsersFile(const std::string& path) {
  MakeFile(path);
  ::lchown(path.c_str(), kOtherUser, kOtherUser);
}

struct Squatter {
  const char* what;
  bool needsRoot;  // root alone can give something to another user
  std::function<void(const std::string& path)> make;
};

Squatter OtherUsersLink(const char* what, const std::string& target) {
  return {what, true, [target](const std::string& path) {
            ::symlink(target.c_str(), path.c_str());
            ::lchown(path.c_str(), kOtherUser, kOtherUser);
          }};
}

const Squatter kOpenDirectory = {"a directory of ours open to others, with contents", false,
                                 OpenDirectoryWithContents};

class SystemDirectoriesTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshRun(); }

  // Each case gets a fresh $TMPDIR, and the program state of a new run.
  void FreshRun() {
    tmp_ = dir_ / ("run" + std::to_string(runs_++));
    ASSERT_EQ(::mkdir(tmp_.c_str(), 0777), 0);
    ::setenv("TMPDIR", tmp_.c_str(), 1);
    ResetFileSystemCaches();
  }

  // The name the directory may take: 0 the usual one, then the stable fallbacks.
  std::string Choice(int n) const {
    const std::string primary = tmp_ + "/zavon-" + std::to_string(::geteuid());
    return n == 0 ? primary : primary + "-" + std::to_string(n);
  }

  // A fresh run with `squatter` on choice `n`, the choices before it taken by open
  // directories. False when the case needs root and this is not root.
  bool StartWithSquatter(const Squatter& squatter, int n) {
    if (squatter.needsRoot && !IsRoot()) return false;
    FreshRun();
    for (int i = 0; i < n; ++i) OpenDirectoryWithContents(Choice(i));
    squatter.make(Choice(n));
    squatted_ = EntryAt(Choice(n));
    return true;
  }

  // Whatever squatted a name is left as it was, by root too.
  void ExpectSquatterUntouched(int n) const {
    const Entry now = EntryAt(Choice(n));
    EXPECT_TRUE(now.exists);
    EXPECT_EQ(now.owner, squatted_.owner);
    EXPECT_EQ(now.mode, squatted_.mode);
  }

  std::vector<std::string> Listing() const {
    std::vector<FileInfo> entries;
    std::vector<std::string> names;
    if (!ListDirectory(tmp_, "*", entries)) names.push_back("<not listed>");
    for (const FileInfo& entry : entries) names.push_back(entry.name);
    return names;
  }

  test::TempDir dir_;
  int runs_ = 0;
  std::string tmp_;
  Entry squatted_;
};

std::string Name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

TEST_F(SystemDirectoriesTest, ASquattedNameGivesOneFallbackThatLaterRunsReuse) {
  const Squatter squatters[] = {
      {"a directory of another user", true, OtherUsersDirectory},
      {"a file of another user", true, OtherUsersFile},
      OtherUsersLink("a link of another user", "/nonexistent"),
      kOpenDirectory,
  };
  for (const Squatter& squatter : squatters) {
    SCOPED_TRACE(squatter.what);
    if (!StartWithSquatter(squatter, 0)) continue;
    EXPECT_EQ(TempDirectory(), Choice(1));
    EXPECT_EQ(EntryAt(Choice(1)).mode & 07777, 0700u);
    ResetFileSystemCaches();  // the next run
    EXPECT_EQ(TempDirectory(), Choice(1));
    EXPECT_EQ(Listing(), (std::vector<std::string>{Name(Choice(0)), Name(Choice(1))}));
    ExpectSquatterUntouched(0);
  }
}

TEST_F(SystemDirectoriesTest, AFallbackThatIsNotOursAndPrivateIsPassedOver) {
  const std::string ours = dir_ / "ours";
  ASSERT_EQ(::mkdir(ours.c_str(), 0700), 0);
  const Squatter squatters[] = {
      {"a directory of another user", true, OtherUsersDirectory},
      OtherUsersLink("a link of another user to a private directory of ours", ours),
      kOpenDirectory,
  };
  for (const Squatter& squatter : squatters) {
    SCOPED_TRACE(squatter.what);
    if (!StartWithSquatter(squatter, 1)) continue;
    EXPECT_EQ(TempDirectory(), Choice(2));
    ExpectSquatterUntouched(1);
  }

  // Every stable name taken: a random one, private all the same.
  ASSERT_TRUE(StartWithSquatter(kOpenDirectory, 8));
  const std::string random = TempDirectory();
  EXPECT_EQ(random.rfind(Choice(0) + "-", 0), 0u);
  EXPECT_EQ(random.size(), Choice(0).size() + 7);  // "-" and the six characters of mkdtemp
  EXPECT_EQ(EntryAt(random).mode & 07777, 0700u);
}

// A run is a child process that leaves through exit(), running what the program registered
// to run then.
TEST_F(SystemDirectoriesTest, TheRunThatMadeAFallbackRemovesItAtExitWhenNothingNeedsIt) {
  enum class Leaves { kNothing, kAFile, kAnotherRunHoldingIt, kNothingButItWasNotMadeHere };
  const struct {
    const char* what;
    Leaves leaves;
    bool kept;
  } cases[] = {
      {"nothing", Leaves::kNothing, false},
      {"a file in it", Leaves::kAFile, true},
      {"another run using it", Leaves::kAnotherRunHoldingIt, true},
      {"nothing, in a fallback an earlier run made", Leaves::kNothingButItWasNotMadeHere, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(StartWithSquatter(kOpenDirectory, 0));
    const std::string fallback = Choice(1);
    if (c.leaves == Leaves::kNothingButItWasNotMadeHere) ::mkdir(fallback.c_str(), 0700);
    EXPECT_EXIT(
        {
          if (TempDirectory() != fallback) std::exit(1);
          if (c.leaves == Leaves::kAFile) MakeFile(fallback + "/left");
          if (c.leaves == Leaves::kAnotherRunHoldingIt) {
            const int other = ::open(fallback.c_str(), O_RDONLY | O_DIRECTORY);
            if (other < 0 || ::flock(other, LOCK_SH) != 0) std::exit(2);
          }
          std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(EntryAt(fallback).exists, c.kept);
    EXPECT_EQ(Listing().size(), c.kept ? 2u : 1u);  // the squatted name, and no other
    if (c.kept) {
      ResetFileSystemCaches();  // the next run
      EXPECT_EQ(TempDirectory(), fallback);
    }
  }
}

}  // namespace
}  // namespace platform
