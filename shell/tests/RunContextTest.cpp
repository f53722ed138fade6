// The run record's defaults and the current run that tests replace.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "platform/StateReset.h"
#include "shell/RunContext.h"
#include "testsupport/Big5Print.h"

namespace {

// Checks the record that holds the state of one run of the program: the values it starts with, how
// a test puts its own record in place, and how a reset brings back a fresh one. CurrentRun reaches
// whichever record is installed, and GetSystemPath reads its path from that same record. The last
// test covers the bounded text copy.
TEST(RunContext, AFreshRecordHoldsTheDefaults) {
  const RunContext& run = CurrentRun();
  const StaticInfo& info = run.info;
  EXPECT_EQ(info.CopyNo, 1);
  EXPECT_EQ(info.PageIndex, 1);
  EXPECT_EQ(info.ImageDpi, 120);
  EXPECT_EQ(info.StartPage, 1);
  EXPECT_EQ(info.EndPage, -1);
  EXPECT_TRUE(info.SgmlText);
  EXPECT_TRUE(info.PrintTable);
  EXPECT_FALSE(info.Preload);
  EXPECT_EQ(info.InFormat, 0);
  EXPECT_EQ(info.PrintOutputType, 0);
  EXPECT_TRUE(info.SystemPath.empty() && info.InFile.empty() && info.UserDate.empty());
  EXPECT_TRUE(info.MenuControl.none());
  EXPECT_EQ(info.SignImages.GetCount(), 0);
  EXPECT_EQ(run.UserRights, 0);
  EXPECT_FALSE(run.OutsideCaller || run.DispatchAllowed || run.AutoSaveRequest ||
               run.NoSaveRequest || run.CloseRequested);
  EXPECT_STREQ(ProgramVersion, "7.501");
}

TEST(RunContext, ReplacingAndResettingTheRun) {
  auto mine = std::make_unique<RunContext>();
  mine->info.SystemPath = "/srv/系統";
  // Taken before the move empties mine, so the record's address can still be compared.
  RunContext* installed = mine.get();
  ReplaceCurrentRun(std::move(mine));
  EXPECT_EQ(&CurrentRun(), installed);
  EXPECT_EQ(Big5(GetSystemPath()), Big5("/srv/系統"));

  CurrentRun().OutsideCaller = true;
  platform::ResetAllState();  // what the test main does before each test
  EXPECT_NE(&CurrentRun(), installed);
  EXPECT_FALSE(CurrentRun().OutsideCaller);
  EXPECT_STREQ(GetSystemPath(), "");
}

TEST(RunContext, StoreBoundedCutsOnACharacterBoundary) {
  std::string field;
  StoreBounded(field, "ab公文", 5);  // room for 4 bytes: the second character does not fit
  EXPECT_EQ(Big5(field), Big5("ab公"));
  // Two letters and two double-byte characters take 6 bytes, so 7 is the smallest size that keeps
  // the whole text.
  StoreBounded(field, "ab公文", 7);
  EXPECT_EQ(Big5(field), Big5("ab公文"));
  StoreBounded(field, nullptr, 7);
  EXPECT_EQ(field, "");
}

}  // namespace
