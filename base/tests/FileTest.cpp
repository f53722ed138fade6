// The disk file stream: block edges, writes across blocks, write-only patching, the
// scrambled mode with backward moves, line reading, open and write failures, whole-stream
// saving and loading.
#include "base/File.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "base/StreamFile.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearError(); }

  std::string Path(const char* leaf) const { return (dir / leaf); }
  static std::string ErrorText(int code, const std::string& argument) {
    return ErrorMessage(code, argument.c_str());
  }
  static std::string ReadAll(BaseFileIO& stream, std::int32_t n) {
    std::string bytes(static_cast<std::size_t>(std::max(n, 0)), '\0');
    bytes.resize(static_cast<std::size_t>(stream.Read(bytes.data(), n)));
    return bytes;
  }
  // Reads in pieces of 1, 2, ... 7 bytes, so that pieces end on every side of a block edge.
  static std::string ReadInPieces(BaseFileIO& stream, std::int32_t n) {
    std::string bytes;
    for (std::int32_t piece = 1; static_cast<std::int32_t>(bytes.size()) < n;
         piece = piece % 7 + 1) {
      const auto left = n - static_cast<std::int32_t>(bytes.size());
      const std::string got = ReadAll(stream, std::min(piece, left));
      if (got.empty()) break;
      bytes += got;
    }
    return bytes;
  }

  // The model of a file after `bytes` are written at `at` (zeros fill a hole).
  static void Overwrite(std::string& model, std::int32_t at, const std::string& bytes) {
    const auto end = static_cast<std::size_t>(at) + bytes.size();
    if (model.size() < end) model.resize(end, '\0');
    model.replace(static_cast<std::size_t>(at), bytes.size(), bytes);
  }

  platform::test::TempDir dir;
};

TEST_F(FileTest, SizesAroundTheBlockEdgeReadWhole) {
  for (const std::int32_t size : {0, 1, 511, 512, 513, 1024, 1500}) {
    ClearError();
    const std::string path = Path("edge.bin");
    const std::string bytes = Pattern(static_cast<std::size_t>(size));
    File writer(path.c_str());
    ASSERT_TRUE(writer.Open("cd"));
    ASSERT_TRUE(writer.Write(bytes.data(), size));
    EXPECT_EQ(writer.GetSize(), size);
    ASSERT_TRUE(writer.Close());
    ASSERT_TRUE(SameBytes(ReadWholeFile(path), bytes)) << size;

    File reader(path.c_str());
    ASSERT_TRUE(reader.Open("r"));
    EXPECT_TRUE(SameBytes(ReadAll(reader, size), bytes)) << size;
    EXPECT_EQ(reader.Tell(), size);
    EXPECT_TRUE(reader.IsEof());
    EXPECT_FALSE(HasError()) << size;
    ASSERT_EQ(reader.Seek(0, 0), 0);
    EXPECT_TRUE(SameBytes(ReadInPieces(reader, size), bytes)) << size;

    // Beyond the end: nothing, error 4, and the stream stays sound at the end.
    char extra[4];
    EXPECT_EQ(reader.Read(extra, 4), 0);
    EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorText(ERR_READ, path))) << size;
    EXPECT_EQ(reader.Tell(), size);
    EXPECT_EQ(reader.GetRemaining(), 0);
    EXPECT_TRUE(reader.Close());
  }
}

// A read that runs into the end delivers what is there and leaves the position at the end.
TEST_F(FileTest, ShortReadStopsAtTheEnd) {
  const std::string path = Path("short.bin");
  ASSERT_TRUE(WriteWholeFile(path, Pattern(700)));
  File file(path.c_str());
  ASSERT_TRUE(file.Open("r"));
  ASSERT_EQ(file.Seek(600, 0), 600);
  EXPECT_EQ(file.GetRemaining(), 100);
  std::string got = ReadAll(file, 300);
  EXPECT_EQ(got.size(), 100u);
  EXPECT_EQ(file.Tell(), 700);
  ASSERT_EQ(file.Seek(698, 0), 698);
  EXPECT_EQ(file.ReadLong(), (Pattern(700)[698] & 0xFF) | (Pattern(700)[699] & 0xFF) << 8);
  EXPECT_TRUE(file.Close());
}

