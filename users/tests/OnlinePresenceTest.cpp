// Online presence: the freshness window over whole dates and times, stale marks cleared,
// the online count rewritten by a listing and stepped by a clear.
#include "users/OnlinePresence.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/StringList.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "testsupport/TempDir.h"
#include "users/UserDatabase.h"

namespace {

const std::array<std::string, 5> kNoWords = {};

// Each test gets a new database in its own temporary directory, with one record appended for 王,
// which the tests reach as index 1. The stream is left open for tests that work on it directly; a
// test of the functions that take a directory closes it first.
class OnlinePresenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearError();
    // The variable has to point at the new directory before the caches are reset, so that nothing
    // remembered from an earlier directory is used for this one.
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    platform::ResetFileSystemCaches();
    ASSERT_TRUE(MakeDirectory((dir / "data").c_str()));
    ASSERT_TRUE(CreateUserDatabase(dir.path().c_str(), nullptr, nullptr, kNoWords, "pw"));
    ASSERT_TRUE(OpenUserDatabase(dir.path().c_str(), stream));
    ASSERT_TRUE(AppendUserRecord(stream, "單位", "c1", "王", 0, nullptr, kNoWords, ""));
  }
  void TearDown() override { static_cast<void>(stream.Close()); }

  platform::test::TempDir dir;
  File stream;
};

TEST_F(OnlinePresenceTest, FreshnessWindowOverWholeDates) {
  struct Case {
    const char* what;
    platform::DateTime stamp;
    platform::DateTime now;
    bool deleted;
    bool listed;
  };
  // The window is open at its end: 10:00:01 to 10:20:00 is 1199 s and listed, one second more is
  // not. The month-earlier case has equal day and time, so comparing only those would give an age
  // of zero. A stamp two hours ahead still counts as fresh, and deletion does not hide a user.
  const Case cases[] = {
      {"1199 s", {2026, 5, 6, 10, 0, 1}, {2026, 5, 6, 10, 20, 0}, false, true},
      {"1200 s", {2026, 5, 6, 10, 0, 0}, {2026, 5, 6, 10, 20, 0}, false, false},
      {"across midnight", {2026, 5, 5, 23, 55, 0}, {2026, 5, 6, 0, 5, 0}, false, true},
      {"across a month end", {2026, 2, 28, 23, 59, 0}, {2026, 3, 1, 0, 10, 0}, false, true},
      {"a month earlier", {2026, 4, 6, 10, 0, 0}, {2026, 5, 6, 10, 0, 0}, false, false},
      {"a future stamp", {2026, 5, 6, 12, 0, 0}, {2026, 5, 6, 10, 0, 0}, false, true},
      {"deleted and fresh", {2026, 5, 6, 10, 0, 0}, {2026, 5, 6, 10, 1, 0}, true, true},
  };
  for (const Case& c : cases) {
    // Both texts are left empty here, yet the read below still gives 王: writing the presence must
    // not overwrite the name in the record.
    const UserPresence stamp{true,           c.stamp.year, c.stamp.month,
                             c.stamp.day,    c.stamp.hour, c.stamp.minute,
                             c.stamp.second, "",           ""};
    ASSERT_TRUE(WriteUserPresence(stream, 1, stamp));
    if (c.deleted) {
      ASSERT_TRUE(DeleteUserRecord(stream, 1));
    }
    // Neither 7 nor the -5 below is a possible result, so the listing has to set both the stored
    // count and the caller's, not merely step them.
    ASSERT_TRUE(SetOnlineCount(stream, 7));
    platform::SetTestClock(c.now);
    std::int32_t count = -5;
    StringList list;
    ASSERT_TRUE(ListOnlineUsers(stream, count, &list)) << c.what;
    EXPECT_EQ(c.listed ? 1 : 0, count) << c.what;
    EXPECT_EQ(count, GetOnlineCount(stream)) << c.what;
    if (c.listed) {
      EXPECT_STREQ("單位．王", list.GetAt(0)) << c.what;
    }
    UserPresence after;
    ASSERT_TRUE(ReadUserPresence(stream, 1, after));
    EXPECT_EQ(c.listed, after.online) << c.what;        // a stale mark is cleared ...
    EXPECT_EQ(c.stamp.minute, after.minute) << c.what;  // ... and its stamp kept
    EXPECT_EQ("王", after.name);
    // Undoes the deletion of the last case; for the others the record is not deleted, and the call
    // must succeed all the same.
    ASSERT_TRUE(RestoreUserRecord(stream, 1));
  }
}

TEST_F(OnlinePresenceTest, MarkClearAndRead) {
  platform::SetTestClock({2026, 12, 31, 23, 59, 30});
  // The calls below are given the directory and not this stream, so the fixture's own handle is
  // closed first and reopened later to inspect the record.
  static_cast<void>(stream.Close());
  const char* system = dir.path().c_str();
  ASSERT_TRUE(MarkUserOnline(system, 1));
  std::int32_t count = 0;
  StringList list;
  ASSERT_TRUE(ReadOnlineUsers(system, count, &list));
  EXPECT_EQ(1, count);
  EXPECT_EQ(1, list.GetCount());

  ASSERT_TRUE(ClearUserOnline(system, 1));
  ASSERT_TRUE(ClearUserOnline(system, 1));  // the count is only an estimate: 1, 0, -1
  ASSERT_TRUE(OpenUserDatabase(system, stream));
  EXPECT_EQ(-1, GetOnlineCount(stream));
  UserPresence p;
  ASSERT_TRUE(ReadUserPresence(stream, 1, p));
  EXPECT_FALSE(p.online);
  // Clearing takes away only the mark: the date and time set by the marking stay readable.
  EXPECT_EQ(2026, p.year);
  EXPECT_EQ(30, p.second);
  static_cast<void>(stream.Close());

  platform::test::TempDir none;
  EXPECT_FALSE(MarkUserOnline(none.path().c_str(), 1));
  // A listing that fails must leave the caller's count as it was, so 42 has to survive.
  count = 42;
  EXPECT_FALSE(ReadOnlineUsers(none.path().c_str(), count, &list));
  EXPECT_EQ(42, count);
}

}  // namespace
