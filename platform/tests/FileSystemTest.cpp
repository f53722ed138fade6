// Tests of paths, directories and whole files: Big5 names and separators, case-blind
// resolution, drive mapping through ZAVON.INI, the Windows and temporary directories,
// wildcards, listing, renames, copies, read-only and times.
#include "platform/FileSystem.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Big5.h"
#include "platform/FileIO.h"
#include "platform/tests/FileTestSupport.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

using test::ModeOf;
using test::ReadText;
using test::WriteText;

// Big5 test names (escapes: this folder compiles without the Big5 charset).
constexpr const char* kZhongBig5 = "\xA4\xA4";      // U+4E2D
// Each character comes as a pair. The Big5 bytes go into the calls under test, and the UTF-8 bytes
// are what the native checks look for on disk.
constexpr const char* kZhongUtf8 = "\xE4\xB8\xAD";
constexpr const char* kXuBig5 = "\xB3\x5C";         // U+8A31, trail byte is '\'
constexpr const char* kXuUtf8 = "\xE8\xA8\xB1";

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // The old value is copied into a string before setenv or unsetenv runs, because either may
  // invalidate the pointer that getenv returned. A value of nullopt removes the variable instead
  // of setting it to an empty one.
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  // A variable that was not set before is removed again rather than left empty. Objects nested on
  // one variable unwind in reverse order, so an inner one puts back the value that the outer one
  // had set.
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Kept as a pointer and read again in the destructor, so the caller's text must outlive the
  // object. The tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

// Asks the system directly, without the library's case-blind lookup, so that a test can see the
// exact spelling on disk. With lstat a dangling link also counts as present.
bool NativeExists(const std::string& nativePath) {
  struct stat st;
  return ::lstat(nativePath.c_str(), &st) == 0;
}

std::vector<std::string> Names(const std::vector<FileInfo>& list) {
  std::vector<std::string> out;
  for (const FileInfo& info : list) out.push_back(info.name);
  return out;
}

// Writes a lower-case name and looks for the upper-case one. The probe is removed again so that it
// does not show up in what the calling test does next.
bool CaseSensitive(const std::string& dir) {
  WriteText(dir + "/probe", "");
  const bool sensitive = !NativeExists(dir + "/PROBE");
  ::unlink((dir + "/probe").c_str());
  return sensitive;
}

class FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    // The members have already changed the environment by the time SetUp runs, so dropping the
    // caches here makes the next lookup read this test's directories and not those of an earlier
    // test.
    ResetFileSystemCaches();
  }
  void TearDown() override { ResetFileSystemCaches(); }

  std::string Path(const std::string& name) const { return dir_ / name; }

  // Must stay ahead of the two variables below. Their initialisers use it, and members are
  // destroyed in reverse, so the environment is put back before the directory object goes away.
  test::TempDir dir_;
  // Neither "win" nor "tmp" is created here; a test that needs one beforehand makes it itself.
  // WindowsDirectoryFromEnvironmentCreatedOnFirstUse relies on "win" being absent.
  ScopedEnv windir_{"ZAVON_WINDIR", dir_ / "win"};
  ScopedEnv tmpdir_{"TMPDIR", dir_ / "tmp"};
};

// --- Native paths -------------------------------------------------------------------------

TEST_F(FileSystemTest, BackslashesBecomeSlashes) {
  ASSERT_EQ(::mkdir(Path("sub").c_str(), 0700), 0);
  EXPECT_EQ(NativePath(Path("sub") + "\\new.txt"), Path("sub/new.txt"));
  EXPECT_EQ(NativePath("rel\\a\\b"), "rel/a/b");
}

TEST_F(FileSystemTest, Big5NamesBecomeUtf8AndTrailBackslashIsNoSeparator) {
  // The path holds the bytes B3 5C 5C A4 A4 after the directory. The first 5C belongs to the
  // character B3 5C and the second is the separator, so a bytewise search for '\' would split the
  // name in the wrong place.
  const std::string big5 = Path(std::string(kXuBig5) + "\\" + kZhongBig5 + ".txt");
  EXPECT_EQ(NativePath(big5), Path(std::string(kXuUtf8) + "/" + kZhongUtf8 + ".txt"));
}

