// Tests of the replacing save: what the replaced file keeps (mode, group, links), what is
// refused, that nobody can redirect it, which leftovers it removes, and that a save killed
// at any moment leaves the old file or the new one, whole.
#include "platform/FileReplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/FileIO.h"
#include "platform/tests/FileTestSupport.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

using test::ReadText;
using test::WriteText;

// Reads up to buffer.size() bytes of the file into `buffer`; how many.
std::size_t ReadInto(const std::string& path, std::string& buffer) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  std::size_t got = 0;
  while (fd >= 0 && got < buffer.size()) {
    const ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (fd >= 0) ::close(fd);
  return got;
}

struct stat LinkStat(const std::string& path) {
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st;
}

std::string LinkText(const std::string& path) {
  char text[4096];
  const ssize_t length = ::readlink(path.c_str(), text, sizeof text);
  return length < 0 ? "<none>" : std::string(text, static_cast<std::size_t>(length));
}

// The names in a directory, sorted, without "." and "..".
std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const struct dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Bytes that repeat only every 251 bytes, salted so that two versions differ everywhere.
std::string Pattern(std::size_t n, unsigned salt) {
  std::string bytes(n, '\0');
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>((i * 7 + salt) % 251);
  return bytes;
}

bool WriteAll(int handle, const std::string& bytes) {
  const auto size = static_cast<std::int64_t>(bytes.size());
  return WriteFile(handle, bytes.data(), size) == size;
}

ReplaceResult Save(const std::string& path, const std::string& content) {
  return ReplaceFile(path, [&](int handle) { return WriteAll(handle, content); });
}

// A temporary name of the save of `target` with the given random part.
std::string TempName(const std::string& target, const std::string& random) {
  return "." + target + ".zvsave-" + random;
}

class FileReplaceTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(dir.path().empty()); }
  std::string Path(const std::string& name) const { return dir / name; }

  test::TempDir dir;
};

TEST_F(FileReplaceTest, TheNewFileKeepsTheOldModeAndGroup) {
  // As root any group can be given; otherwise only our own, which proves less.
  const gid_t otherGroup = ::geteuid() == 0 ? 4321 : ::getegid();
  struct Case {
    const char* name;
    bool exists;
    mode_t mode;   // of the old file
    mode_t umask;  // while saving
    mode_t expected;
  };
  const Case cases[] = {
      {"private", true, 0600, 022, 0600}, {"group", true, 0640, 077, 0640},
      {"program", true, 0755, 077, 0755}, {"new", false, 0, 027, 0640},
      {"new-open", false, 0, 002, 0664},
  };
  for (const Case& c : cases) {
    const std::string path = Path(c.name);
    if (c.exists) {
      WriteText(path, "old");
      ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
      ASSERT_EQ(::chown(path.c_str(), static_cast<uid_t>(-1), otherGroup), 0);
    }
    const mode_t saved = ::umask(c.umask);
    EXPECT_EQ(Save(path, "new content"), ReplaceResult::kReplaced) << c.name;
    ::umask(saved);
    EXPECT_EQ(ReadText(path), "new content") << c.name;
    const struct stat st = LinkStat(path);
    EXPECT_EQ(st.st_mode & 07777, c.expected) << c.name;
    if (c.exists) {
      EXPECT_EQ(st.st_gid, otherGroup) << c.name;
    }
  }
  EXPECT_EQ(Entries(dir.path()),
            (std::vector<std::string>{"group", "new", "new-open", "private", "program"}));
}

