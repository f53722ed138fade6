// Copy and paste through the clipboard: the private block byte for byte, image words that
// arrive with their own image, plain text in pieces, damaged blocks refused before anything
// changes, and font indexes from elsewhere made safe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "base/Clipboard.h"
#include "base/Error.h"
#include "base/Memory.h"
#include "render/FontTables.h"
#include "render/ImageData.h"
#include "testsupport/Big5Print.h"
#include "testsupport/NothrowFailure.h"
#include "testsupport/TempDir.h"
#include "testsupport/UnicodeOracle.h"
#include "testsupport/base/ClipboardTestSupport.h"
#include "testsupport/render/FontTestSupport.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"
#include "text/Big5Code.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"
#include "text/tests/TextTestSupport.h"

namespace {

constexpr const char* kFrame = BaseTextStream::kFrameTextFormat;
constexpr int kZhong = Big5Code("中");

class BaseTextStreamClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Never the user's real clipboard or settings.
    setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    // Two Chinese fonts, three in all.
    ASSERT_TRUE(
        InitGraphicsFrom({ChineseFace("細明體"), ChineseFace("標楷體"), WesternFace("Arial")}));
    ClearError();
  }

  static std::string Block(BaseTextStream& text, std::int32_t first, std::int32_t last) {
    Memory stream;
    EXPECT_TRUE(stream.Open("c"));
    EXPECT_TRUE(text.WriteClipboardBlock(stream, first, last));
    return MemoryBytes(stream);
  }
  static void Insert(BaseTextStream& text, const char* chars) {
    ASSERT_TRUE(text.InsertText(chars, text.GetCount(), false, 0, 0, 0, BaseWord::kNoShadeColor));
  }

  platform::test::TempDir dir;
};

// The block of x中 with a coloured 中: the versions, the count, a short and a long record
// each keyed by the sum before it, and the sum.
TEST_F(BaseTextStreamClipboardTest, PrivateBlockByteForByte) {
  BaseTextStream text;
  Insert(text, "wx中y");
  text.GetWord(1)->SetFont(1);
  text.GetWord(2)->SetFont(1);
  text.GetWord(2)->SetColor(0x030201);
  const std::int32_t afterCount = 2;
  const std::int32_t afterX = afterCount + ('x' + 1 + 41 + 100) + 0xFFFFFF;
  const std::int32_t sum = afterX + (1 + 2 + 3 + kZhong + 1 + 41 + 100) + 0xFFFFFF;
  const std::string block = Le16(263) + Le16(257) + Le16(259) + Le16(257) + Le32(2) + Bytes({0}) +
                            Scrambled('x', afterCount) + Le16(1) + Le16(41) + Bytes({1}) +
                            Scrambled(kZhong, afterX) + Bytes({1, 2, 3, 0, 0}) + Le32(0xFFFFFF) +
                            Le16(1) + Le16(41) + Bytes({100}) + Le16(0) + Le16(0) + Le32(sum);
  EXPECT_EQ(Block(text, 1, 2), block);

  ASSERT_TRUE(text.CopyToClipboard(kFrame, 1, 2));
  EXPECT_EQ(ClipboardBytes(kFrame), block);
  EXPECT_EQ(ClipboardBytes("Text"), std::string("x中", 3) + '\0');
  EXPECT_FALSE(HasError());
}

TEST_F(BaseTextStreamClipboardTest, AnEmptyRangePlacesNoWordsAndOneNul) {
  BaseTextStream text;
  Insert(text, "abc");
  ASSERT_TRUE(text.CopyToClipboard(kFrame, 2, 1));
  EXPECT_EQ(ClipboardBytes(kFrame),
            Le16(263) + Le16(257) + Le16(259) + Le16(257) + Le32(0) + Le32(0));
  EXPECT_EQ(ClipboardBytes("Text"), std::string(1, '\0'));
  ASSERT_TRUE(text.PasteFromClipboard(kFrame, 1));
  EXPECT_EQ(Codes(text), (std::vector<int>{'a', 'b', 'c'}));
}

TEST_F(BaseTextStreamClipboardTest, ImageWordsArriveWithTheirOwnImage) {
  auto* image = new ImageData();
  ASSERT_TRUE(image->Create(IMAGE_8BIT, 3, 2, nullptr, 0, nullptr));
  image->GetRows()[1][2] = 77;
  BaseTextStream source;
  Insert(source, "ab");
  source.GetWord(0)->SetColor(0x0000FF);
  ASSERT_TRUE(source.InsertWord(1, new BaseWord(BaseWord::kImage, 0, 0, 300, 100, 0, 0, 0, image),
                                nullptr));
  ASSERT_TRUE(source.CopyToClipboard(kFrame, -5, 99));      // the whole text
  EXPECT_EQ(ClipboardBytes("Text"), std::string("ab", 3));  // other programs get the characters

  BaseTextStream target;
  Insert(target, "xy");
  ASSERT_TRUE(target.PasteFromClipboard(kFrame, 1));
  EXPECT_EQ(Codes(target), (std::vector<int>{'x', 'a', BaseWord::kImage, 'b', 'y'}));
  EXPECT_EQ(target.GetWord(1)->GetColor(), 0x0000FFu);
  auto* pasted = dynamic_cast<ImageData*>(target.GetWord(2)->GetObject());
  ASSERT_NE(pasted, nullptr);
  EXPECT_NE(pasted, image);
  image->GetRows()[1][2] = 5;
  EXPECT_EQ(pasted->GetRows()[1][2], 77);

  // The path editor looks for its own format only: it gets plain text, without attributes.
  BaseTextStream path;
  ASSERT_TRUE(path.PasteFromClipboard(BaseTextStream::kLineTextFormat, 0));
  EXPECT_EQ(Codes(path), (std::vector<int>{'a', 'b'}));
  EXPECT_EQ(path.GetWord(0)->GetColor(), 0u);
  EXPECT_FALSE(HasError());
}

