#include "batchconv/TransFlagFile.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "platform/FileSystem.h"
#include "testsupport/PosixSupport.h"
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

// A link in the flag's place is followed as every save follows one, and never made
// writable. The runs are a clerk's (an unprivileged user) in an output folder of his own or
// in a sticky one open to everybody, where another user may have put the link.
TEST(TransFlagFileTest, ALinkInTheFlagsPlace) {
  using platform::test::kOtherTestUser;
  using platform::test::kTestUser;
  platform::test::TempDir root;
  ASSERT_TRUE(platform::test::SetMode(root.path(), 0755));
  const std::string why = platform::test::WhyNoTestUsers(root.path());
  if (!why.empty()) GTEST_SKIP() << why;
  const std::string home = root / "home";
  ASSERT_TRUE(platform::MakeDirectory(home));
  ASSERT_TRUE(platform::test::GiveTo(home, kTestUser));
  const std::string notes = home + "/notes.txt";
  struct Case {
    const char* what;
    const char* folder;  // of the output, made for the case
    unsigned folderMode;
    unsigned linkOwner;
    unsigned notesMode;
    bool created;  // the flag is written to notes.txt; otherwise ERR_CREATE_FILE for it
  };
  const Case cases[] = {
      {"one's own link to a writable file", "home/out", 0700, kTestUser, 0644, true},
      {"one's own link to a read-only file", "home/out", 0700, kTestUser, 0444, false},
      {"another user's link in a shared folder", "shared", 01777, kOtherTestUser, 0644, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = root / c.folder;
    ASSERT_TRUE(platform::MakeDirectory(folder));
    ASSERT_TRUE(platform::test::GiveTo(folder, c.folderMode == 01777 ? 0 : kTestUser));
    ASSERT_TRUE(platform::test::SetMode(folder, c.folderMode));
    const std::string flag = folder + "/trans.ini";
    ASSERT_TRUE(platform::test::MakeSymlink(notes, flag));
    ASSERT_TRUE(platform::test::GiveTo(flag, c.linkOwner));
    ASSERT_TRUE(WriteWholeFile(notes, "notes"));
    ASSERT_TRUE(platform::test::GiveTo(notes, kTestUser));
    ASSERT_TRUE(platform::test::SetMode(notes, c.notesMode));

    const std::string output = folder + "/text.txt";
    const int run = platform::test::RunInChild([&] {
      if (!platform::test::BecomeUser(kTestUser)) return 3;
      ClearError();
      if (CreateTransFlagFile(output.c_str())) return 0;
      const std::string expected = ErrorMessage(ERR_CREATE_FILE, flag.c_str());
      return expected == GetErrorText() ? 1 : 2;
    });
    EXPECT_EQ(run, c.created ? 0 : 1);
    EXPECT_EQ(ReadWholeFile(notes), c.created ? "[TEXT]\r\nFLAG=TRANS\r\n" : "notes");
    platform::FileInfo info;
    ASSERT_TRUE(platform::GetFileInfo(notes, info));
    EXPECT_EQ(info.readOnly, (c.notesMode & 0222) == 0);
    ASSERT_TRUE(platform::GetFileInfo(flag, info));
    EXPECT_TRUE(info.link);
    ASSERT_TRUE(platform::DeleteFile(flag));
    ASSERT_TRUE(platform::RemoveDirectory(folder));
    ASSERT_TRUE(platform::test::SetMode(notes, 0644));  // for the next case's writing
  }
}

TEST(TransFlagFileTest, AnUnwritableDirectoryFailsWithTheReason) {
  ClearError();
  platform::test::TempDir out;
  EXPECT_FALSE(CreateTransFlagFile((out / "missing/text.txt").c_str()));
  EXPECT_TRUE(HasError());
}

}  // namespace
