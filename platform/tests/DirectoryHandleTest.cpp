// Tests of the directory handle: entries listed with their kinds and exact names, children
// reached by name and never through a link, renames that never replace, and trees deeper
// than a path can name.
#include "platform/DirectoryHandle.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/DirectoryHandle_p.h"
#include "platform/FileIO.h"
#include "platform/tests/FileTestSupport.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace platform {
namespace {

using test::ReadAll;
using test::WriteText;

const DirectoryEntry* Find(const std::vector<DirectoryEntry>& entries, const std::string& name) {
  for (const DirectoryEntry& entry : entries) {
    if (entry.nativeName == name) return &entry;
  }
  return nullptr;
}

class DirectoryHandleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    ASSERT_EQ(::mkdir(Path("d").c_str(), 0700), 0);
  }
  std::string Path(const std::string& name) const { return dir_ / name; }

  // The entries of d, listed through a handle opened on it.
  std::vector<DirectoryEntry> Entries() {
    std::vector<DirectoryEntry> entries;
    EXPECT_TRUE(handle_.Open(Path("d")));
    EXPECT_TRUE(handle_.List(entries));
    return entries;
  }

  test::TempDir dir_;
  DirectoryHandle handle_;
};

TEST_F(DirectoryHandleTest, ListsEveryEntryWithItsKindAndExactName) {
  ASSERT_EQ(::mkdir(Path("d/sub").c_str(), 0700), 0);
  WriteText(Path("d/file"), "abc");
  WriteText(Path("d/.hidden"), "");
  WriteText(Path("d/a\\b"), "");
  WriteText(Path("d/\xE4\xB8\xAD"), "");      // U+4E2D, Big5 A4A4
  WriteText(Path("d/\xF0\x9F\x98\x80"), "");  // U+1F600, no Big5 code
  ASSERT_EQ(::mkfifo(Path("d/fifo").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("sub", Path("d/to-dir").c_str()), 0);
  ASSERT_EQ(::symlink("file", Path("d/to-file").c_str()), 0);
  ASSERT_EQ(::symlink("nowhere", Path("d/dangling").c_str()), 0);
  struct Case {
    std::string nativeName;
    std::string name;
    bool directory, regular, link, hidden;
    bool exact;  ///< the Big5 name is the name on disk
  };
  const std::vector<Case> expected = {
      {".hidden", ".hidden", false, true, false, true, true},
      {"\xF0\x9F\x98\x80", "?", false, true, false, false, false},
      {"a\\b", "a\\b", false, true, false, false, true},
      {"dangling", "dangling", false, false, true, false, true},
      {"fifo", "fifo", false, false, false, false, true},
      {"file", "file", false, true, false, false, true},
      {"sub", "sub", true, false, false, false, true},
      {"to-dir", "to-dir", true, false, true, false, true},
      {"to-file", "to-file", false, true, true, false, true},
      {"\xE4\xB8\xAD", "\xA4\xA4", false, true, false, false, true},
  };
  const std::vector<DirectoryEntry> entries = Entries();
  ASSERT_EQ(entries.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Case& c = expected[i];
    const DirectoryEntry& e = entries[i];
    EXPECT_EQ(e.nativeName, c.nativeName) << i;
    EXPECT_EQ(e.name, c.name) << c.nativeName;
    EXPECT_EQ(e.directory, c.directory) << c.nativeName;
    EXPECT_EQ(e.regular, c.regular) << c.nativeName;
    EXPECT_EQ(e.link, c.link) << c.nativeName;
    EXPECT_EQ(e.hidden, c.hidden) << c.nativeName;
    EXPECT_EQ(e.exactName, c.exact) << c.nativeName;
  }
  // A file system whose listing gives no types: the stat tells the same kinds.
  const int dirFd = ::open(Path("d").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(dirFd, 0);
  for (const Case& c : expected) {
    DirectoryEntry e;
    EXPECT_TRUE(detail::DescribeEntry(dirFd, c.nativeName.c_str(), DT_UNKNOWN, e));
    EXPECT_EQ(e.directory, c.directory) << c.nativeName;
    EXPECT_EQ(e.regular, c.regular) << c.nativeName;
    EXPECT_EQ(e.link, c.link) << c.nativeName;
  }
  DirectoryEntry gone;
  EXPECT_FALSE(detail::DescribeEntry(dirFd, "gone", DT_UNKNOWN, gone));
  ::close(dirFd);
  DirectoryHandle missing;
  EXPECT_FALSE(missing.Open(Path("missing")));
  EXPECT_FALSE(missing.Open(Path("d/file")));
  std::vector<DirectoryEntry> none;
  EXPECT_FALSE(missing.List(none));
}

// A name is a name: "a\..\..\victim" is the file of that name in d, never d/a/../../victim.
TEST_F(DirectoryHandleTest, ChildrenAreReachedByTheirNamesNeverAsPaths) {
  ASSERT_EQ(::mkdir(Path("d/a").c_str(), 0700), 0);
  WriteText(Path("d/a\\..\\..\\victim"), "inside");
  WriteText(Path("victim"), "outside");
  const std::vector<DirectoryEntry> entries = Entries();
  const DirectoryEntry* tricky = Find(entries, "a\\..\\..\\victim");
  ASSERT_NE(tricky, nullptr);
  const int file = handle_.OpenFileForReading(*tricky);
  ASSERT_GE(file, 0);
  EXPECT_EQ(ReadAll(file), "inside");
  EXPECT_TRUE(CloseFile(file));
  EXPECT_TRUE(handle_.RenameNoReplace(*tricky, "moved"));
  EXPECT_EQ(test::ReadWholeFile(Path("d/moved")), "inside");
  EXPECT_EQ(test::ReadWholeFile(Path("victim")), "outside");
}

// Nothing below the start is reached through a link, not even when a directory or a file is
// swapped for one between the listing and the open.
TEST_F(DirectoryHandleTest, NoLinkIsFollowedAndNothingButAFileOpens) {
  ASSERT_EQ(::mkdir(Path("d/sub").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(Path("d/swapped").c_str(), 0700), 0);
  ASSERT_EQ(::mkdir(Path("outside").c_str(), 0700), 0);
  WriteText(Path("outside/secret"), "outside");
  WriteText(Path("d/file"), "inside");
  WriteText(Path("d/file-swapped"), "inside");
  ASSERT_EQ(::symlink(Path("outside").c_str(), Path("d/to-dir").c_str()), 0);
  ASSERT_EQ(::symlink(Path("outside/secret").c_str(), Path("d/to-file").c_str()), 0);
  ASSERT_EQ(::mkfifo(Path("d/fifo").c_str(), 0600), 0);
  const std::vector<DirectoryEntry> entries = Entries();
  ASSERT_EQ(::rename(Path("d/swapped").c_str(), Path("d/was-swapped").c_str()), 0);
  ASSERT_EQ(::symlink(Path("outside").c_str(), Path("d/swapped").c_str()), 0);
  ASSERT_EQ(::unlink(Path("d/file-swapped").c_str()), 0);
  ASSERT_EQ(::symlink(Path("outside/secret").c_str(), Path("d/file-swapped").c_str()), 0);

  DirectoryHandle child;
  EXPECT_TRUE(child.OpenChild(handle_, *Find(entries, "sub")));
  for (const char* name : {"to-dir", "swapped", "file"}) {
    EXPECT_FALSE(child.OpenChild(handle_, *Find(entries, name))) << name;
    EXPECT_FALSE(child.IsOpen()) << name;
  }
  for (const char* name : {"to-file", "file-swapped", "fifo", "sub"}) {
    EXPECT_EQ(handle_.OpenFileForReading(*Find(entries, name)), -1) << name;
  }
  const int file = handle_.OpenFileForReading(*Find(entries, "file"));
  ASSERT_GE(file, 0);
  EXPECT_EQ(ReadAll(file), "inside");
  EXPECT_TRUE(CloseFile(file));
}

TEST_F(DirectoryHandleTest, RenamesNeverReplaceAndTakeOneComponent) {
  WriteText(Path("d/a"), "A");
  WriteText(Path("d/b"), "B");
  WriteText(Path("d/Case"), "C");
  const std::vector<DirectoryEntry> entries = Entries();
  const DirectoryEntry& a = *Find(entries, "a");
  // Taken ("B" too, to the system's case-blind names), or not the name of one entry.
  for (const char* to : {"b", "B", "", ".", "..", "x/y", "x\\y", "../a"}) {
    EXPECT_FALSE(handle_.RenameNoReplace(a, to)) << to;
  }
  EXPECT_EQ(test::ReadWholeFile(Path("d/a")), "A");
  EXPECT_EQ(test::ReadWholeFile(Path("d/b")), "B");
  EXPECT_TRUE(handle_.RenameNoReplace(*Find(entries, "Case"), "CASE"));  // its own case
  EXPECT_EQ(test::ReadWholeFile(Path("d/CASE")), "C");
  EXPECT_TRUE(handle_.RenameNoReplace(a, "\xB3\x5C"));  // Big5 of U+8A31: UTF-8 on disk
  EXPECT_EQ(test::ReadWholeFile(Path("d/\xE8\xA8\xB1")), "A");
  EXPECT_FALSE(handle_.RenameNoReplace(a, "c"));  // gone meanwhile
}

// A tree deeper than a path can name: the handle stops where the path would be too long, and
// tells so beforehand.
TEST_F(DirectoryHandleTest, DirectoriesBeyondThePathLimitAreNotOpened) {
  const std::string name(200, 'n');
  const int depth = static_cast<int>(DirectoryHandle::kMaxPathLength / (name.size() + 1)) + 2;
  ASSERT_TRUE(test::MakeDirectoryChain(Path("d"), name, depth));
  DirectoryHandle here;
  ASSERT_TRUE(here.Open(Path("d")));
  int opened = 0;
  for (;;) {
    std::vector<DirectoryEntry> entries;
    ASSERT_TRUE(here.List(entries));
    ASSERT_EQ(entries.size(), 1u);
    const bool fits = here.ChildPathFits(entries[0]);
    DirectoryHandle child;
    EXPECT_EQ(child.OpenChild(here, entries[0]), fits);
    if (!fits) break;
    here = std::move(child);
    ++opened;
  }
  EXPECT_GT(opened, 0);
  EXPECT_LT(opened, depth);
  EXPECT_TRUE(test::RemoveDirectoryChain(Path("d"), name, depth));
}

}  // namespace
}  // namespace platform
