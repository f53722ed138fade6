// Tests of the profile-file routines: value look-up, in-place edits that keep every other
// byte, refused input, and failures that leave the old file alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/ProfileFile.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

class ProfileFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearError(); }

  std::string Read(const char* section, const char* key, int size = 64) {
    std::vector<char> out(static_cast<std::size_t>(size));
    ReadProfileString(section, key, "def", out.data(), size, path.c_str());
    return out.data();
  }

  platform::test::TempDir dir;
  std::string path = dir / "test.ini";
  // What a write leaves in the directory: the file and the lock file beside it, no
  // temporary file.
  const std::vector<std::string> fileAndLock = {"test.ini", "test.ini.lock"};
};

TEST_F(ProfileFileTest, ReadsTheFirstMatchWithoutCaseOrBlanks) {
  ASSERT_TRUE(WriteWholeFile(path,
                             "Top=0\r\n"
                             "[ZVQEL]\r\n"
                             "  UserIndex =  3 \r\n"
                             "Empty=\r\n"
                             "[zvqel]\r\n"
                             "Late=1\r\n"
                             "[Other]\n"
                             "Key=乙兀\n"));
  EXPECT_EQ(Read(" zvqel ", "USERINDEX"), "3");
  EXPECT_EQ(Read("ZVQEL", "Empty"), "");    // present though empty: no default
  EXPECT_EQ(Read("ZVQEL", "Late"), "def");  // only the first section of a name counts
  EXPECT_EQ(Read("ZVQEL", "Top"), "def");   // lines before any section belong to none
  EXPECT_EQ(Read("Missing", "Key"), "def");
  EXPECT_EQ(Big5(Read("Other", "Key")), Big5("乙兀"));
  EXPECT_EQ(Big5(Read("Other", "Key", 4)), Big5("乙"));  // never half a character

  ASSERT_TRUE(platform::DeleteFile(path));
  EXPECT_EQ(Read("ZVQEL", "UserIndex"), "def");
  EXPECT_FALSE(HasError());  // a missing file is no error
}

struct EditCase {
  const char* name;
  std::string before;
  std::vector<ProfileEntry> entries;
  std::string after;
};

