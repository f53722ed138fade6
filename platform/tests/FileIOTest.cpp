// Tests of open files: access, creating and cutting, positions and lengths, Windows share
// modes between two handles of this process, read-only files, byte-range locks and times.
#include "platform/FileIO.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>

#include "platform/FileSystem.h"
#include "platform/tests/FileTestSupport.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

using test::ReadAll;
using test::WriteText;

std::int64_t NativeSize(const std::string& nativePath) {
  struct stat st;
  return ::stat(nativePath.c_str(), &st) == 0 ? static_cast<std::int64_t>(st.st_size) : -1;
}

class FileIOTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(dir_.path().empty()); }
  std::string Path(const std::string& name) const { return dir_ / name; }
  test::TempDir dir_;
};

TEST_F(FileIOTest, CreateWriteSeekRead) {
  const int h = OpenFile(Path("f.bin"), kOpenCreate | kOpenRead);
  ASSERT_GE(h, 0);
  EXPECT_EQ(WriteFile(h, "hello world", 11), 11);
  EXPECT_EQ(FileLength(h), 11);
  EXPECT_EQ(SeekFile(h, 0, 1), 11);
  EXPECT_EQ(SeekFile(h, 6, 0), 6);
  char buffer[16] = {};
  EXPECT_EQ(ReadFile(h, buffer, 16), 5);
  EXPECT_STREQ(buffer, "world");
  EXPECT_EQ(ReadFile(h, buffer, 16), 0);  // at the end
  EXPECT_EQ(SeekFile(h, -5, 2), 6);
  EXPECT_EQ(SeekFile(h, -2, 1), 4);
  EXPECT_EQ(SeekFile(h, -1, 0), -1);
  EXPECT_EQ(SeekFile(h, 0, 3), -1);
  EXPECT_EQ(SeekFile(h, 20, 0), 20);  // beyond the end is allowed, as on Windows
  EXPECT_EQ(WriteFile(h, "", 0), 0);
  EXPECT_TRUE(CloseFile(h));
  EXPECT_EQ(NativeSize(Path("f.bin")), 11);
}

TEST_F(FileIOTest, OpenNeedsAnExistingFileUnlessCreating) {
  EXPECT_EQ(OpenFile(Path("missing"), kOpenRead), -1);
  EXPECT_EQ(OpenFile(Path("missing"), kOpenWrite), -1);
  EXPECT_EQ(OpenFile(Path("nodir/new"), kOpenCreate), -1);
  ASSERT_EQ(::mkdir(Path("dir").c_str(), 0700), 0);
  EXPECT_EQ(OpenFile(Path("dir"), kOpenRead), -1);  // a directory is not a file
  EXPECT_EQ(OpenFile(Path("dir"), kOpenWrite), -1);
}

