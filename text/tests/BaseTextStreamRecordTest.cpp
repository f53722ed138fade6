// The binary form of text streams: the format record of each version, a word list byte for
// byte, word lists read back into a text, all or nothing, and counts no stream could hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "render/FontTables.h"
#include "testsupport/Big5Print.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"
#include "text/Big5Code.h"
#include "text/TextReadContext.h"
#include "text/tests/TextTestSupport.h"

namespace base_text_stream_record_test {

// A double-byte character, used wherever a test needs a code that does not fit in one byte.
constexpr int kZhong = Big5Code("中");

// The checksum goes in and out: the caller sets the starting value and WriteFormat adds to it. The
// checks are EXPECT because gtest's ASSERT can't be used in a function that returns a value.
std::string FormatRecord(const BaseTextStream& stream, std::int32_t& checksum) {
  Memory file;
  EXPECT_TRUE(file.Open("c"));
  EXPECT_TRUE(stream.WriteFormat(file, checksum));
  return MemoryBytes(file);
}

// The default range covers the whole stream, since WriteWords clamps both ends to the words
// present. The starting checksum matters for the bytes as well as the sum, because each word's
// code is scrambled with the running value.
std::string WordList(BaseTextStream& stream, std::int32_t& checksum, std::int32_t first = 0,
                     std::int32_t last = 0x7FFFFFFF) {
  Memory file;
  EXPECT_TRUE(file.Open("c"));
  EXPECT_TRUE(stream.WriteWords(file, checksum, first, last));
  return MemoryBytes(file);
}

// The English font and the second colour are fetched but not compared. Tests that care about the
// English font look at bytes 9 and 10 of a written record instead.
void ExpectFormat(const BaseTextStream& stream, std::vector<int> want, std::uint32_t color) {
  int chinese, english, size, scale, style, direction;
  std::uint32_t got, back;
  stream.GetDefaultFormat(chinese, english, size, scale, style, direction, got, back);
  EXPECT_EQ((std::vector<int>{chinese, size, scale, style, direction}), want);
  EXPECT_EQ(got, color);
}

TEST(BaseTextStreamRecordTest, FormatRecordByteForByteAndBackInEachVersion) {
  BaseTextStream stream;
  stream.SetDefaultFormat(3, 5, 41, 0x80 | 90, 0x0102, 0x0800, 0x332211);
  stream.SetNotPrinted(true);
  std::int32_t checksum = 100;
  const std::string record = FormatRecord(stream, checksum);
  // The layout is 18 bytes: the colour's low byte first, three zero bytes, the flags at offset 6,
  // the Chinese font at 7, the English font at 9, the size at 11, the scale as a single byte at
  // 13, the style at 14 and the direction at 16.
  EXPECT_EQ(record, Bytes({0x11, 0x22, 0x33, 0, 0, 0, 1}) + Le16(3) + Le16(5) + Le16(41) +
                        Bytes({0x80 | 90}) + Le16(0x0102) + Le16(0x0800));
  // 0x11 + 0x22 + 0x33 + 3 + 5 + 41 + 0xDA + 0x102 + 0x800 + the flags 1
  EXPECT_EQ(checksum, 100 + 2676);

  struct Case {
    int version;
    std::string record;
    bool notPrinted;
  };
  // Before version 262 the record has no flags byte.
  const Case cases[] = {{263, record, true},
                        {262, record, true},
                        {261, record.substr(0, 6) + record.substr(7), false},
                        {256, record.substr(0, 6) + record.substr(7), false}};
  for (const Case& c : cases) {
    Memory file;
    // The extra bytes show that reading stops exactly at the record's end, which the Tell check
    // below relies on. A reader expecting a flags byte in version 261 would run one byte into
    // them.
    LoadMemory(file, c.record + "tail");
    BaseTextStream read;
    std::int32_t sum = 100;
    TextReadContext context;
    context.textVersion = c.version;
    ASSERT_TRUE(read.ReadFormat(file, sum, context)) << c.version;
    EXPECT_EQ(file.Tell(), static_cast<std::int32_t>(c.record.size()));
    // Without the flags byte the sum lacks its 1, giving 2675 instead of 2676.
    EXPECT_EQ(sum, 100 + 2676 - (c.notPrinted ? 0 : 1)) << c.version;
    EXPECT_EQ(read.IsNotPrinted(), c.notPrinted);
    ExpectFormat(read, {3, 41, 0x80 | 90, 0x0102, 0x0800}, 0x332211);
    // The stream keeps its English font and writes it back.
    std::int32_t again = 0;
    // Offset 9 holds for the old versions too, because writing includes the flags byte whatever
    // version was read.
    EXPECT_EQ(FormatRecord(read, again).substr(9, 2), Le16(5));
  }

  // Mapped fonts, and a record cut short changes nothing.
  GetFontTables().defaultChinese = 8;
  // The stored font number is the index into the map: the record's Chinese font 3 becomes 30. The
  // English map has a single entry, so font 5 has none and is written back as 0.
  const std::uint32_t chineseMap[] = {0, 0, 0, 30};
  const std::uint32_t englishMap[] = {40};
  Memory file;
  LoadMemory(file, record);
  BaseTextStream mapped;
  TextReadContext context;
  context.chineseFontCount = 4;
  context.chineseFontMap = chineseMap;
  context.englishFontCount = 1;
  context.englishFontMap = englishMap;
  std::int32_t sum = 0;
  ASSERT_TRUE(mapped.ReadFormat(file, sum, context));
  ExpectFormat(mapped, {30, 41, 0x80 | 90, 0x0102, 0x0800}, 0x332211);
  std::int32_t written = 0;
  EXPECT_EQ(FormatRecord(mapped, written).substr(9, 2), Le16(0)) << "5 lies outside the map";

  ClearError();
  // One byte short of 18: only the direction's high byte is missing, so every earlier field could
  // be read, yet none of them may reach the stream.
  LoadMemory(file, record.substr(0, 17));
  BaseTextStream cut;
  ASSERT_FALSE(cut.ReadFormat(file, sum, TextReadContext()));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorText(ERR_READ)));
  // The 8 is the default Chinese font set in the font tables above, not the 3 in the record.
  ExpectFormat(cut, {8, BaseTextStream::kDefaultSize, 100, 0, 0}, 0);
}