TEST_F(FileSystemTest, MissingComponentsAreFoundWithoutCase) {
  ASSERT_EQ(::mkdir(Path("Data").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(Path("Data/Sub").c_str(), 0700), 0);
  WriteText(Path("Data/Sub/File.txt"), "x");
  // The components are matched one after another against the disk: DATA finds Data, SUB finds Sub
  // within it, and FILE.TXT finds File.txt.
  EXPECT_EQ(NativePath(Path("DATA\\SUB\\FILE.TXT")), Path("Data/Sub/File.txt"));
  EXPECT_EQ(NativePath(Path("data/sub/file.txt")), Path("Data/Sub/File.txt"));
  // A new final name stays as written, so that it can be created.
  EXPECT_EQ(NativePath(Path("DATA/SUB/NEW.TXT")), Path("Data/Sub/NEW.TXT"));
  // After a component that cannot be found, the rest stays as written.
  EXPECT_EQ(NativePath(Path("NOPE/Sub/File.txt")), Path("NOPE/Sub/File.txt"));
  // "." and ".." pass through unchanged while the names around them are still resolved. Folding
  // them is left to AbsolutePath and RealPath.
  EXPECT_EQ(NativePath(Path("DATA/./SUB/../Sub/file.TXT")), Path("Data/./Sub/../Sub/File.txt"));
}

TEST_F(FileSystemTest, ExactNameIsPreferredAmongCaseVariants) {
  // Where the file system folds case, "abc" and "ABC" would be one file, and there would be no
  // variants to choose between.
  if (!CaseSensitive(dir_.path())) GTEST_SKIP() << "file system folds case";
  WriteText(Path("abc"), "lower");
  WriteText(Path("ABC"), "upper");
  EXPECT_EQ(NativePath(Path("abc")), Path("abc"));
  EXPECT_EQ(NativePath(Path("ABC")), Path("ABC"));
  // In byte order 'A' (0x41) comes before 'a' (0x61), so "ABC" is the smallest. A fixed rule keeps
  // the answer independent of the order in which the directory happens to return its entries.
  EXPECT_EQ(NativePath(Path("Abc")), Path("ABC"));  // no exact one: the smallest, always
}

TEST_F(FileSystemTest, Big5CharactersAreComparedWholeAndAsciiAroundThemWithoutCase) {
  // A441 and A461 differ only in a trail byte that looks like 'A' and 'a': not one name.
  const std::string upperTrail = "\xA4\x41";
  const std::string lowerTrail = "\xA4\x61";
  // If both codes converted to the same character, the checks below could not tell folding from no
  // folding.
  ASSERT_NE(Big5ToUtf8(upperTrail), Big5ToUtf8(lowerTrail));
  WriteText(Path(Big5ToUtf8(upperTrail)), "");
  // Only the A441 name is on disk. Folding the trail byte would find it; instead the A461 name
  // counts as missing and comes back as written, converted to UTF-8.
  EXPECT_EQ(NativePath(Path(lowerTrail)), Path(Big5ToUtf8(lowerTrail)));
  EXPECT_EQ(NativePath(Path(upperTrail)), Path(Big5ToUtf8(upperTrail)));

  WriteText(Path(std::string(kZhongUtf8) + "Report.txt"), "");
  EXPECT_EQ(NativePath(Path(std::string(kZhongBig5) + "REPORT.TXT")),
            Path(std::string(kZhongUtf8) + "Report.txt"));
}

TEST_F(FileSystemTest, DrivesMapThroughZavonIniFoundWithoutCase) {
  ASSERT_EQ(::mkdir(Path("win").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(Path("croot").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(Path("croot/Docs").c_str(), 0700), 0);
  // Traced line by line: C under [Other] is passed over, [drives] matches despite its case, the
  // comment is skipped, "d : = x" does not count as drive D, and the second C loses to the first.
  WriteText(Path("win/zavon.ini"), "[Other]\r\nC=/wrong\r\n[drives]\r\n; comment\r\nC=" +
                                       Path("croot") + "\r\nd : = x\r\nD = " + Path("droot/") +
                                       "\r\nC=/second/ignored\r\n");
  EXPECT_EQ(NativePath("C:\\DOCS\\a.txt"), Path("croot/Docs/a.txt"));
  EXPECT_EQ(NativePath("c:/docs"), Path("croot/Docs"));
  // The root of a drive gives the mapped directory itself, with no slash at the end.
  EXPECT_EQ(NativePath("C:\\"), Path("croot"));
  // The mapping for D ends in a slash, yet the result has just one before "x". The directory droot
  // does not exist, so a mapping is used without checking its target.
  EXPECT_EQ(NativePath("D:\\x"), Path("droot/x"));
  EXPECT_EQ(NativePath("E:\\x"), "");  // no mapping: not found
  EXPECT_FALSE(PathExists("E:\\x"));
  // Even a creating open has to fail here: with no mapping there is no native path at which a file
  // could be made.
  EXPECT_EQ(OpenFile("E:\\x", kOpenCreate), -1);

  // The section is cached until the caches are reset.
  WriteText(Path("win/zavon.ini"), "[Drives]\nE=" + Path("eroot") + "\n");
  EXPECT_EQ(NativePath("E:\\x"), "");
  ResetFileSystemCaches();
  EXPECT_EQ(NativePath("E:\\x"), Path("eroot/x"));
  // The reset drops the old section as a whole. C was mapped before but is not in the new file, so
  // it no longer resolves.
  EXPECT_EQ(NativePath("C:\\x"), "");
}

// A FIFO in the settings file's place is not waited for: no drive maps (a child with an
// alarm turns a hang into a failure).
TEST_F(FileSystemTest, ASettingsFileThatIsNoFileIsNotWaitedFor) {
  ASSERT_EQ(::mkdir(Path("win").c_str(), 0700), 0);
  // Opening a FIFO for reading normally blocks until a writer appears, and none does here. A
  // reader of the settings must therefore find out what kind of file it has without waiting on it.
  ASSERT_EQ(::mkfifo(Path("win/zavon.ini").c_str(), 0600), 0);
  EXPECT_EQ(test::RunInChild([] {
              ::alarm(10);
              return NativePath("C:\\x").empty() ? 0 : 1;
            }),
            0);
}

TEST_F(FileSystemTest, UpperCaseIniNameIsTheSameFile) {
  ASSERT_EQ(::mkdir(Path("win").c_str(), 0700), 0);
  // Path("") makes the test's own directory the root of drive C, so C:\f is the file f directly
  // inside it.
  WriteText(Path("win/ZAVON.INI"), "[DRIVES]\nC=" + Path("") + "\n");
  EXPECT_EQ(NativePath("C:\\f"), Path("f"));
}

// --- Path text ----------------------------------------------------------------------------

TEST_F(FileSystemTest, AbsolutePathFoldsDotsOnTheText) {
  char cwd[4096];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  // At the root the prefix must be empty, since "/" followed by "/a/c" would give two slashes.
  const std::string here = std::string(cwd) == "/" ? "" : std::string(cwd);
  // "." is dropped and ".." takes "b" with it, leaving a/c. None of these names exists, so the
  // work is done on the text alone.
  EXPECT_EQ(AbsolutePath("a/./b/../c"), here + "/a/c");
  EXPECT_EQ(AbsolutePath("C:\\X\\..\\Y\\"), "C:/Y");
  // ".." at the root of a drive has nothing left to remove and is ignored, and the root keeps its
  // slash. No drive is mapped in this test, so AbsolutePath does not need a mapping.
  EXPECT_EQ(AbsolutePath("C:\\..\\.."), "C:/");
  EXPECT_EQ(AbsolutePath("/a/../../b//c"), "/b/c");
  EXPECT_EQ(AbsolutePath("\\"), "/");
  // The 5C inside the character survives while the separators on both sides become slashes. The
  // result stays Big5, unlike that of NativePath, which is UTF-8.
  EXPECT_EQ(AbsolutePath(std::string("\\") + kXuBig5 + "\\x"), std::string("/") + kXuBig5 + "/x");
  EXPECT_EQ(CurrentDirectory(), Big5Path(cwd));
  char after[4096];
  ASSERT_NE(::getcwd(after, sizeof after), nullptr);
  EXPECT_STREQ(after, cwd);  // never changed
}

TEST_F(FileSystemTest, RealPathFollowsLinksAndFoldsDots) {
  ASSERT_EQ(::mkdir(Path("r").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(Path("r/real").c_str(), 0700), 0);
  WriteText(Path("r/real/file"), "abc");
  ASSERT_EQ(::symlink("real", Path("r/link").c_str()), 0);
  char base[4096];
  ASSERT_NE(::realpath(Path("r").c_str(), base), nullptr);  // the temporary root may be a link
  EXPECT_EQ(RealPath(Path("r/link/file")), std::string(base) + "/real/file");
  // "real/.." leads back to r, "link" then leads to real, and "." adds nothing, so this names the
  // same file as the line above.
  EXPECT_EQ(RealPath(Path("r/real/../link/./file")), std::string(base) + "/real/file");
  // A path that does not exist gives an empty string, even though its directory could be resolved.
  EXPECT_EQ(RealPath(Path("r/link/missing")), "");
}

TEST_F(FileSystemTest, Big5PathOfUtf8) {
  EXPECT_EQ(Big5Path(std::string("/tmp/") + kZhongUtf8), std::string("/tmp/") + kZhongBig5);
  // The four UTF-8 bytes are one character and become a single '?', not four.
  EXPECT_EQ(Big5Path("/tmp/\xF0\x9F\x98\x80"), "/tmp/?");  // no Big5 code
}

// --- Information and wildcards ------------------------------------------------------------

TEST_F(FileSystemTest, FileInfoDescribesFilesAndDirectories) {
  WriteText(Path("Report.TXT"), "12345");
  ASSERT_EQ(::mkdir(Path("Sub").c_str(), 0700), 0);
  FileInfo info;
  // Asked for in lower case, so that the check below can tell the name on disk from the name in
  // the request.
  ASSERT_TRUE(GetFileInfo(Path("report.txt"), info));
  EXPECT_EQ(info.name, "Report.TXT");  // as on disk
  EXPECT_FALSE(info.directory);
  EXPECT_FALSE(info.readOnly);
  EXPECT_FALSE(info.hidden);
  EXPECT_EQ(info.size, 5);
  ASSERT_TRUE(GetFileInfo(Path("SUB"), info));
  EXPECT_TRUE(info.directory);
  EXPECT_EQ(info.name, "Sub");
  WriteText(Path(".hidden"), "");
  ASSERT_TRUE(GetFileInfo(Path(".hidden"), info));
  EXPECT_TRUE(info.hidden);
  EXPECT_FALSE(GetFileInfo(Path("missing"), info));

  EXPECT_TRUE(PathExists(Path("REPORT.txt")));
  EXPECT_FALSE(IsDirectory(Path("REPORT.txt")));
  EXPECT_TRUE(IsDirectory(Path("sub")));
  EXPECT_FALSE(PathExists(Path("missing")));
}

TEST(MatchWildcardTest, WindowsRules) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  // Two rules are easily broken. In "foo.*" the dot and star may match nothing at the end of a
  // name, so "foo" fits, but "foobar" does not because something other than a dot follows. And
  // "*." takes names without a dot, so "README" fits and "a.txt" does not.
  const Case cases[] = {
      {"*", "anything.txt", true},
      {"*", "noext", true},
      {"*.*", "a.txt", true},
      {"*.*", "noext", true},  // "*.*" also matches names without a dot
      {"*.txt", "A.TXT", true},
      {"*.TXT", "a.txt", true},
      {"*.txt", "a.txt.bak", false},
      {"*.txt", "atxt", false},
      {"a?c", "abc", true},
      {"a?c", "ac", false},
      {"a?c", "abbc", false},
      {"data*.d?t", "DATA01.DAT", true},
      {"*a*b*", "xxaxxbxx", true},
      {"*a*b*", "xxbxxaxx", false},
      {"foo.*", "foo", true},
      {"foo.*", "foo.bar", true},
      {"foo.*", "foobar", false},
      {"*.", "README", true},
      {"*.", "a.txt", false},
      {"", "a", false},
      {"\xA4\xA4*", "\xA4\xA4\xA4\x41.doc", true},
      {"?.doc", "\xA4\xA4.doc", true},   // '?' takes a double-byte character whole
      {"??.doc", "\xA4\xA4.doc", false},
      {"\xA4\x61", "\xA4\x41", false},   // trail bytes are never folded
      {"\xA4\x41", "\xA4\x41", true},
      {"*\x5C", "\xB3\x5C", false},     // a trail byte 0x5C is not a character of its own
  };
  for (const Case& c : cases) {
    // Patterns and names are converted for the message only, so that a failing Big5 case can be
    // read in the test log.
    EXPECT_EQ(MatchWildcard(c.pattern, c.name), c.matches)
        << "pattern " << Big5ToUtf8(c.pattern) << " name " << Big5ToUtf8(c.name);
  }
}

TEST_F(FileSystemTest, ListDirectoryMatchesSortsAndSkipsDots) {
  ASSERT_EQ(::mkdir(Path("d").c_str(), 0700), 0);
  for (const char* name : {"a.txt", "B.TXT", "README", ".hidden", "c.doc"}) {
    WriteText(Path(std::string("d/") + name), "abc");
  }
  WriteText(Path(std::string("d/") + kZhongUtf8 + ".txt"), "");
  ASSERT_EQ(::mkdir(Path("d/sub").c_str(), 0700), 0);

  std::vector<FileInfo> list;
  // The order is by the bytes of the Big5 name taken as unsigned: '.' is 2E, 'B' 42, 'R' 52, 'a'
  // 61, and the Big5 lead byte A4 comes last. Upper case therefore precedes lower case.
  ASSERT_TRUE(ListDirectory(Path("D"), "*.*", list));
  EXPECT_EQ(Names(list), (std::vector<std::string>{".hidden", "B.TXT", "README", "a.txt",
                                                    "c.doc", "sub",
                                                    std::string(kZhongBig5) + ".txt"}));
  // The same vector is passed again and holds just the three matches afterwards, so a listing
  // replaces the old content instead of adding to it.
  ASSERT_TRUE(ListDirectory(Path("d"), "*.txt", list));
  EXPECT_EQ(Names(list),
            (std::vector<std::string>{"B.TXT", "a.txt", std::string(kZhongBig5) + ".txt"}));
  EXPECT_EQ(list[0].size, 3);
  ASSERT_TRUE(ListDirectory(Path("d"), "*.", list));
  // The directory "sub" has no dot and is matched like a file. ".hidden" is left out because its
  // leading dot counts as a dot.
  EXPECT_EQ(Names(list), (std::vector<std::string>{"README", "sub"}));
  EXPECT_TRUE(list[1].directory);
  // An empty pattern lists everything here, although MatchWildcard itself does not match "a" with
  // an empty pattern. ListDirectory treats this case separately.
  ASSERT_TRUE(ListDirectory(Path("d"), "", list));
  EXPECT_EQ(list.size(), 7u);
  EXPECT_FALSE(ListDirectory(Path("missing"), "*", list));
  // A failed listing also clears the vector, which still held the seven entries of the call
  // before.
  EXPECT_TRUE(list.empty());
}

TEST_F(FileSystemTest, ListingsTellWhichEntriesAreLinks) {
  ASSERT_EQ(::mkdir(Path("d").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(Path("d/real").c_str(), 0700), 0);
  WriteText(Path("d/file"), "abc");
  // The targets are relative and are resolved from d, where the links lie.
  ASSERT_EQ(::symlink("real", Path("d/to-dir").c_str()), 0);
  ASSERT_EQ(::symlink("file", Path("d/to-file").c_str()), 0);
  ASSERT_EQ(::symlink("nowhere", Path("d/dangling").c_str()), 0);
  struct Entry {
    std::string name;
    bool directory;
    bool link;
  };
  // The directory flag describes what an entry leads to and the link flag the entry itself, so
  // "to-dir" has both. "dangling" leads nowhere and is still listed, as a link that is no
  // directory.
  const std::vector<Entry> expected = {{"dangling", false, true},
                                       {"file", false, false},
                                       {"real", true, false},
                                       {"to-dir", true, true},
                                       {"to-file", false, true}};
  std::vector<FileInfo> list;
  ASSERT_TRUE(ListDirectory(Path("d"), "*", list));
  ASSERT_EQ(list.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Entry& e = expected[i];
    EXPECT_EQ(list[i].name, e.name);
    EXPECT_EQ(list[i].directory, e.directory) << e.name;
    EXPECT_EQ(list[i].link, e.link) << e.name;
    FileInfo one;
    // Starting from the opposite value makes the check below fail if GetFileInfo leaves the field
    // untouched.
    one.link = !e.link;  // every field is set anew
    if (e.name != "dangling") {
      ASSERT_TRUE(GetFileInfo(Path("d/" + e.name), one)) << e.name;
      EXPECT_EQ(one.directory, e.directory) << e.name;
      EXPECT_EQ(one.link, e.link) << e.name;
    }
  }
  // The size is that of "abc". The link's own size would be 4, the length of its text "file".
  EXPECT_EQ(list[4].size, 3);  // what the link points to
}

// A name holding '\\' cannot be named by a path: "a\\..\\victim" would be read as a/../victim,
// a file beside the directory. It is listed with '?' for each '\\', as a name that no path
// reaches, so that a listing can say that it is there; the name as listed reaches nothing.
TEST_F(FileSystemTest, ListingsShowNamesThatNoPathCanNameAsInexact) {
  ASSERT_EQ(::mkdir(Path("d").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(Path("d/a").c_str(), 0700), 0);
  // To the native file system this is one file name inside d, backslashes included. Read as a path
  // it would go through d/a and up twice, to the "victim" written below, which is why the
  // directory d/a has to exist.
  WriteText(Path("d/a\\..\\..\\victim"), "inside");
  WriteText(Path("d/b\\c"), "inside");
  WriteText(Path("victim"), "outside");
  std::vector<FileInfo> list;
  ASSERT_TRUE(ListDirectory(Path("d"), "*", list));
  EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "a?..?..?victim", "b?c"}));
  EXPECT_TRUE(list[0].exactName);
  EXPECT_FALSE(list[0].backslash);
  for (const FileInfo& info : {list[1], list[2]}) {
    SCOPED_TRACE(info.name);
    EXPECT_FALSE(info.exactName);
    EXPECT_TRUE(info.backslash);
    EXPECT_FALSE(info.directory);
    FileInfo one;
    // With '?' in place of each backslash the name matches nothing on disk, so the lookup fails
    // instead of reaching some other file.
    EXPECT_FALSE(GetFileInfo(Path("d/" + info.name), one));
  }
}

// "caf\xC3\xA9" lists as "caf?", as a file really named "caf?" does: only the flag tells the
// name that no path can reach from the one that is exact.
TEST_F(FileSystemTest, ListingsTellANameWithoutABig5FormFromAnExactOne) {
  ASSERT_EQ(::mkdir(Path("d").c_str(), 0700), 0);
  // The numbers at the end keep the listed names apart. Without them the first two cases would
  // both list as "caf?", and the search by name below could not tell which entry it had found.
  const struct {
    std::string native;
    std::string big5;
    bool exact;
  } cases[] = {
      {"caf\xC3\xA9 1", "caf? 1", false},  // e with acute: no Big5 code
      {"caf? 2", "caf? 2", true},          // a real '?'
      {std::string("a ") + kZhongUtf8, std::string("a ") + kZhongBig5, true},
      {"bad\xFF 3", "bad? 3", false},  // no UTF-8 at all
  };
  for (const auto& c : cases) WriteText(Path("d/" + c.native), "");
  std::vector<FileInfo> list;
  ASSERT_TRUE(ListDirectory(Path("d"), "*", list));
  ASSERT_EQ(list.size(), std::size(cases));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.big5);
    const auto listed = std::find_if(list.begin(), list.end(),
                                     [&](const FileInfo& info) { return info.name == c.big5; });
    ASSERT_NE(listed, list.end());
    EXPECT_EQ(listed->exactName, c.exact);
    // A name flagged exact must also work the other way: used in a path, it leads back to the same
    // entry.
    if (c.exact) {
      FileInfo one;
      ASSERT_TRUE(GetFileInfo(Path("d/" + c.big5), one));
      EXPECT_TRUE(one.exactName);
    }
  }
}

