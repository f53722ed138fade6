// Tests of the document-number readers, the date and time texts of the exchange records and
// the substring search of the exchange writers.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "docfile/DocCatalogue.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "docfile/tests/TemplateBuilder.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"

namespace {

// One text with a document number and what three readers must make of it. The expected strings
// carry their padding: number is eleven bytes, ten for digits and one for the suffix, so 105 is
// followed by eight blanks, while numberText keeps the digits and the suffix place alone, "105 ".
// A word is padded to sixteen bytes. A text without a number gives blanks, an empty string and
// null in turn.
struct IssueCase {
  const char* what;
  const char* text;
  const char* number;      ///< the first kIssueNumberWidth bytes of ParseIssueNumber
  const char* numberText;  ///< ParseIssueNumberText
  const char* word;        ///< ParseIssueWord with conversion; null when it gives null
};

// Listed by what it tests, not by its bytes (which are pointers).
void PrintTo(const IssueCase& c, std::ostream* os) { *os << c.what; }

// A trail byte may look like an ASCII letter or '\\'; numbers are typed with numerals, a
// full-width O for zero, and a suffix after "│".
const IssueCase kIssueCases[] = {
    {"TenDigits", "府人字第1234567890號", "1234567890 ", "1234567890 ", "府人            "},
    {"SuffixAfterBar", "府人字第1234567890號│A", "1234567890A", "1234567890A", "府人            "},
    {"ChineseNumeralsFullWidthO", "府人字第一Ｏ五號", "105        ", "105 ", "府人            "},
    {"YearBeforeWordFullWidthDigits", "九○府人字第０１２號│中", "012        ", "012 ",
     "90府人          "},
    {"NumberRunsToTheEnd", "府人字第12", "12         ", "12 ", "府人            "},
    {"LongWordCut", "A臺北市政府人事處字第1號", "1          ", "1 ", "A臺北市政府人事 "},
    {"NoNumber", "公文一件", "           ", "", nullptr},
};

// Carries the case and no state of its own. The plain TEST further down shares the suite name but
// not this class; the instantiated cases run under the prefix "Texts/", so the two stay separate
// suites.
class IssueNumberTest : public ::testing::TestWithParam<IssueCase> {};

// Puts the text into a stream and runs the three readers over it. In LongWordCut the word before
// 字第 takes 17 bytes, one for A and two for each of eight characters; a cut at 16 would split 處, so
// that character is dropped whole and a blank fills the last byte.
TEST_P(IssueNumberTest, ReadsNumberSuffixAndWord) {
  const IssueCase& c = GetParam();
  BaseTextStream stream;
  ASSERT_TRUE(stream.InsertText(c.text, 0, false, 0, 0, 0, BaseWord::kNoShadeColor));

  char out[QELFileData::kIssueNumberSize];
  // Filled with a byte no reader should leave, so that the loop below shows the tail was cleared
  // by the reader and was not zero by chance.
  std::memset(out, 'x', sizeof out);
  QELFileData::ParseIssueNumber(&stream, out);
  EXPECT_EQ(std::string(out), c.number) << "nothing after the record's width";
  for (std::size_t i = std::strlen(out); i < sizeof out; ++i) ASSERT_EQ(out[i], '\0') << i;

  QELFileData::ParseIssueNumberText(&stream, out);
  EXPECT_EQ(std::string(out), c.numberText);

  char word[QELFileData::kIssueWordSize];
  // Conversion is what turns the year 九○ before the word into 90; that word then needs ten blanks
  // to reach sixteen bytes instead of twelve.
  const char* result = QELFileData::ParseIssueWord(&stream, word, true);
  if (c.word == nullptr) {
    EXPECT_EQ(result, nullptr);
    // A null result still leaves the buffer written: sixteen blanks and a terminator, fit to go
    // into a fixed-width record.
    EXPECT_EQ(std::string(word), std::string(16, ' '));
  } else {
    EXPECT_EQ(result, word);
    EXPECT_EQ(std::string(word), c.word);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, IssueNumberTest, ::testing::ValuesIn(kIssueCases),
                         [](const ::testing::TestParamInfo<IssueCase>& info) {
                           // The text becomes part of the test's name, so what must be unique and
                           // made of letters, digits or underscores; googletest rejects spaces
                           // there.
                           return std::string(info.param.what);
                         });

TEST(IssueNumberTest, NoStreamGivesBlankRecordAndNoWord) {
  char out[QELFileData::kIssueNumberSize];
  QELFileData::ParseIssueNumber(nullptr, out);
  EXPECT_EQ(std::string(out), std::string(QELFileData::kIssueNumberWidth, ' '));
  char word[QELFileData::kIssueWordSize];
  EXPECT_EQ(QELFileData::ParseIssueWord(nullptr, word, false), nullptr);
}

// The circle ○, the formal numerals 壹貳 and the full-width ３ become digits without the fix. The
// full-width letter Ｏ counts as zero only with it, which is why the same text gives 105 in one
// case and 1Ｏ5 in the other.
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

// The year is the western year less 1911, and its last two digits are kept: 2010 gives 99, 2011
// gives 100 and so 00, 2025 gives 114 and so 14. Empty text gives six zeros, not an empty string.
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

// The way back from two digits has to pick a century: 14 reads as 114 and 70 as 170, but 71 stays
// 71. In "9a12" the letter counts as zero, giving year 90, and the missing day is shown as ○.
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

// Noon keeps its twelve, so 1230 is 下午十二時 and not 下午○時, while midnight is 上午○時. Reading back adds
// twelve to an afternoon hour: 下午2時5分 gives 1405.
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
    // The inputs mix dates and times on separate lines; a colon marks a time, as dates are written
    // without one.
    const bool isTime = line.find(':') != std::string::npos;
    // One buffer serves both kinds: a date needs six digits and a terminator, a time four and a
    // terminator.
    char digits[QELFileData::kRocDateSize];
    if (isTime)
      QELFileData::FormatTime(line.c_str(), digits);
    else
      QELFileData::FormatRocDate(line.c_str(), digits);
    const std::string text =
        isTime ? QELFileData::FormatTimeText(digits) : QELFileData::FormatRocDateText(digits);
    // Three columns split by tabs: the input, its digits, and the text made from those digits and
    // not from the input. The script's check depends on this layout.
    results += line + '\t' + digits + '\t' + text + '\n';
  }
  const std::string resultPath = dir / "results.txt";
  std::FILE* file = std::fopen(resultPath.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(results.data(), 1, results.size(), file);
  std::fclose(file);
  // The output is captured so that a mismatch found by the script shows up in the failure message.
  const platform::test::ToolRun run =
      platform::test::RunToolCapturing({"/usr/bin/env", "python3", script, "check", resultPath});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
}

// Positions are byte offsets, two for a Chinese character, so ABC after 中文 is at 4. Matching must
// step by whole characters: the backslash after 功 is found at 2, not at 1 inside the character. An
// empty pattern counts as not found.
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
    // A value no case expects, so a search that reports success without setting the position fails
    // the check.
    int position = -7;
    const bool found = QELFileData::FindSubstring(c.text, c.pattern, position);
    EXPECT_EQ(found ? position : -1, c.position) << c.text << " / " << c.pattern;
  }
}

