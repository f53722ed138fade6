// The revision list: restamping the same author, appending another, the clock's today for an
// empty list, texts cut on a character boundary, and a record that cannot be made.
#include <gtest/gtest.h>

#include <string>

#include "base/Error.h"
#include "base/LinkList.h"
#include "platform/Clock.h"
#include "testsupport/NothrowFailure.h"
#include "text/RevisionRecord.h"
#include "text/UpdateInfo.h"

namespace {

constexpr PackedDate Date(int year, int month, int day) { return year << 16 | month << 8 | day; }
constexpr PackedTime Time(int hour, int minute, int second) {
  return hour << 24 | minute << 16 | second << 8;
}

class RevisionRecordTest : public testing::Test {
 protected:
  void SetClock(int day, int hour, int minute) {
    platform::DateTime when;
    when.year = 2024;
    when.month = 2;
    when.day = day;
    when.hour = hour;
    when.minute = minute;
    platform::SetTestClock(when);
  }
  void TearDown() override { platform::ResetTestClock(); }

  const UpdateInfo& At(int index) { return *static_cast<UpdateInfo*>(list.At(index)); }

  LinkList list{true};
};

TEST_F(RevisionRecordTest, SameAuthorRestampsAnotherAppends) {
  struct Step {
    const char* unit;
    const char* user;
    int day, hour, minute;
    int expectedCount;
  };
  const Step steps[] = {
      {"秘書處", "王小明", 1, 9, 0, 1},    // the first record
      {"秘書處", "王小明", 1, 10, 30, 1},  // restamped
      {"秘書處", "李大同", 2, 8, 15, 2},   // another user
      {"人事室", "李大同", 3, 8, 15, 3},   // another unit
      {"人事室", "李大同", 4, 23, 59, 3},  // restamped
  };
  for (const Step& step : steps) {
    SetClock(step.day, step.hour, step.minute);
    EXPECT_TRUE(RecordRevision(list, step.unit, step.user));
    ASSERT_EQ(list.GetCount(), step.expectedCount);
    const UpdateInfo& last = At(step.expectedCount - 1);
    EXPECT_STREQ(last.GetUnit(), step.unit);
    EXPECT_STREQ(last.GetUserName(), step.user);
    EXPECT_EQ(last.GetDate(), Date(2024, 2, step.day));
    EXPECT_EQ(last.GetTime(), Time(step.hour, step.minute, 0));
    EXPECT_EQ(GetLastRevisionDate(list), last.GetDate());
    EXPECT_EQ(GetLastRevisionTime(list), last.GetTime());
  }
  // The earlier records keep their stamps.
  EXPECT_EQ(At(0).GetTime(), Time(10, 30, 0));
  EXPECT_EQ(At(1).GetDate(), Date(2024, 2, 2));
}

TEST_F(RevisionRecordTest, AnEmptyListReadsNowAndAppendKeepsTheGivenStamp) {
  SetClock(29, 13, 5);
  EXPECT_EQ(GetLastRevisionDate(list), Date(2024, 2, 29));
  EXPECT_EQ(GetLastRevisionTime(list), Time(13, 5, 0));
  EXPECT_TRUE(AppendRevision(list, "u", "n", Date(2001, 1, 2), Time(3, 4, 5)));
  EXPECT_TRUE(AppendRevision(list, "u", "n", Date(2002, 1, 2), Time(3, 4, 5)));
  EXPECT_EQ(list.GetCount(), 2);  // appending never merges
  EXPECT_EQ(GetLastRevisionDate(list), Date(2002, 1, 2));
  EXPECT_EQ(GetLastRevisionTime(list), Time(3, 4, 5));
}

// Texts are kept to 79 bytes, never splitting a double-byte character; an author whose long
// name was cut still matches the record made from the same name.
TEST_F(RevisionRecordTest, LongTextsAreCutOnACharacterBoundary) {
  std::string unit = "a";
  for (int i = 0; i < 40; ++i) unit += "處";  // 81 bytes: the 40th character does not fit
  const std::string user(100, 'z');
  SetClock(1, 9, 0);
  EXPECT_TRUE(RecordRevision(list, unit.c_str(), user.c_str()));
  EXPECT_EQ(std::string(At(0).GetUnit()), unit.substr(0, 79));
  EXPECT_EQ(std::string(At(0).GetUserName()), user.substr(0, 79));
  SetClock(1, 10, 0);
  EXPECT_TRUE(RecordRevision(list, unit.c_str(), user.c_str()));
  EXPECT_EQ(list.GetCount(), 1);
  EXPECT_EQ(At(0).GetTime(), Time(10, 0, 0));

  const UpdateInfo nulls(nullptr, nullptr, 0, 0);
  EXPECT_STREQ(nulls.GetUnit(), "");
  EXPECT_STREQ(nulls.GetUserName(), "");
}

TEST_F(RevisionRecordTest, NoMemoryPostsErrorOneAndLeavesTheList) {
  for (int allowed = 0; allowed < 2; ++allowed) {  // the record, then the list's node
    SCOPED_TRACE(allowed);
    ClearError();
    {
      NothrowFailure failure(allowed);
      EXPECT_FALSE(AppendRevision(list, "u", "n", 1, 2));
      EXPECT_FALSE(RecordRevision(list, "u", "n"));
    }
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_TRUE(HasError());
    EXPECT_STREQ(GetErrorText(), ErrorMessage(ERR_NO_MEMORY));
    ResetErrorSlot();
  }
}

}  // namespace
