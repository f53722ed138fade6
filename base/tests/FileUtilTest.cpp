// Tests of the path text routines and the file and directory utilities.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "platform/Clock.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"

namespace {

std::vector<std::string> Texts(StringList& list) {
  std::vector<std::string> texts;
  for (std::int32_t i = 0; i < list.GetCount(); ++i) texts.push_back(list.GetAt(i));
  return texts;
}

std::string Cwd() { return platform::CurrentDirectory(); }

class FileUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir.path().empty());
    ClearError();
  }
  void TearDown() override { ClearError(); }

  std::string Path(const std::string& name) const { return dir / name; }

  static bool Write(const std::string& path, const std::string& bytes) {
    const int handle = platform::OpenFile(path, platform::kOpenCreate);
    if (handle < 0) return false;
    const bool ok =
        platform::WriteFile(handle, bytes.data(), static_cast<std::int64_t>(bytes.size())) ==
        static_cast<std::int64_t>(bytes.size());
    return platform::CloseFile(handle) && ok;
  }
  static std::string Read(const std::string& path) {
    const int handle = platform::OpenFile(path, platform::kOpenRead | platform::kOpenShared);
    if (handle < 0) return "<missing>";
    std::string bytes(4096, '\0');
    const std::int64_t got = platform::ReadFile(handle, bytes.data(), 4096);
    static_cast<void>(platform::CloseFile(handle));
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return bytes;
  }

  platform::test::TempDir dir;
};

// ---- path text ----

TEST(PathNameTest, DepartPathFilenameSplitsOnEitherSeparatorAndStepsOverBig5) {
  struct Case {
    const char* path;
    const char* directory;
    const char* name;
  };
  const Case cases[] = {
      {"C:\\a\\b.txt", "C:\\a", "b.txt"},
      {"C:\\b.txt", "C:\\", "b.txt"},
      {"C:b.txt", "C:", "b.txt"},
      {"\\b.txt", "\\", "b.txt"},
      {"b.txt", "", "b.txt"},
      {"  /home/u/b.txt", "/home/u", "b.txt"},
      {"a/b\\c.txt", "a/b", "c.txt"},
      {"/b.txt", "/", "b.txt"},
      {"/tmp/x/", "/tmp/x", ""},
      {"目錄\\許", "目錄", "許"},  // 許 ends in 0x5C
      {"許\\可.qel", "許", "可.qel"},
      {"許功蓋", "", "許功蓋"},       // three trail bytes 0x5C, no separator
      {"a\\\xA4", "a", ""},           // a lone lead byte at the end is cut off
      {"a\xA4/b.txt", "a", "b.txt"},  // a lead byte before '/' stands alone: '/' separates
  };
  for (const Case& c : cases) {
    char directory[PathSize];
    char name[PathSize];
    DepartPathFilename(c.path, directory, name);
    EXPECT_EQ(Big5(directory), Big5(c.directory)) << c.path;
    EXPECT_EQ(Big5(name), Big5(c.name)) << c.path;
  }
}

// The extension is the file name's: a '.' in a folder of a path ("115.03", "tmp.XXXX") is
// none, and a trail byte 0x5C (許) after the name's '.' is no separator that would hide it.
TEST(PathNameTest, ExtensionsSplitAndAppendOnTheFileNameAlone) {
  struct Case {
    const char* text;
    const char* base;       // DepartFilenameAppendix
    const char* extension;  // DepartFilenameAppendix
    const char* appended;   // FilenameAppendix with "qel"
  };
  const Case cases[] = {
      {"a.b.c", "a.b", "c", "a.b.c"},
      {"abc", "abc", "", "abc.qel"},
      {"x.qel", "x", "qel", "x.qel"},
      {".profile", "", "profile", ".profile"},
      {"", "", "", ".qel"},
      {"x.y許可", "x", "y許可", "x.y許可"},
      {"a.b/c", "a.b/c", "", "a.b/c.qel"},
      {"公文/115.03/來文", "公文/115.03/來文", "", "公文/115.03/來文.qel"},
      {"/tmp/tmp.Xa9/docs/plain", "/tmp/tmp.Xa9/docs/plain", "", "/tmp/tmp.Xa9/docs/plain.qel"},
      {"C:\\115.03\\來文", "C:\\115.03\\來文", "", "C:\\115.03\\來文.qel"},
      {"tmp dir.d/x.b/收文 一.QEL", "tmp dir.d/x.b/收文 一", "QEL", "tmp dir.d/x.b/收文 一.QEL"},
      {"dir.d/.profile", "dir.d/", "profile", "dir.d/.profile"},
      {"a.b/x.y許可", "a.b/x", "y許可", "a.b/x.y許可"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(Big5(c.text)));
    char base[PathSize];
    char extension[PathSize];
    DepartFilenameAppendix(c.text, base, extension);
    EXPECT_EQ(Big5(base), Big5(c.base));
    EXPECT_EQ(Big5(extension), Big5(c.extension));
    char name[PathSize];
    std::snprintf(name, sizeof name, "%s", c.text);
    FilenameAppendix(name, "qel");
    EXPECT_EQ(Big5(name), Big5(c.appended));
  }

  std::string longName(255, 'x');  // no room left: the text stays within 255 bytes
  char full[PathSize];
  std::snprintf(full, sizeof full, "%s", longName.c_str());
  FilenameAppendix(full, "qel");
  EXPECT_EQ(std::string(full), longName);
}

