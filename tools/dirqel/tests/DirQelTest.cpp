// Tests of dirqel's walk: the names made from titles, the printed lines and counters, the
// renames, and what it must never do (replace a file, follow a link back up the tree).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/PathName.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "tools/dirqel/DirQel.h"
#include "tools/dirqel/tests/TitledFiles.h"

namespace {

class DirQelTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(dir.path().empty()); }

  std::string Path(const std::string& name) const { return dir / name; }

  void Write(const std::string& name, const std::string& bytes) const {
    const int handle = platform::OpenFile(Path(name), platform::kOpenCreate);
    ASSERT_GE(handle, 0) << name;
    const auto size = static_cast<std::int64_t>(bytes.size());
    EXPECT_EQ(platform::WriteFile(handle, bytes.data(), size), size);
    EXPECT_TRUE(platform::CloseFile(handle));
  }
  std::string Read(const std::string& name) const {
    const int handle = platform::OpenFile(Path(name), platform::kOpenRead | platform::kOpenShared);
    if (handle < 0) return "<missing>";
    std::string bytes(512, '\0');
    const std::int64_t got = platform::ReadFile(handle, bytes.data(), 512);
    static_cast<void>(platform::CloseFile(handle));
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return bytes;
  }
  void MakeDir(const std::string& name) const {
    ASSERT_TRUE(platform::MakeDirectory(Path(name))) << name;
  }
  // Every path below the directory, links not followed.
  std::vector<std::string> Tree(const std::string& under = "") const {
    std::vector<std::string> all;
    std::vector<platform::FileInfo> entries;
    EXPECT_TRUE(platform::ListDirectory(Path(under), "*", entries));
    for (const auto& entry : entries) {
      const std::string name = under.empty() ? entry.name : under + "/" + entry.name;
      all.push_back(name);
      if (entry.directory) {
        for (const std::string& below : Tree(name)) all.push_back(below);
      }
    }
    return all;
  }

  struct Run {
    std::string output;
    std::string errors;
    int directories = 0;
    int files = 0;
    int renames = 0;
  };
  // The walk of `under` (the directory itself when empty); `beforeEnter` as DirQelIO's.
  Run Walk(bool rename, const std::function<void(const std::string&)>& beforeEnter = {},
           const std::string& under = "") const {
    Run run;
    DirQelIO io;
    io.out = [&run](const char* text) { run.output += text; };
    io.error = [&run](const char* text) { run.errors += text; };
    io.beforeEnter = beforeEnter;
    DecDirect((under.empty() ? dir.path() : Path(under)).c_str(), 0, rename, run.directories,
              run.files, run.renames, io);
    return run;
  }

  // A tree with every header form, a file without a title, titles that need mending, and
  // directories at two levels.
  void BuildTree() const {
    Write("c.qrn", std::string(100, '\0'));                // no title
    Write("b.nod", ZavonHeader("A.B.C"));
    Write("a.qel", ZavonHeader("一般/公文?"));
    Write("d.qel", ZavonHeader("許可"));                  // 許 ends in 0x5C
    Write("same.qel", ZavonHeader("same"));
    Write("notes.txt", ZavonHeader("not a document"));
    MakeDir("sub");
    Write("sub/f.qrn", Form4Header("表單"));
    Write("sub/e.qel", QelHeader("舊版"));
    MakeDir("sub/deeper");
    MakeDir(".hidden");
    Write(".hidden/h.qel", ZavonHeader("hidden"));
  }

  platform::test::TempDir dir;
};