// Seeks and writes of every kind against a model of the bytes, buffered and unbuffered.
TEST_F(FileTest, WritesAcrossBlocksReadBack) {
  struct Patch {
    std::int32_t at, length;
  } const patches[] = {
      {100, 1500},  // into a new file: size 1600 before Close
      {510, 4},     // across the first edge
      {0, 512},     // one whole block from the start
      {300, 1300},  // a tail, whole blocks written straight, a head
      {1600, 10},   // appends at the end
      {2500, 3},    // past the end: a hole of zeros
  };
  for (const char* mode : {"rcd", "crwn"}) {
    const std::string path = Path("patch.bin");
    File file(path.c_str());
    ASSERT_TRUE(file.Open(mode));
    std::string model;
    unsigned salt = 1;
    for (const auto& patch : patches) {
      const std::string bytes = Pattern(static_cast<std::size_t>(patch.length), salt++);
      ASSERT_EQ(file.Seek(patch.at, 0), patch.at);
      ASSERT_TRUE(file.Write(bytes.data(), patch.length));
      Overwrite(model, patch.at, bytes);
      EXPECT_EQ(file.GetSize(), static_cast<std::int32_t>(model.size())) << mode;
      EXPECT_EQ(file.Tell(), patch.at + patch.length) << mode;
    }
    ASSERT_EQ(file.Seek(0, 0), 0);
    EXPECT_TRUE(SameBytes(ReadInPieces(file, static_cast<std::int32_t>(model.size())), model))
        << mode;
    EXPECT_TRUE(file.Close()) << mode;
    EXPECT_TRUE(SameBytes(ReadWholeFile(path), model)) << mode;
    EXPECT_FALSE(HasError()) << mode;
  }
}

// Records written and read in place in the block, mixed with ordinary writes and reads, in
// sizes of 1 to 40 bytes so that they meet every block edge: the file holds the same bytes,
// and a record in place is offered only where the block holds it whole, for a sound,
// buffered, unscrambled file at the end of its data.
TEST_F(FileTest, RecordsInPlaceAreTheBytesOfReadAndWrite) {
  const std::string path = Path("records.bin");
  const std::string model = Pattern(3000, 7);
  File file(path.c_str());
  ASSERT_TRUE(file.Open("rcd"));
  int inPlace = 0;
  for (std::size_t at = 0, size = 1; at < model.size(); at += size, size = size % 40 + 1) {
    size = std::min(size, model.size() - at);
    const auto n = static_cast<std::int32_t>(size);
    unsigned char* room = at % 3 != 0 ? file.RoomInPlace(40) : nullptr;
    if (room != nullptr) {
      std::memcpy(room, model.data() + at, size);
      file.KeepInPlace(n);
      ++inPlace;
    } else {
      ASSERT_TRUE(file.Write(model.data() + at, n));
    }
  }
  EXPECT_GT(inPlace, 50);
  EXPECT_EQ(file.GetSize(), 3000);
  ASSERT_EQ(file.Seek(100, 0), 100);
  EXPECT_EQ(file.RoomInPlace(40), nullptr);  // inside the data: no room to write in place
  ASSERT_TRUE(file.Close());
  EXPECT_TRUE(SameBytes(ReadWholeFile(path), model));

  ASSERT_TRUE(file.Open("r"));
  std::string read;
  inPlace = 0;
  for (std::size_t size = 1; read.size() < model.size(); size = size % 40 + 1) {
    const auto n = static_cast<std::int32_t>(std::min(size, model.size() - read.size()));
    if (const unsigned char* bytes = file.TakeInPlace(n)) {
      read.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(n));
      ++inPlace;
    } else {
      read += ReadAll(file, n);
    }
  }
  EXPECT_GT(inPlace, 50);
  EXPECT_TRUE(SameBytes(read, model));
  EXPECT_EQ(file.TakeInPlace(1), nullptr);  // the end of the data
  ASSERT_EQ(file.Seek(0, 0), 0);
  file.StartScramble(5);
  EXPECT_EQ(file.TakeInPlace(4), nullptr);  // scrambled bytes go through Read
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(file.TakeInPlace(1), nullptr);  // closed

  Memory memory;
  EXPECT_EQ(memory.RoomInPlace(1), nullptr);  // a stream without blocks
  EXPECT_FALSE(HasError());
}

