// Reading page records: the header, the layouts of older versions, data blocks, and files
// that are refused.
#include "render/ZVRecordReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "render/tests/ZVRecordBytes.h"

namespace zv_record_reader_test {

using zvtest::Bytes;
using zvtest::Header;
using zvtest::Words;
using zvtest::operator+;

// The function returns void because the ASSERT macros return from it on failure. That ends only
// this helper, not the calling test. The final Seek puts the reader at the header.
void Fill(Memory& memory, const Bytes& bytes) {
  ASSERT_TRUE(memory.Open("c"));
  ASSERT_TRUE(memory.Write(bytes.data(), static_cast<std::int32_t>(bytes.size())));
  ASSERT_EQ(memory.Seek(0, 0), 0);
}

// Version 336 stores eight arguments for opcodes 2 and 19. The reader fills the rest with zeros,
// so callers can use the newest argument positions for any of these files.
TEST(ZVRecordReaderTest, OlderLayoutsReadAsTheNewestWithZeros) {
  Memory memory;
  Fill(memory, Header(336, 10, 20, 30, 40) + Words({2, 1, 2, 3, 4, 5, 6, 7, 8}) +
                   Words({19, 1, 2, 3, 4, 5, 0, 8, 1}) + Words({0}) + Words({1, 0}) + Bytes{0xAA} +
                   Words({-1}));
  ZVRecordReader reader(memory);
  ASSERT_TRUE(reader.ReadHeader());
  EXPECT_EQ(reader.GetVersion(), 336);
  int x, y, w, h;
  reader.GetBox(x, y, w, h);
  // The file holds width and height before x and y, while GetBox returns x and y first.
  EXPECT_EQ((std::vector<int>{x, y, w, h}), (std::vector<int>{30, 40, 10, 20}));

  ASSERT_TRUE(reader.Next());
  EXPECT_EQ(reader.Opcode(), 2);
  EXPECT_EQ(reader.Arg(7), 8);
  EXPECT_EQ(reader.Arg(8), 0);  // dash index
  EXPECT_EQ(reader.Arg(9), 0);  // dash rest
  ASSERT_TRUE(reader.Next());
  EXPECT_EQ(reader.Opcode(), 19);
  EXPECT_EQ(reader.Arg(7), 1);
  EXPECT_EQ(reader.Arg(8), 0);  // rotation
  EXPECT_TRUE(reader.Palette().empty());
  EXPECT_EQ(reader.Data(), Bytes{0xAA});
  // The end record makes Next return false without setting an error, which is how a caller tells a
  // normal end from a broken file.
  EXPECT_FALSE(reader.Next());
  EXPECT_FALSE(HasError());
}

// The header announces one font in the first table and none in the second. The entry takes 32
// bytes, with its face name starting at byte 3.
TEST(ZVRecordReaderTest, DataBlocksAndFontTablesAreRead) {
  Memory memory;
  Bytes font(32, 0);
  font[3] = 'M';
  Fill(memory, Bytes{'Z', 'V'} + Words({353, 0, 0, 0, 0, 0, 0, 1, 0}) + font + Words({-2, 9}) +
                   Words({2, 0}) + Bytes{1, 2} + Words({-3, 1, 2, 3, 4}) + Words({0, 0}) +
                   Words({-1}));
  ZVRecordReader reader(memory);
  ASSERT_TRUE(reader.ReadHeader());
  ASSERT_EQ(reader.GetChineseFonts().size(), 1u);
  EXPECT_STREQ(reader.GetChineseFonts()[0].faceName, "M");
  EXPECT_TRUE(reader.GetAllFonts().empty());
  ASSERT_TRUE(reader.Next());
  EXPECT_EQ(reader.Data(), (Bytes{1, 2}));
  ASSERT_TRUE(reader.Next());
  EXPECT_EQ(reader.Opcode(), -3);
  EXPECT_EQ(reader.Arg(3), 4);
  // A zero-length block must also clear the two bytes left from the previous record.
  EXPECT_TRUE(reader.Data().empty());
  EXPECT_FALSE(reader.Next());
}

TEST(ZVRecordReaderTest, BadFilesAreRefused) {
  const Bytes cases[] = {
      Header(354, 0, 0, 0, 0) + Words({-1}),                         // too new
      Bytes{'Z', 'W'} + Words({353, 0, 0, 0, 0, 0, 0, 0, 0, -1}),    // wrong magic
      Bytes{'Z', 'V'} + Words({353, 0, 0, 0, 0, 0, 0, 100, 0, -1}),  // fonts beyond the end
  };
  for (const Bytes& bytes : cases) {
    // The error state outlives a case, so without this an earlier failure would satisfy HasError.
    ClearError();
    Memory memory;
    Fill(memory, bytes);
    ZVRecordReader reader(memory);
    EXPECT_FALSE(reader.ReadHeader());
    EXPECT_TRUE(HasError());
  }
  // These bodies follow a valid header, so ReadHeader succeeds and the first Next must fail. An
  // empty body is an error too: only the -1 record ends a file properly.
  const Bytes records[] = {
      Words({2, 1, 2}),                                       // arguments cut short
      Words({-2, 0}) + Words({100, 0}),                       // block beyond the end
      Words({19, 0, 0, 1, 1, 0, 3, 1, 1, 0}) + Words({257}),  // palette too long
      Bytes{},                                                // no end record
  };
  for (const Bytes& body : records) {
    ClearError();
    Memory memory;
    Fill(memory, Header(353, 0, 0, 0, 0) + body);
    ZVRecordReader reader(memory);
    ASSERT_TRUE(reader.ReadHeader());
    EXPECT_FALSE(reader.Next());
    EXPECT_TRUE(HasError());
  }
}

}  // namespace zv_record_reader_test