// A frame text's words carry more than a plain text's: its block is checked and read with
// its own words, and pastes into another frame text with every attribute.
TEST_F(BaseTextStreamClipboardTest, FrameTextWordsGoThroughTheirOwnBlock) {
  FrameText source;
  Insert(source, "ab中d");
  source.GetWord(2)->SetColor(0x00FF00);
  ASSERT_TRUE(source.CopyToClipboard(kFrame, 1, 2));
  FrameText target;
  Insert(target, "xy");
  ASSERT_TRUE(target.PasteFromClipboard(kFrame, 1));
  EXPECT_EQ(Codes(target), (std::vector<int>{'x', 'b', kZhong, 'y'}));
  EXPECT_EQ(target.GetWord(2)->GetColor(), 0x00FF00u);
  EXPECT_NE(dynamic_cast<FrameTextWord*>(target.GetWord(2)), nullptr);
  EXPECT_FALSE(HasError());
}

// A damaged or foreign block changes nothing: its checksum is checked before the first word
// is inserted, and versions no reader knows are refused before any word is read.
TEST_F(BaseTextStreamClipboardTest, BadBlocksAreRefusedBeforeAnythingChanges) {
  BaseTextStream source;
  Insert(source, "中a");
  const std::string good = Block(source, 0, 1);
  const std::string words = good.substr(8, good.size() - 12);  // count, records
  std::string oneOff = good;
  ++oneOff[oneOff.size() - 4];
  // Before 261 only the text version is stored.
  const std::string v260 = Le16(260) + Le32(1) + Bytes({0}) + Scrambled(kZhong, 1) + Le16(1) +
                           Le16(41) + Le32(1 + kZhong + 1 + 41 + 100);
  struct Case {
    const char* what;
    std::string block;
    std::string error;  // empty: pasted
    std::vector<int> codes;
  };
  const std::vector<int> unchanged = {'x', 'y', 'z'};
  const Case cases[] = {
      {"current", good, "", {'x', kZhong, 'a', 'y', 'z'}},
      {"version 260", v260, "", {'x', kZhong, 'y', 'z'}},
      {"checksum one off", oneOff, ErrorText(ERR_BAD_DATA), unchanged},
      {"no checksum", good.substr(0, good.size() - 4), ErrorText(ERR_READ), unchanged},
      {"newer version", Le16(264) + good.substr(2), ErrorText(ERR_NEWER_VERSION), unchanged},
      {"older than any", Le16(255) + words, ErrorText(ERR_BAD_DATA, "文字"), unchanged},
      {"cut in the versions", Le16(263) + Le16(257), ErrorText(ERR_READ), unchanged},
  };
  for (const Case& c : cases) {
    ClearError();
    PutOnClipboard(kFrame, c.block);
    BaseTextStream target;
    Insert(target, "xyz");
    EXPECT_EQ(target.PasteFromClipboard(kFrame, 1), c.error.empty()) << c.what;
    EXPECT_EQ(Codes(target), c.codes) << c.what;
    EXPECT_EQ(Big5(GetErrorText()), Big5(c.error)) << c.what;
  }
}

TEST_F(BaseTextStreamClipboardTest, FontIndexesOutsideTheTablesBecomeTheDefaults) {
  BaseTextStream source;
  Insert(source, "中a文bc");
  const int stored[] = {7, 9, 1, -3, 2};
  for (int i = 0; i < 5; ++i) source.GetWord(i)->SetFont(stored[i]);
  ASSERT_TRUE(source.CopyToClipboard(kFrame, 0, 4));
  BaseTextStream target;
  ASSERT_TRUE(target.PasteFromClipboard(kFrame, 0));
  std::vector<int> fonts;
  for (int i = 0; i < 5; ++i) fonts.push_back(target.GetWord(i)->GetFont());
  const int chinese = GetDefaultChineseFont();
  const int english = GetDefaultEnglishFont();
  EXPECT_EQ(fonts, (std::vector<int>{chinese, english, 1, english, 2}));
}

