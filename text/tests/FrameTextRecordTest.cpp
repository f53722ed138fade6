// The frame text's format record byte for byte, read back in each text version: the extra
// value of version 256, the additional words older versions stored, one-line frames that lose
// the shrink flag, settings outside their ranges, and counts no stream could hold.
#include <gtest/gtest.h>

#include <string>

#include "base/Error.h"
#include "base/Memory.h"
#include "testsupport/Big5Print.h"
#include "text/FrameText.h"
#include "text/TextReadContext.h"
#include "text/tests/TextTestSupport.h"

namespace {

/// The frame part of the record: rectangle 10 20 300 400; direction 2, placement 1, line
/// alignment 3, English break 1, small alignment 0; spacings 4 30 -2 35; indents 1 -2 3;
/// flags 0x2D; multi-line limit 60.
const std::string kFramePart = Le16(10) + Le16(20) + Le16(300) + Le16(400) +
                               Bytes({2, 1, 3, 1, 0}) + Le16(4) + Le16(30) + Le16(-2) + Le16(35) +
                               Le16(1) + Le16(-2) + Le16(3) + Bytes({0x2D, 60});
// The terms follow the field groups of kFramePart: 10 + 20 + 300 + 400 = 730, 2 + 1 + 3 + 1 + 0 =
// 7, 4 + 30 - 2 + 35 = 67 and 1 - 2 + 3 = 2, then the flags and the limit, 911 in all. Negative
// settings lower the sum, so they count as signed values. A value changed in the record needs its
// term changed here.
constexpr std::int32_t kFrameSum = 730 + 7 + 67 + 2 + 0x2D + 60;
/// The stream's format: colour 0, not printed off, fonts 3 and 5, size 41, scale 100.
const std::string kStreamPart =
    Bytes({0, 0, 0, 0, 0, 0, 0}) + Le16(3) + Le16(5) + Le16(41) + Bytes({100}) + Le16(0) + Le16(0);
/// The same before version 262, without the flags byte.
const std::string kOldStreamPart = kStreamPart.substr(0, 6) + kStreamPart.substr(7);
// The nonzero fields of kStreamPart add up to 149. The flags byte is zero, so records with and
// without it share this sum.
constexpr std::int32_t kStreamSum = 3 + 5 + 41 + 100;

// Gives a frame the settings stored in kFramePart and kStreamPart. Widow control is the one flag
// touched: a new frame has 0x0D, and the widow bit 0x20 makes that the 0x2D of the record.
void SetUpFrame(FrameText& text) {
  text.SetRect(10, 20, 300, 400);
  text.SetDirection(2);
  text.SetPlacement(1);
  text.SetLineAlign(3);
  text.SetEnglishBreak(1);
  text.SetSmallAlign(0);
  text.SetCharSpacing(4);
  text.SetLineSpacing(30);
  text.SetMultiLineSpacing(-2);
  text.SetParagraphSpacing(35);
  text.SetFirstIndent(1);
  text.SetStartIndent(-2);
  text.SetEndIndent(3);
  text.SetWidowControl(true);
  text.SetMultiLineLimit(60);
  text.SetDefaultFormat(3, 5, 41, 100, 0, 0, 0);
}

// Reads a record as a text of the given version would hold it. The sum goes in and out: ReadFormat
// adds to what the caller put there. The position is reported after a failed read as well.
bool ReadFrame(FrameText& text, const std::string& bytes, int version, std::int32_t& sum,
               std::int32_t* consumed = nullptr) {
  Memory file;
  LoadMemory(file, bytes);
  TextReadContext context;
  context.textVersion = version;
  const bool read = text.ReadFormat(file, sum, context);
  if (consumed != nullptr) *consumed = file.Tell();
  return read;
}

void ExpectFrame(const FrameText& text, int flags) {
  int x1, y1, x2, y2;
  text.GetRect(x1, y1, x2, y2);
  EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{10, 20, 300, 400}));
  EXPECT_EQ((std::vector<int>{text.GetDirection(), text.GetPlacement(), text.GetLineAlign(),
                              text.GetEnglishBreak(), text.GetSmallAlign()}),
            (std::vector<int>{2, 1, 3, 1, 0}));
  EXPECT_EQ((std::vector<int>{text.GetCharSpacing(), text.GetLineSpacing(),
                              text.GetMultiLineSpacing(), text.GetParagraphSpacing()}),
            (std::vector<int>{4, 30, -2, 35}));
  EXPECT_EQ((std::vector<int>{text.GetFirstIndent(), text.GetStartIndent(), text.GetEndIndent()}),
            (std::vector<int>{1, -2, 3}));
  EXPECT_EQ(text.GetFlags(), flags);
  EXPECT_EQ(text.GetMultiLineLimit(), 60);
}