// Only regular files open, and an open never waits: a FIFO without a writer would hold a
// reader for ever, and one without a reader a writer.
TEST_F(FileIOTest, OnlyRegularFilesOpenAndNoOpenWaits) {
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  const unsigned modes[] = {kOpenRead, kOpenRead | kOpenShared, kOpenWrite,
                            kOpenWrite | kOpenShared, kOpenCreate};
  for (const char* path : {"fifo", "/dev/null"}) {
    const std::string target = path[0] == '/' ? std::string(path) : Path(path);
    for (const unsigned flags : modes) {
      EXPECT_EQ(OpenFile(target, flags), -1) << path << " flags " << flags;
    }
  }
  struct stat st;
  ASSERT_EQ(::stat(Path("fifo").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  // A regular file's handle is back to ordinary, waiting reads and writes.
  WriteText(Path("f"), "abc");
  const int h = OpenFile(Path("f"), kOpenRead | kOpenWrite);
  ASSERT_GE(h, 0);
  EXPECT_EQ(::fcntl(h, F_GETFL) & O_NONBLOCK, 0);
  EXPECT_TRUE(CloseFile(h));
}

// kOpenNoLink refuses a link as the last component, to a file or not; a link higher up the
// path is the caller's own.
TEST_F(FileIOTest, NoLinkOpensOnlyTheFileItself) {
  WriteText(Path("f"), "abc");
  ASSERT_EQ(::symlink(Path("f").c_str(), Path("link").c_str()), 0);
  ASSERT_EQ(::symlink(dir_.path().c_str(), Path("up").c_str()), 0);
  EXPECT_EQ(OpenFile(Path("link"), kOpenRead | kOpenNoLink), -1);
  EXPECT_EQ(OpenFile(Path("link"), kOpenWrite | kOpenNoLink), -1);
  for (const char* path : {"f", "up/f"}) {
    const int h = OpenFile(Path(path), kOpenRead | kOpenNoLink);
    EXPECT_GE(h, 0) << path;
    EXPECT_TRUE(CloseFile(h)) << path;
  }
  const int followed = OpenFile(Path("link"), kOpenRead);
  EXPECT_GE(followed, 0);
  EXPECT_TRUE(CloseFile(followed));
}

TEST_F(FileIOTest, CreateCutsAndWriteKeeps) {
  WriteText(Path("f"), "0123456789");
  int h = OpenFile(Path("F"), kOpenWrite);  // found without case, not cut
  ASSERT_GE(h, 0);
  EXPECT_EQ(FileLength(h), 10);
  EXPECT_EQ(WriteFile(h, "ab", 2), 2);
  EXPECT_TRUE(CloseFile(h));
  std::ifstream in(Path("f"));
  std::string content;
  in >> content;
  EXPECT_EQ(content, "ab23456789");
  h = OpenFile(Path("f"), kOpenCreate);
  ASSERT_GE(h, 0);
  EXPECT_EQ(FileLength(h), 0);
  EXPECT_TRUE(CloseFile(h));
}

TEST_F(FileIOTest, AccessFollowsTheFlags) {
  WriteText(Path("f"), "abc");
  int h = OpenFile(Path("f"), kOpenWrite);
  ASSERT_GE(h, 0);
  char buffer[4];
  EXPECT_EQ(ReadFile(h, buffer, 3), -1);  // write-only
  EXPECT_TRUE(CloseFile(h));
  h = OpenFile(Path("f"), kOpenRead);
  ASSERT_GE(h, 0);
  EXPECT_EQ(WriteFile(h, "x", 1), -1);  // read-only
  EXPECT_FALSE(TruncateFile(h, 0));
  EXPECT_EQ(ReadAll(h), "abc");
  EXPECT_TRUE(CloseFile(h));
}

TEST_F(FileIOTest, TruncateCutsAndExtends) {
  const int h = OpenFile(Path("f"), kOpenCreate | kOpenRead);
  ASSERT_GE(h, 0);
  ASSERT_EQ(WriteFile(h, "abcdef", 6), 6);
  EXPECT_TRUE(TruncateFile(h, 3));
  EXPECT_EQ(FileLength(h), 3);
  EXPECT_TRUE(TruncateFile(h, 600));
  EXPECT_EQ(FileLength(h), 600);
  EXPECT_FALSE(TruncateFile(h, -1));
  ASSERT_EQ(SeekFile(h, 0, 0), 0);
  char buffer[5] = {};
  EXPECT_EQ(ReadFile(h, buffer, 4), 4);
  EXPECT_EQ(std::string(buffer, 4), std::string("abc\0", 4));
  EXPECT_TRUE(CloseFile(h));
}

TEST_F(FileIOTest, OnlyOurOwnHandlesAreAccepted) {
  const int h = OpenFile(Path("f"), kOpenCreate);
  ASSERT_GE(h, 0);
  EXPECT_TRUE(CloseFile(h));
  EXPECT_FALSE(CloseFile(h));
  EXPECT_FALSE(CloseFile(0));
  EXPECT_NE(::fcntl(0, F_GETFD), -1);  // standard input is still open
  EXPECT_FALSE(CloseFile(-1));
  char c;
  EXPECT_EQ(ReadFile(h, &c, 1), -1);
  EXPECT_EQ(WriteFile(1, "x", 1), -1);
  EXPECT_EQ(FileLength(h), -1);
  EXPECT_EQ(SeekFile(h, 0, 0), -1);
  EXPECT_FALSE(LockFileRange(h, 0, 1));
  DateTime when;
  EXPECT_FALSE(FileModifiedTime(h, when));
}

TEST_F(FileIOTest, Big5NamesAreUtf8OnDisk) {
  ASSERT_EQ(::mkdir(Path("\xE8\xA8\xB1").c_str(), 0700), 0);
  const int h = OpenFile(Path("\xB3\x5C\\\xA4\xA4.txt"), kOpenCreate);
  ASSERT_GE(h, 0);
  EXPECT_EQ(WriteFile(h, "x", 1), 1);
  EXPECT_TRUE(CloseFile(h));
  EXPECT_EQ(NativeSize(Path("\xE8\xA8\xB1/\xE4\xB8\xAD.txt")), 1);
}

// --- Share modes --------------------------------------------------------------------------

struct ShareCase {
  const char* name;
  unsigned first;
  unsigned second;
  bool allowed;
};

// Listed by its name, not by its bytes (which hold a pointer and change from build to build).
void PrintTo(const ShareCase& c, std::ostream* os) { *os << c.name; }

// Windows: every open states its access and what it lets others do; a new open succeeds when
// each side's access is allowed by the other.
const ShareCase kShareCases[] = {
    {"WriterDeniesReader", kOpenWrite, kOpenRead, false},
    {"WriterDeniesSharedReader", kOpenWrite, kOpenRead | kOpenShared, false},
    {"WriterDeniesWriter", kOpenWrite | kOpenRead, kOpenWrite, false},
    {"ReaderAllowsReader", kOpenRead, kOpenRead, true},
    {"ReaderAllowsSharedReader", kOpenRead, kOpenRead | kOpenShared, true},
    {"ReaderDeniesWriter", kOpenRead, kOpenWrite, false},
    {"ReaderDeniesSharedWriter", kOpenRead, kOpenWrite | kOpenShared, false},
    {"ReaderDeniesCreator", kOpenRead, kOpenCreate | kOpenShared, false},
    {"SharedReaderAllowsReader", kOpenRead | kOpenShared, kOpenRead, true},
    {"SharedReaderAllowsSharedWriter", kOpenRead | kOpenShared, kOpenWrite | kOpenShared, true},
    {"SharedReaderDeniesWriter", kOpenRead | kOpenShared, kOpenWrite, false},
    {"SharedWriterAllowsSharedWriter", kOpenRead | kOpenWrite | kOpenShared,
     kOpenRead | kOpenWrite | kOpenShared, true},
    {"SharedWriterAllowsSharedReader", kOpenWrite | kOpenShared, kOpenRead | kOpenShared, true},
    {"SharedWriterDeniesReader", kOpenWrite | kOpenShared, kOpenRead, false},
    {"SharedWriterDeniesWriter", kOpenWrite | kOpenShared, kOpenWrite, false},
};

class ShareModeTest : public FileIOTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(ShareModeTest, SecondOpenOfTheSameFile) {
  const ShareCase& c = GetParam();
  WriteText(Path("f"), "0123456789");
  const int first = OpenFile(Path("f"), c.first);
  ASSERT_GE(first, 0);
  const int second = OpenFile(Path("F"), c.second);
  EXPECT_EQ(second >= 0, c.allowed);
  if (second >= 0) {
    EXPECT_TRUE(CloseFile(second));
  }
  // A refused open changed nothing: the file is not cut by a refused create.
  EXPECT_EQ(NativeSize(Path("f")), 10);

  // The other order is decided the same way.
  EXPECT_TRUE(CloseFile(first));
  const int again = OpenFile(Path("f"), c.second);
  ASSERT_GE(again, 0);
  const int other = OpenFile(Path("f"), c.first);
  EXPECT_EQ(other >= 0, c.allowed);
  if (other >= 0) {
    EXPECT_TRUE(CloseFile(other));
  }
  EXPECT_TRUE(CloseFile(again));

  // Once the first handle is closed, nothing stands in the way.
  const int alone = OpenFile(Path("f"), c.first);
  ASSERT_GE(alone, 0);
  EXPECT_TRUE(CloseFile(alone));
}

INSTANTIATE_TEST_SUITE_P(Windows, ShareModeTest, ::testing::ValuesIn(kShareCases),
                         [](const ::testing::TestParamInfo<ShareCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(FileIOTest, ManyReadersThenAWriterWaitsForAll) {
  WriteText(Path("f"), "x");
  const int a = OpenFile(Path("f"), kOpenRead);
  const int b = OpenFile(Path("f"), kOpenRead | kOpenShared);
  const int c = OpenFile(Path("f"), kOpenRead);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  ASSERT_GE(c, 0);
  EXPECT_EQ(OpenFile(Path("f"), kOpenWrite | kOpenShared), -1);
  EXPECT_TRUE(CloseFile(a));
  EXPECT_TRUE(CloseFile(c));
  const int w = OpenFile(Path("f"), kOpenWrite | kOpenShared);  // b allows it
  EXPECT_GE(w, 0);
  EXPECT_EQ(OpenFile(Path("f"), kOpenRead), -1);  // would deny w its writing
  EXPECT_TRUE(CloseFile(w));
  EXPECT_TRUE(CloseFile(b));
  const int x = OpenFile(Path("f"), kOpenWrite);
  EXPECT_GE(x, 0);
  EXPECT_TRUE(CloseFile(x));
}

// The exit code of a child process that tries one open: 0 opened, 1 refused.
int OpenInChild(const std::string& path, unsigned flags) {
  const pid_t child = ::fork();
  if (child == 0) {
    const int h = OpenFile(path, flags);
    ::_exit(h >= 0 ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST_F(FileIOTest, ShareModesHoldBetweenProcesses) {
  WriteText(Path("f"), "x");
  const int reader = OpenFile(Path("f"), kOpenRead);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(OpenInChild(Path("f"), kOpenRead), 0);
  EXPECT_EQ(OpenInChild(Path("f"), kOpenWrite | kOpenShared), 1);
  EXPECT_TRUE(CloseFile(reader));
  const int writer = OpenFile(Path("f"), kOpenWrite);
  ASSERT_GE(writer, 0);
  EXPECT_EQ(OpenInChild(Path("f"), kOpenRead | kOpenShared), 1);
  EXPECT_TRUE(CloseFile(writer));
  EXPECT_EQ(OpenInChild(Path("f"), kOpenWrite), 0);
}

TEST_F(FileIOTest, ReadOnlyFilesRefuseWritingEvenForRoot) {
  WriteText(Path("f"), "keep");
  ASSERT_TRUE(SetReadOnly(Path("f"), true));
  EXPECT_EQ(OpenFile(Path("f"), kOpenWrite), -1);
  EXPECT_EQ(OpenFile(Path("f"), kOpenCreate), -1);
  EXPECT_EQ(OpenFile(Path("f"), kOpenWrite | kOpenShared), -1);
  EXPECT_EQ(NativeSize(Path("f")), 4);
  const int h = OpenFile(Path("f"), kOpenRead);
  ASSERT_GE(h, 0);
  EXPECT_EQ(ReadAll(h), "keep");
  EXPECT_TRUE(CloseFile(h));
}

// --- Range locks --------------------------------------------------------------------------

TEST_F(FileIOTest, RangeLocksExcludeOtherHandles) {
  WriteText(Path("f"), std::string(100, 'x'));
  const unsigned shared = kOpenRead | kOpenWrite | kOpenShared;
  const int a = OpenFile(Path("f"), shared);
  const int b = OpenFile(Path("f"), shared);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  EXPECT_TRUE(LockFileRange(a, 0, 10));
  EXPECT_FALSE(LockFileRange(b, 5, 10));
  EXPECT_FALSE(LockFileRange(b, 9, 1));
  EXPECT_TRUE(LockFileRange(b, 10, 10));
  EXPECT_FALSE(LockFileRange(a, 5, 2));    // overlaps a range a holds itself
  EXPECT_FALSE(UnlockFileRange(a, 0, 5));  // only the range as it was locked
  EXPECT_TRUE(UnlockFileRange(a, 0, 10));
  EXPECT_FALSE(UnlockFileRange(a, 0, 10));
  EXPECT_TRUE(LockFileRange(b, 0, 5));
  EXPECT_FALSE(LockFileRange(a, 4, 1));
  // Locks beyond the data are fine and never meet the share-mode bytes.
  EXPECT_TRUE(LockFileRange(a, 1000000, std::int64_t{1} << 40));
  const int c = OpenFile(Path("f"), shared);
  EXPECT_GE(c, 0);
  EXPECT_TRUE(CloseFile(c));
  // Closing a handle gives its locks back.
  EXPECT_TRUE(CloseFile(b));
  EXPECT_TRUE(LockFileRange(a, 0, 5));
  EXPECT_TRUE(CloseFile(a));
}

TEST_F(FileIOTest, RangeLocksOfReadOnlyHandlesAreExclusiveToo) {
  WriteText(Path("f"), std::string(100, 'x'));
  const int a = OpenFile(Path("f"), kOpenRead | kOpenShared);
  const int b = OpenFile(Path("f"), kOpenRead | kOpenShared);
  const int w = OpenFile(Path("f"), kOpenRead | kOpenWrite | kOpenShared);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  ASSERT_GE(w, 0);
  EXPECT_TRUE(LockFileRange(a, 0, 10));
  EXPECT_FALSE(LockFileRange(b, 0, 10));
  EXPECT_FALSE(LockFileRange(w, 5, 1));
  EXPECT_TRUE(LockFileRange(w, 10, 1));
  EXPECT_FALSE(LockFileRange(b, 10, 1));
  EXPECT_TRUE(UnlockFileRange(a, 0, 10));
  EXPECT_TRUE(LockFileRange(b, 0, 10));
  EXPECT_TRUE(CloseFile(a));
  EXPECT_TRUE(CloseFile(b));
  EXPECT_TRUE(CloseFile(w));
}

TEST_F(FileIOTest, RangeLockArgumentsAreChecked) {
  const int h = OpenFile(Path("f"), kOpenCreate | kOpenShared);
  ASSERT_GE(h, 0);
  EXPECT_FALSE(LockFileRange(h, 0, 0));
  EXPECT_FALSE(LockFileRange(h, -1, 5));
  EXPECT_FALSE(LockFileRange(h, 0, -5));
  EXPECT_FALSE(LockFileRange(h, INT64_MAX - 1, 10));  // no overflow
  EXPECT_FALSE(LockFileRange(h, 0, INT64_MAX));       // would reach the share-mode bytes
  EXPECT_TRUE(CloseFile(h));
}

TEST_F(FileIOTest, ModifiedTimeOfTheOpenFile) {
  WriteText(Path("f"), "");
  DateTime when;
  when.year = 1999;
  when.month = 12;
  when.day = 31;
  when.hour = 13;
  when.minute = 14;
  when.second = 16;
  ASSERT_TRUE(SetModifiedTime(Path("f"), when));
  const int h = OpenFile(Path("f"), kOpenRead);
  ASSERT_GE(h, 0);
  DateTime got;
  ASSERT_TRUE(FileModifiedTime(h, got));
  EXPECT_EQ(got.year, 1999);
  EXPECT_EQ(got.month, 12);
  EXPECT_EQ(got.day, 31);
  EXPECT_EQ(got.hour, 13);
  EXPECT_EQ(got.minute, 14);
  EXPECT_EQ(got.second, 16);
  EXPECT_EQ(got.hundredths, 0);
  EXPECT_EQ(got.dayOfWeek, 5);  // a Friday
  EXPECT_TRUE(CloseFile(h));
}

}  // namespace
}  // namespace platform
