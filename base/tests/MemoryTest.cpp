// The in-memory stream: block edges, reads beyond the size, reopening, large streams, and
// the value helpers' byte layout shared by every stream.
#include "base/Memory.h"

#include <gtest/gtest.h>

#include <string>

#include "base/Error.h"
#include "testsupport/Big5Print.h"
#include "testsupport/NothrowFailure.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

// Drives in-memory streams through open, write, seek, read and close, and compares what comes back
// with what went in. Opening with "c" starts an empty stream, while opening with a null mode
// rewinds and keeps the bytes. A failed read or write sticks: later calls are refused and Close
// returns false until the stream is opened again. Failures are also posted to an error slot that
// outlives a single test, so SetUp clears it first.
class MemoryTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearError(); }

  // Reads everything from position 0 and leaves the position at the end, so a test that reads on
  // afterwards has to seek first.
  static std::string Contents(Memory& memory) {
    std::string bytes(static_cast<std::size_t>(memory.GetSize()), '\0');
    EXPECT_EQ(memory.Seek(0, 0), 0);
    EXPECT_EQ(memory.Read(bytes.data(), memory.GetSize()), memory.GetSize());
    return bytes;
  }
  static std::string ErrorText(int code) { return ErrorMessage(code); }
};

TEST_F(MemoryTest, BlockEdgeAt1024) {
  Memory memory;
  ASSERT_TRUE(memory.Open("c"));
  const std::string bytes = Pattern(1025);
  // The first write ends exactly at 1024 bytes and the second puts a single byte beyond that edge.
  ASSERT_TRUE(memory.Write(bytes.data(), 1024));
  EXPECT_EQ(memory.GetSize(), 1024);
  ASSERT_TRUE(memory.Write(bytes.data() + 1024, 1));
  EXPECT_EQ(memory.GetSize(), 1025);
  EXPECT_EQ(memory.Tell(), 1025);

  char across[10];
  // Seven bytes from 1018 take six before the edge (1018 to 1023) and one after it (1024). The
  // read ends at the size, 1025, which is why IsEof holds next.
  ASSERT_EQ(memory.Seek(1018, 0), 1018);
  ASSERT_EQ(memory.Read(across, 7), 7);
  EXPECT_EQ(std::string(across, 7), bytes.substr(1018, 7));
  EXPECT_TRUE(memory.IsEof());
  EXPECT_TRUE(SameBytes(Contents(memory), bytes));
  EXPECT_TRUE(memory.Close());
  EXPECT_FALSE(HasError());
}

TEST_F(MemoryTest, ReadBeyondSizeFailsUntilReopened) {
  Memory memory;
  ASSERT_TRUE(memory.Open("c"));
  ASSERT_TRUE(memory.Write("0123456789", 10));
  // Origin 2 counts from the end: 10 - 5 = 5. Five bytes are left, yet asking for ten delivers 0
  // rather than a short read of 5.
  ASSERT_EQ(memory.Seek(-5, 2), 5);
  char buffer[10] = {};
  EXPECT_EQ(memory.Read(buffer, 10), 0);
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorText(ERR_READ)));
  EXPECT_EQ(memory.Read(buffer, 1), 0);  // failed: refuses even what is there
  EXPECT_FALSE(memory.Write("x", 1));
  // Close reports the earlier failure through its result, but the stream can still be reopened.
  EXPECT_FALSE(memory.Close());

  ASSERT_TRUE(memory.Open(nullptr));  // rewinds, keeps the bytes
  EXPECT_EQ(memory.Read(buffer, 10), 10);
  EXPECT_EQ(std::string(buffer, 10), "0123456789");
  EXPECT_TRUE(memory.Close());
  EXPECT_EQ(memory.Read(buffer, 0), 0);  // Close left it usable

  ASSERT_TRUE(memory.Open("C"));
  EXPECT_EQ(memory.GetSize(), 0);
}

TEST_F(MemoryTest, ClosedStreamRefusesWork) {
  Memory memory;
  char byte = 0;
  EXPECT_FALSE(memory.Write("x", 1));
  EXPECT_EQ(memory.Read(&byte, 1), 0);
  EXPECT_FALSE(memory.Close());
  ASSERT_TRUE(memory.Open("c"));
  ASSERT_TRUE(memory.Write("x", 1));
  // Dropping the blocks takes the size to 0 and also ends writing: the same one-byte write that
  // just succeeded is now refused.
  memory.FreeBlocks();
  EXPECT_EQ(memory.GetSize(), 0);
  EXPECT_FALSE(memory.Write("x", 1));
}