TEST_F(FileReplaceTest, ALinkStaysAndTheFileItPointsToIsReplaced) {
  ASSERT_EQ(::mkdir(Path("a").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(Path("b").c_str(), 0700), 0);
  WriteText(Path("b/real"), "old");
  ASSERT_EQ(::chmod(Path("b/real").c_str(), 0640), 0);
  ASSERT_EQ(::symlink("../b/real", Path("a/link").c_str()), 0);  // relative
  ASSERT_EQ(::symlink(Path("a/link").c_str(), Path("chain").c_str()), 0);
  for (const char* via : {"a/link", "chain"}) {
    const std::string content = std::string("new through ") + via;
    EXPECT_EQ(Save(Path(via), content), ReplaceResult::kReplaced) << via;
    EXPECT_EQ(ReadText(Path("b/real")), content) << via;
    EXPECT_EQ(LinkText(Path("a/link")), "../b/real") << via;
    EXPECT_EQ(LinkText(Path("chain")), Path("a/link")) << via;
    EXPECT_EQ(LinkStat(Path("b/real")).st_mode & 07777, 0640u) << via;
  }
  EXPECT_EQ(Entries(Path("a")), std::vector<std::string>{"link"});
  EXPECT_EQ(Entries(Path("b")), std::vector<std::string>{"real"});
}

// In a sticky folder open to everybody (owned by root), a link is followed only when the
// saving user or the folder's owner made it; elsewhere every link is followed. The savers run
// in a child as unprivileged users (or as root, whom the rule binds too).
TEST_F(FileReplaceTest, InASharedFolderOnlyTrustedLinksAreFollowed) {
  using test::kOtherTestUser;
  using test::kTestUser;
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
  const std::string why = test::WhyNoTestUsers(dir.path());
  if (!why.empty()) GTEST_SKIP() << why;
  const std::string home = Path("home");  // the saving user's own, with the file aimed at
  ASSERT_EQ(::mkdir(home.c_str(), 0700), 0);
  ASSERT_TRUE(test::GiveTo(home, kTestUser));
  ASSERT_EQ(::mkdir(Path("shared").c_str(), 0777), 0);
  ASSERT_EQ(::chmod(Path("shared").c_str(), 01777), 0);
  ASSERT_EQ(::mkdir(Path("open").c_str(), 0777), 0);
  ASSERT_EQ(::chmod(Path("open").c_str(), 0777), 0);
  constexpr unsigned kRoot = 0;  // the folders' owner
  constexpr int kNoHop = -1;
  struct Case {
    const char* what;
    const char* folder;
    unsigned linkOwner;  // of <folder>/letter.qel, saved to
    int hopOwner;        // of <folder>/hop, between the link and the file; kNoHop: none
    unsigned saver;
    ReplaceResult expected;
  };
  const Case cases[] = {
      {"another user's link", "shared", kOtherTestUser, kNoHop, kTestUser,
       ReplaceResult::kNotCreated},
      {"another user's link, root saving", "shared", kOtherTestUser, kNoHop, kRoot,
       ReplaceResult::kNotCreated},
      {"one's own link to another user's", "shared", kTestUser, kOtherTestUser, kTestUser,
       ReplaceResult::kNotCreated},
      {"one's own link", "shared", kTestUser, kNoHop, kTestUser, ReplaceResult::kReplaced},
      {"the folder owner's link", "shared", kRoot, kNoHop, kTestUser, ReplaceResult::kReplaced},
      {"another user's link in a folder that is not sticky", "open", kOtherTestUser, kNoHop,
       kTestUser, ReplaceResult::kReplaced},
  };
  const std::string notes = home + "/notes.txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteText(notes, "notes");
    ASSERT_TRUE(test::GiveTo(notes, kTestUser));
    const std::string link = Path(c.folder) + "/letter.qel";
    const std::string hop = Path(c.folder) + "/hop";
    const std::string aim = c.hopOwner == kNoHop ? notes : "hop";
    ASSERT_EQ(::symlink(aim.c_str(), link.c_str()), 0);
    ASSERT_TRUE(test::GiveTo(link, c.linkOwner));
    if (c.hopOwner != kNoHop) {
      ASSERT_EQ(::symlink(notes.c_str(), hop.c_str()), 0);
      ASSERT_TRUE(test::GiveTo(hop, static_cast<unsigned>(c.hopOwner)));
    }
    const int result = test::RunInChild([&] {
      if (c.saver != kRoot && !test::BecomeUser(c.saver)) return 100;
      return static_cast<int>(Save(link, "letter"));
    });
    EXPECT_EQ(result, static_cast<int>(c.expected));
    const bool replaced = c.expected == ReplaceResult::kReplaced;
    EXPECT_EQ(ReadText(notes), replaced ? "letter" : "notes");
    EXPECT_EQ(Entries(home), std::vector<std::string>{"notes.txt"});
    EXPECT_EQ(LinkText(link), aim);
    EXPECT_EQ(::unlink(link.c_str()), 0);
    if (c.hopOwner != kNoHop) {
      EXPECT_EQ(LinkText(hop), notes);
      EXPECT_EQ(::unlink(hop.c_str()), 0);
    }
    EXPECT_TRUE(Entries(Path(c.folder)).empty());
  }
}