TEST(DirQelNames, NewNamesFromTitles) {
  struct Case {
    const char* title;
    const char* extension;
    const char* name;  // null: no usable name
  };
  const Case cases[] = {
      {"一般/公文?", "qel", "一般#公文#.qel"},
      {"A.B.C", "nod", "A.B.nod"},       // cut at the last point, and still a template
      {"許可", "qel", "許可.qel"},       // the trail byte 0x5C stays
      {"dir\\name", "qrn", "name.qrn"},  // the part after the last backslash
      {"a|b<c>d*e\"f:g", "qel", "a#b#c#d#e#f#g.qel"},
      {"x\ty\nz", "qel", "x#y#z.qel"},
      {"C:title", "qel", "title.qel"},
      {"  blank", "qel", "blank.qel"},
      // Byte sequences that are no Big5 character: a lead byte before no trail byte, a code
      // without a character, 0xFF, and 0x80 (a control character in Unicode).
      {"\xA4/", "qel", "##.qel"},
      {"a\xA4!b", "qel", "a#!b.qel"},
      {"x\xA3\xC0y\xA3\xFE", "qel", "x#y#.qel"},
      {"c\xFF\x80!", "qel", "c##!.qel"},
      {"\xA2\xCC", "qel", "\xA4\x51.qel"},  // 十 has two codes: the one its name reads back as
      {"\xFA\x40", "qel", "\xFA\x40.qel"},  // a user-defined character stays
      // No hidden files, and no name out of its pattern.
      {".profile.x", "qel", "#profile.qel"},
      {"..x.y", "qel", "#.x.qel"},
      {"a..", "qel", "a..qel"},
      {"x/..", "qel", "x#..qel"},
      {"../../outside/pwn", "qel", "#.#..#outside#pwn.qel"},
      {"115.03/來文", "qel", "115.03#來文.qel"},  // the extension is cut off the end alone
      {"kept.QEL.x", "qel", "kept.QEL"},
      {"", "qel", nullptr},
      {".", "qel", nullptr},
      {"..", "qel", nullptr},
      {"...", "qel", nullptr},
      {"dir\\", "qel", nullptr},
      {".qel", "qel", nullptr},
  };
  for (const Case& c : cases) {
    char name[PathSize];
    const bool made = NewNameForTitle(c.title, c.extension, name);
    EXPECT_EQ(made, c.name != nullptr) << c.title;
    if (made && c.name != nullptr) {
      EXPECT_EQ(Big5(name), Big5(c.name)) << c.title;
    }
  }
  char empty[1] = "";
  ChangeFilename(empty);
  EXPECT_STREQ(empty, "");
}

TEST(DirQelNames, PrintedNamesHoldNoControlCharacters) {
  EXPECT_EQ(ShownName("\x1B]0;x\x07\tA\x7F\x80."), "\\x1B]0;x\\x07\\x09A\\x7F\\x80.");
  EXPECT_EQ(Big5(ShownName("許\\可 a.qel")), Big5("許\\可 a.qel"));  // 0x5C trail byte, '\\'
  EXPECT_EQ(ShownName("\xA4\x1B"), "\xA4\\x1B");  // no trail byte hides a control
}

TEST_F(DirQelTest, ListingPrintsEveryTitledFileAndChangesNothing) {
  BuildTree();
  const std::vector<std::string> before = Tree();
  const Run run = Walk(false);
  EXPECT_EQ(Big5(run.output), Big5("[b.nod] to [A.B.nod] \n"
                                   "[a.qel] to [一般#公文#.qel] \n"
                                   "[d.qel] to [許可.qel] \n"
                                   "[same.qel] to [same.qel] \n"
                                   "\ndirectory [sub]"
                                   "[f.qrn] to [表單.qrn] \n"
                                   "[e.qel] to [舊版.qel] \n"
                                   "\ndirectory [deeper]"));
  EXPECT_EQ(run.directories, 2);
  EXPECT_EQ(run.files, 7);
  EXPECT_EQ(run.renames, 0);
  EXPECT_EQ(Tree(), before);
}

TEST_F(DirQelTest, RenamingGivesEveryTitledFileItsName) {
  BuildTree();
  const Run run = Walk(true);
  EXPECT_EQ(run.directories, 2);
  EXPECT_EQ(run.files, 7);
  EXPECT_EQ(run.renames, 5);
  EXPECT_EQ(Read("一般#公文#.qel"), ZavonHeader("一般/公文?"));
  EXPECT_EQ(Read("A.B.nod"), ZavonHeader("A.B.C"));
  EXPECT_EQ(Read("許可.qel"), ZavonHeader("許可"));
  EXPECT_EQ(Read("same.qel"), ZavonHeader("same"));
  EXPECT_EQ(Read("sub/表單.qrn"), Form4Header("表單"));
  EXPECT_EQ(Read("sub/舊版.qel"), QelHeader("舊版"));
  EXPECT_EQ(Read("c.qrn"), std::string(100, '\0'));
  EXPECT_EQ(Read(".hidden/h.qel"), ZavonHeader("hidden"));
  for (const char* gone : {"a.qel", "b.nod", "d.qel", "sub/f.qrn", "sub/e.qel"}) {
    EXPECT_FALSE(platform::PathExists(Path(gone))) << gone;
  }
  // On disk the names are UTF-8: 許可 is U+8A31 U+53EF.
  EXPECT_TRUE(platform::test::NativeExists(dir.path() + "/\xE8\xA8\xB1\xE5\x8F\xAF.qel"));
}

TEST_F(DirQelTest, AnExistingFileIsNeverReplaced) {
  Write("x.qel", ZavonHeader("y"));
  Write("y.qel", ZavonHeader("another"));
  Write("k.qel", ZavonHeader("K2"));
  Write("k2.QEL", "taken");  // differs from K2.qel in case only
  const Run run = Walk(true);
  EXPECT_EQ(run.renames, 1);  // only y.qel, to another.qel
  EXPECT_EQ(run.errors,
            "cannot rename [k.qel] to [K2.qel]\n"
            "cannot rename [x.qel] to [y.qel]\n");
  EXPECT_EQ(Read("x.qel"), ZavonHeader("y"));
  EXPECT_EQ(Read("another.qel"), ZavonHeader("another"));
  EXPECT_EQ(Read("k.qel"), ZavonHeader("K2"));
  EXPECT_EQ(Read("k2.QEL"), "taken");
  EXPECT_FALSE(platform::PathExists(Path("y.qel")));
}