// --- Directories and deleting -------------------------------------------------------------

TEST_F(FileSystemTest, MakeAndRemoveDirectory) {
  EXPECT_TRUE(MakeDirectory(Path(kZhongBig5)));
  EXPECT_TRUE(NativeExists(Path(kZhongUtf8)));
  EXPECT_FALSE(MakeDirectory(Path(kZhongBig5)));
  EXPECT_FALSE(MakeDirectory(Path("missing/child")));  // one level only
  WriteText(Path(std::string(kZhongUtf8) + "/f"), "");
  EXPECT_FALSE(RemoveDirectory(Path(kZhongBig5)));  // not empty
  ::unlink(Path(std::string(kZhongUtf8) + "/f").c_str());
  EXPECT_TRUE(RemoveDirectory(Path(kZhongBig5)));
  EXPECT_FALSE(NativeExists(Path(kZhongUtf8)));
}

TEST_F(FileSystemTest, DeleteFileRefusesReadOnlyFilesAndDirectories) {
  WriteText(Path("a"), "x");
  ASSERT_TRUE(SetReadOnly(Path("A"), true));
  // Read-only clears the write bits of owner, group and others alike. When it is lifted below,
  // just the owner's bit is required to come back.
  EXPECT_EQ(ModeOf(Path("a")) & 0222, 0u);
  FileInfo info;
  ASSERT_TRUE(GetFileInfo(Path("a"), info));
  EXPECT_TRUE(info.readOnly);
  // POSIX lets a file be unlinked whatever its own mode is, since the directory's permissions
  // decide. The refusal therefore has to come from a check in DeleteFile.
  EXPECT_FALSE(DeleteFile(Path("a")));
  EXPECT_TRUE(NativeExists(Path("a")));
  ASSERT_TRUE(SetReadOnly(Path("a"), false));
  EXPECT_NE(ModeOf(Path("a")) & 0200, 0u);
  EXPECT_TRUE(DeleteFile(Path("A")));
  EXPECT_FALSE(NativeExists(Path("a")));
  EXPECT_FALSE(DeleteFile(Path("a")));
  ASSERT_EQ(::mkdir(Path("dir").c_str(), 0700), 0);
  EXPECT_FALSE(DeleteFile(Path("dir")));
}

