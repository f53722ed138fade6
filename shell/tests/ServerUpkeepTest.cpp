// Keeping a workstation in step with its server: versions, the lock file, the version file
// and the update settings file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Settings.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "shell/ScheduledUpdate.h"
#include "shell/ServerUpkeep.h"
#include "shell/VersionText.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

// Checks how a workstation finds its server directory, learns that the server is locked or holds a
// later version, and decides whether to start an outside update program. The fixtures put
// temporary directories in place of the Windows and server directories and record message boxes,
// so a test sets up its case by writing settings or small files and then calls the check. The
// version comparison is tested on its own first; the later tests expect the same ordering from the
// version file and the update settings.
TEST(VersionText, ComparesDottedNumbersPartByPart) {
  struct Case {
    std::string_view candidate;
    std::string_view current;
    bool newer;
  };
  const Case cases[] = {
      {"7.502", "7.501", true},   // a higher last digit
      {"7.50 ", "7.501", false},  // a blank in place of the last digit
      {"7.501", "7.501", false},
      {"10.00", "7.501", true},  // byte order would call it older
      {"7.6", "7.501", false},   // part 6 against part 501
      {"8", "7.501", true},
      {"7", "7.501", false},  // a missing part counts as 0
      {"7.501.1", "7.501", true},
      {"7.501.0", "7.501", false},
      {std::string_view("7.5\0\0", 5), "7.501", false},  // zero bytes after the text
      {"", "7.501", false},
      {"7.501", "", true},  // nothing installed: any version is later
      {"", "", false},
      {"7.5a1", "7.501", false},  // not a version: never later
      {"7..5", "1", false},
      {"8.", "7.501", false},
      {"7.501", "x", false},
      {"99999999999999999999", "7.501", true},  // a long part neither overflows nor wraps
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsVersionNewer(c.candidate, c.current), c.newer)
        << '"' << c.candidate << "\" after \"" << c.current << '"';
}

class ServerUpkeepTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", windows.path()));
    // The key with the version number is the first one looked at, so this alone points the server
    // directory at the temporary one.
    ASSERT_TRUE(SetSetting("ZVQEL", "SystemPath 7.501", server.path().c_str()));
    // Answers OK at once and keeps the text, so a test needs nobody at the screen and can count
    // the boxes.
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return platform::IDOK;
    });
  }
  void WriteVersionFile(const std::string& bytes) {
    ASSERT_TRUE(WriteWholeFile(server / "zvqelver.cfg", bytes));
  }

  platform::test::TempDir windows;
  platform::test::TempDir server;
  std::vector<std::string> boxes;
};

TEST_F(ServerUpkeepTest, TheServerDirectoryComesFromTheFirstKeyThatIsSet) {
  struct Case {
    const char* versionKey;
    const char* plainKey;
    const char* lastKey;
    const char* want;  // null: the current directory
  };
  // An empty value counts as not set: with the first two keys empty, /srv/c from LastSystemPath is
  // taken, and with all three empty the current directory.
  const Case cases[] = {
      {"/srv/a", "/srv/b", "/srv/c", "/srv/a"},
      {"", "/srv/b", "/srv/c", "/srv/b"},
      {"", "", "/srv/c", "/srv/c"},
      {"", "", "", nullptr},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(SetSetting("ZVQEL", "SystemPath 7.501", c.versionKey));
    ASSERT_TRUE(SetSetting("ZVQEL", "SystemPath", c.plainKey));
    ASSERT_TRUE(SetSetting("ZVQEL", "LastSystemPath", c.lastKey));
    EXPECT_EQ(ServerDirectory(), c.want != nullptr ? c.want : platform::CurrentDirectory());
  }
}

TEST_F(ServerUpkeepTest, TheLockFileStopsTheStartWithItsMessage) {
  EXPECT_FALSE(IsServerLocked());
  EXPECT_TRUE(boxes.empty());

  ASSERT_TRUE(WriteWholeFile(server / "zvclose.@@@", ""));
  EXPECT_TRUE(IsServerLockPresent());
  EXPECT_TRUE(IsServerLocked());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Big5(boxes[0]), Big5("系統管理員正於伺服端進行Zavon公文製作系統主程式更新\n"
                                 "請稍候再使用本系統。謝謝!"));
}

