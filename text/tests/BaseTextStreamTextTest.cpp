// Plain text in and out of text streams: the scanning rules of inserted text, the default
// format of new words, the text and text lines written back, punctuation forms, and a check
// of the bytes written against glibc iconv's reading of code page 950.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "render/FontTables.h"
#include "testsupport/Big5Print.h"
#include "testsupport/UnicodeOracle.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"
#include "text/Big5Code.h"
#include "text/tests/TextTestSupport.h"

namespace base_text_stream_text_test {

// The string literals hold two bytes per Chinese character, as the insertion cases below rely on,
// so Big5Code can form these codes at compile time; 中 becomes 0xA4A4.
constexpr int kZhong = Big5Code("中");
constexpr int kWen = Big5Code("文");

// Joins the first two bytes with the lead byte on top, so the bytes A4 A4 give 0xA4A4. The casts
// to unsigned char matter: a plain char may be signed, and a byte above 0x7F would then extend its
// sign over the whole result. Pass only double-byte characters.
int CodeOf(const char* character) {
  return static_cast<unsigned char>(character[0]) << 8 | static_cast<unsigned char>(character[1]);
}

// Each call starts from an empty stream, so the codes returned come from this text alone. A failed
// insertion is reported with EXPECT, because the ASSERT macros of gtest cannot be used in a
// function that returns a value.
std::vector<int> Inserted(const char* text) {
  BaseTextStream stream;
  EXPECT_TRUE(stream.InsertText(text, 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  return Codes(stream);
}

TEST(BaseTextStreamTextTest, InsertedTextBecomesWords) {
  struct Case {
    const char* text;
    std::vector<int> codes;
  };
  // Code 13 stands for a line end here however it was spelled: "&LN" in either case, CR LF as a
  // pair, or CR or LF alone. In "a\rb\r\r\n" the middle CR is followed by another CR, so it counts
  // alone and the last two bytes form one more, giving two line ends after b. An ampersand that
  // does not open "&LN" stays text. Other control bytes tried here, tab among them, are dropped,
  // except 3, which is kept as a word.
  const Case cases[] = {
      {"a&LNb", {'a', 13, 'b'}},
      {"a&lnb&Ln", {'a', 13, 'b', 13}},
      {"a&Lxb&", {'a', '&', 'L', 'x', 'b', '&'}},
      {"a\r\nb", {'a', 13, 'b'}},
      {"a\nb", {'a', 13, 'b'}},
      {"a\rb\r\r\n", {'a', 13, 'b', 13, 13}},
      {"a\n\r\nb", {'a', 13, 13, 'b'}},
      {"a\tb\x01\x1F", {'a', 'b'}},
      {"\x03"
       "x\x04",
       {3, 'x'}},
      {"中文", {kZhong, kWen}},
      // Trail bytes that look like ASCII belong to their character.
      {"\xA5\x5C\xA6\x7C\xAE\x40", {0xA55C, 0xA67C, 0xAE40}},
      // A lead byte before the terminating zero is dropped, and nothing after the zero read.
      {"ab\xA4", {'a', 'b'}},
      {"\xA4", {}},
      // A lead byte with no trail byte after it, and bytes that start no character.
      {"\xA4\x0Dz", {13, 'z'}},
      {"\x80x\xFF", {'x'}},
      {"", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Inserted(c.text), c.codes) << ::testing::PrintToString(Big5(c.text));

  // A null text counts as an empty one: the call succeeds and adds no word.
  BaseTextStream stream;
  EXPECT_TRUE(stream.InsertText(nullptr, 0, false, 0, 0, 0, 0));
  EXPECT_EQ(stream.GetCount(), 0);
  ASSERT_TRUE(stream.InsertText("ad", 0, false, 0, 0, 0, 0));
  // Index 1 puts the text before the word now at 1, so "bc" lands between a and d.
  ASSERT_TRUE(stream.InsertText("bc", 1, false, 0, 0, 0, 0));
  // An index beyond the end appends instead of failing.
  ASSERT_TRUE(stream.InsertText("e", 99, false, 0, 0, 0, 0));
  EXPECT_EQ(Codes(stream), (std::vector<int>{'a', 'b', 'c', 'd', 'e'}));
}

TEST(BaseTextStreamTextTest, NewWordsTakeTheDefaultFormatAndTheSystemEnglishFont) {
  // Words for single-byte characters take their font from this shared table, so the value 2 is
  // chosen to differ from both stream fonts, 3 and 5, and shows which source was used.
  GetFontTables().defaultEnglish = 2;
  BaseTextStream stream;
  stream.SetDefaultFormat(3, 5, 60, 0x80 | 80, 0x0100, 0x0800, 0x0000FF);
  // The text mixes a letter, a Chinese character and a bracket, so that both font choices and the
  // turn of punctuation to its vertical form are seen in one call.
  ASSERT_TRUE(stream.InsertText("a中（", 0, true, 2, 0x41, 4, 0x00FF00));
  ASSERT_EQ(stream.GetCount(), 3);
  EXPECT_EQ(stream.GetWord(0)->GetFont(), 2) << "the system default, not the stream's 5";
  EXPECT_EQ(stream.GetWord(1)->GetFont(), 3);
  EXPECT_EQ(stream.GetWord(2)->GetCode(), Big5Code("︵")) << "vertical frame direction 2";
  // Size, scale, style, direction and colour come from the stream's default format, while block
  // attribute, shade and shade colour come from the arguments of InsertText. All three words must
  // agree, whatever their font.
  for (std::int32_t i = 0; i < 3; ++i) {
    const BaseWord& word = *stream.GetWord(i);
    EXPECT_EQ(word.GetSize(), 60);
    EXPECT_EQ(word.GetScale(), 0x80 | 80);
    EXPECT_EQ(word.GetStyle(), 0x0100);
    EXPECT_EQ(word.GetDirection(), 0x0800);
    EXPECT_EQ(word.GetColor(), 0x0000FFu);
    EXPECT_EQ(word.GetBlockAttr(), 0x41);
    EXPECT_EQ(word.GetShade(), 4);
    EXPECT_EQ(word.GetShadeColor(), 0x00FF00u);
  }
}

// Refuses the third word it is given.
class RefusingStream : public BaseTextStream {
 public:
  // InsertText reaches this override through the virtual call, so the refusal arises inside the
  // insertion. The override sets no error itself; the message checked by the test must come from
  // the code that handles the refusal.
  bool InsertWord(std::int32_t index, BaseWord* word, FontData* fonts) override {
    if (++offered == 3) return false;
    return BaseTextStream::InsertWord(index, word, fonts);
  }
  // Counts over the life of the stream, not per text: "xy" uses offers 1 and 2, so offer 3 is the
  // a of the next text.
  int offered = 0;
};

TEST(BaseTextStreamTextTest, AFailedInsertionTakesBackEveryWordOfTheText) {
  // Clears what earlier tests may have left, so that the error text read at the end belongs to
  // this insertion.
  ClearError();
  RefusingStream stream;
  ASSERT_TRUE(stream.InsertText("xy", 0, false, 0, 0, 0, 0));
  EXPECT_FALSE(stream.InsertText("abcd", 1, false, 0, 0, 0, 0));
  EXPECT_EQ(Codes(stream), (std::vector<int>{'x', 'y'}));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorText(ERR_NO_MEMORY)));
}

TEST(BaseTextStreamTextTest, GetTextCopiesWhatFits) {
  BaseTextStream stream;
  ASSERT_TRUE(stream.InsertText("中文\nab", 0, false, 0, 0, 0, 0));
  // The words are built by hand because inserted text cannot produce them: a tab in a text is
  // dropped. The image has no object, which GetText does not need.
  ASSERT_TRUE(stream.InsertWord(2, new BaseWord(BaseWord::kImage, 0, 0, 40, 100, 0, 0, 0, nullptr),
                                nullptr));
  ASSERT_TRUE(stream.InsertWordAtEnd(new BaseWord(BaseWord::kTab, 0, 0, 40, 100, 0, 0, 0, nullptr),
                                     nullptr));
  ASSERT_TRUE(stream.InsertWordAtEnd(new BaseWord(Big5Code("︵"), 0, 0, 40, 100, 0, 0, 0, nullptr),
                                     nullptr));
  // 中 文 [image] LF a b TAB ︵
  struct Case {
    // The size of the buffer in bytes, with the terminating zero included.
    std::int32_t size;
    bool crlf;
    std::int32_t first, last;
    bool toHorizontal;
    std::string text;
    // The index of the first word not handled, which is where a caller goes on with the next
    // buffer.
    std::int32_t next;
  };
  // With 3 bytes 中 and the zero just fit; with 2 nothing does, so the result is empty and the
  // index stays at 0. A character is never split. With 7 bytes, 中文 takes 4 and CR LF 2, the zero
  // fills the last, and a is left as word 4. Bounds outside the stream are cut to it, as -5 and 99
  // show, and an empty range from 5 to 4 returns 5.
  const Case cases[] = {
      {3, false, 0, 99, false, "中", 1},
      {2, false, 0, 99, false, "", 0},
      {1, false, 0, 99, false, "", 0},
      {100, false, 0, 99, false, "中文\nab\t︵", 8},
      {100, true, -5, 99, true, "中文\r\nab\t（", 8},
      // The image gives nothing but needs two bytes.
      {6, true, 0, 99, false, "中文", 2},
      {7, true, 0, 99, false, "中文\r\n", 4},
      {8, true, 0, 99, false, "中文\r\na", 5},
      {8, false, 2, 4, false, "\na", 5},
      {8, false, 5, 4, false, "", 5},
  };
  for (const Case& c : cases) {
    // The buffer is exactly as large as the size passed and filled with '#', so a missing
    // terminating zero would show up as extra characters in the comparison.
    std::string buffer(static_cast<std::size_t>(c.size), '#');
    EXPECT_EQ(stream.GetText(buffer.data(), c.size, c.crlf, c.first, c.last, c.toHorizontal),
              c.next)
        << c.size << " " << c.first;
    EXPECT_EQ(Big5(buffer.c_str()), Big5(c.text)) << c.size << " " << c.first;
  }
}

// Runs one of the two writers into a fresh memory file and returns its bytes. The runOn flag
// matters only together with firstLine, and the default range reaches past the end of the streams
// used here.
std::string PlainText(BaseTextStream& stream, bool firstLine, bool runOn, std::int32_t first = 0,
                      std::int32_t last = 0x7FFFFFFF) {
  Memory file;
  EXPECT_TRUE(file.Open("c"));
  EXPECT_TRUE(firstLine ? stream.WriteFirstLine(file, runOn, first, last)
                        : stream.WritePlainText(file, first, last));
  return MemoryBytes(file);
}

TEST(BaseTextStreamTextTest, PlainTextLinesEndWithCrLf) {
  BaseTextStream stream;
  // Even an empty stream writes one line end, from both writers.
  EXPECT_EQ(PlainText(stream, false, false), "\r\n");
  EXPECT_EQ(PlainText(stream, true, false), "\r\n");
  // The literal is split after \x03 because d is a hexadecimal digit and would otherwise become
  // part of the escape. The tab gives no word.
  ASSERT_TRUE(
      stream.InsertText("ab\t中\nc\x03"
                        "d",
                        0, false, 0, 0, 0, 0));
  ASSERT_TRUE(stream.InsertWord(
      1, new BaseWord(BaseWord::kOverlayMarker, 0, 0, 40, 100, 0, 0, 0, nullptr), nullptr));
  ASSERT_TRUE(stream.InsertWordAtEnd(
      new BaseWord(BaseWord::kPageBreak, 0, 0, 40, 100, 0, 0, 0, nullptr), nullptr));
  // a [marker] b 中 LF c FRAME d PAGE
  EXPECT_EQ(Big5(PlainText(stream, false, false)), Big5("ab中\r\nc\r\nd\r\n\r\n"));
  // Words 3 to 5 are 中, LF and c; the line end closing the output is added although the range
  // stops before the frame break.
  EXPECT_EQ(Big5(PlainText(stream, false, false, 3, 5)), Big5("中\r\nc\r\n"));
  EXPECT_EQ(Big5(PlainText(stream, true, false)), Big5("ab中\r\n"));
  // Running on skips the line feed, the frame break and the page break and joins what lies
  // between, where the call before stops at the first of them.
  EXPECT_EQ(Big5(PlainText(stream, true, true)), Big5("ab中cd\r\n"));
  EXPECT_EQ(Big5(PlainText(stream, true, false, 5)), Big5("c\r\n"));
}

TEST(BaseTextStreamTextTest, PunctuationFormsConvertBothWays) {
  struct Case {
    bool toHorizontal;
    const char* from;
    const char* to;
  };
  // A form that already suits the direction stays as it is, and so does a character without a
  // second form. The small brackets ﹙ and ﹞ also turn into vertical forms.
  const Case cases[] = {
      {false, "（", "︵"}, {true, "︵", "（"},  {false, "︵", "︵"},
      {true, "（", "（"},  {false, "﹙", "︵"}, {false, "﹞", "︺"},
      {true, "﹄", "』"},  {false, "」", "﹂"}, {false, "中", "中"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BaseTextStream::ConvertPunctuation(c.toHorizontal, CodeOf(c.from)), CodeOf(c.to))
        << ::testing::PrintToString(Big5(c.from));
  }
  EXPECT_EQ(BaseTextStream::ConvertPunctuation(false, '('), '(');
  // Directions 2, 3 and 4 take vertical forms, while 0, 1 and 5 take horizontal ones.
  for (int direction : {2, 3, 4})
    EXPECT_EQ(BaseTextStream::PunctuationForDirection(direction, Big5Code("《")), Big5Code("︽"));
  for (int direction : {0, 1, 5})
    EXPECT_EQ(BaseTextStream::PunctuationForDirection(direction, Big5Code("︽")), Big5Code("《"));

  BaseTextStream stream;
  ASSERT_TRUE(stream.InsertText("a「b」", 0, false, 0, 0, 0, 0));
  // The result is the index of the first word changed, or -1 if none was. Turning to vertical
  // changes words 1 and 3 and so returns 1, and the last index 9 may lie past the end.
  EXPECT_EQ(stream.ConvertRangePunctuation(true, 0, 9), -1);
  EXPECT_EQ(stream.ConvertRangePunctuation(false, 0, 9), 1);
  EXPECT_EQ(Codes(stream), (std::vector<int>{'a', Big5Code("﹁"), 'b', Big5Code("﹂")}));
}

// Random texts rich in double-byte characters whose trail byte is '@', '\\', '|' or '~',
// inserted and written back: iconv reads the output as exactly the characters inserted.
TEST(BaseTextStreamTextTest, WrittenTextReadsBackThroughIconvAsInserted) {
  // A fixed seed gives the same texts on every run, so a failing round can be repeated.
  std::mt19937 random(950);
  // Only codes the oracle can decode are collected, since the comparison needs a Unicode character
  // for each one.
  std::vector<std::uint16_t> doubleBytes;
  for (int lead = 0xA1; lead <= 0xF9; ++lead)
    for (int trail : {0x40, 0x5C, 0x7C, 0x7E, 0xA1, 0xFE})
      if (testsupport::Cp950CodePoint(static_cast<std::uint16_t>(lead << 8 | trail)))
        doubleBytes.push_back(static_cast<std::uint16_t>(lead << 8 | trail));
  ASSERT_GT(doubleBytes.size(), 300u) << "glibc has no code page 950?";
  for (int round = 0; round < 40; ++round) {
    std::string text;
    for (int n = static_cast<int>(random() % 200); n > 0; --n) {
      const unsigned kind = random() % 10;
      if (kind < 6) {
        const std::uint16_t code = doubleBytes[random() % doubleBytes.size()];
        text += static_cast<char>(code >> 8);
        text += static_cast<char>(code & 0xFF);
      } else if (kind < 9) {
        // The range is 0x20 to 0x7E, which leaves out control characters that insertion would drop
        // and so break the comparison.
        char byte = static_cast<char>(0x20 + random() % 0x5F);
        text += byte == '&' ? '+' : byte;  // "&LN" is a line end of its own
      } else {
        text += "\r\n";
      }
    }
    const testsupport::Cp950Decoding inserted = testsupport::DecodeCp950(text);
    ASSERT_TRUE(inserted.refused.empty());
    BaseTextStream stream;
    ASSERT_TRUE(stream.InsertText(text.c_str(), 0, false, 0, 0, 0, 0));

    // One byte more than the text, for the terminating zero, is exactly enough, because line ends
    // are written as the same CR LF they were read from.
    std::string buffer(text.size() + 1, '\0');
    EXPECT_EQ(stream.GetText(buffer.data(), static_cast<std::int32_t>(buffer.size()), true, 0,
                             stream.GetCount() - 1, false),
              stream.GetCount());
    const testsupport::Cp950Decoding got = testsupport::DecodeCp950(buffer.c_str());
    EXPECT_TRUE(got.refused.empty());
    EXPECT_EQ(got.text, inserted.text) << "round " << round;

    // WritePlainText closes the last line as well, hence the additional line end in the expected
    // text.
    const testsupport::Cp950Decoding lines =
        testsupport::DecodeCp950(PlainText(stream, false, false));
    EXPECT_TRUE(lines.refused.empty());
    EXPECT_EQ(lines.text, inserted.text + U"\r\n") << "round " << round;
  }
}

}  // namespace base_text_stream_text_test