// --- Renames and copies -------------------------------------------------------------------

TEST_F(FileSystemTest, RenameNoReplaceNeverReplaces) {
  WriteText(Path("a"), "A");
  WriteText(Path("b"), "B");
  // A plain POSIX rename would replace "b" without a word, so the refusal has to be arranged by
  // the library. Both files are read afterwards to show that nothing moved.
  EXPECT_FALSE(RenameNoReplace(Path("a"), Path("b")));
  EXPECT_FALSE(RenameNoReplace(Path("a"), Path("B")));  // the same name to Windows
  EXPECT_EQ(ReadText(Path("a")), "A");
  EXPECT_EQ(ReadText(Path("b")), "B");
  EXPECT_TRUE(RenameNoReplace(Path("A"), Path(kZhongBig5)));
  EXPECT_EQ(ReadText(Path(kZhongUtf8)), "A");
  EXPECT_FALSE(NativeExists(Path("a")));
  EXPECT_FALSE(RenameNoReplace(Path("missing"), Path("c")));
}

TEST_F(FileSystemTest, RenameChangingOnlyCase) {
  if (!CaseSensitive(dir_.path())) GTEST_SKIP() << "file system folds case";
  WriteText(Path("name.txt"), "x");
  // The case-blind lookup finds the source itself under the new name. That must not count as an
  // existing target, or the case of a name could never be changed; an unchanged name is still
  // refused below.
  EXPECT_TRUE(RenameNoReplace(Path("name.txt"), Path("NAME.TXT")));
  EXPECT_TRUE(NativeExists(Path("NAME.TXT")));
  EXPECT_FALSE(NativeExists(Path("name.txt")));
  EXPECT_FALSE(RenameNoReplace(Path("NAME.TXT"), Path("NAME.TXT")));
  EXPECT_TRUE(RenameReplace(Path("NAME.TXT"), Path("Name.txt")));
  EXPECT_TRUE(NativeExists(Path("Name.txt")));
}