TEST_F(ServerUpkeepTest, TheVersionFileIsNewerOnlyWithItsMarkAndALaterVersion) {
  // The length is given because the mark ends in a zero byte, at which a plain conversion from the
  // literal would stop: 11 characters and the zero make 12.
  const std::string mark("ZAVON ZVQEL\0", 12);
  struct Case {
    std::string bytes;
    bool newer;
  };
  // The first eleven bytes must match. In the ZVQEX row substr(11) adds back just the zero byte,
  // so the wrong eleventh byte is the sole reason that 9.999 is refused.
  const Case cases[] = {
      {mark + "7.502", true},
      {mark + "10.00", true},
      {mark + "7.50 ", false},
      {mark + "7.501", false},
      {mark + "7.400", false},
      {mark + "7.6", false},  // cut short: version 7.6
      {mark, false},          // no version at all
      {"ZAVON ZVQEX" + mark.substr(11) + "9.999", false},
      {std::string("ZAVON ZVQEL") + "X" + "9.999", true},  // the twelfth byte is not looked at
      {"ZAVON", false},
  };
  for (const Case& c : cases) {
    WriteVersionFile(c.bytes);
    EXPECT_EQ(IsServerVersionNewer(), c.newer) << HexBytes(c.bytes);
  }
  // A missing version file means nothing newer and is no error.
  ASSERT_TRUE(platform::DeleteFile(server / "zvqelver.cfg"));
  EXPECT_FALSE(IsServerVersionNewer());
  EXPECT_FALSE(HasError());
}

TEST_F(ServerUpkeepTest, WritingTheVersionFile) {
  WriteVersionFile("old");
  ASSERT_TRUE(WriteServerVersionFile(server.path().c_str()));
  // The literal is split after the zero byte because \0 followed directly by 7 would be read as
  // the single octal escape \07. The 12 bytes of the mark and 5 of the version make 17, with no
  // terminator after them.
  EXPECT_TRUE(SameBytes(ReadWholeFile(server / "zvqelver.cfg"), std::string("ZAVON ZVQEL\0"
                                                                            "7.501",
                                                                            17)));
  EXPECT_FALSE(IsServerVersionNewer());  // what it writes is this program's own version

  ClearError();
  const std::string missing = server / "no-such-folder";
  EXPECT_FALSE(WriteServerVersionFile(missing.c_str()));
  EXPECT_TRUE(HasError());
}

class ScheduledUpdateTest : public ServerUpkeepTest {
 protected:
  void SetUp() override {
    ServerUpkeepTest::SetUp();
    ASSERT_TRUE(WriteWholeFile(program, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.log\"\n"));
    ASSERT_TRUE(platform::test::MakeExecutable(program));
    platform::SetTestClock({2026, 12, 15, 9, 30, 0});
  }
  void WriteUpdateSettings(const std::string& lines) {
    ASSERT_TRUE(WriteWholeFile(windows / "zvupdata.ini", lines));
  }
  // The arguments of each run of the update program, one a line.
  std::string Runs() const {
    const std::string log = program + ".log";
    return platform::PathExists(log) ? ReadWholeFile(log) : "";
  }

  platform::test::TempDir tools;
  // Built from tools, so it must stay declared after it: members are initialised in the order of
  // declaration.
  std::string program = tools / "update.sh";
};

TEST_F(ScheduledUpdateTest, TheProgramRunsWhenDueOrAskedForNow) {
  struct Case {
    const char* autoUpdate;
    const char* dueDate;
    bool runs;
  };
  // With 1 the due date must lie before the clock's 2026/12/15. The ROC year 115 is 115 + 1911 =
  // 2026, so 115/12/14 was yesterday. 01 does not run even when overdue, while x does.
  const Case cases[] = {
      {"1", "2026/12/15", false},                              // due today: not yet
      {"1", "2026/12/14", true},                               // due yesterday
      {"1", "115/12/14", true},                                // an ROC year
      {"1", "2026/12/16", false},  {"2", "2026/12/16", true},  // now, whatever the date
      {"0", "2026/12/14", false},                              // never
      {"01", "2026/12/14", false}, {"x", "2025/1/1", true},
  };
  for (const Case& c : cases) {
    WriteUpdateSettings(std::string("[HOST]\r\nAutoUpdata=") + c.autoUpdate +
                        "\r\n[UPDATA]\r\nUpdataTime=" + c.dueDate +
                        "\r\n[SETUP]\r\nUpdataProgram=" + program + "\r\n");
    // The script appends to its log, so a run from an earlier case would be counted again. The
    // result is dropped because there is no log to delete after a case that started nothing.
    static_cast<void>(platform::DeleteFile(program + ".log"));
    EXPECT_EQ(CheckScheduledUpdate(), c.runs) << c.autoUpdate << ' ' << c.dueDate;
    EXPECT_EQ(Runs(), c.runs ? "/v\n" : "") << c.autoUpdate << ' ' << c.dueDate;
  }
}

