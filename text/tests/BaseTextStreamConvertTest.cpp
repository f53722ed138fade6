// The stream's conversions: each kind over a range with its edge cases, the first changed
// index as result and the layout invalidated only when something changed, the fonts the
// changed words get, footnote codes between conventions, and delimited runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Error.h"
#include "render/FontTables.h"
#include "testsupport/Big5Print.h"
#include "testsupport/render/FontTestSupport.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"
#include "text/CharacterConversion.h"
#include "text/tests/CodeTestSupport.h"
#include "text/tests/TextTestSupport.h"

namespace {

// A stream that notes where its layout was invalidated.
class RecordingStream : public BaseTextStream {
 public:
  void InvalidateFrom(std::int32_t index) override {
    invalidated.push_back(index);
    BaseTextStream::InvalidateFrom(index);
  }
  [[nodiscard]] bool InsertWord(std::int32_t index, BaseWord* word, FontData* fonts) override {
    return !refuseInsertions && BaseTextStream::InsertWord(index, word, fonts);
  }

  std::vector<std::int32_t> invalidated;
  bool refuseInsertions = false;
};

constexpr int kChineseFont = 2;
constexpr int kOtherFont = 1;  // every word's font before a conversion

class BaseTextStreamConvertTest : public FontTablesFixture {
 protected:
  void SetUp() override {
    FontTablesFixture::SetUp();
    ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), ChineseFace("標楷體"), ChineseFace("中明"),
                                  WesternFace("Times New Roman"), WesternFace("Arial")}));
    ASSERT_EQ(GetChineseFontCount(), 3);
    ASSERT_NE(GetDefaultEnglishFont(), kOtherFont);
    ASSERT_NE(GetDefaultEnglishFont(), kChineseFont);
    stream.SetDefaultFormat(kChineseFont, 4, 41, 100, 0, 0, 0);
  }

  // The stream holds the text; every word has font kOtherFont and nothing is invalidated.
  void Fill(const char* text) {
    stream.Clear();
    ASSERT_TRUE(stream.InsertText(text, 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
    for (std::int32_t i = 0; i < stream.GetCount(); ++i) stream.GetWord(i)->SetFont(kOtherFont);
    stream.invalidated.clear();
  }

  std::string Text() {
    char buffer[512];
    stream.GetText(buffer, sizeof buffer, false, 0, stream.GetCount() - 1, false);
    return buffer;
  }

  // Nothing invalidated when nothing changed; else the layout from the first change on.
  void ExpectInvalidatedFrom(std::int32_t first) {
    if (first < 0) {
      EXPECT_TRUE(stream.invalidated.empty());
    } else {
      ASSERT_FALSE(stream.invalidated.empty());
      EXPECT_EQ(stream.invalidated.front(), first);
      for (std::int32_t index : stream.invalidated) EXPECT_GE(index, first);
    }
  }

  RecordingStream stream;
};

struct RangeCase {
  int kind;
  const char* text;
  std::int32_t first;
  std::int32_t last;
  const char* expected;
  std::int32_t result;
  const char* fonts;  // of each word after: '-' as before, 'C' default Chinese, 'E' English
};

TEST_F(BaseTextStreamConvertTest, CharacterKinds) {
  const RangeCase cases[] = {
      {kDigitsToChineseLower, "a1b20", 0, 99, "a一b二○", 1, "-C-CC"},
      {kDigitsToChineseLower, "123", -5, 99, "一二三", 0, "CCC"},
      {kDigitsToChineseLower, "123", 1, 1, "1二3", 1, "-C-"},
      {kDigitsToChineseLower, "123", 2, 1, "123", -1, "---"},
      {kDigitsToChineseLower, "abc", 0, 2, "abc", -1, "---"},
      {kDigitsToChineseUpper, "x305", 0, 3, "x參零伍", 1, "-CCC"},
      {kNumeralsToDigits, "零○十九", 0, 3, "00十9", 0, "EE-E"},
      {kNumeralsToDigits, "十5", 0, 1, "十5", -1, "--"},
      {kConvertNumeralForms0, "五伍拾", 0, 2, "五五拾", 1, "---"},
      {kConvertNumeralForms1, "○二十", 0, 2, "零貳十", 0, "---"},
      {kFullDigitsToAscii, "ａ０９", 0, 2, "ａ09", 1, "-EE"},
      {kDigitsToFull, "x12", 0, 2, "x１２", 1, "-CC"},
      {kFullLettersToAscii, "中ｗａＺ", 0, 3, "中waZ", 1, "-EEE"},
      {kLettersToFull, "Awz!", 0, 3, "Ａｗｚ!", 0, "CCC-"},
      {kConversionKindCount, "123", 0, 2, "123", -1, "---"},
      {-1, "123", 0, 2, "123", -1, "---"},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " on " << Big5(c.text).bytes);
    Fill(c.text);
    EXPECT_EQ(stream.ConvertRange(c.kind, c.first, c.last), c.result);
    EXPECT_EQ(Big5(Text()), Big5(c.expected));
    ExpectInvalidatedFrom(c.result);
    ASSERT_EQ(stream.GetCount(), static_cast<std::int32_t>(std::string(c.fonts).size()));
    for (std::int32_t i = 0; i < stream.GetCount(); ++i) {
      const int font = c.fonts[i] == 'C'   ? kChineseFont
                       : c.fonts[i] == 'E' ? GetDefaultEnglishFont()
                                           : kOtherFont;
      EXPECT_EQ(stream.GetWord(i)->GetFont(), font) << "word " << i;
    }
  }
}