TEST(ExpandZerosToBlanksTest, EachZeroBecomesTwoBlanks) {
  // The string grows in place, here from four bytes to six, and the other digits stay as they are.
  std::string text = "9010";
  ExpandZerosToBlanks(text);
  EXPECT_EQ(text, "9  1  ");
}

}  // namespace

namespace {

// Loads the catalogue before each test, since the type tests compare against its count, and gives
// each test a fresh document.
class OfficialFieldsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(DocCatalogue::Load("", 0)); }
  // A failed ASSERT here leaves this helper but not the calling test, which records the failure
  // and runs on.
  void Put(const char* name, const std::string& text) {
    ASSERT_TRUE(doc.SetFieldText(name, text.c_str())) << name;
  }
  QELFileData doc;
};

TEST_F(OfficialFieldsTest, NumberAndWordComeFromTheDocumentNumberField) {
  Put("發文字號", "府人字第1234567890號│A");
  char out[QELFileData::kIssueNumberSize];
  doc.GetIssueNumber(out);
  EXPECT_EQ(std::string(out), "1234567890A");
  // The same number without the suffix place: ten digits, the A dropped.
  doc.GetIssueNumber10(out);
  EXPECT_EQ(std::string(out), "1234567890");
  doc.GetIssueNumberText(out);
  EXPECT_EQ(std::string(out), "1234567890A");
  char word[QELFileData::kIssueWordSize];
  EXPECT_STREQ(doc.GetIssueWord(word, false), "府人            ");
}

// 函 and 書函 share an XML kind and are told apart by the letter kind alone; 令 and 公告 have an XML
// kind but no letter kind.
TEST_F(OfficialFieldsTest, TypeNatureLetterAndXmlKinds) {
  struct {
    const char* type;
    int letterKind;
    int xmlKind;  ///< -1: no XML form
  } cases[] = {
      {"函", 0, 1},    {"書函", 1, 1}, {"令", -1, 0},
      {"公告", -1, 2}, {"呈", -1, -1}, {"不明", -1, -1},
  };
  for (const auto& c : cases) {
    Put("公文文別", c.type);
    EXPECT_EQ(doc.GetLetterKind(), c.letterKind) << c.type;
    EXPECT_EQ(doc.GetXmlKind(), c.xmlKind) << c.type;
  }
  // Relies on the loop's last case, 不明, still being in the field.
  EXPECT_EQ(doc.GetDocType(), DocCatalogue::TypeCount() - 1) << "an unknown type is the last";
  ASSERT_TRUE(doc.SetDocType(3));
  EXPECT_EQ(doc.GetDocType(), 3);
  // An index past the end is accepted and stored as the last type. A nature out of range falls
  // back to 0 instead, as the -1 below shows.
  ASSERT_TRUE(doc.SetDocType(999));
  EXPECT_EQ(doc.GetDocType(), DocCatalogue::TypeCount() - 1);

  Put("公文性質", "不明");
  EXPECT_EQ(doc.GetNature(), 0);
  ASSERT_TRUE(doc.SetNature(2));
  EXPECT_EQ(doc.GetNature(), 2);
  ASSERT_TRUE(doc.SetNature(-1));
  EXPECT_EQ(doc.GetNature(), 0);
}