// Full blocks written in a row wait to go out together: runs longer than that window, a
// patch into blocks still waiting, a long write beside them and the reads in between all see
// the bytes written, and so does the file after Close.
TEST_F(FileTest, BlocksWaitingToBeWrittenReadBack) {
  struct Patch {
    std::int32_t at, length, piece;
    bool readBack;  // around the patch, before anything else is written
  } const patches[] = {
      {0, 150000, 1000, false},     // runs of full blocks past two windows, in pieces
      {140000, 3, 3, true},         // into blocks still waiting
      {70000, 700, 700, true},      // into blocks written already
      {149000, 5000, 5000, false},  // whole blocks written straight past the end
      {200000, 10, 10, true},       // a hole, then a few bytes
  };
  for (const char* mode : {"rcd", "rw"}) {
    const std::string path = Path("behind.bin");
    ASSERT_TRUE(WriteWholeFile(path, ""));
    File file(path.c_str());
    ASSERT_TRUE(file.Open(mode));
    std::string model;
    unsigned salt = 1;
    for (const auto& patch : patches) {
      const std::string bytes = Pattern(static_cast<std::size_t>(patch.length), salt++);
      ASSERT_EQ(file.Seek(patch.at, 0), patch.at);
      for (std::int32_t done = 0; done < patch.length; done += patch.piece) {
        ASSERT_TRUE(file.Write(bytes.data() + done, std::min(patch.piece, patch.length - done)));
      }
      Overwrite(model, patch.at, bytes);
      EXPECT_EQ(file.GetSize(), static_cast<std::int32_t>(model.size())) << mode;
      if (!patch.readBack) continue;
      const std::int32_t from = std::max(patch.at - 600, 0);
      const auto n = std::min(1200, static_cast<std::int32_t>(model.size()) - from);
      ASSERT_EQ(file.Seek(from, 0), from);
      EXPECT_TRUE(SameBytes(ReadAll(file, n), model.substr(static_cast<std::size_t>(from),
                                                           static_cast<std::size_t>(n))))
          << mode << " at " << patch.at;
    }
    ASSERT_EQ(file.Seek(0, 0), 0);
    EXPECT_TRUE(SameBytes(ReadAll(file, static_cast<std::int32_t>(model.size())), model)) << mode;
    EXPECT_TRUE(file.Close()) << mode;
    EXPECT_TRUE(SameBytes(ReadWholeFile(path), model)) << mode;
    EXPECT_FALSE(HasError()) << mode;
  }
}

// A buffered write-only file that seeks back into an earlier block keeps the bytes of that
// block that it does not overwrite.
TEST_F(FileTest, WriteOnlyFileKeepsBytesOfBlocksItReenters) {
  const std::string path = Path("patch.bin");
  std::string model = Pattern(2048);
  ASSERT_TRUE(WriteWholeFile(path, model));
  File file(path.c_str());
  ASSERT_TRUE(file.Open("w"));
  const struct {
    std::int32_t at;
    const char* bytes;
  } patches[] = {{600, "XY"}, {100, "Q"}, {1500, "Z"}, {1023, "ed"}};
  for (const auto& patch : patches) {
    ASSERT_EQ(file.Seek(patch.at, 0), patch.at);
    ASSERT_TRUE(
        file.Write(patch.bytes, static_cast<std::int32_t>(std::string(patch.bytes).size())));
    model.replace(static_cast<std::size_t>(patch.at), std::string(patch.bytes).size(), patch.bytes);
  }
  EXPECT_TRUE(file.Close());
  EXPECT_TRUE(SameBytes(ReadWholeFile(path), model));
}

TEST_F(FileTest, TruncateCutsAtThePosition) {
  for (const char* mode : {"rcd", "crwn"}) {
    const std::string path = Path("cut.bin");
    File file(path.c_str());
    ASSERT_TRUE(file.Open(mode));
    ASSERT_TRUE(file.Write(Pattern(1000).data(), 1000));
    ASSERT_EQ(file.Seek(300, 0), 300);
    EXPECT_TRUE(file.Truncate()) << mode;
    EXPECT_EQ(file.GetSize(), 300) << mode;
    ASSERT_TRUE(file.Write("end", 3));
    EXPECT_TRUE(file.Close());
    EXPECT_TRUE(SameBytes(ReadWholeFile(path), Pattern(300) + "end")) << mode;
    EXPECT_FALSE(file.Truncate());  // closed
  }
}

// Long reads take whole blocks past the buffer; they stop where the data ends as short
// ones do, wherever that falls against the blocks.
TEST_F(FileTest, LongReadsStopAtTheEndOfTheData) {
  const struct {
    std::int32_t size, at, want;
  } cases[] = {
      {5000, 0, 5000},          // all of it, several whole blocks
      {5000, 100, 3000},        // from inside a block, ending inside one
      {1300, 0, 5000},          // beyond an end inside a block
      {1024, 0, 3000},          // beyond an end on a block edge
      {2048, 512, 1536},        // from a block edge to the end exactly
      {4096, 700, 512},         // one block's worth across an edge
      {150000, 0, 150000},      // more than a reader reads ahead at once
      {150000, 65530, 12},      // a small read across the edge of what was read ahead
      {150000, 1000, 65536},    // a window's length from inside what was read ahead
      {150000, 65024, 200000},  // from that edge beyond the end
  };
  for (const auto& c : cases) {
    ClearError();
    const std::string path = Path("long.bin");
    const std::string bytes = Pattern(static_cast<std::size_t>(c.size), 7);
    ASSERT_TRUE(WriteWholeFile(path, bytes));
    File file(path.c_str());
    ASSERT_TRUE(file.Open("r"));
    ASSERT_EQ(file.Seek(c.at, 0), c.at);
    const std::int32_t held = std::min(c.want, c.size - c.at);
    EXPECT_TRUE(SameBytes(ReadAll(file, c.want), bytes.substr(c.at, held)))
        << c.size << " " << c.at;
    EXPECT_EQ(file.Tell(), c.at + held) << c.size << " " << c.at;
    EXPECT_EQ(HasError(), c.want > held) << c.size << " " << c.at;
    // The stream goes on from there as if the bytes had come one block at a time.
    if (c.at + held < c.size) {
      EXPECT_EQ(ReadAll(file, 1), bytes.substr(c.at + held, 1)) << c.size << " " << c.at;
    }
    // Back and forth across what a reader reads ahead.
    for (const std::int32_t at : {c.size - 3, 100, c.size / 2, 0}) {
      ASSERT_EQ(file.Seek(at, 0), at);
      EXPECT_EQ(ReadAll(file, 3), bytes.substr(at, 3)) << c.size << " at " << at;
    }
    EXPECT_TRUE(file.Close());
  }
}