// Kinds 5 to 7 replace runs of words; the points they convert along the way change words
// but do not count for the result.
TEST_F(BaseTextStreamConvertTest, NumberKinds) {
  const RangeCase cases[] = {
      {kNumbersToChineseLower, "1234.5", 0, 5, "一千二百三十四．五", 0, nullptr},
      {kNumbersToChineseUpper, "x1234", 0, 4, "x壹仟貳佰參拾肆", 1, nullptr},
      {kNumbersToChineseLower, "a1.2b", 0, 4, "a一．二b", 1, nullptr},
      {kNumbersToChineseLower, "10 20", 0, 4, "十 二十", 0, nullptr},
      {kNumbersToChineseLower, "123456", 1, 3, "1二百三十四56", 1, nullptr},
      {kNumbersToChineseLower, "9000000000000000", 0, 15, "九千兆", 0, nullptr},
      // Worth more than 9 x 10^15: unchanged, and a "." elsewhere still converted.
      {kNumbersToChineseLower, "12345678901234567a.", 0, 18, "12345678901234567a．", -1, nullptr},
      // The value reaches the limit and one more digit follows: ten times too large.
      {kNumbersToChineseLower, "90000000000000000", 0, 16, "90000000000000000", -1, nullptr},
      {kNumbersToChineseLower, "x.y", 0, 2, "x．y", -1, nullptr},
      {kNumbersToChineseLower, "abc", 0, 2, "abc", -1, nullptr},
      {kChineseToNumbers, "二十三", 0, 2, "23", 0, nullptr},
      {kChineseToNumbers, "．", 0, 0, ".", -1, nullptr},
      {kChineseToNumbers, "百萬", 0, 1, "百萬", -1, nullptr},
      {kChineseToNumbers, "共壹萬零伍佰元", 0, 6, "共10500元", 1, nullptr},
      {kChineseToNumbers, "三．五a十", 0, 4, "3.5a10", 0, nullptr},
      {kChineseToNumbers, "十二", 0, 0, "10二", 0, nullptr},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " on " << Big5(c.text).bytes);
    Fill(c.text);
    EXPECT_EQ(stream.ConvertRange(c.kind, c.first, c.last), c.result);
    EXPECT_EQ(Big5(Text()), Big5(c.expected));
    // Nothing invalidated when nothing changed; a point is a change of the layout too.
    if (Text() == c.text) {
      EXPECT_TRUE(stream.invalidated.empty());
    } else {
      EXPECT_FALSE(stream.invalidated.empty());
    }
    if (c.result >= 0) ExpectInvalidatedFrom(c.result);
  }
}