TEST_F(MemoryTest, WritePastTheEndLeavesZeros) {
  Memory memory;
  ASSERT_TRUE(memory.Open("c"));
  ASSERT_TRUE(memory.Write("ab", 2));
  // A seek past the end is accepted. The write at 3000 then makes the size 3001, and the gap from
  // 2 to 2999, 2998 bytes, must read as zeros.
  ASSERT_EQ(memory.Seek(3000, 0), 3000);
  ASSERT_TRUE(memory.Write("z", 1));
  EXPECT_EQ(memory.GetSize(), 3001);
  EXPECT_TRUE(SameBytes(Contents(memory), "ab" + std::string(2998, '\0') + "z"));
  // A seek to a negative position returns -1 and leaves the position where Contents put it, at the
  // end.
  EXPECT_EQ(memory.Seek(-1, 0), -1);
  EXPECT_EQ(memory.Tell(), 3001);
}

// Block counters used to be 16-bit and wrapped at 32 MB. The stream is written from one
// chunk whose length does not divide 32 MB, so a wrapped block index shows as wrong bytes.
TEST_F(MemoryTest, StreamBeyond32MegabytesKeepsItsBytes) {
  // 34 chunks make 34,000,102 bytes, just over the 33,554,432 of 32 MB. Position 33,559,432 should
  // hold chunk byte 559,333; an index wrapped at 32 MB would deliver byte 5000 instead.
  const std::int32_t chunkSize = 1000003;
  const std::int32_t chunks = 34;
  const std::int32_t size = chunkSize * chunks;
  ASSERT_GT(size, 32 * 1024 * 1024);
  const std::string chunk = Pattern(static_cast<std::size_t>(chunkSize));
  Memory memory;
  ASSERT_TRUE(memory.Open("c"));
  for (int i = 0; i < chunks; ++i) ASSERT_TRUE(memory.Write(chunk.data(), chunkSize));
  EXPECT_EQ(memory.GetSize(), size);
  EXPECT_EQ(memory.Tell(), size);
  // The start, a piece with three bytes before the 32 MB mark and seven after it, a piece well
  // past the mark, and the last ten bytes.
  for (const std::int32_t at : {0, 32 * 1024 * 1024 - 3, 32 * 1024 * 1024 + 5000, size - 10}) {
    char piece[10];
    ASSERT_EQ(memory.Seek(at, 0), at);
    ASSERT_EQ(memory.Read(piece, 10), 10);
    std::string expected;
    for (std::int32_t p = at; p < at + 10; ++p)
      expected += chunk[static_cast<std::size_t>(p % chunkSize)];
    EXPECT_EQ(std::string(piece, 10), expected) << at;
  }
  // Relies on size - 10 being the last place tried, since that read ends exactly at the size.
  EXPECT_EQ(memory.GetRemaining(), 0);
}

TEST_F(MemoryTest, GetRemainingIsNeverNegative) {
  Memory memory;
  ASSERT_TRUE(memory.Open("c"));
  ASSERT_TRUE(memory.Write(Pattern(1000).data(), 1000));
  ASSERT_EQ(memory.Seek(400, 0), 400);
  EXPECT_EQ(memory.GetRemaining(), 600);
  // The plain difference would be 1000 - 1200 = -200; it is reported as 0.
  ASSERT_EQ(memory.Seek(1200, 0), 1200);
  EXPECT_EQ(memory.GetRemaining(), 0);
}

TEST_F(MemoryTest, AllocationFailurePostsNoMemory) {
  Memory fresh;
  {
    NothrowFailure failure;
    EXPECT_FALSE(fresh.Open("c"));
  }
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorText(ERR_NO_MEMORY)));

  // Without this the second comparison could pass on the text left by the first failure.
  ClearError();
  Memory growing;
  ASSERT_TRUE(growing.Open("c"));
  // Fills 1024 bytes exactly, so that the next byte needs new memory and meets the forced failure.
  ASSERT_TRUE(growing.Write(Pattern(1024).data(), 1024));
  {
    NothrowFailure failure;
    EXPECT_FALSE(growing.Write("x", 1));
  }
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorText(ERR_NO_MEMORY)));
  EXPECT_FALSE(growing.Close());
}