// The length is kept while the file is open, so it must move with every write of ours,
// wherever the block being written stands.
TEST_F(FileTest, SizeFollowsOurOwnWrites) {
  enum Step { kWrite, kSeek, kTruncate };
  const struct {
    Step step;
    std::int32_t at, length;
  } steps[] = {
      {kWrite, 0, 1500},  // grows over three blocks
      {kSeek, 0, 0},      // the block at the start: the length is the kept one
      {kWrite, 100, 10},  // inside: no change
      {kWrite, 3000, 5},  // past the end: a hole, then the bytes
      {kSeek, 600, 0},      {kTruncate, 700, 0},  // cut behind the position
      {kWrite, 2000, 600},                        // past the end again, across an edge
      {kTruncate, 1024, 0},
  };
  for (const char* mode : {"rcd", "rw", "w"}) {
    const std::string path = Path("grow.bin");
    std::string model = "existing";
    ASSERT_TRUE(WriteWholeFile(path, model));
    if (mode[0] == 'r' && mode[1] == 'c') model.clear();
    File file(path.c_str());
    ASSERT_TRUE(file.Open(mode));
    unsigned salt = 1;
    for (const auto& step : steps) {
      ASSERT_EQ(file.Seek(step.at, 0), step.at) << mode;
      if (step.step == kWrite) {
        const std::string bytes = Pattern(static_cast<std::size_t>(step.length), salt++);
        ASSERT_TRUE(file.Write(bytes.data(), step.length));
        Overwrite(model, step.at, bytes);
      } else if (step.step == kTruncate) {
        ASSERT_TRUE(file.Truncate()) << mode;
        model.resize(static_cast<std::size_t>(step.at));
      }
      const auto size = static_cast<std::int32_t>(model.size());
      EXPECT_EQ(file.GetSize(), size) << mode << " at " << step.at;
      ASSERT_EQ(file.Seek(0, 0), 0);
      EXPECT_EQ(file.GetSize(), size) << mode << " at " << step.at;
      EXPECT_EQ(file.GetRemaining(), size) << mode << " at " << step.at;
      ASSERT_EQ(file.Seek(0, 2), size) << mode << " at " << step.at;
    }
    EXPECT_TRUE(file.Close()) << mode;
    EXPECT_TRUE(SameBytes(ReadWholeFile(path), model)) << mode;
  }
}

// A reader that asks what remains before every byte does not make the file system tell the
// length each time; a shared opener, whose file others may change, sees their writes.
TEST_F(FileTest, ByteByByteReadKeepsTheLength) {
  const std::string path = Path("bytes.bin");
  const std::string bytes = Pattern(3000);
  ASSERT_TRUE(WriteWholeFile(path, bytes));
  for (const char* mode : {"r", "rw"}) {
    File file(path.c_str());
    const std::uint64_t before = platform::FileLengthQueries();
    ASSERT_TRUE(file.Open(mode));
    std::string got;
    while (file.GetRemaining() > 0 && !file.IsEof()) got += static_cast<char>(file.ReadUChar());
    const std::uint64_t queries = platform::FileLengthQueries() - before;
    EXPECT_TRUE(SameBytes(got, bytes)) << mode;
    EXPECT_LE(queries, 2u) << mode;
    EXPECT_TRUE(file.Close());
  }

  // What another shared opener appends is seen.
  File reader(path.c_str()), writer(path.c_str());
  ASSERT_TRUE(reader.Open("rs"));
  ASSERT_TRUE(writer.Open("rws"));
  ASSERT_EQ(writer.Seek(0, 2), 3000);
  ASSERT_TRUE(writer.Write("more", 4));
  ASSERT_TRUE(writer.Close());
  EXPECT_EQ(reader.GetSize(), 3004);
  EXPECT_TRUE(reader.Close());
}