/// An additional word record of versions before 263: owner, frame fields without the
/// position, the short base record; sum is the running checksum, brought up to date.
std::string OldHyphen(std::int32_t owner, std::int32_t& sum) {
  // marks 0x10, line alignment 2, small alignment 1, indents 0, line offset 0.
  const std::string head = Le32(owner) + Bytes({0x10, 2, 1, 0, 0, 0, 0, 0, 0, 0});
  // The head has to be summed before the character is scrambled, because Scrambled takes the
  // running sum as it stands at that point. For owner 7 the head adds 7 + 16 + 2 = 25; the small
  // alignment of 1 has no term.
  sum += owner + 0x10 + 2;
  const std::string base = Bytes({0}) + Scrambled('-', sum) + Le16(0) + Le16(41);
  // Before version 262 the base record also sums its current size and scale.
  sum += '-' + 0 + 41 + 100 + 41 + 100;
  // With '-' being 45 the base record adds 45 + 41 + 100 + 41 + 100 = 327, so a hyphen of owner 7
  // adds 352 in all.
  return head + base;
}

// Starting the checksum at 100 shows that WriteFormat adds to the caller's sum: 100 + 911 + 149 =
// 1160. The 47 bytes are 29 of the frame part and 18 of the stream part.
TEST(FrameTextRecordTest, FormatRecordByteForByte) {
  FrameText text;
  SetUpFrame(text);
  Memory file;
  ASSERT_TRUE(file.Open("c"));
  std::int32_t checksum = 100;
  ASSERT_TRUE(text.WriteFormat(file, checksum));
  EXPECT_EQ(MemoryBytes(file), kFramePart + kStreamPart);
  EXPECT_EQ(MemoryBytes(file).size(), 47u);
  EXPECT_EQ(checksum, 100 + kFrameSum + kStreamSum);
}

