// Tests of the per-user clipboard store: format registration, open/empty/put/get, the
// sequence number, atomic files shared between processes, and the lock held by another.
// Each test points XDG_RUNTIME_DIR (or TMPDIR) at a directory of its own.
#include "platform/ClipboardStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"

namespace platform {
namespace {

// A directory that cannot be opened gives an empty list, just like an empty one. The names come in
// whatever order readdir returns them, so callers must not rely on it.
std::vector<std::string> ListNames(const std::string& path) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(path.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
  }
  return names;
}

// Gives each test a fresh pair of directories, one for XDG_RUNTIME_DIR and one for TMPDIR, so that
// a test can tell from the files which of the two the store used.
class ClipboardStoreTest : public ::testing::Test {
 protected:
  // The state reset before each test puts the environment back and empties the caches.
  void SetUp() override {
    // Stops here if no temporary directory was made: with an empty root_ the paths below would
    // become /runtime and /tmp at the top of the file system.
    ASSERT_FALSE(root_.empty());
    ASSERT_EQ(mkdir((root_ + "/runtime").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((root_ + "/tmp").c_str(), 0700), 0);
    setenv("XDG_RUNTIME_DIR", (root_ + "/runtime").c_str(), 1);
    setenv("TMPDIR", (root_ + "/tmp").c_str(), 1);
    // Only the path is worked out here. The zavon and clipboard directories are left for the store
    // to create, which lets a test check the modes it gives them.
    store_ = root_ + "/runtime/zavon/clipboard";
  }

  // A missing file reads as an empty string, so comparing with non-empty text also shows that the
  // file exists.
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  test::TempDir temp_;
  // Must stay below temp_: members are initialised in the order of declaration, and this one
  // copies the path of the directory temp_ has made.
  const std::string root_ = temp_.path();
  std::string store_;
};

// ---- Format registration -------------------------------------------------------------------

TEST_F(ClipboardStoreTest, TextIsTheStandardFormat) {
  EXPECT_EQ(RegisterClipboardFormat("Text"), kClipboardText);
  EXPECT_EQ(RegisterClipboardFormat("TEXT"), kClipboardText);
  EXPECT_EQ(RegisterClipboardFormat("text"), kClipboardText);
  EXPECT_EQ(ClipboardFormatName(kClipboardText), "Text");
}

TEST_F(ClipboardStoreTest, RegisteredIdsAreStableAndIgnoreAsciiCase) {
  const unsigned frame = RegisterClipboardFormat("ZAVON Frame Text");
  const unsigned line = RegisterClipboardFormat("ZAVON Line Text");
  EXPECT_GE(frame, 0xC000u);
  EXPECT_GE(line, 0xC000u);
  EXPECT_NE(frame, line);
  EXPECT_EQ(RegisterClipboardFormat("ZAVON Frame Text"), frame);
  EXPECT_EQ(RegisterClipboardFormat("zavon frame TEXT"), frame);
  // The name keeps the spelling of its first registration, although the same id was asked for in
  // another case just before.
  EXPECT_EQ(ClipboardFormatName(frame), "ZAVON Frame Text");
  EXPECT_EQ(ClipboardFormatName(line), "ZAVON Line Text");
}

TEST_F(ClipboardStoreTest, Big5NamesCompareByteForByte) {
  // <xu>A (B3 5C 41) and <xu>a (B3 5C 61): ASCII case is ignored outside the character only.
  const unsigned upper = RegisterClipboardFormat("\xB3\x5C" "A");
  // The literal is split because a hex escape takes in every hex digit that follows: written in
  // one piece, the 'a' would become part of the \x5C escape.
  EXPECT_EQ(RegisterClipboardFormat("\xB3\x5C" "a"), upper);
  // A4 41 and A4 61 are two different characters (trail bytes 'A' and 'a'): never the same.
  const unsigned first = RegisterClipboardFormat("\xA4\x41");
  // Lower-casing byte by byte would turn A4 41 into A4 61 and give both characters one id.
  const unsigned second = RegisterClipboardFormat("\xA4\x61");
  EXPECT_NE(first, second);
  EXPECT_EQ(ClipboardFormatName(first), "\xA4\x41");
  EXPECT_EQ(ClipboardFormatName(second), "\xA4\x61");
}

TEST_F(ClipboardStoreTest, UnknownIdsAndEmptyNames) {
  EXPECT_EQ(RegisterClipboardFormat(""), 0u);
  EXPECT_EQ(ClipboardFormatName(0), "");
  EXPECT_EQ(ClipboardFormatName(2), "");
  EXPECT_EQ(ClipboardFormatName(0xFFFF), "");
  std::string out = "unchanged";
  // A failed read returns false and leaves the caller's string alone, which the preset value makes
  // visible.
  EXPECT_FALSE(ClipboardGet(0xFFFF, out));
  EXPECT_EQ(out, "unchanged");
  EXPECT_FALSE(ClipboardHasFormat(0xFFFF));
  // The store is taken first, so that the put below is refused for its unknown id and not because
  // the store is not open.
  ASSERT_TRUE(ClipboardOpen());
  EXPECT_FALSE(ClipboardPut(0xFFFF, "x"));
}

// ---- Open, empty, put, get -----------------------------------------------------------------

TEST_F(ClipboardStoreTest, PutAndGetNeedOpenOnlyForWriting) {
  EXPECT_FALSE(ClipboardPut(kClipboardText, "hello"));  // not open
  EXPECT_FALSE(ClipboardEmpty());
  ASSERT_TRUE(ClipboardOpen());
  EXPECT_TRUE(ClipboardEmpty());
  EXPECT_TRUE(ClipboardPut(kClipboardText, "hello"));
  ClipboardClose();
  EXPECT_FALSE(ClipboardPut(kClipboardText, "again"));  // closed again

  std::string out;
  EXPECT_TRUE(ClipboardHasFormat(kClipboardText));
  EXPECT_TRUE(ClipboardGet(kClipboardText, out));
  EXPECT_EQ(out, "hello");
}

TEST_F(ClipboardStoreTest, AFormatNotHeldIsNotRead) {
  const unsigned format = RegisterClipboardFormat("ZAVON Document Data");
  std::string out = "unchanged";
  EXPECT_FALSE(ClipboardHasFormat(format));
  EXPECT_FALSE(ClipboardGet(format, out));
  EXPECT_EQ(out, "unchanged");
}

TEST_F(ClipboardStoreTest, BytesComeBackExactly) {
  std::string bytes;
  // Since 7 and 256 share no factor, each run of 256 bytes holds every byte value once (0, 7, 14
  // ... 252, 3 ...), zero bytes and line ends included. The whole is longer than 64 KiB.
  for (int i = 0; i < 70'000; ++i) bytes.push_back(static_cast<char>(i * 7 % 256));
  const unsigned format = RegisterClipboardFormat("ZAVON Frame Text");
  ASSERT_TRUE(ClipboardOpen());
  ASSERT_TRUE(ClipboardPut(format, bytes));
  // The length is given because a string built from the bare literal would end at the zero byte
  // and hold only "a".
  ASSERT_TRUE(ClipboardPut(kClipboardText, std::string("a\0b", 3)));
  ClipboardClose();
  std::string out;
  ASSERT_TRUE(ClipboardGet(format, out));
  EXPECT_EQ(out, bytes);
  ASSERT_TRUE(ClipboardGet(kClipboardText, out));
  EXPECT_EQ(out, std::string("a\0b", 3));
}

// A FIFO in place of a format's file is not waited for: that format is simply not held.
TEST_F(ClipboardStoreTest, AFormatFileThatIsNoFileIsNotWaitedFor) {
  ASSERT_TRUE(ClipboardOpen());
  ASSERT_TRUE(ClipboardPut(kClipboardText, "text"));
  ClipboardClose();
  std::vector<std::string> held;
  // Finds the format's file by elimination: besides the lock and the sequence number, the store
  // should hold just the one format put above.
  for (const std::string& name : ListNames(store_)) {
    if (name != "lock" && name != "sequence") held.push_back(name);
  }
  ASSERT_EQ(held.size(), 1u);
  const std::string file = store_ + "/" + held[0];
  ASSERT_EQ(unlink(file.c_str()), 0);
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  // Opening a FIFO for reading normally blocks until a writer appears. The read therefore runs in
  // a child, where the alarm ends a hang after ten seconds without taking the test program with
  // it. The child's 0 means that ClipboardGet refused the format.
  EXPECT_EQ(test::RunInChild([] {
              alarm(10);
              std::string out;
              return ClipboardGet(kClipboardText, out) ? 1 : 0;
            }),
            0);
}

TEST_F(ClipboardStoreTest, AnEmptyBlockIsHeld) {
  ASSERT_TRUE(ClipboardOpen());
  ASSERT_TRUE(ClipboardPut(kClipboardText, ""));
  // Starts non-empty, so that the empty result below must have come from the read. A format
  // holding no bytes is still held, unlike one that was never put.
  std::string out = "x";
  EXPECT_TRUE(ClipboardHasFormat(kClipboardText));
  EXPECT_TRUE(ClipboardGet(kClipboardText, out));
  EXPECT_EQ(out, "");
}

TEST_F(ClipboardStoreTest, PutReplacesOneFormatAndKeepsTheOthers) {
  // The image-conversion handshake puts "wait" without emptying the clipboard.
  const unsigned reply = RegisterClipboardFormat("ImgTake Return");
  ASSERT_TRUE(ClipboardOpen());
  ASSERT_TRUE(ClipboardEmpty());
  ASSERT_TRUE(ClipboardPut(kClipboardText, "text"));
  ASSERT_TRUE(ClipboardPut(reply, "wait"));
  ASSERT_TRUE(ClipboardPut(reply, "ok"));
  ClipboardClose();
  std::string out;
  ASSERT_TRUE(ClipboardGet(reply, out));
  EXPECT_EQ(out, "ok");
  ASSERT_TRUE(ClipboardGet(kClipboardText, out));
  EXPECT_EQ(out, "text");
}

TEST_F(ClipboardStoreTest, EmptyRemovesEveryFormat) {
  const unsigned frame = RegisterClipboardFormat("ZAVON Frame Text");
  ASSERT_TRUE(ClipboardOpen());
  ASSERT_TRUE(ClipboardPut(kClipboardText, "a"));
  ASSERT_TRUE(ClipboardPut(frame, "b"));
  ASSERT_TRUE(ClipboardEmpty());
  // Checked before the store is closed: emptying takes effect at once, not at the close.
  EXPECT_FALSE(ClipboardHasFormat(kClipboardText));
  EXPECT_FALSE(ClipboardHasFormat(frame));
}

TEST_F(ClipboardStoreTest, OpenTwiceInOneProgramSucceeds) {
  ASSERT_TRUE(ClipboardOpen());
  // The program's own hold does not stand in its way; a hold by another program makes the open
  // fail.
  EXPECT_TRUE(ClipboardOpen());
  ClipboardClose();
  ClipboardClose();  // closing a closed store does nothing
  EXPECT_FALSE(ClipboardEmpty());
}

// ---- Sequence number -----------------------------------------------------------------------

TEST_F(ClipboardStoreTest, SequenceGrowsWithEveryChange) {
  // Later values are compared with this one, so the test does not depend on the number a new store
  // begins with.
  const std::uint32_t start = ClipboardSequence();
  ASSERT_TRUE(ClipboardOpen());
  EXPECT_EQ(ClipboardSequence(), start);  // opening changes nothing
  ASSERT_TRUE(ClipboardEmpty());
  // Emptying counts as a change even though nothing was held. With the put below, one opening of
  // the store raises the number by two, before any close.
  EXPECT_EQ(ClipboardSequence(), start + 1);
  ASSERT_TRUE(ClipboardPut(kClipboardText, "x"));
  EXPECT_EQ(ClipboardSequence(), start + 2);
  ClipboardClose();
  std::string out;
  ASSERT_TRUE(ClipboardGet(kClipboardText, out));
  EXPECT_EQ(ClipboardSequence(), start + 2);  // reading changes nothing
}

TEST_F(ClipboardStoreTest, SequenceIsKeptInTheStoreForOtherPrograms) {
  ASSERT_TRUE(ClipboardOpen());
  ASSERT_TRUE(ClipboardPut(kClipboardText, "x"));
  ClipboardClose();
  const std::uint32_t sequence = ClipboardSequence();
  EXPECT_GT(sequence, 0u);
  // The file holds the decimal digits and nothing else, not even a line end.
  EXPECT_EQ(ReadFile(store_ + "/sequence"), std::to_string(sequence));
}

// ---- Files on disk -------------------------------------------------------------------------

TEST_F(ClipboardStoreTest, TheStoreIsPrivateAndUnderTheRuntimeDirectory) {
  ASSERT_TRUE(ClipboardOpen());
  ASSERT_TRUE(ClipboardPut(kClipboardText, "x"));
  ClipboardClose();
  struct stat info {};
  ASSERT_EQ(stat((root_ + "/runtime/zavon").c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also carries and leaves the permissions: access
  // for the owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  ASSERT_EQ(stat(store_.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // "Text" is stored under the hex of its lower-cased name.
  EXPECT_EQ(ReadFile(store_ + "/f-74657874"), "x");
  // No temporary file is left behind.
  for (const std::string& name : ListNames(store_)) {
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix "tmp-".
    EXPECT_NE(name.rfind("tmp-", 0), 0u) << name;
  }
}

// Plain hex would make 510 digits of the 255-letter name, more than the 255 bytes a Linux file
// name may have. Cutting names short would not do either, as the last two share their first 200
// letters and would land in one file.
TEST_F(ClipboardStoreTest, AnyBig5NameMakesAFileName) {
  const std::vector<std::string> names = {
      "\xB3\x5C/..\\:*?\"<>|",          // <xu>, then characters no Windows file name holds
      "..",
      std::string(255, 'N'),            // longer than a file name may be
      std::string(200, 'N') + "x",      // the same start, another end
  };
  ASSERT_TRUE(ClipboardOpen());
  // All the names are written before the first is read back, so two names sharing a file would
  // show up as the later data under the earlier name.
  for (std::size_t i = 0; i < names.size(); ++i) {
    const unsigned format = RegisterClipboardFormat(names[i]);
    ASSERT_NE(format, 0u);
    ASSERT_TRUE(ClipboardPut(format, "data " + std::to_string(i))) << i;
  }
  ClipboardClose();
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string out;
    ASSERT_TRUE(ClipboardGet(RegisterClipboardFormat(names[i]), out)) << i;
    EXPECT_EQ(out, "data " + std::to_string(i));
  }
  // Every file stays inside the store.
  for (const std::string& name : ListNames(root_ + "/runtime/zavon")) {
    // A name used as it stands, such as "..", could reach out of the store, and a file written
    // there would be listed beside its directory.
    EXPECT_EQ(name, "clipboard");
  }
}

TEST_F(ClipboardStoreTest, WithoutARuntimeDirectoryTheTemporaryDirectoryHoldsIt) {
  unsetenv("XDG_RUNTIME_DIR");
  // Must come after the variable is removed, so that no directory remembered from the old
  // environment is used again.
  ResetFileSystemCaches();
  ASSERT_TRUE(ClipboardOpen());
  ASSERT_TRUE(ClipboardPut(kClipboardText, "fallback"));
  ClipboardClose();
  const std::string dir = NativePath(TempDirectory()) + "/clipboard";
  EXPECT_EQ(dir.rfind(root_ + "/tmp/", 0), 0u) << dir;
  EXPECT_EQ(ReadFile(dir + "/f-74657874"), "fallback");
  struct stat info {};
  ASSERT_EQ(stat(dir.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  std::string out;
  ASSERT_TRUE(ClipboardGet(kClipboardText, out));
  EXPECT_EQ(out, "fallback");
  // The runtime directory still exists on disk, so this shows that the store followed the
  // environment and wrote nothing to its former place.
  EXPECT_FALSE(std::ifstream(store_ + "/f-74657874").good());
}

// ---- Sharing with other programs -----------------------------------------------------------

TEST_F(ClipboardStoreTest, AnotherProgramHoldingTheStoreMakesOpenFail) {
  ASSERT_TRUE(ClipboardOpen());  // creates the store and its lock file
  ASSERT_TRUE(ClipboardPut(kClipboardText, "before"));
  ClipboardClose();
  // Another open file description stands for another program: flock locks conflict.
  const int other = open((store_ + "/lock").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(other, 0);
  // LOCK_NB makes the test fail at once, not hang, if the close above had not released the lock.
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);

  timespec before{};
  clock_gettime(CLOCK_MONOTONIC, &before);
  EXPECT_FALSE(ClipboardOpen());
  timespec after{};
  clock_gettime(CLOCK_MONOTONIC, &after);
  // The nanosecond difference may be negative and corrects the seconds: from 10.9 to 11.1 gives 1
  // - 0.8 = 0.2.
  const double waited = static_cast<double>(after.tv_sec - before.tv_sec) +
                        static_cast<double>(after.tv_nsec - before.tv_nsec) / 1e9;
  EXPECT_LT(waited, 2.0);  // a short, bounded retry
  EXPECT_FALSE(ClipboardPut(kClipboardText, "x"));

  // Reading needs no lock.
  std::string out;
  EXPECT_TRUE(ClipboardGet(kClipboardText, out));
  EXPECT_EQ(out, "before");
  EXPECT_TRUE(ClipboardHasFormat(kClipboardText));

  flock(other, LOCK_UN);
  close(other);
  // Once the other holder has gone the store can be taken again: the failed attempt leaves nothing
  // behind that blocks a later one.
  EXPECT_TRUE(ClipboardOpen());
}

TEST_F(ClipboardStoreTest, AnotherProcessSeesWhatWasPut) {
  ASSERT_TRUE(ClipboardOpen());
  ASSERT_TRUE(ClipboardPut(kClipboardText, "shared"));
  ClipboardClose();
  // A child process, started with our environment, reads the same file.
  const std::string copy = root_ + "/copy";
  // With sh -c, the first argument after the script becomes $0, so the target path reaches the
  // shell without being quoted into the script text.
  ASSERT_EQ(RunProcess({"/bin/sh", "-c",
                        "cat \"$XDG_RUNTIME_DIR/zavon/clipboard/f-74657874\" > \"$0\"", copy}),
            0);
  EXPECT_EQ(ReadFile(copy), "shared");
}

TEST_F(ClipboardStoreTest, WhatAnotherProcessWritesIsRead) {
  const unsigned reply = RegisterClipboardFormat("ImgTake Return");
  ASSERT_TRUE(ClipboardOpen());
  ASSERT_TRUE(ClipboardPut(reply, "wait"));
  const std::uint32_t sequence = ClipboardSequence();
  ClipboardClose();
  // The store is shared by name: the file of "ImgTake Return" replaced by another program.
  const std::string file = store_ + "/f-696d6774616b652072657475726e";
  // Confirms that the name spelled out above is the one the store uses; otherwise the shell below
  // would create a file that no read looks at.
  ASSERT_TRUE(std::ifstream(file).good());
  // Here $0 is the format's file and $1 the sequence file. The new content is written beside the
  // old and moved over it, so a reader finds either "wait" or "ok" whole. The shell works out the
  // sum before it opens the redirection, so cat still reads the old number before the file is cut
  // to nothing.
  ASSERT_EQ(RunProcess({"/bin/sh", "-c",
                        "printf ok > \"$0.new\" && mv \"$0.new\" \"$0\" && "
                        "printf %s $(( $(cat \"$1\") + 1 )) > \"$1\"",
                        file, store_ + "/sequence"}),
            0);
  std::string out;
  ASSERT_TRUE(ClipboardGet(reply, out));
  // This program put "wait" itself, so getting "ok" shows that a read goes to the file and not to
  // a copy kept from the put.
  EXPECT_EQ(out, "ok");
  EXPECT_EQ(ClipboardSequence(), sequence + 1);
}

}  // namespace
}  // namespace platform