TEST_F(ScheduledUpdateTest, ADayLaterTheDueProgramRuns) {
  WriteUpdateSettings(
      "[HOST]\nAutoUpdata=1\n[UPDATA]\nUpdataTime=2026/12/15\n[SETUP]\n"
      "UpdataProgram=" +
      program + "\n");
  EXPECT_FALSE(CheckScheduledUpdate());
  // 86,400,000 milliseconds move the clock to 9:30 on 2026/12/16, the first day after the due
  // date.
  platform::AdvanceTestClock(24 * 60 * 60 * 1000);
  EXPECT_TRUE(CheckScheduledUpdate());
  EXPECT_EQ(Runs(), "/v\n");
}

TEST_F(ScheduledUpdateTest, NothingRunsWithoutTheFileOrTheProgram) {
  EXPECT_FALSE(CheckScheduledUpdate());  // no zvupdata.ini
  // The / binds tighter than the +, so the line break is joined to the path and ends the settings
  // line. AutoUpdata is 2, which leaves the date out of it.
  WriteUpdateSettings("[HOST]\nAutoUpdata=2\n[SETUP]\nUpdataProgram=" + tools / "gone.sh\n");
  EXPECT_FALSE(CheckScheduledUpdate());
  WriteUpdateSettings("[HOST]\nAutoUpdata=2\n[SETUP]\nUpdataProgram=" + tools / "plain.txt\n");
  ASSERT_TRUE(WriteWholeFile(tools / "plain.txt", "not a program"));
  EXPECT_FALSE(CheckScheduledUpdate());  // a program that cannot start is no update
  EXPECT_EQ(Runs(), "");
}

TEST_F(ScheduledUpdateTest, TheInstalledAndTheNetworkVersions) {
  struct Case {
    const char* lines;
    bool older;
    bool readsProgram;
  };
  // The versions count only with Connect=1 and without AutoUpdata=0. A missing AutoUpdata does not
  // switch them off, as the first rows show.
  const Case cases[] = {
      {"[VERSION]\nConnect=1\nNowVersion=7.501\nNetVersion=7.502\n", true, true},
      {"[VERSION]\nConnect=1\nNowVersion=7.501\nNetVersion=10.00\n", true, true},
      {"[VERSION]\nConnect=1\nNowVersion=10.00\nNetVersion=7.501\n", false, true},
      {"[VERSION]\nConnect=1\nNowVersion=7.501\nNetVersion=7.501\n", false, true},
      {"[VERSION]\nConnect=1\nNetVersion=7.501\n", true, true},   // nothing installed yet
      {"[VERSION]\nConnect=1\nNowVersion=7.501\n", false, true},  // nothing on the network
      {"[VERSION]\nConnect=0\nNowVersion=1\nNetVersion=2\n", false, false},
      {"[VERSION]\nNowVersion=1\nNetVersion=2\n", false, false},  // Connect defaults to 0
      {"[HOST]\nAutoUpdata=0\n[VERSION]\nConnect=1\nNowVersion=1\nNetVersion=2\n", false, false},
  };
  for (const Case& c : cases) {
    WriteUpdateSettings(std::string(c.lines) + "[SETUP]\nUpdataProgram=" + program + "\n");
    // A marker that shows whether the call wrote to the string: it must survive where the versions
    // are not read.
    std::string named = "untouched";
    EXPECT_EQ(ReadUpdateVersions(named), c.older) << c.lines;
    EXPECT_EQ(named, c.readsProgram ? program : "untouched") << c.lines;
  }
}

}  // namespace
