// Tests of dirqel's walk: the names made from titles, the printed lines and counters, the
// renames, and what it must never do (replace a file, follow a link back up the tree).
#include <gtest/gtest.h>


#include <cstdint>
#include <string>
#include <vector>

#include "base/PathName.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "tools/dirqel/DirQel.h"

namespace {

std::string Field(const std::string& text, std::size_t width) {
  std::string field = text.substr(0, width);
  field.resize(width, '\0');
  return field;
}

// The header forms that carry a title, as the files hold them.
std::string ZavonHeader(const std::string& title) {
  return std::string("ZAVON\0", 6) + std::string(6, '\0') + Field(title, 80);
}
std::string QelHeader(const std::string& title) {
  return "QEL" + std::string(22, '\0') + Field(title, 12);
}
std::string Form4Header(const std::string& title) {
  return std::string("\x01\x01\x21\x10\xA1\x00X", 7) + std::string(4, '\0') + Field(title, 34);
}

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
    int directories = 0;
    int files = 0;
    int renames = 0;
  };
  Run Walk(bool rename) const {
    Run run;
    DecDirect(dir.path().c_str(), 0, rename, run.directories, run.files, run.renames,
              [&run](const char* text) { run.output += text; });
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
      {"A.B.C", "nod", "A.B"},
      {"許可", "qel", "許可.qel"},               // the trail byte 0x5C stays
      {"dir\\name", "qrn", "name.qrn"},          // the part after the last backslash
      {"a|b<c>d*e\"f:g", "qel", "a#b#c#d#e#f#g.qel"},
      {"x\ty\nz", "qel", "x#y#z.qel"},
      {"C:title", "qel", "title.qel"},
      {"  blank", "qel", "blank.qel"},
      {"\xA4/", "qel", "\xA4#.qel"},             // a lead byte before '/' is no character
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

TEST_F(DirQelTest, ListingPrintsEveryTitledFileAndChangesNothing) {
  BuildTree();
  const std::vector<std::string> before = Tree();
  const Run run = Walk(false);
  EXPECT_EQ(Big5(run.output), Big5("[b.nod] to [A.B] \n"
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
  EXPECT_EQ(Read("A.B"), ZavonHeader("A.B.C"));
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
  Run run;
  DecDirect(dir.path().c_str(), 0, false, run.directories, run.files, run.renames,
            [&](const char* text) {
              run.output += text;
              // Another program adds a file to the walked directory as "sub" comes up.
              if (std::string(text) == "\ndirectory [sub]") Write("arrived.txt", "new");
            });
  EXPECT_EQ(Big5(run.output), Big5("\ndirectory [alias]"
                                   "\ndirectory [sub]"
                                   "[a.qel] to [甲.qel] \n"));
  EXPECT_EQ(run.directories, 2);
  EXPECT_EQ(run.files, 1);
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
    EXPECT_EQ(RunDirQel(c.arguments, dir.path().c_str(), [&](const char* t) { output += t; }), 0);
    const std::string summary = std::string("\n\n directory no=[0]  all file no=[1] ") +
                                "rename file no=[" + (c.renames ? "1" : "0") + "]";
    EXPECT_EQ(output, "[t.qel] to [u.qel] \n" + summary);
    EXPECT_EQ(platform::PathExists(Path("u.qel")), c.renames);
    static_cast<void>(platform::DeleteFile(Path("t.qel")));  // one of the two is there
    static_cast<void>(platform::DeleteFile(Path("u.qel")));
  }
}

}  // namespace
