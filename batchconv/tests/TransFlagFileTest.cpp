#include "batchconv/TransFlagFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/FolderWorkMarker.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

const std::string kTextConverter = std::string(ZV_BIN_DIR) + "/qeltrans";
constexpr char kFlag[] = "[TEXT]\r\nFLAG=TRANS\r\n";

/// Runs qeltrans on a text conversion of the tagged text `in` into `out` of the folder, with
/// the keys in a request file of its own.
platform::test::ToolRun ConvertToText(const platform::test::TempDir& folder, const char* in,
                                      const char* out) {
  const std::string request = folder / (std::string(out) + ".par");
  EXPECT_TRUE(WriteWholeFile(
      request, "IN_FILE=" + (folder / in) +
                   "\nIN_FORMAT=1\nOUT_FORMAT=13\nOUT_FILE=" + (folder / out) + "\n"));
  return platform::test::RunToolCapturing({kTextConverter, "/F", request});
}

/// The markers of running text conversions in the folder.
std::vector<std::string> Markers(const platform::test::TempDir& folder) {
  std::vector<std::string> markers;
  for (const std::string& name : folder.List())
    if (name.rfind(".trans-run.", 0) == 0) markers.push_back(name);
  return markers;
}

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

// Two text conversions into one folder: the flag stays while either runs, and goes with the
// last one's end, once both outputs are there. A conversion still at work is stood in for by
// this test holding its marker; one that died leaves a marker nobody holds, which keeps
// nothing.
TEST(TransFlagFileTest, TheFlagStaysUntilTheLastConversionOfTheFolderEnds) {
  platform::test::TempDir folder;
  const std::string flag = folder / "trans.ini";
  ASSERT_TRUE(WriteWholeFile(folder / "letter.txt", "＠主旨\r\n請查照。\r\n"));
  {
    platform::FolderWorkMarker running;
    ASSERT_TRUE(
        running.Enter(folder.path(), ".trans-run.", [&] { return WriteWholeFile(flag, kFlag); }));
    const platform::test::ToolRun run = ConvertToText(folder, "letter.txt", "first.txt");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(FileExists((folder / "first.txt").c_str()));
    EXPECT_EQ(ReadWholeFile(flag), kFlag) << "another conversion still runs";
    running.Leave([&] { EXPECT_TRUE(platform::DeleteFile(flag)); });
  }
  EXPECT_FALSE(FileExists(flag.c_str()));
  // The marker of a conversion that was killed: its process is gone, and its lock with it.
  const pid_t dead = platform::test::StartTool({"/bin/true"}, folder.path());
  ASSERT_EQ(platform::test::WaitToolSignal(dead, 10), 0);
  ASSERT_TRUE(WriteWholeFile(folder / (".trans-run." + std::to_string(dead)), "0\n"));
  ASSERT_TRUE(WriteWholeFile(flag, kFlag));
  ASSERT_EQ(ConvertToText(folder, "letter.txt", "second.txt").status, 0);
  EXPECT_FALSE(FileExists(flag.c_str()));
  EXPECT_EQ(Markers(folder), std::vector<std::string>{});
}

// Two real conversions overlapping: a long letter started first, the short one while it
// runs. Whenever the short one has ended, the flag is there while the long one's output is
// not; at the end both outputs are there and the flag is gone.
TEST(TransFlagFileTest, TwoOverlappingConversionsKeepTheFlagUntilBothOutputsAreThere) {
  platform::test::TempDir folder;
  const std::string flag = folder / "trans.ini";
  ASSERT_TRUE(WriteWholeFile(folder / "short.txt", "＠主旨\r\n請查照。\r\n"));
  std::string body = "＠主旨\r\n";
  for (int i = 0; i < 20000; ++i) body += "本案依據來函辦理，請查照並轉知所屬。\r\n";
  ASSERT_TRUE(WriteWholeFile(folder / "long.txt", body));
  const std::string request = folder / "long.par";
  ASSERT_TRUE(WriteWholeFile(
      request, "IN_FILE=" + (folder / "long.txt") +
                   "\nIN_FORMAT=1\nOUT_FORMAT=13\nOUT_FILE=" + (folder / "long.out") + "\n"));
  const pid_t longRun = platform::test::StartTool({kTextConverter, "/F", request}, folder.path());
  ASSERT_GT(longRun, 0);
  // The long one is at work once its marker is there.
  for (int i = 0; i < 2000 && Markers(folder).empty(); ++i) platform::Sleep(5);
  ASSERT_EQ(Markers(folder).size(), 1u);
  ASSERT_EQ(ConvertToText(folder, "short.txt", "short.out").status, 0);
  EXPECT_TRUE(FileExists((folder / "short.out").c_str()));
  if (!FileExists((folder / "long.out").c_str())) {
    EXPECT_TRUE(FileExists(flag.c_str())) << "the long conversion still runs";
  }
  ASSERT_EQ(platform::test::WaitToolSignal(longRun, 120), 0);
  EXPECT_TRUE(FileExists((folder / "long.out").c_str()));
  EXPECT_FALSE(FileExists(flag.c_str()));
  EXPECT_EQ(Markers(folder), std::vector<std::string>{});
}

TEST(TransFlagFileTest, AnUnwritableDirectoryFailsWithTheReason) {
  ClearError();
  platform::test::TempDir out;
  EXPECT_FALSE(CreateTransFlagFile((out / "missing/text.txt").c_str()));
  EXPECT_TRUE(HasError());
}

}  // namespace