TEST_F(ProfileFileTest, EditsKeepEveryUntouchedByte) {
  const EditCase cases[] = {
      {"value replaced after its '=', odd spacing and other lines kept",
       "; comment\r\n\r\n[ZVQEL]\r\n  UserIndex = 3  \r\nOther=x\n\r\n[Next]\r\nUserIndex=9\r\n",
       {{"ZVQEL", "UserIndex", "5"}},
       "; comment\r\n\r\n[ZVQEL]\r\n  UserIndex =5\r\nOther=x\n\r\n[Next]\r\nUserIndex=9\r\n"},
      {"names match without ASCII case and surrounding blanks",
       "[ zvqel ]\nuserindex=1\n",
       {{" ZVQEL", "UserIndex ", "2"}},
       "[ zvqel ]\nuserindex=2\n"},
      {"missing key after the section's last line, before its blank lines",
       "[A]\r\nx=1\r\n;note\r\n\r\n[B]\r\ny=2\r\n",
       {{"A", "z", "3"}},
       "[A]\r\nx=1\r\n;note\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
      {"missing section at the end, the last line ended first",
       "[A]\nx=1",
       {{"B", "y", "2"}},
       "[A]\nx=1\r\n[B]\r\ny=2\r\n"},
      {"new file", "", {{"A", "x", "1"}}, "[A]\r\nx=1\r\n"},
      {"the first of two sections of a name takes the key",
       "[A]\r\n[A]\r\nx=1\r\n",
       {{"a", "x", "2"}},
       "[A]\r\nx=2\r\n[A]\r\nx=1\r\n"},
      {"case folding leaves double-byte characters alone",
       "[乙]\r\nk=1\r\n",
       {{"兀", "k", "2"}},
       "[乙]\r\nk=1\r\n[兀]\r\nk=2\r\n"},
      {"a Ctrl-Z is a byte of its line, not the end of the file",
       "[A]\r\nx=1\r\n\x1A junk",
       {{"B", "y", "2"}},
       "[A]\r\nx=1\r\n\x1A junk\r\n[B]\r\ny=2\r\n"},
      {"several keys in order, lone CR line ends kept",
       "top line\r[A]\rx=1\r",
       {{"A", "x", "2"}, {"A", "y", "3"}, {"A", "x", "4"}},
       "top line\r[A]\rx=4\ry=3\r\n"},
      {"keys of two new sections each under its own header, a new key found again",
       "",
       {{"A", "x", "1"}, {"B", "y", "2"}, {"a", "z", "3"}, {"B", "Y", "4"}},
       "[A]\r\nx=1\r\nz=3\r\n[B]\r\ny=4\r\n"},
      {"the last section's new key before a new section, above the blank lines",
       "[A]\r\nx=1\r\n\r\n",
       {{"B", "y", "1"}, {"A", "z", "2"}},
       "[A]\r\nx=1\r\nz=2\r\n\r\n[B]\r\ny=1\r\n"},
      {"a new key after a last line without an end, spelt as first written",
       "[A]\nx=1",
       {{"A", "Key ", "2"}, {"a", "KEY", "3"}},
       "[A]\nx=1\r\nKey =3\r\n"},
      {"the first key of a name; a key in a later namesake or before any section is not it",
       "x=0\r\n[A]\r\nx=1\r\nX=2\r\n\r\n\r\n[B]\r\n[a]\r\ny=1\r\n",
       {{"A", "x", "3"}, {"A", "y", "4"}},
       "x=0\r\n[A]\r\nx=3\r\nX=2\r\ny=4\r\n\r\n\r\n[B]\r\n[a]\r\ny=1\r\n"},
      {"a '[' line without ']' is no section",
       "[A]\r\n[broken\r\nx=a=b\r\n",
       {{"A", "y", "1"}},
       "[A]\r\n[broken\r\nx=a=b\r\ny=1\r\n"},
  };
  for (const EditCase& test : cases) {
    SCOPED_TRACE(test.name);
    static_cast<void>(platform::DeleteFile(path));  // each case starts without the file
    if (!test.before.empty()) {
      ASSERT_TRUE(WriteWholeFile(path, test.before));
    }
    EXPECT_TRUE(WriteProfileStrings(test.entries, path.c_str()));
    EXPECT_EQ(Big5(ReadWholeFile(path)), Big5(test.after));
    EXPECT_EQ(dir.List(), fileAndLock);
  }
  EXPECT_EQ(Read("A", "x"), "a=b");
}

TEST_F(ProfileFileTest, LineBreaksInNamesOrValuesAreRefused) {
  const std::string before = "[A]\r\nx=1\r\n";
  ASSERT_TRUE(WriteWholeFile(path, before));
  const ProfileEntry refused[] = {
      {"A", "x", "1\r\n[Evil]"}, {"A", "x", "two\nlines"}, {"A", "x\r", "1"},
      {"A\n", "x", "1"},         {"A", "y", "\r"},
  };
  for (const ProfileEntry& entry : refused) {
    EXPECT_FALSE(WriteProfileStrings({{"A", "ok", "1"}, entry}, path.c_str()));
    EXPECT_EQ(ReadWholeFile(path), before);
  }
}

TEST_F(ProfileFileTest, SameValueLeavesTheFileAlone) {
  ASSERT_TRUE(WriteWholeFile(path, "[A]\r\nx=1\r\n"));
  ASSERT_TRUE(platform::SetReadOnly(path, true));  // any rewrite would now fail
  EXPECT_TRUE(WriteProfileString("a", "X", "1", path.c_str()));
  EXPECT_FALSE(HasError());
  static_cast<void>(platform::SetReadOnly(path, false));
}

TEST_F(ProfileFileTest, FailedRewriteKeepsTheOldFile) {
  const std::string before = "[A]\r\nx=1\r\n";
  ASSERT_TRUE(WriteWholeFile(path, before));

  ASSERT_TRUE(platform::SetReadOnly(path, true));  // cannot be replaced
  EXPECT_FALSE(WriteProfileString("A", "x", "2", path.c_str()));
  EXPECT_TRUE(HasError());
  EXPECT_EQ(ReadWholeFile(path), before);
  EXPECT_EQ(dir.List(), fileAndLock);
  static_cast<void>(platform::SetReadOnly(path, false));

  // Another program writing the file: it cannot be read, so nothing is merged or written.
  const int writer = platform::OpenFile(path, platform::kOpenWrite);
  ASSERT_GE(writer, 0);
  EXPECT_FALSE(WriteProfileString("A", "x", "2", path.c_str()));
  static_cast<void>(platform::CloseFile(writer));
  EXPECT_EQ(ReadWholeFile(path), before);
  EXPECT_EQ(dir.List(), fileAndLock);
}

// ReadProfileString keeps a parsed file while the file's stamp is unchanged: every way the
// stamp can change must be seen at the next call; and a file changed in the last few seconds,
// whose next change may fall in the same tick of the file system's clock, is never kept.
constexpr platform::DateTime kLongAgo{2020, 1, 2, 12, 0, 0, 0, 0};

TEST_F(ProfileFileTest, AKeptFileSeesAnotherProgramsChange) {
  struct ChangeCase {
    const char* name;
    bool recent;  // both versions dated now rather than long ago
    const char* after;
    platform::DateTime changedTime;  // {}: the time of the first version
    bool replaced;                   // by a rename of another file over it
  };
  const ChangeCase cases[] = {
      {"in place, same size, a second later", false, "x=2", {2020, 1, 2, 12, 0, 1, 0, 0}, false},
      {"in place, same size, a hundredth later", false, "x=2", {2020, 1, 2, 12, 0, 0, 1, 0}, false},
      {"in place, grown, the same time", false, "x=22", kLongAgo, false},
      {"replaced by a file of the same size and time", false, "x=2", kLongAgo, true},
      {"in place, same size, the same time just now", true, "x=2", {}, false},
  };
  const std::string other = dir / "other.ini";
  for (const ChangeCase& test : cases) {
    SCOPED_TRACE(test.name);
    ASSERT_TRUE(WriteWholeFile(path, "[A]\r\nx=1\r\n"));
    const platform::DateTime firstTime = test.recent ? platform::Now() : kLongAgo;
    ASSERT_TRUE(platform::SetModifiedTime(path, firstTime));
    EXPECT_EQ(Read("A", "x"), "1");
    EXPECT_EQ(Read("a", "X"), "1");
    const std::string& target = test.replaced ? other : path;
    ASSERT_TRUE(WriteWholeFile(target, std::string("[A]\r\n") + test.after + "\r\n"));
    ASSERT_TRUE(platform::SetModifiedTime(
        target, test.changedTime.year != 0 ? test.changedTime : firstTime));
    if (test.replaced) {
      ASSERT_TRUE(platform::RenameReplace(other, path));
    }
    EXPECT_EQ("x=" + Read("A", "x"), test.after);
  }

  // Our own write replaces the file: the next read sees it.
  ASSERT_TRUE(platform::SetModifiedTime(path, kLongAgo));
  EXPECT_EQ(Read("A", "x"), "2");
  EXPECT_TRUE(WriteProfileString("A", "x", "3", path.c_str()));
  EXPECT_EQ(Read("A", "x"), "3");

  // A kept file is still opened at every call: another program writing it without sharing
  // makes the read fail as it did before the file was kept, and the file is missed once gone.
  ASSERT_TRUE(platform::SetModifiedTime(path, kLongAgo));
  EXPECT_EQ(Read("A", "x"), "3");
  const int writer = platform::OpenFile(path, platform::kOpenWrite);
  ASSERT_GE(writer, 0);
  EXPECT_EQ(Read("A", "x"), "def");
  EXPECT_TRUE(HasError());
  static_cast<void>(platform::CloseFile(writer));
  ClearError();
  EXPECT_EQ(Read("A", "x"), "3");
  ASSERT_TRUE(platform::DeleteFile(path));
  EXPECT_EQ(Read("A", "x"), "def");
  EXPECT_FALSE(HasError());
}

}  // namespace
