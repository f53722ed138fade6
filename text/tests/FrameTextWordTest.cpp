// Frame words: defaults and copies, the frame word and additional word records byte for
// byte in each text version, stored alignments outside their ranges, and records taken
// apart and assembled in a file's block as through the stream's calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/File.h"
#include "base/Memory.h"
#include "testsupport/Big5Print.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"
#include "text/Big5Code.h"
#include "text/FrameAdditionalWord.h"
#include "text/FrameTextWord.h"
#include "text/TextReadContext.h"
#include "text/tests/TextTestSupport.h"

namespace frame_text_word_test {

constexpr int kZhong = Big5Code("中");

FrameTextWord PlainFrameWord(int code) {
  return FrameTextWord(code, 0, 3, 41, 100, 0, 0, 0, nullptr, FrameTextWord::kRaised, 2);
}

/// A word with every frame field away from its default.
std::unique_ptr<FrameTextWord> MarkedWord() {
  auto word = std::make_unique<FrameTextWord>(kZhong, 0, 3, 41, 100, 0, 0, 0, nullptr,
                                              FrameTextWord::kRaised, 2);
  word->SetMarks(FrameTextWord::kBlockStart | FrameTextWord::kInBlock);
  word->SetLineAlign(FrameTextWord::kDistribute);
  word->SetIndents(2, -1, 3);
  word->SetPosition(100, -20);
  return word;
}

/// The base short record of a word of font 3, size 41, and what it adds to the checksum.
std::string ShortBase(int code, std::int32_t checksum) {
  return Bytes({0}) + Scrambled(code, checksum) + Le16(3) + Le16(41);
}
std::int32_t ShortBaseSum(int code) { return code + 3 + 41 + 100 + 0xFFFFFF; }

template <class Word>
bool ReadRecord(Word& word, const std::string& bytes, int version, std::int32_t& checksum) {
  Memory file;
  LoadMemory(file, bytes);
  TextReadContext context;
  context.textVersion = version;
  return word.Read(file, checksum, context);
}

TEST(FrameTextWordTest, NewWordsAndCopies) {
  const FrameTextWord word = PlainFrameWord('a');
  EXPECT_EQ(word.GetMarks(), 0);
  EXPECT_EQ(word.GetLineOffset(), FrameTextWord::kRaised);
  EXPECT_EQ(word.GetSmallAlign(), 2);
  EXPECT_EQ(word.GetLineAlign(), FrameTextWord::kRagged);
  EXPECT_EQ(word.GetFirstIndent() | word.GetStartIndent() | word.GetEndIndent(), 0);

  const auto markedWord = MarkedWord();
  const FrameTextWord& marked = *markedWord;
  const FrameTextWord copy('b', marked);
  EXPECT_EQ(copy.GetCode(), 'b');
  EXPECT_EQ(copy.GetFont(), 3);
  EXPECT_EQ(copy.GetMarks(), marked.GetMarks());
  EXPECT_EQ(copy.GetLineOffset(), FrameTextWord::kRaised);
  EXPECT_EQ(copy.GetLineAlign(), FrameTextWord::kDistribute);
  EXPECT_EQ(copy.GetSmallAlign(), 2);
  EXPECT_EQ(copy.GetStartIndent(), -1);
  EXPECT_EQ(copy.GetEndIndent(), 3);

  // From a plain word only the base attributes come over.
  const BaseWord plain(kZhong, 0x10, 4, 50, 100, 0, 0, 0, nullptr);
  const FrameTextWord fromPlain('c', plain);
  EXPECT_EQ(fromPlain.GetSize(), 50);
  EXPECT_EQ(fromPlain.GetColor(), 0x10u);
  EXPECT_EQ(fromPlain.GetMarks(), 0);
  EXPECT_EQ(fromPlain.GetLineOffset(), 0);
  EXPECT_EQ(fromPlain.GetLineAlign(), FrameTextWord::kRagged);
  EXPECT_EQ(fromPlain.GetSmallAlign(), FrameTextWord::kDefaultSmallAlign);

  const FrameAdditionalWord hyphen(marked, 17);
  EXPECT_EQ(hyphen.GetCode(), '-');
  EXPECT_EQ(hyphen.GetOwnerIndex(), 17);
  EXPECT_EQ(hyphen.GetLineAlign(), FrameTextWord::kDistribute);
  EXPECT_EQ(hyphen.GetSize(), 41);
}

// marks 9, line alignment 5, small alignment 2, indents 2 -1 3, line offset 1, x 100, y -20.
const std::string kHead = Bytes({9, 5, 2}) + Le16(2) + Le16(-1) + Le16(3) + Bytes({1});
const std::string kPosition = Le16(100) + Le16(-20);
// 9 + 1 + 5 + 2 - 1 + 3, without the small alignment; then x and y.
constexpr std::int32_t kHeadSum = 19;
constexpr std::int32_t kPositionSum = 80;

TEST(FrameTextWordTest, RecordByteForByteAndBackInEachVersion) {
  std::int32_t checksum = 1000;
  const std::int32_t afterHead = 1000 + kHeadSum + kPositionSum;
  const std::string record = kHead + kPosition + ShortBase(kZhong, afterHead);
  EXPECT_EQ(WordRecord(*MarkedWord(), checksum), record);
  EXPECT_EQ(checksum, afterHead + ShortBaseSum(kZhong));

  struct Case {
    int version;
    std::string record;
    int x, y;
    std::int32_t headSum, baseSum;
  };
  // Before version 262 the base record sums its current size and scale too, and no shading.
  const std::int32_t oldBaseSum = kZhong + 3 + 41 + 100 + 41 + 100;
  const std::int32_t oldHead = 1000 + kHeadSum;
  const Case cases[] = {
      {263, record, 100, -20, kHeadSum + kPositionSum, ShortBaseSum(kZhong)},
      {262, kHead + ShortBase(kZhong, oldHead), 0, 0, kHeadSum, ShortBaseSum(kZhong)},
      {258, kHead + ShortBase(kZhong, oldHead), 0, 0, kHeadSum, oldBaseSum}};
  for (const Case& c : cases) {
    FrameTextWord read = PlainFrameWord('x');
    std::int32_t sum = 1000;
    ASSERT_TRUE(ReadRecord(read, c.record, c.version, sum)) << c.version;
    EXPECT_EQ(sum, 1000 + c.headSum + c.baseSum) << c.version;
    EXPECT_EQ(read.GetCode(), kZhong);
    EXPECT_EQ(read.GetMarks(), 9);
    EXPECT_EQ(read.GetLineAlign(), 5);
    EXPECT_EQ(read.GetSmallAlign(), 2);
    EXPECT_EQ(read.GetLineOffset(), 1);
    EXPECT_EQ(read.GetFirstIndent(), 2);
    EXPECT_EQ(read.GetStartIndent(), -1);
    EXPECT_EQ(read.GetEndIndent(), 3);
    int x = 0, y = 0;
    read.GetPosition(x, y);
    EXPECT_EQ(x, c.x) << c.version;
    EXPECT_EQ(y, c.y) << c.version;
  }

  ClearError();
  FrameTextWord cut = PlainFrameWord('x');
  std::int32_t sum = 0;
  EXPECT_FALSE(ReadRecord(cut, record.substr(0, 13), 263, sum));
  EXPECT_EQ(Big5(GetErrorText()), Big5(ErrorText(ERR_READ)));
}

TEST(FrameTextWordTest, StoredAlignmentsOutOfRangeTakeTheDefaults) {
  struct Case {
    int lineAlign, smallAlign;
    int wantLine, wantSmall;
  };
  const Case cases[] = {{5, 2, 5, 2}, {6, 2, 2, 2}, {0, 3, 0, 1}, {0xFF, 0xFF, 2, 1}};
  for (const Case& c : cases) {
    const std::string head = Bytes({0, c.lineAlign, c.smallAlign, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The checksum sums the stored line alignment, whatever it becomes.
    std::int32_t sum = 0;
    const std::string record = head + ShortBase('a', c.lineAlign);
    FrameTextWord read = PlainFrameWord('x');
    ASSERT_TRUE(ReadRecord(read, record, 263, sum)) << c.lineAlign;
    EXPECT_EQ(sum, c.lineAlign + ShortBaseSum('a'));
    EXPECT_EQ(read.GetLineAlign(), c.wantLine) << c.lineAlign;
    EXPECT_EQ(read.GetSmallAlign(), c.wantSmall) << c.smallAlign;
  }
}

TEST(FrameTextWordTest, AdditionalWordRecordByteForByteAndBack) {
  const FrameAdditionalWord hyphen(*MarkedWord(), 0x12345);
  std::int32_t checksum = 5;
  const std::int32_t afterHead = 5 + 0x12345 + kHeadSum + kPositionSum;
  const std::string record = Le32(0x12345) + kHead + kPosition + ShortBase('-', afterHead);
  EXPECT_EQ(WordRecord(hyphen, checksum), record);
  EXPECT_EQ(checksum, afterHead + ShortBaseSum('-'));

  FrameAdditionalWord read(PlainFrameWord('x'), 0);
  std::int32_t sum = 5;
  ASSERT_TRUE(ReadRecord(read, record, 263, sum));
  EXPECT_EQ(sum, checksum);
  EXPECT_EQ(read.GetOwnerIndex(), 0x12345);
  EXPECT_EQ(read.GetCode(), '-');
  EXPECT_EQ(read.GetMarks(), 9);
}

std::unique_ptr<FrameTextWord> NewPlainWord(int code) {
  return std::make_unique<FrameTextWord>(code, 0, 3, 41, 100, 0, 0, 0, nullptr,
                                         FrameTextWord::kRaised, 2);
}

/// Every stored attribute of a word read, with the checksum after it.
std::string Stored(const FrameTextWord& word, std::int32_t checksum) {
  int x = 0, y = 0;
  word.GetPosition(x, y);
  const int values[] = {word.GetCode(),
                        word.GetFont(),
                        word.GetSize(),
                        word.GetCurrentSize(),
                        word.GetScale(),
                        word.GetCurrentScale(),
                        word.GetStyle(),
                        word.GetDirection(),
                        word.GetRotation(),
                        word.GetBlockAttr(),
                        word.GetShade(),
                        word.GetMarks(),
                        word.GetLineOffset(),
                        word.GetLineAlign(),
                        word.GetSmallAlign(),
                        word.GetFirstIndent(),
                        word.GetStartIndent(),
                        word.GetEndIndent(),
                        x,
                        y,
                        checksum};
  std::string text = std::to_string(word.GetColor()) + " " + std::to_string(word.GetShadeColor());
  for (const int value : values) text += " " + std::to_string(value);
  return text;
}

// A file's block takes the common records apart and assembles them in place; a memory stream
// goes through Read and Write. Words of each form, in a run long enough that records straddle
// the block's edges at many offsets, give the same bytes, words and checksums either way.
TEST(FrameTextWordTest, RecordsInAFileBlockAsThroughTheStreamCalls) {
  std::vector<std::unique_ptr<FrameTextWord>> words;
  for (int i = 0; i < 400; ++i) {
    switch (i % 5) {
      case 0:
        words.push_back(NewPlainWord(kZhong + i));
        break;
      case 1:
        words.push_back(MarkedWord());
        break;
      case 2:  // long form: colour, scale, style, direction and shading
        words.push_back(
            std::make_unique<FrameTextWord>(kZhong, 0x123456, 2, 30, 80, 3, 90, 0, nullptr, 0, 1));
        words.back()->SetShade(2, 0x00FF00);
        break;
      case 3:
        words.push_back(NewPlainWord('a' + i % 26));
        break;
      default:  // a field-name box, stored as a space
        words.push_back(NewPlainWord(BaseWord::kFrameName));
    }
  }
  platform::test::TempDir dir;
  const std::string path = dir / "words.bin";
  Memory memory;
  ASSERT_TRUE(memory.Open("c"));
  File file(path.c_str());
  ASSERT_TRUE(file.Open("c"));
  std::int32_t memorySum = 7, fileSum = 7;
  for (const auto& word : words) {
    ASSERT_TRUE(word->Write(memory, memorySum));
    ASSERT_TRUE(word->Write(file, fileSum));
  }
  ASSERT_TRUE(file.Close());
  const std::string bytes = MemoryBytes(memory);
  ASSERT_EQ(ReadWholeFile(path), bytes);
  EXPECT_EQ(fileSum, memorySum);

  Memory fromMemory;
  LoadMemory(fromMemory, bytes);
  File fromFile(path.c_str());
  ASSERT_TRUE(fromFile.Open("r"));
  const TextReadContext context;
  memorySum = fileSum = 7;
  for (std::size_t i = 0; i < words.size(); ++i) {
    FrameTextWord throughCalls, inBlock;
    ASSERT_TRUE(throughCalls.Read(fromMemory, memorySum, context)) << i;
    ASSERT_TRUE(inBlock.Read(fromFile, fileSum, context)) << i;
    EXPECT_EQ(Stored(inBlock, fileSum), Stored(throughCalls, memorySum)) << i;
  }
  EXPECT_EQ(fromFile.Tell(), static_cast<std::int32_t>(bytes.size()));
  EXPECT_TRUE(fromFile.Close());
}

}  // namespace frame_text_word_test
