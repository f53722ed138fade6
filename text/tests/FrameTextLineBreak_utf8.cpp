// The two punctuation sets of the line filler against Unicode's line-breaking classes (UAX
// #14, through ICU) of the characters code page 950 reads them as. Classes CL, CP, EX, IS,
// NS and IN may not begin a line and OP may not end one, as the Chinese layout requirements
// also have it; every member of the sets must follow from its class, or be one of the
// deliberate differences named below. The classes are pinned so that a change in ICU shows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "testsupport/UnicodeOracle.h"
#include "text/FrameText.h"

namespace {

struct Entry {
  int code;
  char32_t character;
  const char* lineBreak;
};

const Entry kNoLineStart[] = {
    {0xA141, U'，', "CL"}, {0xA142, U'、', "CL"}, {0xA143, U'。', "CL"}, {0xA146, U'；', "NS"},
    {0xA147, U'：', "NS"}, {0xA148, U'？', "EX"}, {0xA149, U'！', "EX"}, {0xA15E, U'）', "CL"},
    {0xA160, U'︶', "CL"}, {0xA162, U'｝', "CL"}, {0xA164, U'︸', "CL"}, {0xA166, U'〕', "CL"},
    {0xA168, U'︺', "CL"}, {0xA16A, U'】', "CL"}, {0xA16C, U'︼', "CL"}, {0xA16E, U'》', "CL"},
    {0xA170, U'︾', "CL"}, {0xA172, U'〉', "CL"}, {0xA1D6, U'＞', "ID"}, {0xA174, U'﹀', "CL"},
    {0xA176, U'」', "CL"}, {0xA178, U'﹂', "CL"}, {0xA17A, U'』', "CL"}, {0xA17C, U'﹄', "CL"},
    {0xA1A6, U'’', "QU"},  {0xA1A8, U'”', "QU"},  {0xA1AA, U'〞', "CL"}, {0xA1AC, U'′', "PO"},
    {0xA24A, U'℃', "PO"},  {0xA24B, U'℉', "PO"},  {0xA248, U'％', "PO"}, {0xA258, U'°', "PO"},
    {0xA14B, U'…', "IN"},  {0x2C, U',', "IS"},    {0x2E, U'.', "IS"},    {0x3B, U';', "IS"},
    {0x3A, U':', "IS"},    {0x3F, U'?', "EX"},    {0x21, U'!', "EX"},    {0x29, U')', "CP"},
    {0x5D, U']', "CP"},    {0x7D, U'}', "CL"},    {0x3E, U'>', "AL"},    {0x27, U'\'', "QU"},
    {0x25, U'%', "PO"},
};

const Entry kNoLineEnd[] = {
    {0xA15D, U'（', "OP"}, {0xA15F, U'︵', "OP"}, {0xA161, U'｛', "OP"}, {0xA163, U'︷', "OP"},
    {0xA165, U'〔', "OP"}, {0xA167, U'︹', "OP"}, {0xA169, U'【', "OP"}, {0xA16B, U'︻', "OP"},
    {0xA16D, U'《', "OP"}, {0xA16F, U'︽', "OP"}, {0xA1D5, U'＜', "ID"}, {0xA171, U'〈', "OP"},
    {0xA173, U'︿', "OP"}, {0xA175, U'「', "OP"}, {0xA177, U'﹁', "OP"}, {0xA179, U'『', "OP"},
    {0xA17B, U'﹃', "OP"}, {0xA1A5, U'‘', "QU"},  {0xA1A7, U'“', "QU"},  {0xA1A9, U'〝', "OP"},
    {0xA1AB, U'‵', "PO"},  {0xA243, U'＄', "PR"}, {0xA244, U'￥', "PR"}, {0x28, U'(', "OP"},
    {0x5B, U'[', "OP"},    {0x7B, U'{', "OP"},    {0x3C, U'<', "AL"},    {0x60, U'`', "AL"},
    {0x24, U'$', "PR"},
};

// Deliberate differences, kept because the sets decide where every document's lines break.
// ＞ > ＜ < ` act as brackets; ′ ‵ ℃ ℉ ％ ° % ＄ ￥ $ cling to their numbers; the quotes are
// taken as opening or closing by their shape.
const std::set<int> kAsBrackets = {0xA1D6, 0x3E, 0xA1D5, 0x3C, 0x60};
const std::set<int> kClingToNumbers = {0xA1AC, 0xA1AB, 0xA24A, 0xA24B, 0xA248,
                                       0xA258, 0x25,   0xA243, 0xA244, 0x24};
const std::set<int> kQuotes = {0xA1A5, 0xA1A6, 0xA1A7, 0xA1A8, 0x27};

bool Deliberate(int code) {
  return kAsBrackets.count(code) + kClingToNumbers.count(code) + kQuotes.count(code) > 0;
}

TEST(FrameTextLineBreakTest, NoLineStartSetFollowsTheBreakingClasses) {
  const std::set<std::string> startProhibited = {"CL", "CP", "EX", "IS", "NS", "IN"};
  for (const Entry& e : kNoLineStart) {
    SCOPED_TRACE(e.code);
    EXPECT_EQ(testsupport::Cp950CodePoint(static_cast<std::uint16_t>(e.code)), e.character);
    EXPECT_EQ(testsupport::LineBreakClass(e.character), e.lineBreak);
    EXPECT_TRUE(FrameText::IsNoLineStartChar(e.code));
    EXPECT_TRUE(startProhibited.count(e.lineBreak) == 1 || Deliberate(e.code));
  }
  EXPECT_EQ(std::size(kNoLineStart), 45u);
}

TEST(FrameTextLineBreakTest, NoLineEndSetFollowsTheBreakingClasses) {
  for (const Entry& e : kNoLineEnd) {
    SCOPED_TRACE(e.code);
    EXPECT_EQ(testsupport::Cp950CodePoint(static_cast<std::uint16_t>(e.code)), e.character);
    EXPECT_EQ(testsupport::LineBreakClass(e.character), e.lineBreak);
    EXPECT_TRUE(FrameText::IsNoLineEndChar(e.code));
    EXPECT_TRUE(std::string(e.lineBreak) == "OP" || Deliberate(e.code));
  }
  EXPECT_EQ(std::size(kNoLineEnd), 29u);
}

TEST(FrameTextLineBreakTest, CharactersTheSetsLeaveOut) {
  // Unicode keeps these off a line's edge; the sets let them break freely.
  const Entry leftOut[] = {
      {0xA144, U'．', "CL"}, {0xA14C, U'‥', "IN"},  {0xA14D, U'﹐', "CL"}, {0xA14F, U'﹒', "CL"},
      {0xA151, U'﹔', "NS"}, {0xA152, U'﹕', "NS"}, {0xA153, U'﹖', "EX"}, {0xA154, U'﹗', "EX"},
      {0xA17D, U'﹙', "OP"}, {0xA17E, U'﹚', "CL"}, {0xA1A1, U'﹛', "OP"}, {0xA1A2, U'﹜', "CL"},
      {0xA1A3, U'﹝', "OP"}, {0xA1A4, U'﹞', "CL"},
  };
  for (const Entry& e : leftOut) {
    SCOPED_TRACE(e.code);
    EXPECT_EQ(testsupport::Cp950CodePoint(static_cast<std::uint16_t>(e.code)), e.character);
    EXPECT_EQ(testsupport::LineBreakClass(e.character), e.lineBreak);
    EXPECT_FALSE(FrameText::IsNoLineStartChar(e.code));
    EXPECT_FALSE(FrameText::IsNoLineEndChar(e.code));
  }
}

}  // namespace