TEST_F(FileSystemTest, RenameReplaceSwapsInTheNewFile) {
  WriteText(Path("new"), "new");
  WriteText(Path("old"), "old");
  // Both names resolve to the spellings on disk, so the content lands in "old" and no second file
  // "OLD" appears beside it.
  EXPECT_TRUE(RenameReplace(Path("NEW"), Path("OLD")));
  EXPECT_EQ(ReadText(Path("old")), "new");
  EXPECT_FALSE(NativeExists(Path("new")));
  EXPECT_FALSE(NativeExists(Path("OLD")));

  WriteText(Path("new"), "newer");
  ASSERT_TRUE(SetReadOnly(Path("old"), true));
  EXPECT_FALSE(RenameReplace(Path("new"), Path("old")));  // read-only target, as on Windows
  EXPECT_EQ(ReadText(Path("old")), "new");
  ASSERT_EQ(::mkdir(Path("dir").c_str(), 0700), 0);
  EXPECT_FALSE(RenameReplace(Path("new"), Path("dir")));
  // The source has survived both refusals above, and a target that does not exist yet is no
  // obstacle.
  EXPECT_TRUE(RenameReplace(Path("new"), Path("fresh")));
  EXPECT_EQ(ReadText(Path("fresh")), "newer");
}

TEST_F(FileSystemTest, CopyFileKeepsContentModeAndTime) {
  std::string content(200000, '\0');
  // Cut to a byte, i * 7 runs through all 256 values, zero included, so a copy that stops at a NUL
  // or treats the data as text would be noticed.
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
  WriteText(Path("src"), content);
  // Set explicitly so that the mode does not depend on the umask. With the common umask 022, a
  // newly made file would usually get 0644 instead.
  ASSERT_EQ(::chmod(Path("src").c_str(), 0640), 0);
  DateTime when;
  when.year = 2001;
  when.month = 2;
  when.day = 3;
  when.hour = 4;
  when.minute = 5;
  when.second = 6;
  ASSERT_TRUE(SetModifiedTime(Path("src"), when));

  ASSERT_TRUE(CopyFile(Path("SRC"), Path("dst"), true));
  EXPECT_EQ(ReadText(Path("dst")), content);
  EXPECT_EQ(ModeOf(Path("dst")), 0640u);
  FileInfo info;
  ASSERT_TRUE(GetFileInfo(Path("dst"), info));
  EXPECT_EQ(info.modified.year, 2001);
  EXPECT_EQ(info.modified.hour, 4);
  EXPECT_EQ(info.modified.second, 6);

  // failIfExists keeps the target; without it the target is replaced.
  WriteText(Path("src"), "second");
  EXPECT_FALSE(CopyFile(Path("src"), Path("DST"), true));
  EXPECT_EQ(ReadText(Path("dst")), content);
  EXPECT_TRUE(CopyFile(Path("src"), Path("DST"), false));
  EXPECT_EQ(ReadText(Path("dst")), "second");
  // "DST" was resolved to the existing "dst", so the copy replaced that file and did not create a
  // second one.
  EXPECT_FALSE(NativeExists(Path("DST")));

  EXPECT_FALSE(CopyFile(Path("src"), Path("src"), false));  // onto itself
  EXPECT_EQ(ReadText(Path("src")), "second");
  EXPECT_FALSE(CopyFile(Path("missing"), Path("x"), false));
  EXPECT_FALSE(NativeExists(Path("x")));
  EXPECT_FALSE(CopyFile(Path("src"), Path("nodir/x"), false));

  // Nothing but the two files is left: no temporary copies.
  std::vector<FileInfo> list;
  ASSERT_TRUE(ListDirectory(dir_.path(), "*", list));
  EXPECT_EQ(Names(list), (std::vector<std::string>{"dst", "src"}));
}

