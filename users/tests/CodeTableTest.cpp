// Tests of the personnel code files: the loader's reading of lines and tokens, the look-ups,
// the appending of typed lines, and the paths of the files in the code directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/Error.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "platform/FileSystem.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"
#include "users/EncCodeFile.h"
#include "users/EncIdName.h"
#include "users/EncIdNameList.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Runs the code file loader, the look-ups, the append and the path builder against real files in a
// temporary directory. Each test gets its own fixture object, so no file carries over; SetUp names
// that directory in ZAVON_WINDIR before it resets the caches, and TearDown clears them again while
// the directory still exists. Load is the common path: it writes the given bytes, loads them and
// returns the list as plain code and name pairs, so a whole file compares in one step. The tables
// of cases are fed through it one by one.
class CodeTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests end by expecting no error, so one left by an earlier test must not count.
    ClearError();
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    platform::ResetFileSystemCaches();
    ResetSettingsCache();
  }
  void TearDown() override {
    ResetSettingsCache();
    unsetenv("ZAVON_WINDIR");
    platform::ResetFileSystemCaches();
  }

  // Uses EXPECT, not ASSERT, because a fatal assertion can only stand in a function that returns
  // void. Codes and names are copied into strings, since the list they come from ends with this
  // call.
  Entries Load(const std::string& content) {
    const std::string path = dir / "enc.nam";
    EXPECT_TRUE(WriteWholeFile(path, content));
    EncIdNameList list;
    EXPECT_TRUE(LoadEncIdNameList(list, path.c_str()));
    Entries entries;
    for (std::int32_t i = 0; i < list.GetCount(); ++i) {
      auto* entry = static_cast<EncIdName*>(list.At(i));
      entries.emplace_back(entry->GetCode(), entry->GetName());
    }
    return entries;
  }

  platform::test::TempDir dir;
};