TEST_F(MemoryTest, ValueHelpersAreLittleEndian) {
  Memory memory;
  ASSERT_TRUE(memory.Open("c"));
  EXPECT_TRUE(memory.WriteChar('A'));
  EXPECT_TRUE(memory.WriteShort(-2));
  EXPECT_TRUE(memory.WriteUShort(0xABCD));
  EXPECT_TRUE(memory.WriteLong(0x12345678));
  EXPECT_TRUE(memory.WriteLong(-1));
  EXPECT_TRUE(memory.WriteBool(true));
  EXPECT_TRUE(memory.WriteBool(false));
  EXPECT_TRUE(memory.WriteLine("ok"));
  EXPECT_TRUE(memory.WriteLine(nullptr));
  // The values start at offsets 0, 1, 3, 5, 9, 13, 14, 15 and 19, 21 bytes in all; the seeks below
  // use these offsets.
  const unsigned char expected[] = {
      0x41,                    // WriteChar 'A'
      0xFE, 0xFF,              // WriteShort -2
      0xCD, 0xAB,              // WriteUShort 0xABCD
      0x78, 0x56, 0x34, 0x12,  // WriteLong 0x12345678
      0xFF, 0xFF, 0xFF, 0xFF,  // WriteLong -1
      0x01,                    // WriteBool true
      0x00,                    // WriteBool false
      'o', 'k', 0x0D, 0x0A,    // WriteLine "ok"
      0x0D, 0x0A,              // WriteLine null
  };
  EXPECT_EQ(Contents(memory),
            std::string(reinterpret_cast<const char*>(expected), sizeof expected));

  ASSERT_EQ(memory.Seek(1, 0), 1);
  EXPECT_EQ(memory.ReadShort(), -2);
  // Offset 9 is the start of the long -1, so two of its FF bytes read as -1 signed and as 65535
  // unsigned.
  ASSERT_EQ(memory.Seek(9, 0), 9);
  EXPECT_EQ(memory.ReadShort(), -1);
  ASSERT_EQ(memory.Seek(9, 0), 9);
  EXPECT_EQ(memory.ReadUShort(), 65535);
  EXPECT_EQ(memory.ReadUShort(), 65535);
  // From here the reads run on without a seek, from offset 3 through the two bools at 13 and 14.
  ASSERT_EQ(memory.Seek(3, 0), 3);
  EXPECT_EQ(memory.ReadUShort(), 0xABCD);
  EXPECT_EQ(memory.ReadLong(), 0x12345678);
  EXPECT_EQ(memory.ReadLong(), -1);
  EXPECT_TRUE(memory.ReadBool());
  EXPECT_FALSE(memory.ReadBool());
  ASSERT_EQ(memory.Seek(10, 0), 10);
  EXPECT_EQ(memory.ReadUChar(), 0xFF);
  EXPECT_TRUE(memory.ReadBool());  // any non-zero byte
  EXPECT_FALSE(HasError());

  // Only the final 0D 0A is left, two bytes where a long needs four. This comes last because the
  // failed read leaves the stream refusing further work.
  ASSERT_GE(memory.Seek(-2, 2), 0);
  EXPECT_EQ(memory.ReadLong(), 0);  // nothing delivered reads as zero
  EXPECT_TRUE(HasError());
}

TEST_F(MemoryTest, CopyHelpers) {
  // CopyTo with n <= 0 writes the size first, even for an empty stream.
  Memory empty, target;
  ASSERT_TRUE(target.Open("c"));
  EXPECT_TRUE(empty.CopyTo(target, 0));
  EXPECT_EQ(Contents(target), std::string(4, '\0'));

  // CopyFrom reads that size back and takes exactly the bytes after it.
  Memory source, copy;
  ASSERT_TRUE(source.Open("c"));
  ASSERT_TRUE(source.WriteLong(5));
  // One byte more than the stored count of 5, so a copy that ran to the end would show the '!'.
  // The source must stop at 4 + 5 = 9.
  ASSERT_TRUE(source.Write("hello!", 6));
  ASSERT_EQ(source.Seek(0, 0), 0);
  EXPECT_TRUE(copy.CopyFrom(source, 0));
  EXPECT_EQ(Contents(copy), "hello");
  EXPECT_EQ(source.Tell(), 9);
  EXPECT_FALSE(HasError());
}

// A stored count is bounded by what the other stream still holds.
TEST_F(MemoryTest, CopyFromRefusesACountBeyondTheData) {
  // One more than the ten bytes that follow, the largest 32-bit value, and a negative count. Each
  // must fail before anything lands in the copy.
  for (const std::int32_t stored : {11, 0x7FFFFFFF, -3}) {
    ClearError();
    Memory source, copy;
    ASSERT_TRUE(source.Open("c"));
    ASSERT_TRUE(source.WriteLong(stored));
    ASSERT_TRUE(source.Write("0123456789", 10));
    ASSERT_EQ(source.Seek(0, 0), 0);
    EXPECT_FALSE(copy.CopyFrom(source, 0)) << stored;
    EXPECT_EQ(copy.GetSize(), 0) << stored;
    EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorText(ERR_READ))) << stored;
  }
}

// Readers must not depend on a stream delivering all it is asked for in one call.
TEST_F(MemoryTest, CopyFromStreamDeliveringOddPieces) {
  const std::string bytes = Pattern(2000);
  PieceStream source(bytes);
  Memory copy;
  ASSERT_TRUE(copy.Open("c"));
  // A positive count writes no size in front, so the copy equals the pattern exactly.
  EXPECT_TRUE(source.CopyTo(copy, 2000));
  EXPECT_TRUE(SameBytes(Contents(copy), bytes));

  PieceStream failing(bytes, 1300);
  Memory partial;
  ASSERT_TRUE(partial.Open("c"));
  EXPECT_FALSE(failing.CopyTo(partial, 2000));
}

}  // namespace
