// The dirqel program against hostile trees: each case builds a tree beside an outside
// directory, runs the program in the tree with a time limit, and checks what it printed and
// that nothing outside the tree changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/Big5.h"
#include "platform/DirectoryHandle.h"
#include "platform/FileSystem.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "tools/dirqel/tests/TitledFiles.h"

namespace {

const std::string kProgram = std::string(ZV_BIN_DIR) + "/dirqel";

// The tree of one case: `root` holds the walked directory tree/ and, beside it, what must
// not change.
struct Fixture {
  platform::test::TempDir temp;
  std::string root = temp.path();
  std::string tree = temp / "tree";

  // Files and directories by native path below tree/ (names may hold '\').
  void File(const std::string& name, const std::string& bytes) const {
    std::ofstream(tree + "/" + name, std::ios::binary) << bytes;
  }
  void Dir(const std::string& name) const {
    ASSERT_TRUE(platform::MakeDirectory(tree + "/" + name)) << name;
  }
  bool Exists(const std::string& name) const {
    return platform::test::NativeExists(tree + "/" + name);
  }
};

// Every file and directory below `dir` but tree/, with its content: a listing that any change
// outside the tree would alter.
std::string Snapshot(const std::string& dir, const std::string& skip) {
  std::string listing;
  std::vector<platform::FileInfo> entries;
  if (!platform::ListDirectory(dir, "*", entries)) return "<unreadable " + dir + ">\n";
  for (const platform::FileInfo& entry : entries) {
    const std::string path = dir + "/" + entry.name;
    if (path == skip) continue;
    listing += path + (entry.readOnly ? " ro" : " rw") + (entry.link ? " link" : "");
    if (entry.directory && !entry.link) {
      listing += "\n" + Snapshot(path, skip);
    } else {
      listing += " [" + platform::test::ReadWholeFile(path) + "]\n";
    }
  }
  return listing;
}

// The text of a run, back in Big5 as the program meant it.
std::string Big5Text(const std::string& utf8) { return platform::Utf8ToBig5(utf8); }

// The last line, with its line end: the shell's prompt comes after it, not on it.
std::string Summary(int directories, int files, int renames) {
  return "\n\n directory no=[" + std::to_string(directories) + "]  all file no=[" +
         std::to_string(files) + "] rename file no=[" + std::to_string(renames) + "]\n";
}

// Whether file modes hold for the program as RunToolCapturing starts it with fileModesHold:
// not for root unless the capabilities that pass over them could be dropped.
bool ModesHold(const Fixture& fixture) {
  const std::string closed = fixture.root + "/closed";
  if (!platform::MakeDirectory(closed) || !platform::test::SetMode(closed, 0)) return false;
  platform::test::ToolOptions options;
  options.fileModesHold = true;
  return platform::test::RunToolCapturing({"/bin/ls", closed}, options).status == 2;
}

struct Case {
  const char* what;
  std::function<void(const Fixture&)> build;
  bool needsModes;                 // the case needs file modes to hold (a closed directory)
  std::optional<std::string> out;  // standard output, Big5; none: `check` looks at it
  std::string err;                 // standard error
  std::function<void(const Fixture&, const platform::test::ToolRun&)> check;
};

TEST(DirQelProgram, HostileTreesStayInsideAndNeverHang) {
  const std::string deepName(200, 'd');
  // Deeper than a path can name, wherever the tree is.
  const int deepLevels = platform::DirectoryHandle::kMaxPathLength / (deepName.size() + 1) + 2;
  const Case cases[] = {
      {"a name holding backslashes is a name, not a path to ../victim.qel",
       [](const Fixture& f) {
         f.Dir("a");
         f.File("a\\..\\..\\victim.qel", ZavonHeader("裡面"));
       },
       false, "[a\\..\\..\\victim.qel] to [裡面.qel] \n\ndirectory [a]" + Summary(1, 1, 1), "",
       [](const Fixture& f, const platform::test::ToolRun&) {
         EXPECT_TRUE(f.Exists(platform::Big5ToUtf8("裡面.qel")));
         EXPECT_FALSE(f.Exists("a\\..\\..\\victim.qel"));
       }},
      {"a FIFO is a file without a title",
       [](const Fixture& f) {
         ASSERT_TRUE(platform::test::MakeFifo(f.tree + "/x.qel"));
         f.File("y.qel", ZavonHeader("乙"));
       },
       false,
       "[y.qel] to [乙.qel] \n" + Summary(0, 2, 1),
       "",
       {}},
      {"links are not followed, to a sibling or outside",
       [](const Fixture& f) {
         f.Dir("sib");
         f.File("sib/c.qel", ZavonHeader("丙"));
         ASSERT_TRUE(platform::test::MakeSymlink("sib", f.tree + "/to-sib"));
         ASSERT_TRUE(platform::test::MakeSymlink(f.root + "/outside", f.tree + "/to-out"));
         ASSERT_TRUE(platform::test::MakeSymlink("../victim.qel", f.tree + "/secret.qel"));
       },
       false,
       "\ndirectory [sib][c.qel] to [丙.qel] \n\ndirectory [to-out]\ndirectory [to-sib]" +
           Summary(3, 2, 1),
       "",
       {}},
      {"a directory that cannot be entered is told",
       [](const Fixture& f) {
         f.Dir("closed");
         f.File("closed/d.qel", ZavonHeader("丁"));
         ASSERT_TRUE(platform::test::SetMode(f.tree + "/closed", 0));
       },
       true,
       "\ndirectory [closed]" + Summary(1, 0, 0),
       "cannot enter directory [closed]\n",
       {}},
      {"renames that fail are told and not counted",
       [](const Fixture& f) {
         f.File("f.qel", ZavonHeader("g"));
         f.File("g.qel", "taken");
         f.Dir("ro");
         f.File("ro/e.qel", ZavonHeader("戊"));
         ASSERT_TRUE(platform::test::SetMode(f.tree + "/ro", 0555));
       },
       true,
       "[f.qel] to [g.qel] \n\ndirectory [ro][e.qel] to [戊.qel] \n" + Summary(1, 3, 0),
       "cannot rename [f.qel] to [g.qel]\ncannot rename [e.qel] to [戊.qel]\n",
       {}},
      {"titles that are no Big5 give '#', and the next run reads the names back",
       [](const Fixture& f) {
         f.File("h.qel", ZavonHeader("a\xA4!b"));
         f.File("i.qel", ZavonHeader("x\xA3\xC0y"));
         f.File("j.qel", ZavonHeader(".profile.x"));
       },
       false,
       "[h.qel] to [a#!b.qel] \n[i.qel] to [x#y.qel] \n[j.qel] to [#profile.qel] \n" +
           Summary(0, 3, 3),
       "",
       [](const Fixture& f, const platform::test::ToolRun&) {
         EXPECT_TRUE(f.Exists("a#!b.qel"));
         EXPECT_TRUE(f.Exists("#profile.qel"));
         const auto again = platform::test::RunToolCapturing({kProgram, "n"}, {f.tree});
         EXPECT_EQ(Big5(Big5Text(again.out)),
                   Big5("[#profile.qel] to [#profile.qel] \n[a#!b.qel] to [a#!b.qel] \n"
                        "[x#y.qel] to [x#y.qel] \n" +
                        Summary(0, 3, 0)));
       }},
      {"titles of dots and paths keep each file a document the next run finds",
       [](const Fixture& f) {
         f.File("k.qel", ZavonHeader("a.."));
         f.File("l.qel", ZavonHeader("x/.."));
         f.File("m.qel", ZavonHeader("../../outside/pwn"));
         f.File("n.nod", ZavonHeader("A.B.C"));
       },
       false,
       "[n.nod] to [A.B.nod] \n[k.qel] to [a..qel] \n[l.qel] to [x#..qel] \n"
       "[m.qel] to [#.#..#outside#pwn.qel] \n" +
           Summary(0, 4, 4),
       "",
       [](const Fixture& f, const platform::test::ToolRun&) {
         const auto again = platform::test::RunToolCapturing({kProgram}, {f.tree});
         EXPECT_EQ(Big5(Big5Text(again.out)),
                   Big5("[A.B.nod] to [A.B.nod] \n"
                        "[#.#..#outside#pwn.qel] to [#.#..#outside#pwn.qel] \n"
                        "[a..qel] to [a..qel] \n[x#..qel] to [x#..qel] \n" +
                        Summary(0, 4, 0)));
       }},
      {"names holding escape sequences are printed harmless",
       [](const Fixture& f) {
         f.File("\x1B]0;owned\x07.qel", ZavonHeader("\x1B[2Jt"));
         f.Dir("\x1B[31mred");
       },
       false,
       "[\\x1B]0;owned\\x07.qel] to [#[2Jt.qel] \n\ndirectory [\\x1B[31mred]" + Summary(1, 1, 1),
       "",
       {}},
      {"a tree deeper than a path can name is told, once, where the limit is",
       [&](const Fixture& f) {
         ASSERT_TRUE(platform::test::MakeDirectoryChain(f.tree, deepName, deepLevels));
       },
       false, std::nullopt, "directory [" + deepName + "] is too deep to enter\n",
       [&](const Fixture& f, const platform::test::ToolRun& run) {
         // The directories down to the limit are printed and counted, the one beyond it too.
         int printed = 0;
         for (std::size_t at = 0; (at = run.out.find("\ndirectory [", at)) != std::string::npos;
              ++at) {
           ++printed;
         }
         EXPECT_GT(printed, 1);
         EXPECT_LT(printed, deepLevels);
         const std::string summary = Summary(printed, 0, 0);
         EXPECT_EQ(run.out.substr(run.out.size() - std::min(run.out.size(), summary.size())),
                   summary);
         EXPECT_TRUE(platform::test::RemoveDirectoryChain(f.tree, deepName, deepLevels));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fixture fixture;
    ASSERT_TRUE(platform::MakeDirectory(fixture.tree));
    ASSERT_TRUE(platform::MakeDirectory(fixture.root + "/outside"));
    std::ofstream(fixture.root + "/outside/victim.qel", std::ios::binary) << ZavonHeader("外面");
    std::ofstream(fixture.root + "/victim.qel", std::ios::binary) << ZavonHeader("外面");
    c.build(fixture);
    if (c.needsModes && !ModesHold(fixture)) {
      std::cout << "[  SKIPPED ] " << c.what
                << ": file modes do not hold here (root whose capabilities cannot be dropped)\n";
      continue;
    }
    const std::string before = Snapshot(fixture.root, fixture.tree);
    platform::test::ToolOptions options;
    options.directory = fixture.tree;
    options.timeoutSeconds = 20;
    options.fileModesHold = c.needsModes;
    const auto run = platform::test::RunToolCapturing({kProgram, "n"}, options);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.status, 0);
    if (c.out) {
      EXPECT_EQ(Big5(Big5Text(run.out)), Big5(*c.out));
    }
    EXPECT_EQ(Big5(Big5Text(run.err)), Big5(c.err));
    EXPECT_EQ(Snapshot(fixture.root, fixture.tree), before);
    if (c.check) c.check(fixture, run);
  }
}

TEST(DirQelProgram, AskedHowItIsCalledItShowsItsUsageAndWalksNothing) {
  for (const char* asking : {"--help", "-h", "/?"}) {
    SCOPED_TRACE(asking);
    Fixture fixture;
    ASSERT_TRUE(platform::MakeDirectory(fixture.tree));
    fixture.File("a.qel", ZavonHeader("標題"));
    platform::test::ToolOptions options;
    options.directory = fixture.tree;
    const auto run = platform::test::RunToolCapturing({kProgram, asking}, options);
    EXPECT_EQ(run.status, 0);
    const std::string out = Big5Text(run.out);
    EXPECT_TRUE(out.starts_with("用法：dirqel [n]\n")) << run.out;
    EXPECT_EQ(out.find("directory no="), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(fixture.Exists("a.qel"));
  }
}

}  // namespace