TEST_F(FileReplaceTest, RefusalsAndFailuresLeaveEverythingAsItWas) {
  WriteText(Path("locked"), "old");
  ASSERT_EQ(::chmod(Path("locked").c_str(), 0444), 0);
  WriteText(Path("target"), "old");
  ASSERT_EQ(::mkdir(Path("folder").c_str(), 0700), 0);
  struct Case {
    const char* name;
    const char* path;
    ReplaceResult expected;
    bool writerRuns;
    std::function<bool(int)> write;
  };
  const auto writesThenFails = [](int handle) { return WriteAll(handle, "part") && false; };
  const auto closesItsHandle = [](int handle) {
    return WriteAll(handle, "x") && CloseFile(handle);
  };
  const auto throws = [](int handle) -> bool {
    WriteAll(handle, "x");
    throw 1;
  };
  const auto writes = [](int handle) { return WriteAll(handle, "new"); };
  const Case cases[] = {
      {"read-only target", "locked", ReplaceResult::kReadOnly, false, writes},
      {"a directory in its place", "folder", ReplaceResult::kNotCreated, false, writes},
      {"a missing directory", "lost/file", ReplaceResult::kNotCreated, false, writes},
      {"the writer fails", "target", ReplaceResult::kFailed, true, writesThenFails},
      {"the writer closes the handle", "target", ReplaceResult::kFailed, true, closesItsHandle},
      {"the writer throws", "target", ReplaceResult::kFailed, true, throws},
  };
  const std::vector<std::string> before = Entries(dir.path());
  for (const Case& c : cases) {
    bool ran = false;
    EXPECT_EQ(ReplaceFile(Path(c.path),
                          [&](int handle) {
                            ran = true;
                            return c.write(handle);
                          }),
              c.expected)
        << c.name;
    EXPECT_EQ(ran, c.writerRuns) << c.name;
    EXPECT_EQ(Entries(dir.path()), before) << c.name;
  }
  EXPECT_EQ(ReadText(Path("locked")), "old");
  EXPECT_EQ(ReadText(Path("target")), "old");
  EXPECT_TRUE(Entries(Path("folder")).empty());
}

// A large file (its storage is given back after the save returns) is replaced whole, and a
// failed save leaves it whole; nothing else stays in the directory.
TEST_F(FileReplaceTest, ALargeFileIsReplacedWhole) {
  const std::string old = Pattern(3 << 20, 1);
  const std::string replacement = Pattern((3 << 20) + 5, 2);
  WriteText(Path("large"), old);
  EXPECT_EQ(ReplaceFile(Path("large"), [](int handle) { return WriteAll(handle, "x") && false; }),
            ReplaceResult::kFailed);
  EXPECT_TRUE(ReadText(Path("large")) == old);
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(Save(Path("large"), round % 2 == 0 ? replacement : old), ReplaceResult::kReplaced);
    EXPECT_TRUE(ReadText(Path("large")) == (round % 2 == 0 ? replacement : old)) << round;
  }
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"large"});
}