TEST_F(DirQelTest, LinksBackUpTheTreeAreNotFollowed) {
  MakeDir("sub");
  Write("sub/a.qel", ZavonHeader("甲"));
  MakeDir("sub/real");
  Write("sub/real/b.qel", ZavonHeader("乙"));
  ASSERT_TRUE(platform::test::MakeSymlink("..", Path("sub/up-link")));
  ASSERT_TRUE(platform::test::MakeSymlink(".", Path("sub/self-link")));
  ASSERT_TRUE(platform::test::MakeSymlink(Path("sub"), Path("sub/real/abs-link")));
  const Run run = Walk(false);
  EXPECT_EQ(run.files, 2);
  EXPECT_EQ(run.directories, 5);  // sub, real, abs-link, self-link, up-link: counted, not entered
  EXPECT_EQ(Big5(run.output), Big5("\ndirectory [sub]"
                                   "[a.qel] to [甲.qel] \n"
                                   "\ndirectory [real]"
                                   "[b.qel] to [乙.qel] \n"
                                   "\ndirectory [abs-link]"
                                   "\ndirectory [self-link]"
                                   "\ndirectory [up-link]"));
}

// Whether a subdirectory is entered depends on the entry alone: another program changing
// the directory meanwhile, or a link beside it to the same directory, changes nothing.
TEST_F(DirQelTest, RealDirectoriesAreWalkedWhateverChangesBesideThem) {
  MakeDir("sub");
  Write("sub/a.qel", ZavonHeader("甲"));
  ASSERT_TRUE(platform::test::MakeSymlink("sub", Path("alias")));
  // Another program adds a file to the walked directory as "sub" is entered.
  const Run run = Walk(false, [this](const std::string&) { Write("arrived.txt", "new"); });
  EXPECT_EQ(Big5(run.output), Big5("\ndirectory [alias]"
                                   "\ndirectory [sub]"
                                   "[a.qel] to [甲.qel] \n"));
  EXPECT_EQ(run.directories, 2);
  EXPECT_EQ(run.files, 1);
}

// A directory that another program swaps for a link to elsewhere between the listing and
// the entering is not entered: the walk opens what the listing saw, or nothing.
TEST_F(DirQelTest, ADirectorySwappedForALinkIsNotEntered) {
  MakeDir("tree");
  MakeDir("tree/sub");
  MakeDir("outside");
  Write("outside/a.qel", ZavonHeader("外面"));
  const Run run = Walk(
      true,
      [this](const std::string& name) {
        ASSERT_EQ(name, "sub");
        ASSERT_TRUE(platform::RenameNoReplace(Path("tree/sub"), Path("tree/.moved")));
        ASSERT_TRUE(platform::test::MakeSymlink(Path("outside"), Path("tree/sub")));
      },
      "tree");
  EXPECT_EQ(run.output, "\ndirectory [sub]");
  EXPECT_EQ(run.errors, "cannot enter directory [sub]\n");
  EXPECT_EQ(run.files, 0);
  EXPECT_EQ(Tree("outside"), std::vector<std::string>{"outside/a.qel"});
  EXPECT_EQ(Read("outside/a.qel"), ZavonHeader("外面"));
}

TEST_F(DirQelTest, TheProgramReadsItsArgumentAndPrintsTheSummary) {
  struct Case {
    std::vector<std::string> arguments;
    bool renames;
  };
  const Case cases[] = {
      {{}, false}, {{"list"}, false}, {{"N"}, true}, {{"no", "more"}, true}, {{"x", "n"}, false},
  };
  for (const Case& c : cases) {
    Write("t.qel", ZavonHeader("u"));
    std::string output;
    DirQelIO io;
    io.out = [&output](const char* text) { output += text; };
    EXPECT_EQ(RunDirQel(c.arguments, dir.path().c_str(), io), 0);
    const std::string summary = std::string("\n\n directory no=[0]  all file no=[1] ") +
                                "rename file no=[" + (c.renames ? "1" : "0") + "]\n";
    EXPECT_EQ(output, "[t.qel] to [u.qel] \n" + summary);
    EXPECT_EQ(platform::PathExists(Path("u.qel")), c.renames);
    static_cast<void>(platform::DeleteFile(Path("t.qel")));  // one of the two is there
    static_cast<void>(platform::DeleteFile(Path("u.qel")));
  }
}

}  // namespace