TEST_F(FileTest, OpenErrorsNameTheFile) {
  struct Case {
    std::string path;
    const char* mode;
    int code;
  } const cases[] = {
      {Path("missing.txt"), "r", ERR_OPEN_FILE},
      {Path("missing.txt"), "rw", ERR_OPEN_FILE},  // W needs an existing file
      {Path("no-such-dir/new.txt"), "cd", ERR_CREATE_FILE},
      {Path("no-such-dir/new.txt"), "Rcd", ERR_CREATE_FILE},
      {"no-such-dir-of-a-test/missing.txt", "r", ERR_OPEN_FILE},  // named in full
  };
  for (const auto& c : cases) {
    ClearError();
    File file(c.path.c_str());
    EXPECT_FALSE(file.Open(c.mode)) << c.mode;
    const std::string full =
        c.path.front() == '/' ? c.path : platform::CurrentDirectory() + "/" + c.path;
    EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorText(c.code, full))) << c.mode;
    EXPECT_FALSE(file.Close());
    EXPECT_EQ(std::string(file.GetName()), c.path);
  }
  EXPECT_EQ(dir.List(), std::vector<std::string>{});
}

TEST_F(FileTest, NameIsCutOnACharacterBoundary) {
  // 254 ASCII bytes, then a two-byte character that does not fit into 255 bytes.
  const std::string name = std::string(254, 'a') + "中";
  File file(name.c_str());
  EXPECT_EQ(std::string(file.GetName()), std::string(254, 'a'));
  file.SetName(nullptr);
  EXPECT_EQ(std::string(file.GetName()), "");
}

// Positions are int32, so a write past 2^31-1 fails the stream: the D file goes on Close.
TEST_F(FileTest, FailedWriteWithDeleteModeRemovesTheFile) {
  const std::string path = Path("doomed.bin");
  File file(path.c_str());
  ASSERT_TRUE(file.Open("cd"));
  ASSERT_TRUE(file.Write(Pattern(100).data(), 100));
  ASSERT_EQ(file.Seek(INT32_MAX - 10, 0), INT32_MAX - 10);
  EXPECT_FALSE(file.Write(Pattern(100).data(), 100));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorText(ERR_WRITE, path)));
  // A failed stream refuses further work.
  EXPECT_FALSE(file.Write("x", 1));
  EXPECT_EQ(file.Tell(), 0);
  EXPECT_EQ(file.Seek(0, 0), -1);
  EXPECT_FALSE(file.Close());
  EXPECT_FALSE(platform::PathExists(path));
}

// A write through a read-only open fails when the block is flushed; only a D file is removed.
TEST_F(FileTest, FailedFlushOnCloseReportsAndDeletesOnlyDFiles) {
  for (const char* mode : {"r", "rd"}) {
    ClearError();
    const std::string path = Path("readonly-open.bin");
    ASSERT_TRUE(WriteWholeFile(path, "original"));
    File file(path.c_str());
    ASSERT_TRUE(file.Open(mode));
    EXPECT_TRUE(file.Write("changed", 7));  // into the block only
    EXPECT_FALSE(file.Close()) << mode;
    EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorText(ERR_WRITE, path))) << mode;
    EXPECT_EQ(ReadWholeFile(path), mode[1] == 'd' ? "<missing>" : "original") << mode;
  }
}

TEST_F(FileTest, UnbufferedShortReadFailsTheStream) {
  const std::string path = Path("direct.bin");
  ASSERT_TRUE(WriteWholeFile(path, "abc"));
  File file(path.c_str());
  ASSERT_TRUE(file.Open("rn"));
  EXPECT_EQ(file.ReadUShort(), 'a' | 'b' << 8);
  EXPECT_EQ(file.ReadUShort(), 'c');  // one byte delivered, the high byte stays zero
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorText(ERR_READ, path)));
  EXPECT_EQ(file.ReadUChar(), 0);
  EXPECT_FALSE(file.Close());
  EXPECT_EQ(ReadWholeFile(path), "abc");
}

TEST_F(FileTest, LockRegionBetweenSharedOpeners) {
  const std::string path = Path("shared.bin");
  ASSERT_TRUE(WriteWholeFile(path, Pattern(100)));
  File first(path.c_str()), second(path.c_str());
  ASSERT_TRUE(first.Open("rws"));
  ASSERT_TRUE(second.Open("rws"));
  EXPECT_TRUE(first.LockRegion(0, 10));
  EXPECT_FALSE(second.LockRegion(5, 10));
  EXPECT_TRUE(second.LockRegion(10, 5));
  EXPECT_TRUE(first.UnlockRegion(0, 10));
  EXPECT_TRUE(second.LockRegion(0, 10));
  EXPECT_FALSE(first.LockRegion(50, 0));
  EXPECT_TRUE(first.Close());
  EXPECT_FALSE(first.LockRegion(50, 5));
}