TEST_F(BaseTextStreamClipboardTest, NoSupportedFormatIsError27) {
  PutOnClipboard("Bitmap", "BM");
  BaseTextStream target;
  Insert(target, "xy");
  EXPECT_FALSE(target.PasteFromClipboard(kFrame, 1));
  EXPECT_EQ(Codes(target), (std::vector<int>{'x', 'y'}));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorText(ERR_CLIP_FORMAT)));
}

// Plain text is inserted in pieces of 71 or 72 bytes; a character, a CR LF pair or an "&LN"
// cut by a piece's end would read otherwise than in the text taken whole.
TEST_F(BaseTextStreamClipboardTest, PlainTextPiecesReadAsTheWholeText) {
  const std::string x69(69, 'x');
  const std::string x70(70, 'x');
  const int gong = Big5Code("功");  // trail byte '\\'
  struct Case {
    std::string text;
    std::vector<int> tail;  // the codes after the leading x's
  };
  const Case cases[] = {
      {"甲乙\r\n丙", {Big5Code("甲"), Big5Code("乙"), 13, Big5Code("丙")}},
      {x70 + "\r\ny", {13, 'y'}},  // the CR ends the first piece
      {x69 + "功z", {gong, 'z'}},
      {x70 + "&LNy", {13, 'y'}},
      {x69 + "&lNy", {13, 'y'}},
      {x70 + "\r\r\n", {13, 13}},
      {"ab" + std::string(1, '\0') + "cd", {'a', 'b'}},  // a NUL ends the text
  };
  for (const Case& c : cases) {
    BaseTextStream pasted;
    ASSERT_TRUE(pasted.PastePlainText(c.text.data(), static_cast<std::int32_t>(c.text.size()), 0));
    std::vector<int> codes = Codes(pasted);
    codes.erase(codes.begin(),
                std::find_if(codes.begin(), codes.end(), [](int code) { return code != 'x'; }));
    EXPECT_EQ(codes, c.tail) << ::testing::PrintToString(Big5(c.text));
  }

  // Random texts full of line ends and trail bytes that look like ASCII, against InsertText
  // of the whole text, through the clipboard.
  std::mt19937 random(71);
  const char* pieces[] = {"x", "\r", "\n", "\r\n", "&", "L", "n", "功", "中", "~"};
  for (int round = 0; round < 60; ++round) {
    std::string text;
    for (int n = static_cast<int>(random() % 160); n > 0; --n) text += pieces[random() % 10];
    PutOnClipboard("Text", text + '\0');
    BaseTextStream pasted;
    Insert(pasted, "<>");
    ASSERT_TRUE(pasted.PasteFromClipboard(kFrame, 1)) << round;
    BaseTextStream whole;
    Insert(whole, "<");
    Insert(whole, text.c_str());
    Insert(whole, ">");
    EXPECT_EQ(Codes(pasted), Codes(whole)) << ::testing::PrintToString(Big5(text));
  }
}

TEST_F(BaseTextStreamClipboardTest, ALeadByteWithNothingAfterItInsertsNothing) {
  for (const std::string& text :
       {std::string("甲\xA4"), std::string("甲\xA4\0乙", 5), std::string(200, 'x') + "\xA4"}) {
    ClearError();
    BaseTextStream target;
    Insert(target, "ab");
    EXPECT_FALSE(target.PastePlainText(text.data(), static_cast<std::int32_t>(text.size()), 1));
    EXPECT_EQ(Codes(target), (std::vector<int>{'a', 'b'}));
    EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorText(ERR_BAD_DATA)));
  }
}

// Memory running out in a later piece takes back the pieces before it too.
TEST_F(BaseTextStreamClipboardTest, APlainTextPasteThatRunsOutOfMemoryInsertsNothing) {
  const std::string text(200, 'x');
  BaseTextStream target;
  Insert(target, "ab");
  bool pasted = true;
  {
    const NothrowFailure failure(100);  // past the first piece of 71 words
    pasted = target.PastePlainText(text.data(), static_cast<std::int32_t>(text.size()), 1);
  }
  EXPECT_FALSE(pasted);
  EXPECT_EQ(Codes(target), (std::vector<int>{'a', 'b'}));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorText(ERR_NO_MEMORY)));
}

// The plain block, cut into the pieces of the copy buffer, is read by iconv as the
// characters copied.
TEST_F(BaseTextStreamClipboardTest, ThePlainBlockReadsBackThroughIconv) {
  std::mt19937 random(950);
  const char* pieces[] = {"許", "功", "表", "吋", "A", "\\", " ", "\r\n", "~"};
  std::string text;
  for (int n = 0; n < 300; ++n) text += pieces[random() % 9];
  BaseTextStream source;
  Insert(source, text.c_str());
  ASSERT_TRUE(source.CopyToClipboard(kFrame, 0, source.GetCount() - 1));
  const std::string plain = ClipboardBytes("Text");
  ASSERT_EQ(plain.back(), '\0');
  const testsupport::Cp950Decoding copied =
      testsupport::DecodeCp950(std::string_view(plain).substr(0, plain.size() - 1));
  EXPECT_TRUE(copied.refused.empty());
  EXPECT_EQ(copied.text, testsupport::DecodeCp950(text).text);
}

}  // namespace
