// Tests of the lock file of shared files: where it lies, who excludes whom, the bounded wait,
// and what may not stand in its place.
#include "platform/FileLock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/Clock.h"
#include "platform/tests/FileTestSupport.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

using test::ModeOf;

class FileLockTest : public ::testing::Test {
 protected:
  // The wait runs on a frozen clock: it runs out at once and tells how long it waited.
  void SetUp() override { SetTestClock({2026, 1, 1, 12, 0, 0, 0, 0}); }

  test::TempDir dir_;
};

TEST_F(FileLockTest, ExcludesOtherHoldersUntilReleased) {
  std::ofstream(dir_ / "zavon.ini") << "[A]\n";
  FileLock first;
  // The file resolves without case, and its lock file follows its name on disk.
  ASSERT_TRUE(first.Lock(dir_ / "ZAVON.INI", 0));
  EXPECT_TRUE(first.IsLocked());
  EXPECT_EQ(ModeOf(dir_ / "zavon.ini.lock"), 0600u);

  FileLock second;
  const std::uint32_t start = TickCount();
  EXPECT_FALSE(second.Lock(dir_ / "zavon.ini", 300));
  EXPECT_EQ(TickCount() - start, 300u);  // waited exactly as long as allowed
  EXPECT_FALSE(second.IsLocked());
  EXPECT_EQ(test::RunInChild([&] {
              FileLock other;
              return other.Lock(dir_ / "zavon.ini", 0) ? 1 : 0;
            }),
            0);

  first.Unlock();
  EXPECT_TRUE(second.Lock(dir_ / "zavon.ini", 0));
  {
    FileLock third;  // a file not there yet may be locked too
    EXPECT_TRUE(third.Lock(dir_ / "new.ini", 0));
  }
  FileLock fourth;
  EXPECT_TRUE(fourth.Lock(dir_ / "new.ini", 0));  // released when the third went away
  EXPECT_EQ(dir_.List(), (std::vector<std::string>{"new.ini.lock", "zavon.ini", "zavon.ini.lock"}));
}

TEST_F(FileLockTest, OnlyAPlainFileServesAsLockFile) {
  ASSERT_EQ(::mkdir((dir_ / "elsewhere").c_str(), 0700), 0);
  ASSERT_TRUE(test::MakeSymlink(dir_ / "elsewhere/target", dir_ / "link.ini.lock"));
  ASSERT_EQ(::mkdir((dir_ / "dir.ini.lock").c_str(), 0700), 0);
  ASSERT_TRUE(test::MakeFifo(dir_ / "fifo.ini.lock"));  // opening it must not block
  const struct {
    const char* why;
    std::string path;
  } refused[] = {
      {"a symbolic link", dir_ / "link.ini"},
      {"a directory", dir_ / "dir.ini"},
      {"a FIFO", dir_ / "fifo.ini"},
      {"a missing directory", dir_ / "missing/x.ini"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.why);
    FileLock lock;
    EXPECT_FALSE(lock.Lock(c.path, 0));
    EXPECT_FALSE(lock.IsLocked());
  }
  EXPECT_FALSE(test::NativeExists(dir_ / "elsewhere/target"));  // the link was not followed
}

}  // namespace
}  // namespace platform