// The fields to fill and the ranges expected from them. Ends are inclusive, so "abc" ends at 2.
// The description's end is not listed because it is the field's last index in every case.
struct RangeCase {
  const char* type;
  std::vector<std::pair<const char*, std::string>> fields;
  const char* subject;  ///< null: none
  std::int32_t subjectTo;
  const char* description;
  std::int32_t descriptionFrom;
};

// The heading 說明 starts at index 120, right after the run of letters, so the subject ends at 119
// and the description begins at 120.
const std::string kBody = std::string(120, 'a') + "說明：一、";

// When 本文 holds both parts, the heading divides them. Without a heading the whole field is the
// subject and the description is an empty range: for "abc" it runs from 3 to 2, so a caller must
// accept a start beyond the end.
TEST_F(OfficialFieldsTest, SubjectAndDescriptionRangesByType) {
  const RangeCase cases[] = {
      {"函", {{"本文", kBody}}, "本文", 119, "本文", 120},
      {"函", {{"本文", "abc"}}, "本文", 2, "本文", 3},
      {"函", {{"主旨", "abc"}, {"說明", "de"}}, "主旨", 2, "說明", 0},
      {"開會通知單", {{"開會事由", "abcd"}, {"本文", kBody}}, "開會事由", 3, "本文", 120},
      {"開會通知單", {{"開會備註", "xy"}, {"本文", "abc"}}, "本文", 2, "開會備註", 0},
      {"交辦案件通知單", {{"來文案由", "abc"}, {"主旨", "de"}}, "來文案由", 2, "主旨", 0},
      {"催辦案件通知單", {{"事由", "abc"}, {"主旨", "de"}}, "事由", 2, "主旨", 0},
      {"移文單", {{"案由", "abc"}, {"移送原因", "de"}}, "案由", 2, "移送原因", 0},
      {"函", {{"受文者", "abc"}}, nullptr, 0, nullptr, 0},
  };
  for (const RangeCase& c : cases) {
    // A new document for each case, so that fields of an earlier case cannot be picked up.
    QELFileData document;
    ASSERT_TRUE(document.SetFieldText("公文文別", c.type));
    for (const auto& [name, text] : c.fields)
      ASSERT_TRUE(document.SetFieldText(name, text.c_str()));
    std::int32_t from = -5, to = -5;
    LinkTextStream* subject = document.FindSubjectField(from, to);
    const std::string label = std::string(c.type) + " " + c.fields[0].first;
    if (c.subject == nullptr) {
      EXPECT_EQ(subject, nullptr) << label;
    } else {
      // Compares pointers: the stream returned is the document's own field, not a copy.
      EXPECT_EQ(subject, document.FindField(c.subject)) << label;
      EXPECT_EQ(from, 0) << label;
      EXPECT_EQ(to, c.subjectTo) << label;
    }
    from = 0;
    LinkTextStream* description = document.FindDescriptionField(from, to);
    if (c.description == nullptr) {
      EXPECT_EQ(description, nullptr) << label;
    } else {
      EXPECT_EQ(description, document.FindField(c.description)) << label;
      EXPECT_EQ(from, c.descriptionFrom) << label;
      EXPECT_EQ(to, description->GetCount() - 1) << label;
    }
  }
}

}  // namespace

namespace {

// The number typed inside the host that shows the field is the number read.
TEST(OfficialFieldsEmbeddedTest, NumberIsReadFromWhatTheHostShows) {
  QELFileData doc;
  LinkTextStream& host = TemplateBuilder(doc).Host("@1", "字號：{發文字號}");
  TemplateBuilder(doc).Put("發文字號", "府人字第12號");
  ASSERT_TRUE(doc.PushEmbeddedFields());
  // One place before the marker that ends the field, so the digit lands between 2 and 號 and the
  // host shows 府人字第123號.
  ASSERT_TRUE(host.InsertText("3", MarkerIndex(host, "發文字號") - 1, false, 0, 0, 0,
                              BaseWord::kNoShadeColor));
  char out[QELFileData::kIssueNumberSize];
  doc.GetIssueNumberText(out);
  // The field was filled with 12, so 123 shows that the edit in the host was read. The blank is
  // the unused suffix place.
  EXPECT_STREQ(out, "123 ");
}

}  // namespace