TEST_F(FileSystemTest, CopyFileRespectsReadOnlyTargetsAndShareModes) {
  WriteText(Path("src"), "new");
  WriteText(Path("dst"), "old");
  ASSERT_TRUE(SetReadOnly(Path("dst"), true));
  EXPECT_FALSE(CopyFile(Path("src"), Path("dst"), false));
  EXPECT_EQ(ReadText(Path("dst")), "old");
  ASSERT_TRUE(SetReadOnly(Path("dst"), false));

  // A target open elsewhere is not replaced; a source being written is not read.
  int holder = OpenFile(Path("dst"), kOpenRead);
  ASSERT_GE(holder, 0);
  EXPECT_FALSE(CopyFile(Path("src"), Path("dst"), false));
  EXPECT_TRUE(CloseFile(holder));
  holder = OpenFile(Path("src"), kOpenWrite);
  ASSERT_GE(holder, 0);
  EXPECT_FALSE(CopyFile(Path("src"), Path("dst"), false));
  EXPECT_TRUE(CloseFile(holder));
  // The same call that was refused twice succeeds once both handles are closed, which shows that
  // the open handles were the reason.
  EXPECT_TRUE(CopyFile(Path("src"), Path("dst"), false));
  EXPECT_EQ(ReadText(Path("dst")), "new");
}

