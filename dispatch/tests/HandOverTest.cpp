/*
 * Checks both ends of handing a document over: reading the recipients from the input file, and
 * finding the window of the program that sends. The reading tests write small files, parse them
 * and look entries up by name. The window tests cover the program being absent, on a test clock,
 * and present, with a script in its place that logs each start.
 */
#include "dispatch/HandOver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/OutsidePrograms.h"
#include "dispatch/tests/PeerTestSupport.h"
#include "platform/Clock.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"

namespace hand_over_test {
namespace {

// Nine filler lines come first, so the count stands on line ten. The recipients follow in groups
// of four lines: name, 正本 or 副本, third, fourth.
std::string Input(const std::string& count, const std::vector<std::string>& lines) {
  std::string text;
  for (int i = 1; i <= 9; ++i) text += "line" + std::to_string(i) + "\r\n";
  text += count + "\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Each entry as "name|正本 or 副本|third|fourth".
std::vector<Big5> Entries(const std::vector<HandOverEntry>& entries) {
  std::vector<Big5> out;
  for (const HandOverEntry& e : entries)
    out.emplace_back(e.name + "|" + (e.principal ? "正本" : "副本") + "|" + e.third + "|" +
                     e.fourth);
  return out;
}

TEST(HandOverTest, TheInputIsReadAsFarAsItsLinesGo) {
  struct Case {
    const char* name;
    std::string text;
    bool read;
    // The number as the file states it, not the number of entries read: with "9" and eight lines
    // it stays 9 while two entries come back.
    long count;
    std::vector<Big5> entries;
  };
  // The note in 副本(急) is there on purpose: the entry must still read as not principal, and the
  // mail text below writes plain 副本.
  const std::vector<std::string> two = {"甲機關", "正本",     "a1", "a2",
                                        "乙機關", "副本(急)", "b1", "b2"};
  const Case cases[] = {
      {"two recipients", Input("2", two), true, 2, {"甲機關|正本|a1|a2", "乙機關|副本|b1|b2"}},
      {"a count beyond the lines stops at the last whole group",
       Input("9", two),
       true,
       9,
       {"甲機關|正本|a1|a2", "乙機關|副本|b1|b2"}},
      {"a cut group is left out", Input("2", {"甲機關", "正本", "a1"}), true, 2, {}},
      {"no recipients", Input("0", {}), true, 0, {}},
      {"no count line", "1\r\n2\r\n", false, 0, {}},
  };
  platform::test::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir / "in.~~~";
    ASSERT_TRUE(WriteWholeFile(path, c.text));
    std::vector<HandOverEntry> entries;
    // Starts at a value no case expects, so the 0 of the case without a count line shows that the
    // reader sets it even when it fails.
    long count = -1;
    EXPECT_EQ(ReadHandOverInput(path.c_str(), entries, count), c.read);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(Entries(entries), c.entries);
  }
  std::vector<HandOverEntry> entries;
  long count = 0;
  EXPECT_FALSE(ReadHandOverInput((dir / "none.~~~").c_str(), entries, count));
  ASSERT_TRUE(WriteWholeFile(dir / "in.~~~", Input("2", two)));
  ASSERT_TRUE(ReadHandOverInput((dir / "in.~~~").c_str(), entries, count));
  // The result points into the vector, so it holds only as long as entries is not changed.
  EXPECT_EQ(FindHandOverEntry(entries, "乙機關"), &entries[1]);
  EXPECT_EQ(FindHandOverEntry(entries, "乙"), nullptr) << "names match whole";
  EXPECT_EQ(Big5(HandOverMailText(entries[1])), Big5("b1\r\nb2\r\n乙機關\r\n副本\r\n"));
}

TEST(HandOverTest, DeleteFolderFilesRemovesTheFolder) {
  platform::test::TempDir dir;
  const std::string folder = dir / "abcdefgh";
  ASSERT_TRUE(MakeDirectory(folder.c_str()));
  // A hidden name is among them, since one file left behind would keep the folder from being
  // removed.
  for (const char* name : {"a.qel", ".hidden", "zvodmail.~~~"})
    ASSERT_TRUE(WriteWholeFile(folder + "/" + name, "x"));
  EXPECT_TRUE(DeleteFolderFiles(folder.c_str()));
  EXPECT_FALSE(IsDirectory(folder.c_str()));
  // A folder that is already gone answers false.
  EXPECT_FALSE(DeleteFolderFiles(folder.c_str()));
}

// Without the program its window never comes: the wait runs on the platform clock and ends
// with the message.
TEST(HandOverTest, NoSendProgramWindowAfterFiveSeconds) {
  platform::SetTestClock(platform::DateTime{2026, 3, 5, 9, 30, 0, 0, 0});
  // The wait is measured as a difference of ticks, so the test clock has to be set before this
  // first reading.
  const std::uint32_t before = platform::TickCount();
  ClearError();
  EXPECT_EQ(FindSendProgramWindow(), 0u);
  EXPECT_GE(platform::TickCount() - before, 5000u);
  EXPECT_EQ(Big5(GetErrorText()), Big5("找不到傳遞交換程式"));
  ClearError();
  // No ASSERT stands before this line, so the clock is put back even when a check fails.
  platform::ResetTestClock();
}

// The outside peer as the transmission program: started once with "/A", its window found
// then and on the next look without starting it again.
class SendProgramPeerTest : public peertest::PeerTest {};

TEST_F(SendProgramPeerTest, TheSendProgramIsStartedOnceAndFound) {
  const platform::test::TempDir& home = peertest::PeerHome();
  const std::string peer = std::string(ZV_SOURCE_DIR) + "/dispatch/tests/peers/outside_peer.py";
  static_cast<void>(platform::test::MakeSymlink(peer, home / "zvqelsend.exe"));
  // Both settings files must be in place before LoadMailSettings runs.
  ASSERT_TRUE(WriteWholeFile(home / "zvodmail.ini",
                             "[SETUP]\nSendProgram=" + (home / "zvqelsend.exe") +
                                 "\nAddressBookProgram=" + (home / "AddressBook.exe") + "\n"));
  ASSERT_TRUE(WriteWholeFile(home / "dax.ini", "[dax]\nFilePath=" + home.path() + "\n"));
  LoadMailSettings();
  ASSERT_TRUE(HasSendProgram());
  EXPECT_NE(FindSendProgramWindow(), 0u) << GetErrorText();
  EXPECT_NE(FindSendProgramWindow(), 0u);
  EXPECT_EQ(Starts("ZVQELSEND"), 1);
  // One line for each start, so a single "/A" confirms both the argument and the count.
  EXPECT_EQ(peertest::ReadWhole(home / "ZVQELSEND.starts"), "/A\n");
  EXPECT_FALSE(HasError());
  EXPECT_TRUE(platform::DeleteFile(home / "dax.ini"));
  // The peer lives on until the program ends: later looks search a channel without it.
  static const platform::test::TempDir elsewhere;
  // The new directory is static because the variable keeps pointing at it after this test has
  // ended.
  platform::test::SetEnv("XDG_RUNTIME_DIR", elsewhere.path());
}

}  // namespace
}  // namespace hand_over_test
