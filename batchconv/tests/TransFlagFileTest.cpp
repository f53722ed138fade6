#include "batchconv/TransFlagFile.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

TEST(TransFlagFileTest, LifeOfTheFlagBesideTheOutput) {
  ClearError();
  platform::test::TempDir out;
  const std::string output = out / "text.txt";
  const std::string flag = out / "trans.ini";
  // A read-only output of an earlier run, and an old flag file that is read-only too.
  ASSERT_TRUE(WriteWholeFile(output, "old output"));
  ASSERT_TRUE(SetReadOnly(output.c_str()));
  ASSERT_TRUE(WriteWholeFile(flag, "old flag with other lines\r\n"));
  ASSERT_TRUE(SetReadOnly(flag.c_str()));

  ASSERT_TRUE(CreateTransFlagFile(output.c_str())) << GetErrorText();
  EXPECT_FALSE(FileExists(output.c_str()));
  EXPECT_EQ(ReadWholeFile(flag), "[TEXT]\r\nFLAG=TRANS\r\n");

  RemoveTransFlagFile(output.c_str());
  EXPECT_FALSE(FileExists(flag.c_str()));
  // Removing it again, and an empty path, are no failures.
  RemoveTransFlagFile(output.c_str());
  EXPECT_TRUE(CreateTransFlagFile(""));
  RemoveTransFlagFile("");
  EXPECT_FALSE(HasError());
  EXPECT_EQ(out.List(), std::vector<std::string>{});
}

TEST(TransFlagFileTest, AnUnwritableDirectoryFailsWithTheReason) {
  ClearError();
  platform::test::TempDir out;
  EXPECT_FALSE(CreateTransFlagFile((out / "missing/text.txt").c_str()));
  EXPECT_TRUE(HasError());
}

}  // namespace