TEST(PathNameTest, FileNameChecks) {
  struct Case {
    const char* name;
    bool valid;
    bool shortName;
  };
  const Case cases[] = {
      {"ABC.TXT", true, true},   {"abc_1.txt", true, true}, {"abcdefghi.txt", true, false},
      {"a.b.c", true, false},    {"許.txt", true, false},  // the 0x5C trail byte is no backslash
      {"abc.html", true, false}, {"", true, false},         {".txt", true, true},
      {"a:b", false, false},     {"a/b", false, false},     {"a\\b", false, false},
      {"a?", false, false},      {"a\"b", false, false},    {"{x}~!.@#$", true, true},
      {"a b.txt", true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidFileName(c.name), c.valid) << c.name;
    EXPECT_EQ(IsShortFileName(c.name), c.shortName) << c.name;
  }
  // Names made of outside text: one file of the directory they are joined to.
  for (const char* plain : {"許.txt", "a b.txt", ".profile"}) EXPECT_TRUE(IsPlainFileName(plain));
  for (const char* unsafe : {"", ".", "..", "../x", "a\\b", "c:x", "a\r\nb", "a\tb"})
    EXPECT_FALSE(IsPlainFileName(unsafe)) << unsafe;
}

TEST(PathNameTest, SplitDirectoryList) {
  struct Case {
    const char* text;
    std::vector<std::string> parts;
  };
  const Case cases[] = {
      {"a;b;a", {"a", "b"}},  {"a;;b", {"a", "", "b"}}, {"", {""}},
      {"  a;b;", {"a", "b"}}, {"a; b", {"a", " b"}},    {";a", {"", "a"}},
  };
  for (const Case& c : cases) {
    StringList list;
    ASSERT_TRUE(list.Add("stale"));
    EXPECT_TRUE(SplitDirectoryList(c.text, list));
    EXPECT_EQ(Texts(list), c.parts) << c.text;
  }
  char first[PathSize];
  FirstDirectory("  one;two", first);
  EXPECT_STREQ(first, "one");
}