// The temporary file of the save of `target` in `directory`, found while the save runs.
std::string RunningTemp(const std::string& directory, const std::string& target) {
  for (const std::string& name : Entries(directory)) {
    if (name.rfind(TempName(target, ""), 0) == 0) return name;
  }
  return {};
}

TEST_F(FileReplaceTest, APlantedLinkAtTheTemporaryNameGetsNoByte) {
  WriteText(Path("target"), "old");
  WriteText(Path("victim"), "victim's own");
  ASSERT_EQ(::chmod(Path("victim").c_str(), 0644), 0);
  const ReplaceResult result = ReplaceFile(Path("target"), [&](int handle) {
    // Another writer takes the file away and puts a link to its victim in its place.
    const std::string temp = RunningTemp(dir.path(), "target");
    if (temp.empty() || ::rename(Path(temp).c_str(), Path("stolen").c_str()) != 0 ||
        ::symlink(Path("victim").c_str(), Path(temp).c_str()) != 0) {
      return false;
    }
    return WriteAll(handle, Pattern(5000, 1));
  });
  EXPECT_EQ(result, ReplaceResult::kFailed);
  EXPECT_EQ(ReadText(Path("victim")), "victim's own");
  EXPECT_EQ(LinkStat(Path("victim")).st_mode & 07777, 0644u);
  EXPECT_EQ(ReadText(Path("target")), "old");
  EXPECT_TRUE(S_ISREG(LinkStat(Path("target")).st_mode));
}