TEST_F(CodeTableTest, LinesGiveACodeAndANameEach) {
  // "F1 " takes 3 of the 255 bytes a line may give, so 252 of the 300 letters remain as the name.
  // The other 48 must not turn up as an entry of their own.
  const std::string longName(300, 'n');
  struct Case {
    const char* what;
    std::string content;
    Entries want;
  };
  // The end byte stands in a literal of its own because a hex escape takes every hex digit that
  // follows: joined to "E2" it would be read as one longer number. A line of blanks gives an entry
  // with empty code and name, and the second such line is dropped as a duplicate, while an empty
  // line gives none.
  const std::vector<Case> cases = {
      {"first of a code wins", "A01 台北市政府\r\nA01 台中市政府\r\n", {{"A01", "台北市政府"}}},
      {"a blank before ';' is no comment", "; note\r\n ;X 名\r\n", {{";X", "名"}}},
      {"words after the name are ignored", "B02 某機關 秘書處\n", {{"B02", "某機關"}}},
      {"blanks only: empty code and name, once", "   \r\n\t\r\n", {{"", ""}}},
      {"empty lines, tabs, CR alone",
       "\r\n\tC1\t\t名一\rC2 名二",
       {{"C1", "名一"}, {"C2", "名二"}}},
      {"a code only", "D1\r\n", {{"D1", ""}}},
      {"byte 26 ends the file",
       "E1 甲\r\n\x1a"
       "E2 乙\r\n",
       {{"E1", "甲"}}},
      // 21 bytes of code: cut to 19 on a character boundary (9 characters and one byte
      // would split the tenth)
      {"long code cut whole", "許許許許許許許許許許X 名\r\n", {{"許許許許許許許許許", "名"}}},
      {"a line over 255 bytes counts once",
       "F1 " + longName + "\r\nF2 乙\r\n",
       {{"F1", longName.substr(0, 252)}, {"F2", "乙"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Load(c.content), c.want);
  }
  EXPECT_FALSE(HasError());
}

TEST_F(CodeTableTest, AMissingFileEmptiesTheListAndLeavesNoError) {
  const std::string path = dir / "encmac.nam";
  // Filled with one entry first, so that the count of 0 after the failed load shows the old entry
  // was removed.
  ASSERT_TRUE(WriteWholeFile(path, "A 甲\r\n"));
  EncIdNameList list;
  ASSERT_TRUE(LoadEncIdNameList(list, path.c_str()));
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_FALSE(LoadEncIdNameList(list, (dir / "none.nam").c_str()));
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_FALSE(HasError());
}

TEST_F(CodeTableTest, EntriesAreFoundByExactCodeOrName) {
  const std::string path = dir / "enccap.nam";
  // The codes differ only in case, and one name begins with another, so a look-up that ignored
  // case or took a prefix would give a wrong entry.
  ASSERT_TRUE(WriteWholeFile(path, "a1 科長\r\nA1 科員\r\nB 科長代理\r\n"));
  EncIdNameList list;
  ASSERT_TRUE(LoadEncIdNameList(list, path.c_str()));
  // Turns a null result into text, so a failed look-up shows as a mismatch instead of a null
  // access.
  const auto code = [&list](const char* text) {
    EncIdName* entry = FindEncIdNameByCode(list, text);
    return entry != nullptr ? std::string(entry->GetName()) : "<none>";
  };
  const auto name = [&list](const char* text) {
    EncIdName* entry = FindEncIdNameByName(list, text);
    return entry != nullptr ? std::string(entry->GetCode()) : "<none>";
  };
  EXPECT_EQ(code("A1"), "科員");
  EXPECT_EQ(code("a1"), "科長");
  EXPECT_EQ(code("A"), "<none>");
  EXPECT_EQ(name("科長"), "a1");
  EXPECT_EQ(name("科長代理"), "B");
  EXPECT_EQ(name("科"), "<none>");
}

TEST_F(CodeTableTest, AppendedLinesEndTheFileWithOneEndByte) {
  struct Case {
    const char* what;
    std::string before;
    std::string after;
  };
  // Existing line ends stay as they are, even LF alone; new lines end in CR LF. An open last line
  // is closed first: "A 甲" becomes "A 甲\r\n" before "B 乙" follows. An old end byte goes, since the
  // loader stops there and would not see lines behind it.
  const std::vector<Case> cases = {
      {"CR LF and end byte", "A 甲\r\n\x1a", "A 甲\r\nB 乙\r\nC 丙\r\n\x1a"},
      {"CR LF, no end byte", "A 甲\r\n", "A 甲\r\nB 乙\r\nC 丙\r\n\x1a"},
      {"LF alone", "A 甲\n", "A 甲\nB 乙\r\nC 丙\r\n\x1a"},
      {"last line open", "A 甲", "A 甲\r\nB 乙\r\nC 丙\r\n\x1a"},
      {"last line open before the end byte", "A 甲\x1a", "A 甲\r\nB 乙\r\nC 丙\r\n\x1a"},
      {"empty file", "", "B 乙\r\nC 丙\r\n\x1a"},
      {"end byte alone", "\x1a", "B 乙\r\nC 丙\r\n\x1a"},
  };
  StringList lines;
  ASSERT_TRUE(lines.Add("B 乙"));
  ASSERT_TRUE(lines.Add("C 丙"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir / "encitem.nam";
    ASSERT_TRUE(WriteWholeFile(path, c.before));
    EXPECT_TRUE(AppendCodeFileLines(path.c_str(), lines));
    EXPECT_EQ(ReadWholeFile(path), c.after);
    // Reads the result back through the loader: a file that began with the "A" line has 1 + 2 = 3
    // entries, an empty one just the 2 added. Load writes to enc.nam, so encitem.nam is untouched.
    EXPECT_EQ(Load(c.after).size(), c.before.find('A') == 0 ? 3u : 2u);
  }
  // Appending does not create a file: the call fails and the path stays missing.
  EXPECT_FALSE(AppendCodeFileLines((dir / "none.nam").c_str(), lines));
  EXPECT_EQ(ReadWholeFile(dir / "none.nam"), "<missing>");
  EXPECT_FALSE(HasError());
}

TEST_F(CodeTableTest, CodeFilePathsStayInTheCodeDirectory) {
  const std::string system = dir / "sys";
  const std::string codes = dir / "codes";
  char out[PathSize];
  // Asked before EncData_Path is set, so the system directory is the fallback. Neither directory
  // is created here; only the path text is built.
  ASSERT_TRUE(EncCodeFilePath(system.c_str(), "encmac.nam", out));
  EXPECT_STREQ(out, (system + "/encmac.nam").c_str());
  ASSERT_TRUE(SetSetting("ZVQEL", "EncData_Path", codes.c_str()));
  EncCodeDirectory(system.c_str(), out);
  EXPECT_STREQ(out, codes.c_str());
  // "許" ends in the byte '\': a name may hold it.
  ASSERT_TRUE(EncCodeFilePath(system.c_str(), "許.nam", out));
  EXPECT_EQ(std::string(out), codes + "/許.nam");
  // Each name could lead out of the directory or does not name one file. A real backslash is
  // refused although the name above, whose character holds that byte, is accepted, so the check
  // has to go by characters and not by bytes.
  for (const char* name : {"", ".", "..", "../enc.nam", "sub/enc.nam", "sub\\enc.nam", "C:enc.nam",
                           "/etc/passwd", "*.nam"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(EncCodeFilePath(system.c_str(), name, out));
    // The buffer still holds the path of the accepted name on the first pass, so an empty result
    // shows that a refusal clears it.
    EXPECT_STREQ(out, "");
  }
}

}  // namespace