TEST(PathNameTest, AbsoluteFormsWorkOnTheTextAndLeaveTheCurrentDirectory) {
  const std::string cwd = Cwd();
  char out[PathSize];

  // A directory that does not exist is made absolute all the same.
  EXPECT_TRUE(JoinPath("no-such-dir\\sub", "x.txt", out));
  EXPECT_EQ(std::string(out), cwd + "/no-such-dir/sub/x.txt");
  EXPECT_TRUE(JoinPath("/tmp/a/", "x.txt", out));
  EXPECT_STREQ(out, "/tmp/a/x.txt");
  EXPECT_TRUE(JoinPath("/", "x.txt", out));
  EXPECT_STREQ(out, "/x.txt");
  EXPECT_TRUE(JoinPath("C:\\", "a.txt", out));
  EXPECT_STREQ(out, "C:/a.txt");
  EXPECT_TRUE(JoinPath("\\\\server\\share", "a.txt", out));
  EXPECT_STREQ(out, "\\\\server\\share\\a.txt");
  EXPECT_TRUE(JoinPath("/d/a/../b/.", "c", out));
  EXPECT_STREQ(out, "/d/b/c");
  EXPECT_TRUE(JoinPath("/許", "c", out));  // the trail byte 0x5C ends no directory
  EXPECT_EQ(Big5(out), Big5("/許/c"));
  EXPECT_TRUE(FullPathName("sub\\name.qel", out));
  EXPECT_EQ(std::string(out), cwd + "/sub/name.qel");

  AbsoluteDirectoryList("a;/b;a", out);
  EXPECT_EQ(std::string(out), cwd + "/a;/b");
  // A directory that would pass 255 bytes ends the list.
  const std::string longDir = "/" + std::string(253, 'x');
  AbsoluteDirectoryList(("/a;" + longDir + ";/c").c_str(), out);
  EXPECT_STREQ(out, "/a");
  // A joined path that does not fit is reported, not silently taken for another.
  EXPECT_FALSE(JoinPath(longDir.c_str(), "name.qel", out));
  EXPECT_LE(std::string(out).size(), 255u);

  EXPECT_EQ(Cwd(), cwd);
}

// Two paths are the same when opening them reaches the same entry: a name that is not there as
// written stands for the one that differs from it only in case, and two that both exist stay
// two, as do two names still to be made. Copying onto a twin copies.
TEST_F(FileUtilTest, SameDirectoryAndPathAreTheEntriesTheyOpen) {
  for (const char* folder : {"Case 1.d", "case 1.d", "only"}) {
    ASSERT_TRUE(platform::test::MakeNativeDirectory(Path(folder)));
  }
  ASSERT_TRUE(Write(Path("only/X.qel"), "x"));
  ASSERT_TRUE(Write(Path("Case 1.d/a.qel"), "upper"));
  ASSERT_TRUE(Write(Path("case 1.d/a.qel"), "lower"));
  struct Case {
    std::string a, b;
    bool same;
  };
  const Case directories[] = {
      {"C:\\A\\", "c:/a", true},  // a drive without a mapping, as on the system it came from
      {Path("only"), Path("ONLY") + "/;other", true},
      {Path("Case 1.d"), Path("case 1.d"), false},
      {Path("new"), Path("NEW"), false},
      {"/a", "/b", false},
  };
  for (const Case& c : directories) {
    EXPECT_EQ(IsSameDirectory(c.a.c_str(), c.b.c_str()), c.same) << c.a << " " << c.b;
  }
  const Case paths[] = {
      {Path("only/X.qel"), Path("ONLY\\x.qel"), true},
      {Path("Case 1.d/a.qel"), Path("case 1.d/a.qel"), false},
      {Path("Case 1.d/b.qel"), Path("case 1.d/b.qel"), false},
      {Path("only/x.txt"), Path("only/y.txt"), false},
  };
  for (const Case& c : paths) {
    EXPECT_EQ(IsSamePath(c.a.c_str(), c.b.c_str()), c.same) << c.a << " " << c.b;
  }
  EXPECT_TRUE(CopyFileTo(Path("Case 1.d/a.qel").c_str(), Path("case 1.d/a.qel").c_str()));
  EXPECT_EQ(Read(Path("case 1.d/a.qel")), "upper");
}

// A path handed to another program is spelled as the entry it reaches.
TEST_F(FileUtilTest, SpelledPathIsTheFileSystemsSpelling) {
  ASSERT_TRUE(platform::MakeDirectory(Path("Incoming 夾.d")));
  ASSERT_TRUE(Write(Path("Incoming 夾.d/來文 三.doc"), "x"));
  EXPECT_EQ(Big5(SpelledPath(Path("incoming 夾.d/來文 三.DOC").c_str())),
            Big5(Path("Incoming 夾.d/來文 三.doc")));
  EXPECT_EQ(Big5(SpelledPath(Path("Incoming 夾.d/新.doc").c_str())),
            Big5(Path("Incoming 夾.d/新.doc")));
}

// ---- directories ----