// --- Times and space ----------------------------------------------------------------------

TEST_F(FileSystemTest, ModifiedTimeRoundTripsInLocalTime) {
  WriteText(Path("f"), "");
  // A leap day two seconds before midnight: an offset wrongly applied in either direction, or a
  // lost leap day, would change the date as well as the hour.
  DateTime when;
  when.year = 2024;
  when.month = 2;
  when.day = 29;
  when.hour = 23;
  when.minute = 59;
  when.second = 58;
  when.hundredths = 42;
  ASSERT_TRUE(SetModifiedTime(Path("F"), when));
  FileInfo info;
  ASSERT_TRUE(GetFileInfo(Path("f"), info));
  EXPECT_EQ(info.modified.year, 2024);
  EXPECT_EQ(info.modified.month, 2);
  EXPECT_EQ(info.modified.day, 29);
  EXPECT_EQ(info.modified.hour, 23);
  EXPECT_EQ(info.modified.minute, 59);
  EXPECT_EQ(info.modified.second, 58);
  EXPECT_EQ(info.modified.hundredths, 42);
  // The caller never set this field, so it is worked out from the date. Thursday being 4 means
  // that Sunday counts as 0.
  EXPECT_EQ(info.modified.dayOfWeek, 4);  // a Thursday

  when.month = 2;
  when.day = 30;
  // Impossible dates are refused. The C library's mktime would instead carry 30 February 2024 over
  // to 1 March.
  EXPECT_FALSE(SetModifiedTime(Path("f"), when));
  when.day = 1;
  when.month = 13;
  EXPECT_FALSE(SetModifiedTime(Path("f"), when));
  EXPECT_FALSE(SetModifiedTime(Path("missing"), DateTime{2020, 1, 1, 0, 0, 0, 0, 0}));
}

TEST_F(FileSystemTest, FreeSpaceOfExistingAndNewPaths) {
  EXPECT_GT(FreeSpace(dir_.path()), 0);
  // Neither "not" nor "yet" exists, so the figure has to come from a directory above them that
  // does.
  EXPECT_GT(FreeSpace(Path("not/yet/made.txt")), 0);
  // A drive without a mapping gives -1, which a caller can tell from a full disk with 0 bytes
  // left.
  EXPECT_EQ(FreeSpace("Q:\\"), -1);
}

// --- The system's directories -------------------------------------------------------------

TEST_F(FileSystemTest, WindowsDirectoryFromEnvironmentCreatedOnFirstUse) {
  EXPECT_EQ(WindowsDirectory(), Path("win"));
  EXPECT_TRUE(IsDirectory(Path("win")));

  ScopedEnv noWindir("ZAVON_WINDIR", std::nullopt);
  ScopedEnv config("XDG_CONFIG_HOME", Path("config"));
  EXPECT_EQ(WindowsDirectory(), Path("win"));  // cached
  ResetFileSystemCaches();
  // Below the general configuration directory a folder "zavon" is added, whereas the value of
  // ZAVON_WINDIR is used as it stands.
  EXPECT_EQ(WindowsDirectory(), Path("config/zavon"));
  EXPECT_TRUE(IsDirectory(Path("config/zavon")));

  ScopedEnv noConfig("XDG_CONFIG_HOME", std::nullopt);
  ScopedEnv home("HOME", Path("home"));
  ResetFileSystemCaches();
  // With both variables gone the choice falls to .config under HOME. None of the three levels
  // exists yet, so the call has to create the whole chain.
  EXPECT_EQ(WindowsDirectory(), Path("home/.config/zavon"));
  EXPECT_TRUE(IsDirectory(Path("home/.config/zavon")));
}

// The name carries the effective user's number, so that users sharing one temporary directory do
// not get in each other's way.
std::string OurTempName() { return "zavon-" + std::to_string(::geteuid()); }

TEST_F(FileSystemTest, TempDirectoryIsPrivate) {
  ASSERT_EQ(::mkdir(Path("tmp").c_str(), 0777), 0);
  const std::string expected = Path("tmp/" + OurTempName());
  EXPECT_EQ(TempDirectory(), expected);
  EXPECT_EQ(ModeOf(expected), 0700u);
  EXPECT_EQ(TempDirectory(), expected);
}