TEST_F(FileTest, GetDateTimeGivesPackedValuesInTwoSecondSteps) {
  const std::string path = Path("dated.bin");
  ASSERT_TRUE(WriteWholeFile(path, "x"));
  platform::DateTime when;
  when.year = 2024;
  when.month = 2;
  when.day = 29;
  when.hour = 13;
  when.minute = 45;
  when.second = 31;
  ASSERT_TRUE(platform::SetModifiedTime(path, when));
  File file(path.c_str());
  std::int32_t date = 0, time = 0;
  EXPECT_FALSE(file.GetDateTime(date, time));  // closed
  ASSERT_TRUE(file.Open("r"));
  ASSERT_TRUE(file.GetDateTime(date, time));
  EXPECT_EQ(date, 2024 << 16 | 2 << 8 | 29);
  EXPECT_EQ(time, 13 << 24 | 45 << 16 | 30 << 8);
}

// ---- scrambled mode ----

class ScrambledFileTest : public FileTest {
 protected:
  static constexpr std::uint32_t kSeed = 0x5EED1234;

  // 10 plain bytes, then scrambled pieces of every size class around the block, then a
  // plain tail; returns the plain content.
  std::string WriteScrambled(const std::string& path) {
    File file(path.c_str());
    EXPECT_TRUE(file.Open("cd"));
    std::string plain = "plainhead!";
    EXPECT_TRUE(file.Write(plain.data(), 10));
    file.StartScramble(kSeed);
    unsigned salt = 3;
    for (const std::int32_t size : {100, 511, 512, 513, 1500, 3, 1024}) {
      const std::string bytes = Pattern(static_cast<std::size_t>(size), salt++);
      std::string callers = bytes;
      EXPECT_TRUE(file.Write(callers.data(), size));
      EXPECT_EQ(callers, bytes) << "the caller's bytes changed, size " << size;
      plain += bytes;
    }
    file.StopScramble();
    EXPECT_TRUE(file.Write("tail", 4));
    plain += "tail";
    EXPECT_TRUE(file.Close());
    return plain;
  }
};

TEST_F(ScrambledFileTest, RoundTripAcrossBlockEdges) {
  const std::string path = Path("scrambled.bin");
  const std::string plain = WriteScrambled(path);
  const std::string raw = ReadWholeFile(path);
  ASSERT_EQ(raw.size(), plain.size());
  EXPECT_EQ(raw.substr(0, 10), plain.substr(0, 10));
  EXPECT_NE(raw.substr(10, 100), plain.substr(10, 100));
  EXPECT_EQ(raw.substr(raw.size() - 4), "tail");

  File file(path.c_str());
  ASSERT_TRUE(file.Open("r"));
  EXPECT_EQ(ReadAll(file, 10), "plainhead!");
  file.StartScramble(kSeed);
  const auto scrambledLength = static_cast<std::int32_t>(plain.size()) - 14;
  EXPECT_TRUE(SameBytes(ReadInPieces(file, scrambledLength), plain.substr(10, scrambledLength)));
  file.StopScramble();
  EXPECT_EQ(ReadAll(file, 4), "tail");
  EXPECT_TRUE(file.Close());
  EXPECT_FALSE(file.IsScrambled());
}

// The keystream follows the position: any path of seeks, forward or back, decodes the bytes
// at the position reached, and a patch written after a backward seek reads back.
TEST_F(ScrambledFileTest, BackwardSeeksKeepTheKeystreamInStep) {
  const std::string path = Path("scrambled.bin");
  std::string plain = WriteScrambled(path);
  File file(path.c_str());
  ASSERT_TRUE(file.Open("rw"));
  ASSERT_EQ(file.Seek(10, 0), 10);
  file.StartScramble(kSeed);
  const struct {
    std::int32_t offset;
    int origin;
    std::int32_t length;
  } moves[] = {
      {1000, 0, 20},  {-700, 1, 50}, {-1, 1, 1},  {-2, 1, 600}, {4000, 0, 30},
      {-70000, 1, 0}, {-5, 2, 1},    {511, 0, 2}, {-3, 1, 3},
  };
  for (const auto& move : moves) {
    const std::int32_t at = file.Seek(move.offset, move.origin);
    if (at < 0) continue;  // refused: before the start
    ASSERT_LE(at + move.length, static_cast<std::int32_t>(plain.size()) - 4);
    EXPECT_EQ(ReadAll(file, move.length), plain.substr(static_cast<std::size_t>(at), move.length))
        << "at " << at;
  }
  // Overwrite across a block edge after a backward seek, then read the region again.
  ASSERT_EQ(file.Seek(1020, 0), 1020);
  ASSERT_EQ(file.Seek(505, 0), 505);
  ASSERT_TRUE(file.Write("PATCHED!PATCHED!", 16));
  plain.replace(505, 16, "PATCHED!PATCHED!");
  ASSERT_EQ(file.Seek(-40, 1), 481);
  EXPECT_EQ(ReadAll(file, 60), plain.substr(481, 60));
  EXPECT_TRUE(file.Close());

  ASSERT_TRUE(file.Open("r"));
  ASSERT_EQ(file.Seek(10, 0), 10);
  file.StartScramble(kSeed);
  const auto length = static_cast<std::int32_t>(plain.size()) - 14;
  EXPECT_TRUE(SameBytes(ReadAll(file, length), plain.substr(10, length)));
}