TEST_F(FileUtilTest, IsDirectoryAndExistence) {
  ASSERT_TRUE(platform::MakeDirectory(Path("d")));
  ASSERT_TRUE(Write(Path("f.qel"), "x"));
  struct Case {
    std::string path;
    bool isDirectory;
  };
  const Case cases[] = {
      {"", true},
      {"/", true},
      {"\\", true},
      {"\\\\server", true},
      {Path("d"), true},
      {Path("d") + "\\", true},
      {Path("f.qel"), false},
      {Path("*"), false},
      {Path("missing"), false},
      {"Q:\\", false},  // no drive mapping
  };
  for (const Case& c : cases) EXPECT_EQ(IsDirectory(c.path.c_str()), c.isDirectory) << c.path;

  EXPECT_TRUE(DirectoriesExist((Path("d") + ";" + dir.path()).c_str()));
  EXPECT_FALSE(DirectoriesExist((Path("d") + ";" + Path("missing")).c_str()));
  EXPECT_FALSE(DriveExists('1'));

  EXPECT_TRUE(FileExists(Path("f.qel").c_str()));
  EXPECT_TRUE(FileExists(Path("*.QEL").c_str()));
  EXPECT_FALSE(FileExists(Path("d").c_str()));
  EXPECT_FALSE(FileExists(Path("d*").c_str()));
  EXPECT_FALSE(FileExists(Path("*.nod").c_str()));
  EXPECT_EQ(DiskFreeBytes('1'), 32767);
}

TEST_F(FileUtilTest, MakeDirectoryMakesEveryLevelAndNamesAFailure) {
  const std::string deep = Path("a") + "\\b/c";
  EXPECT_TRUE(MakeDirectory(deep.c_str()));
  EXPECT_TRUE(platform::IsDirectory(Path("a/b/c")));
  EXPECT_TRUE(MakeDirectory(deep.c_str()));  // existing levels are fine
  EXPECT_FALSE(HasError());

  ASSERT_TRUE(Write(Path("file"), "x"));
  const std::string blocked = Path("file") + "/sub";
  EXPECT_FALSE(MakeDirectory(blocked.c_str()));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_MAKE_DIR, blocked.c_str())));

  // A directory named with a wildcard would not be found as one: none of it is made.
  ClearError();
  const std::string pattern = Path("new") + "/用紙 caf?";
  EXPECT_FALSE(MakeDirectory(pattern.c_str()));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_MAKE_DIR, pattern.c_str())));
  EXPECT_FALSE(platform::PathExists(Path("new")));
}

TEST_F(FileUtilTest, ListingsOfFilesAndSubdirectories) {
  ASSERT_TRUE(platform::MakeDirectory(Path("one")));
  ASSERT_TRUE(platform::MakeDirectory(Path("two")));
  ASSERT_TRUE(platform::MakeDirectory(Path("one/Sub Dir")));
  ASSERT_TRUE(platform::MakeDirectory(Path("one/SUB2")));
  ASSERT_TRUE(platform::MakeDirectory(Path("one/.hidden")));
  ASSERT_TRUE(platform::MakeDirectory(Path("one/dir.qel")));
  for (const char* name : {"one/ABC.QEL", "one/Long Name.qel", "one/x.nod", "one/.h.qel",
                           "one/y.txt", "two/abc.qel", "two/z.nod"}) {
    ASSERT_TRUE(Write(Path(name), "x"));
  }
  const std::string dirs = Path("one") + ";" + Path("two");
  StringList list;
  ASSERT_TRUE(list.Add("stale"));
  ListFiles(dirs.c_str(), "*.qel;*.nod", list);
  // As the file system spells them: ABC.QEL and abc.qel are two files.
  EXPECT_EQ(Texts(list),
            (std::vector<std::string>{"ABC.QEL", "Long Name.qel", "x.nod", "abc.qel", "z.nod"}));
  ListFiles(Path("one").c_str(), "", list);
  EXPECT_EQ(list.GetCount(), 4);

  ListSubdirectories((Path("one") + ";" + Path("two")).c_str(), list);
  EXPECT_EQ(Texts(list), (std::vector<std::string>{"SUB2", "Sub Dir", "dir.qel"}));
}

// ---- files ----

