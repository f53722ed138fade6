// The binary form of words: golden short and long records, the records of every text version
// read back, the key taken from the running checksum, refused records, font maps and object
// words written and read.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/Error.h"
#include "base/Memory.h"
#include "render/FontTables.h"
#include "render/ImageData.h"
#include "render/Site.h"
#include "render/ZVFile.h"
#include "testsupport/Big5Print.h"
#include "text/BaseWord.h"
#include "text/Big5Code.h"
#include "text/OleObject.h"
#include "text/TextReadContext.h"
#include "text/tests/TextTestSupport.h"

namespace base_word_record_test {

constexpr int kZhong = Big5Code("中");
constexpr int kYi = Big5Code("一");

// Colour, style and direction are 0 and the scale is 100, the values that let a word be written as
// a short record.
BaseWord PlainWord(int code, int font, int size) {
  return BaseWord(code, 0, font, size, 100, 0, 0, 0, nullptr);
}

// The code is scrambled with the checksum as it stands before the record, and the record's values
// are then added to it. Both starting values are therefore part of the expected bytes.
TEST(BaseWordRecordTest, ShortAndLongRecordsByteForByte) {
  std::int32_t checksum = 1000;
  // The short record has 7 bytes: the form byte 0, two for the code, two for the font and two for
  // the size. The scale is not stored but still counts in the checksum.
  EXPECT_EQ(WordRecord(PlainWord(kZhong, 3, 41), checksum),
            Bytes({0}) + Scrambled(kZhong, 1000) + Le16(3) + Le16(41));
  // code + font + size + the scale 100, then the shade colour of no shading.
  EXPECT_EQ(checksum, 1000 + (0xA4A4 + 3 + 41 + 100) + 0xFFFFFF);

  // Each field has a value of its own, so that two swapped fields would change the bytes. The text
  // colour is stored with its low byte first, 0x563412 as 12 34 56, and enters the checksum byte
  // by byte, whereas the shade colour is added as one number.
  BaseWord word(65, 0x563412, 2, 50, 0x80 | 60, 0x0F01, 0x085A, 0, nullptr);
  word.SetBlockAttr(0x41);
  word.SetShade(3, 0x00FF00);
  checksum = 0;
  EXPECT_EQ(WordRecord(word, checksum),
            Bytes({1}) + Scrambled(65, 0) + Bytes({0x12, 0x34, 0x56, 0x41, 3}) + Le32(0x00FF00) +
                Le16(2) + Le16(50) + Bytes({0x80 | 60}) + Le16(0x0F01) + Le16(0x085A));
  // 0x12 + 0x34 + 0x56 + 65 + 2 + 50 + 188 + 0x0F01 + 0x085A, then 0x41 + 0xFF00 + 3.
  EXPECT_EQ(checksum, 6440 + 65348);
}

TEST(BaseWordRecordTest, AnyFormatBeyondCodeFontAndSizeTakesTheLongRecord) {
  struct Case {
    const char* what;
    void (*change)(BaseWord&);
  };
  // Each entry changes a single field of a word that would otherwise be short. A shade colour of 0
  // counts as a format too, because no shading is 0xFFFFFF and not 0.
  const Case cases[] = {
      {"colour", [](BaseWord& w) { w.SetColor(1); }},
      {"scale", [](BaseWord& w) { w.SetScale(99); }},
      {"style", [](BaseWord& w) { w.SetStyle(0x100); }},
      {"direction", [](BaseWord& w) { w.SetDirection(0x0800); }},
      {"block attribute", [](BaseWord& w) { w.SetBlockAttr(1); }},
      {"shade", [](BaseWord& w) { w.SetShade(1, BaseWord::kNoShadeColor); }},
      {"shade colour", [](BaseWord& w) { w.SetShade(0, 0); }},
  };
  // The checksum runs on from word to word, which changes the scrambled code but not the length
  // compared here.
  std::int32_t checksum = 0;
  EXPECT_EQ(WordRecord(PlainWord('a', 0, 41), checksum).size(), 7u);
  // The long record is 21 bytes: form 1, code 2, colour 3, block attribute 1, shade 1, shade
  // colour 4, font 2, size 2, scale 1, style 2 and direction 2.
  for (const Case& c : cases) {
    BaseWord word = PlainWord('a', 0, 41);
    c.change(word);
    EXPECT_EQ(WordRecord(word, checksum).size(), 21u) << c.what;
  }
}

// One stored record with the word it must give. The fields from code to shadeColor are the values
// expected after reading, which may differ from the stored ones.
struct VersionCase {
  const char* what;
  int version;
  std::string record;
  int code, color, font, size, currentSize, scale, currentScale, style, direction, rotation;
  int blockAttr, shade;
  std::uint32_t shadeColor;
  std::int32_t sum;  // what the record adds to the running checksum
};

// Records of each text version, written by hand from the layout of that version, all read
// with the running checksum at kStart.
constexpr std::int32_t kStart = 0x12345;

// Builds the records by hand instead of with Write, since older layouts have to be covered too.
// Every code is scrambled with the key of kStart, so the reader must start from that same
// checksum.
std::vector<VersionCase> VersionCases() {
  // After the colour come three bytes of 9 that are neither kept nor added to the sum. Then follow
  // font 4, size 60, current size 50, scale 90, current scale 80, style, direction and a separate
  // rotation of 45.
  const std::string oldLong = Bytes({1, 2, 3, 9, 9, 9}) + Le16(4) + Le16(60) + Le16(50) +
                              Bytes({90, 80}) + Le16(0x0100) + Le16(0x002D) + Le16(45);
  // 1 + 2 + 3 + 0xA440 + 4 + 60 + 50 + 90 + 80 + 0x100 + 0x2D + 45
  const int oldSum = 42684;
  // This layout has no current size, current scale or rotation of its own. The reader takes them
  // from size, scale and direction, so 0x012D gives a rotation of 301.
  const std::string newLong =
      Bytes({1, 2, 3}) + Le16(4) + Le16(60) + Bytes({90}) + Le16(0x0100) + Le16(0x012D);
  // 1 + 2 + 3 + 0xA440 + 4 + 60 + 90 + 0x100 + 0x12D
  const int newSum = 42765;
  // Version 256 has no form byte: a first value that unscrambles to zero marks a short record, and
  // any other is the code of a long one. Its two trailing values are added to the sum and
  // otherwise unchecked. Short records up to 258 add size and scale twice, while 263 adds them
  // once, plus the shade colour. The sum takes the code as stored: the frame break of 257 adds 10,
  // and the field-name box of 263 adds 260 although the word becomes a space.
  return {
      {"256 short: a zero marker, then the code under the second key", 256,
       Le16(0 ^ Key(kStart)) + Scrambled('B', kStart, 2) + Le16(1) + Le16(30) + Le16(5) + Le16(6),
       'B', 0, 1, 30, 30, 100, 100, 0, 0, 0, 0, 0, 0xFFFFFF, 'B' + 1 + 30 + 30 + 100 + 100 + 5 + 6},
      {"256 long: the first value is the code", 256,
       Scrambled(kYi, kStart) + oldLong + Le16(1) + Le16(2), kYi, 0x030201, 4, 60, 50, 90, 80,
       0x100, 0x2D, 45, 0, 0, 0xFFFFFF, oldSum + 3},
      {"257 short: a frame break stored as 10", 257,
       Bytes({0}) + Scrambled(10, kStart) + Le16(0) + Le16(41), BaseWord::kFrameBreak, 0, 0, 41, 41,
       100, 100, 0, 0, 0, 0, 0, 0xFFFFFF, 10 + 41 + 41 + 100 + 100},
      {"258 short: 10 is a line feed", 258, Bytes({0}) + Scrambled(10, kStart) + Le16(0) + Le16(41),
       10, 0, 0, 41, 41, 100, 100, 0, 0, 0, 0, 0, 0xFFFFFF, 10 + 41 + 41 + 100 + 100},
      {"259 long: dropped bytes, current size and scale, rotation", 259,
       Bytes({1}) + Scrambled(kYi, kStart) + oldLong, kYi, 0x030201, 4, 60, 50, 90, 80, 0x100, 0x2D,
       45, 0, 0, 0xFFFFFF, oldSum},
      {"261 long: no shading yet", 261, Bytes({1}) + Scrambled(kYi, kStart) + newLong, kYi,
       0x030201, 4, 60, 60, 90, 90, 0x100, 0x12D, 0x12D, 0, 0, 0xFFFFFF, newSum},
      {"262 long: block attribute and shading", 262,
       Bytes({1}) + Scrambled(kYi, kStart) + Bytes({1, 2, 3, 0x41, 7}) + Le32(0x00AABB) + Le16(4) +
           Le16(60) + Bytes({90}) + Le16(0x0100) + Le16(0x012D),
       kYi, 0x030201, 4, 60, 60, 90, 90, 0x100, 0x12D, 0x12D, 0x41, 7, 0x00AABB,
       newSum + 0x41 + 0x00AABB + 7},
      {"263 short: a field-name box comes back as a space", 263,
       Bytes({0}) + Scrambled(BaseWord::kFrameName, kStart) + Le16(0) + Le16(41), ' ', 0, 0, 41, 41,
       100, 100, 0, 0, 0, 0, 0, 0xFFFFFF, 260 + 41 + 100 + 0xFFFFFF},
  };
}

TEST(BaseWordRecordTest, EveryTextVersionReadsItsOwnLayout) {
  for (const VersionCase& c : VersionCases()) {
    SCOPED_TRACE(c.what);
    // Without this, the message printed for a failed read could be one left by an earlier case.
    ClearError();
    Memory stream;
    LoadMemory(stream, c.record);
    // A word with code, font and size all zero, so that the values checked below have to come from
    // the record.
    BaseWord word = PlainWord(0, 0, 0);
    std::int32_t checksum = kStart;
    TextReadContext context;
    context.textVersion = c.version;
    ASSERT_TRUE(word.Read(stream, checksum, context))
        << ::testing::PrintToString(Big5(GetErrorText()));
    // The reader must stop exactly at the end of the record; a wrong length would shift every word
    // after it in a text.
    EXPECT_EQ(stream.Tell(), static_cast<std::int32_t>(c.record.size()));
    EXPECT_EQ(word.GetCode(), c.code);
    EXPECT_EQ(word.GetColor(), static_cast<std::uint32_t>(c.color));
    EXPECT_EQ(word.GetFont(), c.font);
    EXPECT_EQ(word.GetSize(), c.size);
    EXPECT_EQ(word.GetCurrentSize(), c.currentSize);
    EXPECT_EQ(word.GetScale(), c.scale);
    EXPECT_EQ(word.GetCurrentScale(), c.currentScale);
    EXPECT_EQ(word.GetStyle(), c.style);
    EXPECT_EQ(word.GetDirection(), c.direction);
    EXPECT_EQ(word.GetRotation(), c.rotation);
    EXPECT_EQ(word.GetBlockAttr(), c.blockAttr);
    EXPECT_EQ(word.GetShade(), c.shade);
    EXPECT_EQ(word.GetShadeColor(), c.shadeColor);
    // The sum must match as well as the fields, because it keys the next record: one wrong term
    // here would garble the code of the following word.
    EXPECT_EQ(checksum, kStart + c.sum);
  }
}

TEST(BaseWordRecordTest, WrittenWordsReadBackOnlyUnderTheSameChecksum) {
  BaseWord word(kZhong, 0x102030, 5, 44, 0x80 | 70, 0x0A02, 0x0800 | 90, 0, nullptr);
  word.SetBlockAttr(3);
  word.SetShade(2, 0x0000FF);
  const BaseWord plain = PlainWord(kZhong, 5, 44);
  // The cast gives both list entries the same pointer type, which the braced list needs to
  // compile. The plain word covers the short record and the other the long one.
  for (const BaseWord* each : {&plain, static_cast<const BaseWord*>(&word)}) {
    const BaseWord& original = *each;
    std::int32_t written = 777;
    Memory stream;
    LoadMemory(stream, WordRecord(original, written));
    BaseWord copy = PlainWord(0, 0, 0);
    // Reading has to start from the value that writing started from, here 777, and both must then
    // end on the same sum.
    std::int32_t read = 777;
    ASSERT_TRUE(copy.Read(stream, read, TextReadContext()));
    EXPECT_EQ(read, written);
    EXPECT_EQ(copy.GetCode(), kZhong);
    EXPECT_EQ(copy.GetColor(), original.GetColor());
    EXPECT_EQ(copy.GetScale(), original.GetScale());
    EXPECT_EQ(copy.GetStyle(), original.GetStyle());
    EXPECT_EQ(copy.GetDirection(), original.GetDirection());
    EXPECT_EQ(copy.GetRotation(), original.GetRotation());
    EXPECT_EQ(copy.GetShadeColor(), original.GetShadeColor());

    // The register is keyed by the checksum: another start gives another code.
    ASSERT_TRUE(stream.Open(nullptr));
    // The same bytes are read again from the start with a checksum one higher. The read still
    // succeeds, since a word record holds nothing to verify the sum against; only the code comes
    // out different.
    std::int32_t other = 778;
    ASSERT_TRUE(copy.Read(stream, other, TextReadContext()));
    EXPECT_NE(copy.GetCode(), kZhong);
  }
}

TEST(BaseWordRecordTest, BadRecordsAreRefusedWithTheirError) {
  // Heads of short records for two object words, scrambled for checksum 0, to which the cases
  // append the object data or leave it missing.
  const std::string graph = Bytes({0}) + Scrambled(BaseWord::kGraphFile, 0) + Le16(0) + Le16(41);
  const std::string ole = Bytes({0}) + Scrambled(BaseWord::kOle, 0) + Le16(0) + Le16(41);
  struct Case {
    const char* what;
    int version;
    std::string record;
    std::string error;
  };
  // The error tells how far the reader got. A graph file needs a zero value first: without it the
  // word is refused as 文字, while with it the missing graph data is reported as 圖檔. A negative byte
  // count is refused as bad OLE data and not treated as a size. Versions 255 and 264 lie just
  // outside the range 256 to 263 and get different errors, bad data for the older and a
  // newer-version error for the other.
  const Case cases[] = {
      {"form byte 2", 263, Bytes({2}) + Le16(0) + Le16(0) + Le16(41),
       ErrorText(ERR_BAD_DATA, "文字")},
      {"record cut short", 263, Bytes({1}) + Le16(0) + Le16(0), ErrorText(ERR_READ)},
      {"no record at all", 263, "", ErrorText(ERR_READ)},
      {"graph file", 263, graph + Le16(0), ErrorText(ERR_BAD_DATA, "圖檔")},
      {"graph file without its zero", 263, graph + Le16(1), ErrorText(ERR_BAD_DATA, "文字")},
      {"OLE object cut short", 263, ole, ErrorText(ERR_READ)},
      {"OLE object with a negative byte count", 263,
       ole + Le16(1) + Le16(2) + Le16(100) + Le16(50) + Le32(-1), ErrorText(ERR_BAD_DATA, "OLE")},
      {"image that is no image", 263,
       Bytes({0}) + Scrambled(BaseWord::kImage, 0) + Le16(0) + Le16(41) + Bytes({1, 2, 3}),
       ErrorText(ERR_READ)},
      {"newer text version", 264, Bytes({0}) + Le16(0) + Le16(0) + Le16(41),
       ErrorText(ERR_NEWER_VERSION)},
      {"older text version", 255, Bytes({0}) + Le16(0) + Le16(0) + Le16(41),
       ErrorText(ERR_BAD_DATA, "文字")},
  };
  for (const Case& c : cases) {
    ClearError();
    Memory stream;
    LoadMemory(stream, c.record);
    BaseWord word = PlainWord(0, 0, 0);
    std::int32_t checksum = 0;
    TextReadContext context;
    context.textVersion = c.version;
    EXPECT_FALSE(word.Read(stream, checksum, context)) << c.what;
    EXPECT_EQ(Big5(GetErrorText()), Big5(c.error)) << c.what;
    // A refused record must not leave a half-read object attached to the word.
    EXPECT_EQ(word.GetObject(), nullptr) << c.what;
  }
}

// A stored index is looked up in the Chinese or the English map depending on the code of the word,
// and an index outside the map falls back to the default font of that kind.
TEST(BaseWordRecordTest, FontMapsTranslateStoredIndexesByCode) {
  // The defaults 21 and 22 occur in neither map, so a fallback cannot be mistaken for a
  // translation.
  GetFontTables().defaultChinese = 21;
  GetFontTables().defaultEnglish = 22;
  // Only the low 16 bits of an entry are the font: 0x00010005 gives 5, and 0x12345678 in the other
  // map gives 0x5678.
  const std::uint32_t chineseMap[] = {0x00010005, 7, 9};
  const std::uint32_t englishMap[] = {11, 0x12345678};
  struct Case {
    int code, stored, mapped;
    bool maps;
  };
  // The English map has two entries, so 2 is already out of range and gives 22, as -1 does. The
  // overlay marker uses the Chinese map. With the English map missing, no index is translated or
  // checked, not even a Chinese one whose own map is present, so 40 stays 40.
  const Case cases[] = {
      {'a', 1, 0x5678, true},
      {'a', 2, 22, true},
      {'a', -1, 22, true},
      {kZhong, 0, 5, true},
      {kZhong, 2, 9, true},
      {kZhong, 3, 21, true},
      {BaseWord::kOverlayMarker, 1, 7, true},
      {kZhong, 2, 2, false},
      {'a', 40, 40, false},
  };
  for (const Case& c : cases) {
    std::int32_t checksum = 0;
    Memory stream;
    LoadMemory(stream, WordRecord(PlainWord(c.code, c.stored, 41), checksum));
    TextReadContext context;
    context.chineseFontCount = 3;
    context.chineseFontMap = chineseMap;
    context.englishFontCount = 2;
    context.englishFontMap = c.maps ? englishMap : nullptr;
    BaseWord word = PlainWord(0, 0, 0);
    // Set back to the value writing began with; otherwise the code would unscramble wrongly and
    // could pick the other map.
    checksum = 0;
    ASSERT_TRUE(word.Read(stream, checksum, context));
    EXPECT_EQ(word.GetFont(), c.mapped) << c.code << " " << c.stored;
  }
}

TEST(BaseWordRecordTest, ImageWordsCarryTheirImageThroughRecordsAndCopies) {
  auto* image = new ImageData();
  ASSERT_TRUE(image->Create(IMAGE_8BIT, 3, 2, nullptr, 0, nullptr));
  // Marks the last pixel of a 3 by 2 image, so a lost row or a shortened row would be noticed.
  image->GetRows()[1][2] = 77;
  BaseWord word(BaseWord::kImage, 0, 0, 300, 100, 0, 0, 0, image);
  word.SetPosition(40, 50);

  std::int32_t written = 5;
  Memory stream;
  LoadMemory(stream, WordRecord(word, written));
  BaseWord read = PlainWord(0, 0, 0);
  // Must equal the start value of the write, 5, for the code to read back as an image.
  std::int32_t checksum = 5;
  ASSERT_TRUE(read.Read(stream, checksum, TextReadContext()));
  EXPECT_EQ(checksum, written);
  // The image data follows the word's fields in the same record, and reading it must use up every
  // byte.
  EXPECT_TRUE(stream.IsEof());
  auto* readImage = dynamic_cast<ImageData*>(read.GetObject());
  ASSERT_NE(readImage, nullptr);
  EXPECT_EQ(readImage->GetRows()[1][2], 77);

  // Copying makes an image of its own: the pointer differs and the pixel is equal, so the two
  // words do not share one object. The position comes along too.
  BaseWord copy(BaseWord::kImage, word);
  auto* copied = dynamic_cast<ImageData*>(copy.GetObject());
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, image);
  EXPECT_EQ(copied->GetRows()[1][2], 77);
  int x = 0, y = 0;
  copy.GetPosition(x, y);
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 50);
}