// ---- line reading ----

struct LineCase {
  const char* name;
  std::string content;
  int size;
  bool strip;
  std::vector<std::string> lines;
};

std::vector<LineCase> LineCases() {
  const std::string long511(511, 'a');
  return {
      {"mixed ends", "a\r\nb\nc\rd", 80, true, {"a", "b", "c", "d"}},
      {"empty lines", "a\r\r\n\n\rb\n", 80, true, {"a", "", "", "", "b"}},
      {"kept ends", "a\r\nb\rc", 80, false, {"a\n", "b\n", "c"}},
      {"ctrl-z ends the data", "x\x1Ay\nz", 80, true, {"x"}},
      {"ctrl-z first",
       "\x1A"
       "abc",
       80,
       true,
       {}},
      {"empty", "", 80, true, {}},
      {"long line continues", "abcdefghij\n", 4, true, {"abc", "def", "ghi", "j"}},
      {"character not split",
       "\xA4\xA4\xA4\xE5\xA4\xA4\n",
       4,
       true,
       {"\xA4\xA4", "\xA4\xE5", "\xA4\xA4"}},
      {"trail byte is a backslash", "\xA5\x5C\xA5\x5C\n", 4, true, {"\xA5\x5C", "\xA5\x5C"}},
      {"lead byte before no trail byte fits",
       "ab\xA4"
       "1\n",
       4,
       true,
       {"ab\xA4", "1"}},
      {"CR LF across the block edge", long511 + "\r\nb", 600, true, {long511, "b"}},
      {"lone CR at the block edge", long511 + "\rb\rc", 600, true, {long511, "b", "c"}},
      {"CR at the very end", "a\r", 80, true, {"a"}},
  };
}

std::vector<std::string> ReadLines(BaseFileIO& stream, int size, bool strip) {
  std::vector<std::string> lines;
  std::vector<char> buffer(static_cast<std::size_t>(size));
  while (stream.ReadLine(buffer.data(), size, strip)) {
    lines.emplace_back(buffer.data());
    if (lines.size() > 100) break;
  }
  return lines;
}

TEST_F(FileTest, ReadLineOverEveryStream) {
  for (const auto& c : LineCases()) {
    const std::string path = Path("lines.txt");
    ASSERT_TRUE(WriteWholeFile(path, c.content));
    for (const char* mode : {"r", "rn"}) {
      File file(path.c_str());
      ASSERT_TRUE(file.Open(mode));
      EXPECT_EQ(ReadLines(file, c.size, c.strip), c.lines) << c.name << ", mode " << mode;
      EXPECT_TRUE(file.IsEof()) << c.name << ", mode " << mode;
      EXPECT_TRUE(file.Close()) << c.name << ", mode " << mode;
    }
    Memory memory;
    ASSERT_TRUE(memory.Open("c"));
    ASSERT_TRUE(memory.Write(c.content.data(), static_cast<std::int32_t>(c.content.size())));
    ASSERT_EQ(memory.Seek(0, 0), 0);
    EXPECT_EQ(ReadLines(memory, c.size, c.strip), c.lines) << c.name << ", memory";
    EXPECT_TRUE(memory.Close()) << c.name;
    EXPECT_FALSE(HasError()) << c.name;
  }
}