TEST_F(FileUtilTest, FindFileDirectoryTakesTheFirstDirectoryInListOrder) {
  ASSERT_TRUE(platform::MakeDirectory(Path("a")));
  ASSERT_TRUE(platform::MakeDirectory(Path("b")));
  ASSERT_TRUE(Write(Path("b/doc.qel"), "b"));
  const std::string list = Path("a") + ";" + Path("b");
  char found[PathSize];
  EXPECT_TRUE(FindFileDirectory(list.c_str(), "doc.qel", found));
  EXPECT_EQ(std::string(found), Path("b"));
  EXPECT_TRUE(FindFile(list.c_str(), "DOC.QEL"));
  EXPECT_FALSE(FindFileDirectory(list.c_str(), "none.qel", found));
  EXPECT_STREQ(found, "");
}

TEST_F(FileUtilTest, CopyMoveAndRename) {
  ASSERT_TRUE(Write(Path("src"), "source"));
  ASSERT_TRUE(Write(Path("old"), "old"));
  EXPECT_TRUE(CopyFileTo(Path("src").c_str(), Path("old").c_str()));
  EXPECT_EQ(Read(Path("old")), "source");
  EXPECT_TRUE(CopyFileTo(Path("src").c_str(), (dir.path() + "\\SRC").c_str()));  // itself
  EXPECT_EQ(Read(Path("src")), "source");

  EXPECT_TRUE(MoveFileTo(Path("src").c_str(), Path("moved").c_str()));
  EXPECT_EQ(Read(Path("moved")), "source");
  EXPECT_FALSE(platform::PathExists(Path("src")));

  // A rename never replaces a file.
  EXPECT_FALSE(RenameFile(Path("moved").c_str(), Path("old").c_str()));
  EXPECT_EQ(Read(Path("old")), "source");
  EXPECT_EQ(Read(Path("moved")), "source");
  EXPECT_TRUE(RenameFile(Path("moved").c_str(), Path("renamed").c_str()));
  EXPECT_TRUE(platform::PathExists(Path("renamed")));
  EXPECT_TRUE(RenameFile(Path("renamed").c_str(), Path("renamed").c_str()));
}

TEST_F(FileUtilTest, MoveReportsASourceThatCouldNotBeRemoved) {
  // A file of /proc can be copied but neither made writable nor deleted, even by root.
  const char* source = "/proc/self/status";
  if (!platform::CopyFile(source, Path("probe"), false)) GTEST_SKIP() << "no /proc";
  EXPECT_FALSE(MoveFileTo(source, Path("target").c_str()));
  EXPECT_TRUE(platform::PathExists(source));
}

TEST_F(FileUtilTest, RemoveFileAndAttributes) {
  ASSERT_TRUE(Write(Path("ro"), "x"));
  EXPECT_FALSE(IsReadOnly(Path("ro").c_str()));
  EXPECT_TRUE(SetReadOnly(Path("ro").c_str()));
  EXPECT_TRUE(IsReadOnly(Path("ro").c_str()));
  EXPECT_FALSE(RemoveFile(Path("ro").c_str(), false));
  EXPECT_TRUE(platform::PathExists(Path("ro")));
  EXPECT_TRUE(RemoveFile(Path("ro").c_str(), true));
  EXPECT_FALSE(platform::PathExists(Path("ro")));
  EXPECT_TRUE(RemoveFile(Path("ro").c_str(), false));  // nothing left to remove
  EXPECT_TRUE(IsReadOnly(Path("ro").c_str()));         // a missing file counts as read-only

  ASSERT_TRUE(Write(Path("rw"), "x"));
  EXPECT_TRUE(SetReadOnly(Path("rw").c_str()));
  EXPECT_TRUE(SetWritable(Path("rw").c_str()));
  EXPECT_FALSE(IsReadOnly(Path("rw").c_str()));
  EXPECT_FALSE(HasError());
  // Never a mode through a link: the file it points to keeps its own.
  EXPECT_TRUE(SetReadOnly(Path("rw").c_str()));
  ASSERT_TRUE(platform::test::MakeSymlink(Path("rw"), Path("link")));
  EXPECT_FALSE(SetWritable(Path("link").c_str()));
  EXPECT_TRUE(IsReadOnly(Path("rw").c_str()));
  ClearError();

  EXPECT_FALSE(SetReadOnly(Path("missing").c_str()));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_SET_READONLY, Path("missing").c_str())));
  ClearError();
  EXPECT_FALSE(SetWritable(Path("missing").c_str()));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_SET_WRITABLE, Path("missing").c_str())));
}