TEST(BaseWordRecordTest, OleWordsPassTheirStoredBytesThroughUnchanged) {
  // The zero byte inside the data shows that the length comes from the stored count and not from a
  // terminator.
  const std::string storage = Bytes({0xD0, 0xCF, 0x11, 0xE0, 0, 0xFF});
  Memory element;
  // Four 16-bit values, then the byte count 6, the bytes themselves and last their plain sum, 911.
  LoadMemory(element, Le16(7) + Le16(8) + Le16(120) + Le16(60) + Le32(6) + storage +
                          Le32(0xD0 + 0xCF + 0x11 + 0xE0 + 0xFF));
  auto* ole = new OleObject();
  ASSERT_TRUE(ole->Read(element, 257));
  const BaseWord word(BaseWord::kOle, 0, 0, 300, 100, 0, 0, 0, ole);

  std::int32_t written = 0;
  const std::string record = WordRecord(word, written);
  Memory stream;
  LoadMemory(stream, record);
  BaseWord read = PlainWord(0, 0, 0);
  std::int32_t checksum = 0;
  ASSERT_TRUE(read.Read(stream, checksum, TextReadContext()));
  EXPECT_TRUE(stream.IsEof());
  auto* readOle = dynamic_cast<OleObject*>(read.GetObject());
  ASSERT_NE(readOle, nullptr);
  // The length 6 is given explicitly because the data contains a zero byte, at which a string
  // built from the pointer alone would end.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(readOle->GetSite()->GetStorageData()), 6),
            storage);
  // Writing must start from 0 again, as the first time, or the scrambled code would differ even
  // with all object bytes intact.
  written = 0;
  EXPECT_EQ(WordRecord(read, written), record);
}