TEST_F(FileSystemTest, TempDirectoryReplacesASymlinkWithoutFollowingIt) {
  ASSERT_EQ(::mkdir(Path("tmp").c_str(), 0777), 0);
  ASSERT_EQ(::mkdir(Path("elsewhere").c_str(), 0755), 0);
  const std::string expected = Path("tmp/" + OurTempName());
  // The link leads to a real directory, so a check that follows links would accept it. The lstat
  // below looks at the entry itself and shows that a directory now stands in the link's place.
  ASSERT_EQ(::symlink(Path("elsewhere").c_str(), expected.c_str()), 0);
  EXPECT_EQ(TempDirectory(), expected);
  struct stat st;
  ASSERT_EQ(::lstat(expected.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(ModeOf(expected), 0700u);
  EXPECT_EQ(ModeOf(Path("elsewhere")), 0755u);  // the link's target is untouched
}

TEST_F(FileSystemTest, TempDirectoryRemakesAnOpenOneOrAvoidsIt) {
  ASSERT_EQ(::mkdir(Path("tmp").c_str(), 0777), 0);
  const std::string expected = Path("tmp/" + OurTempName());
  ASSERT_EQ(::mkdir(expected.c_str(), 0700), 0);
  // The mode passed to mkdir is reduced by the umask, so chmod is needed to make the directory
  // open to everyone for certain.
  ASSERT_EQ(::chmod(expected.c_str(), 0777), 0);
  EXPECT_EQ(TempDirectory(), expected);  // empty: made anew
  EXPECT_EQ(ModeOf(expected), 0700u);

  // Not empty and open to others: something else, private, is used instead.
  ResetFileSystemCaches();
  ASSERT_EQ(::chmod(expected.c_str(), 0777), 0);
  WriteText(expected + "/planted", "");
  const std::string other = TempDirectory();
  EXPECT_NE(other, expected);
  // The substitute sits beside the usual directory and has its name followed by "-" and something
  // more.
  EXPECT_EQ(other.rfind(expected + "-", 0), 0u);
  EXPECT_EQ(ModeOf(other), 0700u);
}

TEST_F(FileSystemTest, TempDirectoryOwnedBySomeoneElseIsNotUsed) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a directory someone else owns";
  ASSERT_EQ(::mkdir(Path("tmp").c_str(), 0777), 0);
  const std::string expected = Path("tmp/" + OurTempName());
  // Empty and with the right mode, so the owner set by chown is the one thing wrong with it.
  ASSERT_EQ(::mkdir(expected.c_str(), 0700), 0);
  ASSERT_EQ(::chown(expected.c_str(), 12345, 12345), 0);
  const std::string other = TempDirectory();
  EXPECT_NE(other, expected);
  EXPECT_FALSE(other.empty());
  EXPECT_EQ(ModeOf(other), 0700u);
}

TEST_F(FileSystemTest, CreateUniqueFileMakesNewNames) {
  ASSERT_EQ(::mkdir(Path("tmp").c_str(), 0777), 0);
  std::string first;
  std::string second;
  // An empty directory argument means the temporary directory, as the check of the prefix below
  // shows. The file is really created, which keeps its name from being handed out again.
  ASSERT_TRUE(CreateUniqueFile("", "ZV", ".TMP", first));
  ASSERT_TRUE(CreateUniqueFile("", "ZV", ".TMP", second));
  EXPECT_NE(first, second);
  const std::string temp = TempDirectory();
  EXPECT_EQ(first.rfind(temp + "/ZV", 0), 0u);
  EXPECT_EQ(first.substr(first.size() - 4), ".TMP");
  EXPECT_TRUE(PathExists(first));
  EXPECT_TRUE(PathExists(second));

  // The caller's separator is kept; a Big5 prefix becomes UTF-8 on disk.
  ASSERT_EQ(::mkdir(Path("out").c_str(), 0700), 0);
  std::string third;
  // The directory is given in another case and with a backslash. The returned path keeps both as
  // the caller wrote them, while the file itself goes into "out". The bytes at the join are 5C B3
  // 5C, separator and then character.
  ASSERT_TRUE(CreateUniqueFile(Path("OUT") + "\\", kXuBig5, "", third));
  EXPECT_EQ(third.rfind(Path("OUT") + "\\" + kXuBig5, 0), 0u);
  FileInfo info;
  ASSERT_TRUE(GetFileInfo(third, info));
  EXPECT_EQ(info.size, 0);
  std::vector<FileInfo> list;
  ASSERT_TRUE(ListDirectory(Path("out"), "*", list));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name.rfind(kXuBig5, 0), 0u);

  // A directory that does not exist is reported as a failure and is not made.
  EXPECT_FALSE(CreateUniqueFile(Path("missing"), "ZV", "", third));
}

TEST_F(FileSystemTest, ProgramDirectoryHoldsThisTest) {
  char exe[4096];
  // readlink does not end its result with a NUL. One byte of the buffer is held back so that the
  // terminator below still fits when the path fills the rest.
  const ssize_t length = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  ASSERT_GT(length, 0);
  exe[length] = '\0';
  const std::string program = ProgramDirectory();
  // Comparing with the slash included makes sure that the directory ends at a whole component. For
  // /a/b/test, "/a/b" gives "/a/b/" on both sides, whereas a cut-off "/a/b/te" would differ.
  EXPECT_EQ(program + "/", std::string(exe).substr(0, program.size() + 1));
  EXPECT_TRUE(IsDirectory(program));
}

}  // namespace
}  // namespace platform