TEST_F(FileReplaceTest, AMovedDirectoryDoesNotRedirectTheSave) {
  ASSERT_EQ(::mkdir(Path("d").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(Path("elsewhere").c_str(), 0700), 0);
  WriteText(Path("d/target"), "old");
  const ReplaceResult result = ReplaceFile(Path("d/target"), [&](int handle) {
    // The directory is moved away and a link to another one put at its name.
    if (::rename(Path("d").c_str(), Path("moved").c_str()) != 0 ||
        ::symlink(Path("elsewhere").c_str(), Path("d").c_str()) != 0) {
      return false;
    }
    return WriteAll(handle, "new");
  });
  EXPECT_EQ(result, ReplaceResult::kReplaced);
  EXPECT_EQ(ReadText(Path("moved/target")), "new");
  EXPECT_EQ(Entries(Path("moved")), std::vector<std::string>{"target"});
  EXPECT_TRUE(Entries(Path("elsewhere")).empty());
}

TEST_F(FileReplaceTest, OnlyDeadTemporaryFilesOfTheSameTargetAreRemoved) {
  WriteText(Path("target"), "old");
  WriteText(Path("victim"), "victim's own");
  const std::string dead = TempName("target", "Dead0001");
  WriteText(Path(dead), "killed save");
  const std::string live = TempName("target", "Live0001");
  WriteText(Path(live), "running save");
  const int liveFd = ::open(Path(live).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(liveFd, 0);
  ASSERT_EQ(::flock(liveFd, LOCK_EX), 0);
  std::vector<std::string> kept = {live,
                                   TempName("target", "Link0001"),  // a link
                                   TempName("target", "Dir00001"),  // a directory
                                   TempName("target", "Short"),     // not our pattern
                                   TempName("target", "Bad-0001"),  // not our pattern
                                   TempName("other", "Dead0001"),   // another target's
                                   "target.zvsave-Dead0002"};       // no leading dot
  ASSERT_EQ(::symlink(Path("victim").c_str(), Path(kept[1]).c_str()), 0);
  ASSERT_EQ(::mkdir(Path(kept[2]).c_str(), 0700), 0);
  for (std::size_t i = 3; i < kept.size(); ++i) WriteText(Path(kept[i]), "keep");
  if (::geteuid() == 0) {  // a file of another user
    kept.push_back(TempName("target", "Them0001"));
    WriteText(Path(kept.back()), "theirs");
    ASSERT_EQ(::chown(Path(kept.back()).c_str(), 4321, 4321), 0);
  }

  EXPECT_EQ(Save(Path("target"), "new"), ReplaceResult::kReplaced);
  ::close(liveFd);
  kept.push_back("target");
  kept.push_back("victim");
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Entries(dir.path()), kept);
  EXPECT_EQ(ReadText(Path("victim")), "victim's own");
  EXPECT_EQ(ReadText(Path("target")), "new");
}

// A child saves a large file again and again, switching between two versions, and reports
// each piece it writes through a pipe; the parent kills it at a random moment: after a random
// number of reports, or after the last report of the first save and a random number of
// polls (into the disk flush and the rename). Whatever the moment, the file is one version
// whole, and the next save clears what the killed one left.
TEST_F(FileReplaceTest, ASaveKilledAtAnyMomentLeavesOneWholeVersion) {
  constexpr std::int64_t kPiece = 64 * 1024;
  constexpr int kPieces = 32;       // 2 MB
  constexpr int kAfterWriter = 16;  // moments after the writer, 1000 polls apart
  constexpr int kKills = 36;
  constexpr std::size_t kSize = kPiece * kPieces;
  const std::string versions[2] = {Pattern(kSize, 1), Pattern(kSize, 2)};
  const std::string target = Path("big.bin");
  ASSERT_EQ(Save(target, versions[0]), ReplaceResult::kReplaced);

  std::mt19937 random(20240613);
  std::uniform_int_distribution<int> moments(1, kPieces + kAfterWriter);
  std::uniform_int_distribution<int> jitter(0, 100);
  // Read into one buffer: a fresh 2 MB string per kill would pile up in the sanitizer's
  // quarantine and make every fork slower.
  std::string now(kSize + 1, '\0');
  int current = 0;
  int leftTemp = 0;  // kills that left a temporary file
  int replaced = 0;  // kills after the first save was in place
  for (int kill = 0; kill < kKills; ++kill) {
    int progress[2];
    ASSERT_EQ(::pipe2(progress, O_CLOEXEC), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(progress[0]);
      for (int save = 1; save < 1000; ++save) {
        const std::string& content = versions[(current + save) % 2];
        (void)ReplaceFile(target, [&](int handle) {
          for (std::size_t at = 0; at < kSize; at += kPiece) {
            if (WriteFile(handle, content.data() + at, kPiece) != kPiece ||
                ::write(progress[1], "p", 1) != 1) {
              return false;
            }
          }
          return true;
        });
      }
      ::_exit(0);
    }
    ::close(progress[1]);
    const int moment = moments(random);
    char report;
    for (int i = std::min(moment, kPieces); i > 0; --i) {
      ASSERT_EQ(::read(progress[0], &report, 1), 1);
    }
    struct pollfd pipeEnd = {progress[0], POLLIN, 0};
    const int polls = std::max(moment - kPieces, 0) * 1000 + jitter(random);
    for (int i = polls; i > 0; --i) ::poll(&pipeEnd, 1, 0);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(progress[0]);

    const std::size_t size = ReadInto(target, now);
    const int version = now.compare(0, size, versions[0]) == 0   ? 0
                        : now.compare(0, size, versions[1]) == 0 ? 1
                                                                 : -1;
    ASSERT_NE(version, -1) << "kill " << kill << ": " << size << " bytes of neither version";
    if (version != current) ++replaced;
    current = version;
    if (Entries(dir.path()).size() > 1) ++leftTemp;
  }
  EXPECT_EQ(Save(target, versions[0]), ReplaceResult::kReplaced);
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"big.bin"});
  EXPECT_GT(leftTemp, 0);  // the clean-up had leftovers to remove
  std::printf("%d kills: %d left a temporary file, %d came after a replacement\n", kKills, leftTemp,
              replaced);
}

}  // namespace
}  // namespace platform