TEST(BaseWordRecordTest, GraphFileWordsCarryTheirRecordsThroughRecordsAndCopies) {
  // A page record: a box filled, then the end.
  const std::string file = std::string("ZV") + Le16(353) + Le16(100) + Le16(50) + Le16(10) +
                           Le16(20) + Le16(0) + Le16(0) + Le16(0) + Le16(0) + Le16(4) + Le16(10) +
                           Le16(20) + Le16(100) + Le16(50) + Le16(0) + Le16(1) + Le16(0) + Le16(0) +
                           Le16(0) + Le16(0) + Le16(-1);
  // The graph is loaded through its own reader first, so the word starts with a filled object
  // instead of an empty one.
  Memory source;
  LoadMemory(source, file);
  auto* graph = new ZVFile();
  ASSERT_TRUE(graph->Read(source, false));
  BaseWord word(BaseWord::kGraphFile, 0, 0, 300, 100, 0, 0, 0, graph);

  std::int32_t written = 0;
  Memory stream;
  LoadMemory(stream, WordRecord(word, written));
  BaseWord read = PlainWord(0, 0, 0);
  std::int32_t checksum = 0;
  ASSERT_TRUE(read.Read(stream, checksum, TextReadContext()));
  // The graph data must end exactly where the record does, with nothing left over for a following
  // word to trip on.
  EXPECT_TRUE(stream.IsEof());
  auto* readGraph = dynamic_cast<ZVFile*>(read.GetObject());
  ASSERT_NE(readGraph, nullptr);
  EXPECT_EQ(readGraph->GetBodySize(), graph->GetBodySize());
  int w = 0, h = 0;
  // The width 100 is the value stored near the start of the file, so the header has survived the
  // trip as well as the body.
  readGraph->GetNaturalSize(w, h);
  EXPECT_EQ(w, 100);

  // As with images, the copy gets a separate object with a body of the same size.
  BaseWord copy(BaseWord::kGraphFile, word);
  auto* copied = dynamic_cast<ZVFile*>(copy.GetObject());
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, graph);
  EXPECT_EQ(copied->GetBodySize(), graph->GetBodySize());
}

// An object word needs something to write. Write returns false both when the object is missing and
// when a graph file exists but was never filled by reading.
TEST(BaseWordRecordTest, ObjectWordsThatCannotBeWrittenFailTheWrite) {
  std::int32_t checksum = 0;
  Memory stream;
  ASSERT_TRUE(stream.Open("c"));
  EXPECT_FALSE(BaseWord(BaseWord::kImage, 0, 0, 41, 100, 0, 0, 0, nullptr).Write(stream, checksum));
  EXPECT_FALSE(
      BaseWord(BaseWord::kGraphFile, 0, 0, 41, 100, 0, 0, 0, new ZVFile()).Write(stream, checksum));
}

}  // namespace base_word_record_test