TEST_F(FileUtilTest, GetFileDateTimePacksEvenSeconds) {
  ASSERT_TRUE(Write(Path("f"), "x"));
  platform::DateTime when;
  when.year = 2023;
  when.month = 5;
  when.day = 6;
  when.hour = 7;
  when.minute = 8;
  when.second = 9;
  when.hundredths = 45;
  ASSERT_TRUE(platform::SetModifiedTime(Path("f"), when));
  PackedDate date = 0;
  PackedTime time = 0;
  EXPECT_TRUE(GetFileDateTime(Path("f").c_str(), date, time));
  EXPECT_EQ(date, 2023 << 16 | 5 << 8 | 6);
  EXPECT_EQ(time, 7 << 24 | 8 << 16 | 8 << 8);

  EXPECT_FALSE(GetFileDateTime(Path("missing").c_str(), date, time));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_OPEN_FILE, Path("missing").c_str())));
}

TEST_F(FileUtilTest, UniqueNamesAreReservedInTheTemporaryDirectory) {
  SetTempDirectory(dir.path().c_str());
  platform::DateTime frozen;
  frozen.year = 2024;
  frozen.month = 2;
  frozen.day = 29;
  frozen.hour = 12;
  platform::SetTestClock(frozen);
  char first[UniqueNameSize];
  char second[UniqueNameSize];
  const bool madeFirst = MakeUniqueName(first);
  const bool madeSecond = MakeUniqueName(second);
  platform::ResetTestClock();
  SetTempDirectory("");
  ASSERT_TRUE(madeFirst);
  ASSERT_TRUE(madeSecond);
  EXPECT_STRNE(first, second);  // the same hundredth of a second
  for (const char* name : {first, second}) {
    ASSERT_EQ(std::string(name).size(), 8u);
    for (const char* p = name; *p != '\0'; ++p) EXPECT_TRUE(*p >= 'a' && *p <= 'z') << name;
    EXPECT_TRUE(platform::PathExists(Path(std::string(name) + ".tmp"))) << name;
  }
  SetTempDirectory(dir.path().c_str());
  ReleaseUniqueName(first);
  SetTempDirectory("");
  EXPECT_FALSE(platform::PathExists(Path(std::string(first) + ".tmp")));
  EXPECT_STREQ(GetTempDirectory(), "");
}

TEST_F(FileUtilTest, MakeValidFileName) {
  SetTempDirectory(dir.path().c_str());
  struct Case {
    const char* name;
    const char* extension;
    const char* expected;  // null: eight letters and the extension
  };
  const Case cases[] = {
      {"report", "doc", "report.doc"}, {"report.DOC", "doc", "report.DOC"},
      {"page", "html", "page.htm"},    {"a:b", "doc", nullptr},
      {"x?", "qel", nullptr},
  };
  for (const Case& c : cases) {
    char name[PathSize];
    std::snprintf(name, sizeof name, "%s", c.name);
    MakeValidFileName(name, c.extension);
    if (c.expected != nullptr) {
      EXPECT_STREQ(name, c.expected);
    } else {
      const std::string made = name;
      ASSERT_EQ(made.size(), 12u) << made;
      EXPECT_EQ(made.substr(8), std::string(".") + c.extension);
      EXPECT_TRUE(IsShortFileName(made.c_str())) << made;
    }
  }
  SetTempDirectory("");
  // Names taken only for their text leave no reservation behind.
  std::vector<platform::FileInfo> left;
  ASSERT_TRUE(platform::ListDirectory(dir.path(), "*.tmp", left));
  EXPECT_TRUE(left.empty());
}

TEST_F(FileUtilTest, UseLongFilenameIsTheCommonSetting) {
  setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
  platform::ResetFileSystemCaches();
  ResetSettingsCache();
  EXPECT_TRUE(UseLongFilename());  // absent
  SetUseLongFilename(false);
  EXPECT_FALSE(UseLongFilename());
  char value[8];
  EXPECT_TRUE(GetSetting("COMMON", "UseLongFilename", value, sizeof value));
  SetUseLongFilename(true);
  EXPECT_TRUE(UseLongFilename());
  ResetSettingsCache();
  unsetenv("ZAVON_WINDIR");
  platform::ResetFileSystemCaches();
}

}  // namespace