// The words that replace a number have the stream's default format.
TEST_F(BaseTextStreamConvertTest, NumbersGetTheDefaultFormat) {
  Fill("a12");
  ASSERT_EQ(stream.ConvertRange(kNumbersToChineseLower, 0, 2), 1);
  ASSERT_EQ(Big5(Text()), Big5("a十二"));
  EXPECT_EQ(stream.GetWord(0)->GetFont(), kOtherFont);
  EXPECT_EQ(stream.GetWord(1)->GetFont(), kChineseFont);
  EXPECT_EQ(stream.GetWord(2)->GetFont(), kChineseFont);
  ASSERT_EQ(stream.ConvertRange(kChineseToNumbers, 0, 2), 1);
  ASSERT_EQ(Big5(Text()), Big5("a12"));
  EXPECT_EQ(stream.GetWord(1)->GetFont(), GetDefaultEnglishFont());
  EXPECT_EQ(stream.GetWord(2)->GetFont(), GetDefaultEnglishFont());
}

// A number whose replacement cannot be inserted stays as it was, and the conversion stops
// there: no digits are lost.
TEST_F(BaseTextStreamConvertTest, FailedInsertionStopsTheConversion) {
  for (int kind : {kNumbersToChineseLower, kChineseToNumbers}) {
    SCOPED_TRACE(kind);
    const char* text = kind == kChineseToNumbers ? "a．三．" : "a.3.";
    Fill(text);
    ClearError();
    stream.refuseInsertions = true;
    EXPECT_EQ(stream.ConvertRange(kind, 0, 3), -1);
    EXPECT_TRUE(HasError());
    stream.refuseInsertions = false;
    EXPECT_EQ(Big5(Text()), Big5(kind == kChineseToNumbers ? "a.三．" : "a．3."));
  }
}

TEST_F(BaseTextStreamConvertTest, SpecialCodesBetweenFootnoteConventions) {
  // 0xC6A5 is circled 5 in convention 2 and 0x95BC in convention 1; 一 is no symbol.
  Fill("\xA4\x40\xC6\xA5x\xC6\xA5");
  ASSERT_EQ(stream.GetCount(), 4);
  EXPECT_EQ(stream.ConvertSpecialCodes(1, 2, 0, 3), -1);
  EXPECT_TRUE(stream.invalidated.empty());
  EXPECT_EQ(stream.ConvertSpecialCodes(2, 1, -1, 2), 1);
  EXPECT_EQ(stream.invalidated.front(), 1);
  EXPECT_EQ(Codes(stream), (std::vector<int>{0xA440, 0x95BC, 'x', 0xC6A5}));
  EXPECT_EQ(stream.GetWord(1)->GetFont(), kOtherFont);
}

TEST_F(BaseTextStreamConvertTest, DelimitedRuns) {
  const std::uint16_t comma[] = {Code("，"), 0};
  struct Case {
    const char* text;
    std::int32_t index;
    bool skipBrackets;
    std::int32_t runIndex;
    std::int32_t end;
  };
  const Case cases[] = {
      {"，，甲（乙，丙）丁，戊", 0, true, 2, 8},
      {"，，甲（乙，丙）丁，戊", 0, false, 2, 4},
      {"，，甲（乙，丙）丁，戊", 9, true, 10, 10},
      {"，，", 0, true, 2, 1},
      {"", 0, true, 0, -1},
      {"甲（乙，丙", 0, true, 0, 4},      // an unclosed bracket runs to the end
      {"（乙，丙）丁，", 0, true, 0, 5},  // the first word opens a part too
      {"（（乙）丁，）", 0, true, 0, 4},  // not nested: the first closing bracket ends it
      {"甲(乙，丙)，丁", -3, true, 0, 5},
      {"甲︵乙，丙︶，", 0, true, 0, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << Big5(c.text).bytes << " from " << c.index);
    Fill(c.text);
    std::int32_t index = c.index, end = -99;
    stream.FindDelimitedRun(index, end, comma, c.skipBrackets);
    EXPECT_EQ(index, c.runIndex);
    EXPECT_EQ(end, c.end);
  }
  Fill("甲，乙");
  std::int32_t index = 0, end = 0;
  stream.FindDelimitedRun(index, end, nullptr, false);
  EXPECT_EQ(end, 2);
}

}  // namespace