TEST(BaseTextStreamRecordTest, WordListByteForByte) {
  BaseTextStream stream;
  ASSERT_TRUE(stream.InsertText("xa中y", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  std::int32_t checksum = 7;
  const std::string list = WordList(stream, checksum, 1, 2);
  // The count enters the sum before the first word's key is taken.
  const std::int32_t afterCount = 7 + 2;
  // The running sum takes in the word's code, the two stored numbers 0 and 41, and also 100 and
  // 0xFFFFFF, which do not appear in the bytes. Here 9 + 238 + 16777215 makes 16777462, the key
  // for the second word.
  const std::int32_t afterFirst = afterCount + ('a' + 0 + 41 + 100) + 0xFFFFFF;
  EXPECT_EQ(list, Le32(2) + Bytes({0}) + Scrambled('a', afterCount) + Le16(0) + Le16(41) +
                      Bytes({0}) + Scrambled(kZhong, afterFirst) + Le16(0) + Le16(41));
  EXPECT_EQ(checksum, afterFirst + (kZhong + 0 + 41 + 100) + 0xFFFFFF);

  std::int32_t empty = 7;
  // A first index past the last writes just a zero count, which leaves the checksum at 7.
  EXPECT_EQ(WordList(stream, empty, 3, 2), Le32(0));
  EXPECT_EQ(empty, 7);
  // The range -4 to 99 shrinks to 0 to 3, hence a count of four.
  std::int32_t clamped = 0;
  EXPECT_EQ(WordList(stream, clamped, -4, 99).substr(0, 4), Le32(4));
}

TEST(BaseTextStreamRecordTest, WordListsReadIntoATextAtTheirIndex) {
  BaseTextStream source;
  ASSERT_TRUE(source.InsertText("中\n文", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  source.GetWord(0)->SetColor(0x0000FF);
  // Reading must start from the same value, 31, since the codes are unscrambled with the running
  // checksum.
  std::int32_t written = 31;
  Memory file;
  const std::string list = WordList(source, written);
  // The written checksum follows the list, so that reading it at the end proves ReadWords consumed
  // the list and nothing more.
  LoadMemory(file, list + Le32(written));

  BaseTextStream target;
  ASSERT_TRUE(target.InsertText("ab", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  std::int32_t read = 31;
  ASSERT_TRUE(target.ReadWords(file, read, TextReadContext(), 1));
  EXPECT_EQ(read, written);
  // The line feed is held as code 13, and the three words land between 'a' and 'b' because the
  // index is 1.
  EXPECT_EQ(Codes(target), (std::vector<int>{'a', kZhong, 13, Big5Code("文"), 'b'}));
  EXPECT_EQ(target.GetWord(1)->GetColor(), 0x0000FFu);
  EXPECT_EQ(file.ReadLong(), written);
}

TEST(BaseTextStreamRecordTest, AFailedWordListLeavesTheTextAsItWas) {
  BaseTextStream source;
  ASSERT_TRUE(source.InsertText("abcd", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  std::int32_t written = 0;
  std::string good = WordList(source, written);
  std::string badThird = good;
  // Four count bytes and two words of seven bytes come first, so this is offset 18. Two good words
  // precede the bad one, and they must not stay in the text either.
  badThird[4 + 7 + 7] = 2;  // the third word's form byte
  struct Case {
    const char* what;
    std::string list;
    std::string error;
  };
  const Case cases[] = {
      {"a bad third word", badThird, ErrorText(ERR_BAD_DATA, "文字")},
      {"cut inside the last word", good.substr(0, good.size() - 1), ErrorText(ERR_READ)},
      // Every word takes seven bytes at least: a count the bytes cannot hold allocates nothing.
      {"a count beyond the bytes", Le32(5) + good.substr(4), ErrorText(ERR_READ)},
      {"a huge count", Le32(0x7FFFFFFF) + good.substr(4), ErrorText(ERR_READ)},
      {"a negative count", Le32(-1) + good.substr(4), ErrorText(ERR_READ)},
      {"no count", "\x01\x02", ErrorText(ERR_READ)},
  };
  for (const Case& c : cases) {
    ClearError();
    BaseTextStream target;
    ASSERT_TRUE(target.InsertText("xyz", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
    // Inserting the text may have marked an area dirty; clearing it means anything found below
    // comes from the failed read.
    target.ResetDirtyRect();
    Memory file;
    LoadMemory(file, c.list);
    std::int32_t checksum = 0;
    EXPECT_FALSE(target.ReadWords(file, checksum, TextReadContext(), 1)) << c.what;
    EXPECT_EQ(Codes(target), (std::vector<int>{'x', 'y', 'z'})) << c.what;
    // One chunk of three words shows that the failure left no split or additional chunk behind,
    // which the codes alone would not reveal.
    EXPECT_EQ(target.GetChunkSizes(), (std::vector<std::int32_t>{3})) << c.what;
    EXPECT_EQ(Big5(GetErrorText()), Big5(c.error)) << c.what;
    int x1, y1, x2, y2;
    target.TakeDirtyRect(x1, y1, x2, y2);
    // A left edge beyond the right one is an empty rectangle: the failed read asked for no
    // redrawing.
    EXPECT_GT(x1, x2) << c.what;
  }
}

}  // namespace base_text_stream_record_test
