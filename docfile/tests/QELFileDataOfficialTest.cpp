// Tests of the document-number readers, the date and time texts of the exchange records and
// the substring search of the exchange writers.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "docfile/QELFileData.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"

namespace {

struct IssueCase {
  const char* text;
  const char* number;      ///< the first kIssueNumberWidth bytes of ParseIssueNumber
  const char* numberText;  ///< ParseIssueNumberText
  const char* word;        ///< ParseIssueWord with conversion; null when it gives null
};

// A trail byte may look like an ASCII letter or '\\'; numbers are typed with numerals, a
// full-width O for zero, and a suffix after "│".
const IssueCase kIssueCases[] = {
    {"府人字第1234567890號", "1234567890 ", "1234567890 ", "府人            "},
    {"府人字第1234567890號│A", "1234567890A", "1234567890A", "府人            "},
    {"府人字第一Ｏ五號", "105        ", "105 ", "府人            "},
    {"九○府人字第０１２號│中", "012        ", "012 ", "90府人          "},
    {"府人字第12", "12         ", "12 ", "府人            "},
    {"A臺北市政府人事處字第1號", "1          ", "1 ", "A臺北市政府人事 "},
    {"公文一件", "           ", "", nullptr},
};

class IssueNumberTest : public ::testing::TestWithParam<IssueCase> {};

TEST_P(IssueNumberTest, ReadsNumberSuffixAndWord) {
  const IssueCase& c = GetParam();
  BaseTextStream stream;
  ASSERT_TRUE(stream.InsertText(c.text, 0, false, 0, 0, 0, BaseWord::kNoShadeColor));

  char out[QELFileData::kIssueNumberSize];
  std::memset(out, 'x', sizeof out);
  QELFileData::ParseIssueNumber(&stream, out);
  EXPECT_EQ(std::string(out), c.number) << "nothing after the record's width";
  for (std::size_t i = std::strlen(out); i < sizeof out; ++i) ASSERT_EQ(out[i], '\0') << i;

  QELFileData::ParseIssueNumberText(&stream, out);
  EXPECT_EQ(std::string(out), c.numberText);

  char word[QELFileData::kIssueWordSize];
  const char* result = QELFileData::ParseIssueWord(&stream, word, true);
  if (c.word == nullptr) {
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(std::string(word), std::string(16, ' '));
  } else {
    EXPECT_EQ(result, word);
    EXPECT_EQ(std::string(word), c.word);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, IssueNumberTest, ::testing::ValuesIn(kIssueCases));

TEST(IssueNumberTest, NoStreamGivesBlankRecordAndNoWord) {
  char out[QELFileData::kIssueNumberSize];
  QELFileData::ParseIssueNumber(nullptr, out);
  EXPECT_EQ(std::string(out), std::string(QELFileData::kIssueNumberWidth, ' '));
  char word[QELFileData::kIssueWordSize];
  EXPECT_EQ(QELFileData::ParseIssueWord(nullptr, word, false), nullptr);
}

TEST(NormalizeNumberTextTest, NumeralsBecomeDigitsAndOnlyTheFixTakesTheLetterO) {
  struct {
    const char* text;
    bool fix;
    const char* want;
  } cases[] = {
      {"一Ｏ五", true, "105"},
      {"一Ｏ五", false, "1Ｏ5"},
      {"壹貳３ab○", false, "123ab0"},
      {"功能九", true, "功能9"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    QELFileData::NormalizeNumberText(text, c.fix);
    EXPECT_EQ(text, c.want) << c.text;
  }
}

TEST(RocDateTest, SixDigitFieldsKeepTheirWidthForEveryYear) {
  struct {
    const char* text;
    const char* digits;
  } cases[] = {
      {"2010/12/31", "991231"},         {"2011/01/01", "000101"}, {"114/10/05", "141005"},
      {"民國一百年二月三日", "000203"}, {"", "000000"},
  };
  for (const auto& c : cases) {
    char out[QELFileData::kRocDateSize];
    QELFileData::FormatRocDate(c.text, out);
    EXPECT_EQ(std::string(out), c.digits) << c.text;
  }
}

TEST(RocDateTest, TextsOfDigitsReadTwoDigitYearsUpTo70AsTheLaterCentury) {
  struct {
    const char* digits;
    const char* text;
  } cases[] = {
      {"141005", "中華民國一百一十四年十月五日"}, {"991231", "中華民國九十九年十二月三十一日"},
      {"710101", "中華民國七十一年一月一日"},     {"700101", "中華民國一百七十年一月一日"},
      {"9a12", "中華民國九十年十二月○日"},
  };
  for (const auto& c : cases) EXPECT_EQ(QELFileData::FormatRocDateText(c.digits), c.text);
}

TEST(RocDateTest, TimeTextsAndDigits) {
  EXPECT_EQ(QELFileData::FormatTimeText("1405"), "下午二時五分");
  EXPECT_EQ(QELFileData::FormatTimeText("0000"), "上午○時○分");
  EXPECT_EQ(QELFileData::FormatTimeText("1230"), "下午十二時三十分");
  char out[QELFileData::kTimeSize];
  QELFileData::FormatTime("下午2時5分", out);
  EXPECT_EQ(std::string(out), "1405");
  QELFileData::FormatTime("", out);
  EXPECT_EQ(std::string(out), "0000");
}

// Every day of a century across the change to three-digit years, and every minute of a day,
// through the digits and back from the text, against Python's datetime.
TEST(RocDateTest, AgreesWithPythonDatetimeBothWays) {
  if (!platform::test::OnPath("python3")) GTEST_SKIP() << "python3 is not installed";
  platform::test::TempDir dir;
  const std::string script = std::string(ZV_TEST_DATA) + "/roc_dates.py";
  ASSERT_EQ(platform::test::RunTool({"python3", script, "inputs", dir / "inputs.txt"}), 0);
  std::istringstream inputs(platform::test::ReadWholeFile(dir / "inputs.txt"));
  std::string results;
  for (std::string line; std::getline(inputs, line);) {
    const bool isTime = line.find(':') != std::string::npos;
    char digits[QELFileData::kRocDateSize];
    if (isTime)
      QELFileData::FormatTime(line.c_str(), digits);
    else
      QELFileData::FormatRocDate(line.c_str(), digits);
    const std::string text =
        isTime ? QELFileData::FormatTimeText(digits) : QELFileData::FormatRocDateText(digits);
    results += line + '\t' + digits + '\t' + text + '\n';
  }
  const std::string resultPath = dir / "results.txt";
  std::FILE* file = std::fopen(resultPath.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(results.data(), 1, results.size(), file);
  std::fclose(file);
  const platform::test::ToolRun run =
      platform::test::RunToolCapturing({"/usr/bin/env", "python3", script, "check", resultPath});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
}

TEST(FindSubstringTest, StepsByCharacterAndFoldsOnlySingleByteLetters) {
  struct {
    const char* text;
    const char* pattern;
    int position;  ///< -1: not found
  } cases[] = {
      {"xxAbc", "ABC", 2},   {"xxAbc", "abc", -1},  // the first character is compared exactly
      {"中文ABC", "Abc", 4}, {"兀bc", "aBC", -1},   // 兀 ends in the byte 'a'
      {"Z兀", "Z乙", -1},  // 兀 and 乙 differ only in the case of their trail byte
      {"功\\", "\\", 2},   // 功 ends in the byte '\\'
      {"abc", "", -1},       {"ab", "abc", -1},
  };
  for (const auto& c : cases) {
    int position = -7;
    const bool found = QELFileData::FindSubstring(c.text, c.pattern, position);
    EXPECT_EQ(found ? position : -1, c.position) << c.text << " / " << c.pattern;
  }
}

TEST(ExpandZerosToBlanksTest, EachZeroBecomesTwoBlanks) {
  std::string text = "9010";
  ExpandZerosToBlanks(text);
  EXPECT_EQ(text, "9  1  ");
}

}  // namespace