// The generic reader steps back after a CR; in scrambled mode that step must rewind the
// keystream too.
TEST_F(FileTest, ReadLineInScrambledMode) {
  const std::uint32_t seed = 0xC0FFEE;
  for (const auto& c : LineCases()) {
    const std::string path = Path("lines.bin");
    File writer(path.c_str());
    ASSERT_TRUE(writer.Open("cd"));
    writer.StartScramble(seed);
    ASSERT_TRUE(writer.Write(c.content.data(), static_cast<std::int32_t>(c.content.size())));
    ASSERT_TRUE(writer.Close());
    File reader(path.c_str());
    ASSERT_TRUE(reader.Open("r"));
    reader.StartScramble(seed);
    EXPECT_EQ(ReadLines(reader, c.size, c.strip), c.lines) << c.name;
    EXPECT_TRUE(reader.Close()) << c.name;
  }
}

// ---- whole streams to and from files ----

TEST_F(FileTest, SaveAndLoadRoundTrip) {
  for (const std::int32_t size : {0, 1, 3000}) {
    ClearError();
    const std::string path = Path("saved.bin");
    ASSERT_TRUE(WriteWholeFile(path, "older content"));
    Memory source;
    ASSERT_TRUE(source.Open("c"));
    ASSERT_TRUE(source.Write(Pattern(static_cast<std::size_t>(size)).data(), size));
    EXPECT_TRUE(SaveStreamToFile(source, path.c_str())) << size;
    EXPECT_TRUE(SameBytes(ReadWholeFile(path), Pattern(static_cast<std::size_t>(size)))) << size;
    EXPECT_EQ(dir.List(), std::vector<std::string>{"saved.bin"}) << size;

    Memory loaded;
    ASSERT_TRUE(loaded.Open("c"));
    ASSERT_TRUE(loaded.Write("stale", 5));
    EXPECT_TRUE(LoadStreamFromFile(loaded, path.c_str())) << size;
    EXPECT_EQ(loaded.GetSize(), size);
    ASSERT_TRUE(loaded.Open(nullptr));
    EXPECT_TRUE(SameBytes(ReadAll(loaded, size), Pattern(static_cast<std::size_t>(size))));
    EXPECT_FALSE(HasError()) << size;
  }
}

// Saving used to open the target with "cd", so a failed write destroyed the old file.
TEST_F(FileTest, FailedSaveLeavesTheOldFile) {
  const std::string path = Path("saved.bin");
  ASSERT_TRUE(WriteWholeFile(path, "older content"));
  PieceStream failing(Pattern(3000), 1700);
  EXPECT_FALSE(SaveStreamToFile(failing, path.c_str()));
  EXPECT_EQ(ReadWholeFile(path), "older content");
  EXPECT_EQ(dir.List(), std::vector<std::string>{"saved.bin"});

  // Odd pieces are no failure.
  PieceStream pieces(Pattern(3000));
  EXPECT_TRUE(SaveStreamToFile(pieces, path.c_str()));
  EXPECT_TRUE(SameBytes(ReadWholeFile(path), Pattern(3000)));
}

TEST_F(FileTest, SaveRefusesAReadOnlyTargetAndALostDirectory) {
  const std::string path = Path("locked.bin");
  ASSERT_TRUE(WriteWholeFile(path, "keep"));
  ASSERT_TRUE(platform::SetReadOnly(path, true));
  Memory source;
  ASSERT_TRUE(source.Open("c"));
  ASSERT_TRUE(source.Write("new", 3));
  EXPECT_FALSE(SaveStreamToFile(source, path.c_str()));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorText(ERR_CREATE_FILE, path)));
  EXPECT_EQ(ReadWholeFile(path), "keep");

  ClearError();
  const std::string lost = Path("no-such-dir/x.bin");
  EXPECT_FALSE(SaveStreamToFile(source, lost.c_str()));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorText(ERR_CREATE_FILE, lost)));
  EXPECT_EQ(dir.List(), std::vector<std::string>{"locked.bin"});
}

TEST_F(FileTest, LoadFromMissingFileFails) {
  const std::string path = Path("absent.bin");
  Memory target;
  EXPECT_FALSE(LoadStreamFromFile(target, path.c_str()));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorText(ERR_OPEN_FILE, path)));
}

TEST_F(FileTest, CopyToFromAFile) {
  const std::string path = Path("copy.bin");
  ASSERT_TRUE(WriteWholeFile(path, Pattern(1300)));
  File source(path.c_str());
  Memory target;
  ASSERT_TRUE(target.Open("c"));
  EXPECT_TRUE(source.CopyTo(target, 0));  // size first, then the bytes
  ASSERT_EQ(target.Seek(0, 0), 0);
  EXPECT_EQ(target.ReadLong(), 1300);
  EXPECT_TRUE(SameBytes(ReadAll(target, 1300), Pattern(1300)));

  // More than the file holds: error 4 and false.
  Memory other;
  ASSERT_TRUE(other.Open("c"));
  EXPECT_FALSE(source.CopyTo(other, 1301));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorMessage(ERR_READ)));
}

}  // namespace