TEST(FrameTextRecordTest, FormatRecordOfEachVersionRead) {
  // The extra 2 is the word count, which is summed too. OldHyphen moves oldSum on, so the calls
  // must run in the order the records are stored: the sum is 1162 before the first, 1514 after it
  // and 1862 after the second, and the second character is scrambled with a sum that builds on the
  // first.
  std::int32_t oldSum = 100 + kFrameSum + kStreamSum + 2;
  std::string twoHyphens = Le32(2) + OldHyphen(7, oldSum);
  twoHyphens += OldHyphen(3, oldSum);
  std::int32_t emptySum = 100 + kFrameSum + kStreamSum;
  struct Case {
    int version;
    std::string record;
    std::int32_t sum;
  };
  // The stream part has its flags byte from version 262 on. Records up to 258 end with a count and
  // that many additional words, and the one of 256 has two more bytes in front.
  const Case cases[] = {
      {263, kFramePart + kStreamPart, 100 + kFrameSum + kStreamSum},
      {262, kFramePart + kStreamPart, 100 + kFrameSum + kStreamSum},
      {261, kFramePart + kOldStreamPart, 100 + kFrameSum + kStreamSum},
      {259, kFramePart + kOldStreamPart, 100 + kFrameSum + kStreamSum},
      {258, kFramePart + kOldStreamPart + twoHyphens, oldSum},
      {257, kFramePart + kOldStreamPart + Le32(0), emptySum},
      // The value before the rectangle is dropped and not summed.
      {256, Le16(0x1234) + kFramePart + kOldStreamPart + Le32(0), emptySum},
  };
  for (const Case& c : cases) {
    FrameText text;
    ASSERT_TRUE(text.InsertText("ab", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
    std::int32_t sum = 100;
    std::int32_t consumed = 0;
    // The bytes "tail" follow the record, so a reader that takes too much or too little shows in
    // the consumed count.
    ASSERT_TRUE(ReadFrame(text, c.record + "tail", c.version, sum, &consumed)) << c.version;
    EXPECT_EQ(consumed, static_cast<std::int32_t>(c.record.size())) << c.version;
    EXPECT_EQ(sum, c.sum) << c.version;
    ExpectFrame(text, 0x2D);
    // The stored hyphens are read past and summed, but none stays in the frame; the two words
    // inserted before the read are left alone.
    EXPECT_EQ(text.GetAdditional().GetCount(), 0);
    EXPECT_EQ(text.GetCount(), 2);
  }
}

TEST(FrameTextRecordTest, OneLineFramesOfOldVersionsLoseTheShrinkFlag) {
  struct Case {
    int version, stored, want;
  };
  // Bit 0x02 is one line and 0x08 is shrink. Below version 262 the value 0x0B loses 0x08 and
  // becomes 0x03, while 0x09 has no one-line bit and stays. From 262 on both bits may stand
  // together.
  const Case cases[] = {{261, 0x0B, 0x03},
                        {256, 0x0A, 0x02},
                        {261, 0x09, 0x09},
                        {262, 0x0B, 0x0B},
                        {263, 0x0A, 0x0A}};
  for (const Case& c : cases) {
    std::string frame = kFramePart;
    // The flags are at byte 27, after 8 bytes of rectangle, 5 single bytes, 8 of spacings and 6 of
    // indents.
    frame[27] = static_cast<char>(c.stored);
    const std::string stream = c.version >= 262 ? kStreamPart : kOldStreamPart;
    const std::string before = c.version == 256 ? Le16(0) : "";
    const std::string after = c.version <= 258 ? Le32(0) : "";
    FrameText text;
    std::int32_t sum = 0;
    ASSERT_TRUE(ReadFrame(text, before + frame + stream + after, c.version, sum)) << c.version;
    EXPECT_EQ(text.GetFlags(), c.want) << c.version << " " << c.stored;
    EXPECT_EQ(sum, kFrameSum - 0x2D + c.stored + kStreamSum) << "the stored flags are summed";
  }
}

TEST(FrameTextRecordTest, SettingsOutOfRangeTakeTheirDefaults) {
  struct Case {
    const char* what;
    int offset, stored;
    int (*get)(const FrameText&);
    int want;
  };
  // Direction 5 is the highest value kept, and 6 falls back to 0. The limit is the exception to
  // the defaults: it is moved to the nearer end of 10 to 100, so 5 gives 10 and 255 gives 100.
  const Case cases[] = {
      {"direction", 8, 6, [](const FrameText& t) { return t.GetDirection(); }, 0},
      {"direction", 8, 5, [](const FrameText& t) { return t.GetDirection(); }, 5},
      {"placement", 9, 4, [](const FrameText& t) { return t.GetPlacement(); }, 0},
      {"line alignment", 10, 6, [](const FrameText& t) { return t.GetLineAlign(); }, 0},
      {"English break", 11, 3, [](const FrameText& t) { return t.GetEnglishBreak(); }, 2},
      {"small alignment", 12, 3, [](const FrameText& t) { return t.GetSmallAlign(); }, 1},
      {"limit", 28, 5, [](const FrameText& t) { return t.GetMultiLineLimit(); }, 10},
      {"limit", 28, 0, [](const FrameText& t) { return t.GetMultiLineLimit(); }, 10},
      {"limit", 28, 101, [](const FrameText& t) { return t.GetMultiLineLimit(); }, 100},
      {"limit", 28, 255, [](const FrameText& t) { return t.GetMultiLineLimit(); }, 100},
  };
  for (const Case& c : cases) {
    std::string frame = kFramePart;
    const int was = static_cast<unsigned char>(frame[c.offset]);
    frame[c.offset] = static_cast<char>(c.stored);
    FrameText text;
    std::int32_t sum = 0;
    ASSERT_TRUE(ReadFrame(text, frame + kStreamPart, 263, sum)) << c.what;
    EXPECT_EQ(c.get(text), c.want) << c.what << " " << c.stored;
    // The checksum takes the stored byte, not the corrected setting. A limit stored as 255 gives
    // 911 - 60 + 255 + 149 = 1255, although the frame then holds 100.
    EXPECT_EQ(sum, kFrameSum - was + c.stored + kStreamSum) << c.what;
  }
}

TEST(FrameTextRecordTest, RefusedRecordsLeaveTheFrameSettings) {
  struct Case {
    const char* what;
    int version;
    std::string record;
    int error;
  };
  const std::string old = kFramePart + kOldStreamPart;
  // OldHyphen needs a sum to update, but its result is not used: the first 14 bytes, all that is
  // kept of the hyphen below, are the head and do not depend on it.
  std::int32_t sum = 0;
  const Case cases[] = {
      {"cut in the frame part", 263, kFramePart.substr(0, 28), ERR_READ},
      {"cut in the stream part", 263, kFramePart + kStreamPart.substr(0, 17), ERR_READ},
      {"no count", 258, old + Le16(0), ERR_READ},
      {"count past the bytes left", 258, old + Le32(0x7FFFFFFF) + std::string(64, '\0'), ERR_READ},
      {"negative count", 258, old + Le32(-1), ERR_READ},
      {"a hyphen cut short", 258,
       old + Le32(1) + OldHyphen(1, sum).substr(0, 14) + Bytes({1}) + std::string(10, 'x'),
       ERR_READ},
      {"newer version", 264, kFramePart + kStreamPart, ERR_NEWER_VERSION},
  };
  for (const Case& c : cases) {
    // Clears the error of the case before, so that the text compared below comes from this read.
    ClearError();
    FrameText text;
    std::int32_t checksum = 0;
    EXPECT_FALSE(ReadFrame(text, c.record, c.version, checksum)) << c.what;
    EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorText(c.error))) << c.what;
    // The record holds flags 0x2D and line spacing 30. Finding 13 and 25 shows that nothing was
    // applied, even where the frame part was whole and the failure came later.
    EXPECT_EQ(text.GetFlags(), FrameText::kDefaultFlags) << c.what;
    EXPECT_EQ(text.GetLineSpacing(), 25) << c.what;
  }
}

}  // namespace
