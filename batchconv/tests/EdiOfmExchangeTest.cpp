// qeltrans on the fixed-record (EDI) and open (OFM) exchange files of the sample letter, as
// outside systems run it: the recipients and the attachment written under the names the
// letter's paper gives them, a round trip that keeps every field the format carries, the
// refusal of a document without receivers, a text longer than its record cut and named, and
// the refusal of a file whose fields the paper lacks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "docfile/tests/DocumentBuilder.h"
#include "platform/Big5.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

const std::string kQeltrans = std::string(ZV_BIN_DIR) + "/qeltrans";
const std::string kSampleFolder = ZV_SOURCE_DIR "/data/samples";
constexpr int kEdiFormat = 2;
constexpr int kOfmFormat = 3;
constexpr int kTaggedTextFormat = 1;

/// The fields of a tagged text by name, each text with LF line ends, and the lines of its
/// attachment list under "附件檔案".
std::map<std::string, std::string> FieldsByName(const std::string& text) {
  std::map<std::string, std::string> fields;
  const std::string mark = "＠";
  std::string* current = nullptr;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 2;
    if (line.rfind(mark, 0) == 0) {
      current = &fields[line.substr(mark.size())];
    } else if (current != nullptr) {
      *current += (current->empty() ? "" : "\n") + line;
    }
  }
  return fields;
}

class EdiOfmExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", windows.path()));
    samplePaper = PaperHeader("sample.ppf", kSampleFolder, "letter.qrn");
  }

  /// A paper header naming the paper's file in the directory.
  std::string PaperHeader(const char* name, const std::string& directory, const char* paper) {
    const std::string path = work / name;
    EXPECT_TRUE(WriteWholeFile(
        path, "用紙目錄：" + directory + "\r\n檔名型態：英文\r\n首頁用紙：" + paper + "\r\n"));
    return path;
  }

  /// Runs a conversion on the paper; standard error comes back in Big5. The keys go in the
  /// request file: a path in the build tree can pass the command line's 79 characters.
  platform::test::ToolRun Convert(const std::string& in, int inFormat, const std::string& out,
                                  int outFormat, const std::string& paper) {
    const std::string request = work / "request.par";
    EXPECT_TRUE(WriteWholeFile(
        request, "IN_FILE=" + in + "\nIN_FORMAT=" + std::to_string(inFormat) + "\nOUT_FILE=" + out +
                     "\nOUT_FORMAT=" + std::to_string(outFormat) + "\nUSE_PAPER=" + paper + "\n"));
    platform::test::ToolRun run = platform::test::RunToolCapturing({kQeltrans, "/F", request});
    run.err = platform::Utf8ToBig5(run.err);
    return run;
  }

  /// The sample letter with its fields changed: each line of a field replaced by the text,
  /// then the lines `added`.
  std::string Letter(const std::map<std::string, std::string>& changes,
                     const std::string& added = "") {
    std::string text = ReadWholeFile(kSampleFolder + "/letter.txt") + added;
    for (const auto& [name, value] : changes) {
      const std::string mark = "＠" + name + "\r\n";
      const std::size_t at = text.find(mark);
      EXPECT_NE(at, std::string::npos) << Big5(name).bytes;
      const std::size_t from = at + mark.size();
      const std::size_t to = text.find("\r\n", from);
      text.replace(from, to - from, value);
    }
    // The attachment beside the letter, where its list names it.
    EXPECT_TRUE(
        WriteWholeFile(work / "schedule.txt", ReadWholeFile(kSampleFolder + "/schedule.txt")));
    const std::string path = work / "letter.txt";
    EXPECT_TRUE(WriteWholeFile(path, text));
    return path;
  }

  /// The sample letter written in the format on its own paper, then read back on `paper`
  /// into the tagged text `back`: the run that reads it back.
  platform::test::ToolRun RoundTrip(int format, const std::string& back, const std::string& paper) {
    const std::string exchange = work / "letter.exchange";
    const platform::test::ToolRun run =
        Convert(kSampleFolder + "/letter.txt", kTaggedTextFormat, exchange, format, samplePaper);
    EXPECT_EQ(run.status, 0) << Big5(run.err).bytes;
    return Convert(exchange, format, back, kTaggedTextFormat, paper);
  }

  platform::test::TempDir windows;
  platform::test::TempDir work;
  std::string samplePaper;
};

const std::string kSamplePrincipal = "示範縣立第一國民中學、示範縣立第二國民中學";
const std::string kSampleCopies = "示範縣政府秘書處、示範縣政府教育處學務科";

TEST_F(EdiOfmExchangeTest, TheSampleLetterNamesItsRecipientsAndAttachment) {
  struct Case {
    int format;
    std::vector<std::string> holds;
  };
  const Case cases[] = {
      // A receiver record for each agency (the receiver is one of the 正本), the receiver
      // texts, the attachment's file and what it is.
      {kEdiFormat,
       {"0001          示範縣立第一國民中學", "0011          示範縣立第二國民中學",
        "0022          示範縣政府秘書處", "0032          示範縣政府教育處學務科",
        "001" + kSamplePrincipal, "002" + kSampleCopies, "000schedule.txt活動日程表"}},
      // "育" ends in the byte of "|": it stays whole inside a list of names.
      {kOfmFormat,
       {"|#121示範縣立第一國民中學\r\n", "|#131示範縣立第一國民中學|@示範縣立第二國民中學\r\n",
        "|#141示範縣政府秘書處|@示範縣政府教育處學務科\r\n", "|#031普通件\r\n",
        "|#181活動日程表\r\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const std::string out = work / "letter.out";
    const platform::test::ToolRun run =
        Convert(kSampleFolder + "/letter.txt", kTaggedTextFormat, out, c.format, samplePaper);
    ASSERT_EQ(run.status, 0) << Big5(run.err).bytes;
    const std::string written = ReadWholeFile(out);
    for (const std::string& piece : c.holds)
      EXPECT_NE(written.find(piece), std::string::npos) << Big5(piece).bytes;
  }
}

// Neither file has a place for the signature, so a signed letter is written all the same and
// the caller is told, by name, which fields the file left out, and none that it carries.
TEST_F(EdiOfmExchangeTest, TheFieldsTheFileDoesNotCarryAreNamed) {
  // Fields outside the fixed records, and an attachment field that takes the place of the
  // attachment's file there; the sample paper has no cell for them and says so.
  const std::string kMore =
      "＠承辦人\r\n李小華\r\n＠聯絡電話\r\n23456789\r\n＠附件檔名\r\nplan.txt\r\n";
  const std::string kEdi = "注意: 電子交換檔（EDI）沒有這些欄位，其文字未寫入：";
  const std::string kOfm = "注意: 公文管理公開交換檔（OFM）沒有這些欄位，其文字未寫入：";
  struct Case {
    int format;
    std::string added;
    std::string notice;
  };
  const Case cases[] = {
      {kEdiFormat, "", kEdi + "署名"},
      {kEdiFormat, kMore, kEdi + "署名、承辦人、聯絡電話、附件檔案（schedule.txt）"},
      // The open file carries the fields of its table and no attachment file.
      {kOfmFormat, "", kOfm + "署名、附件檔案（schedule.txt）"},
      {kOfmFormat, kMore, kOfm + "署名、附件檔名、附件檔案（schedule.txt）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Big5(c.notice).bytes);
    const std::string out = work / "letter.out";
    const platform::test::ToolRun run =
        Convert(Letter({}, c.added), kTaggedTextFormat, out, c.format, samplePaper);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(platform::test::NativeExists(out));
    const std::size_t at = run.err.find(c.notice.substr(0, c.notice.find("：")));
    ASSERT_NE(at, std::string::npos) << Big5(run.err).bytes;
    EXPECT_EQ(Big5(run.err.substr(at, run.err.find('\n', at) - at)), Big5(c.notice));
  }
}

TEST_F(EdiOfmExchangeTest, ARoundTripKeepsEveryFieldTheFormatCarries) {
  const std::string kSampleDescription =
      "說明：\n\n一、依本府一一五年度教育施政計畫辦理。\n\n二、活動期間自四月一日起至六月三十日止。"
      "\n\n三、請各校指派聯絡人一人，並於三月二十日前回復。";
  struct Case {
    const char* field;
    std::string edi;  // what comes back, "" where the format does not carry the field
    std::string ofm;
  };
  const Case cases[] = {
      {"發文機關", "示範縣政府", "示範縣政府"},
      {"公文文別", "函", "函"},
      // The fixed records carry a receiver for routing only: a reader keeps the one that is
      // its own agency.
      {"受文者", "", "示範縣立第一國民中學"},
      // The records hold the date as digits, which read back in numerals.
      {"發文日期", "中華民國一百一十五年三月五日", "中華民國115年3月5日"},
      {"發文字號", "府教學字第1150001234號", "府教學字第1150001234號"},
      {"速別", "普通件", "普通件"},
      {"發文密等", "普通", "普通"},
      {"附件", "活動日程表", "活動日程表"},
      {"主旨", "主旨：檢送本縣閱讀推廣活動日程表一份，請查照。",
       "主旨：檢送本縣閱讀推廣活動日程表一份，請查照。"},
      {"說明", kSampleDescription, kSampleDescription},
      {"正本", kSamplePrincipal, kSamplePrincipal},
      {"副本", kSampleCopies, kSampleCopies},
      // Neither format has a place for the signature, nor the open file for a file name.
      {"署名", "", ""},
      {"附件檔案", "活動日程表：schedule.txt", ""},
  };
  for (const int format : {kEdiFormat, kOfmFormat}) {
    SCOPED_TRACE(format);
    const std::string back = work / "back.txt";
    const platform::test::ToolRun run = RoundTrip(format, back, samplePaper);
    ASSERT_EQ(run.status, 0) << Big5(run.err).bytes;
    EXPECT_EQ(run.err, "");
    std::map<std::string, std::string> fields = FieldsByName(ReadWholeFile(back));
    for (const Case& c : cases) {
      EXPECT_EQ(Big5(fields[c.field]), Big5(format == kEdiFormat ? c.edi : c.ofm))
          << Big5(c.field).bytes;
    }
  }
}

// A document without receivers is refused; a text longer than its place in the file is cut to
// it and named, the file written.
TEST_F(EdiOfmExchangeTest, NoReceiverRefusesALongTextIsCutAndNamed) {
  const std::string kNoReceiverText =
      "找不到受文者（查過的欄位：受文者、受文機關、正本、行文單位正本、副本、行文單位副本）";
  std::string longName = "示範縣政府教育處";
  for (int i = 0; i < 40; ++i) longName += "處";
  const std::string kCut = "注意: 電子交換檔（EDI）容納不下這些文字，超出的部分未寫入：";
  struct Case {
    const char* what;
    int format;
    std::map<std::string, std::string> changes;
    std::string message;
    bool refused;
  };
  const Case cases[] = {
      {"no receiver",
       kEdiFormat,
       {{"受文者", ""}, {"正本", ""}, {"副本", ""}},
       kNoReceiverText,
       true},
      {"no receiver",
       kOfmFormat,
       {{"受文者", ""}, {"正本", ""}, {"副本", ""}},
       kNoReceiverText,
       true},
      {"sender longer than its record",
       kEdiFormat,
       {{"發文機關", "示範縣政府教育處終身學習暨社會教育推廣科第二股"}},
       kCut + "欄位 發文機關 的值超過 40 個字元（中文字每字算兩個）\n",
       false},
      {"a copy's name longer than its record",
       kEdiFormat,
       {{"副本", "示範縣政府秘書處、示範縣政府教育處終身學習暨社會教育推廣科第二股"}},
       kCut + "欄位 副本 中的「示範縣政府教育處終身學習暨社會教育推廣科第二股」超過 40 個字元"
              "（中文字每字算兩個）\n",
       false},
      {"a name longer than the open file's names",
       kOfmFormat,
       {{"正本", longName}},
       "注意: 公文管理公開交換檔（OFM）容納不下這些文字，超出的部分未寫入：欄位 正本 中的「" +
           longName + "」超過 79 個字元（中文字每字算兩個）\n",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.format));
    const std::string out = work / ("letter" + std::to_string(&c - cases) + ".out");
    const platform::test::ToolRun run =
        Convert(Letter(c.changes), kTaggedTextFormat, out, c.format, samplePaper);
    EXPECT_EQ(run.status, c.refused ? 1 : 0);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << Big5(run.err).bytes;
    EXPECT_EQ(platform::test::NativeExists(out), !c.refused);
  }
}

TEST_F(EdiOfmExchangeTest, AFieldThePaperLacksRefusesTheImport) {
  // A paper with the kind and the subject only: the receivers, dates and the rest of the
  // sample have nowhere to go.
  SaveFieldForm(work / "short.qrn", "短用紙", {"公文文別", "主旨"});
  const std::string shortPaper = PaperHeader("short.ppf", work.path(), "short.qrn");
  for (const int format : {kEdiFormat, kOfmFormat}) {
    SCOPED_TRACE(format);
    const std::string back = work / "back.txt";
    const platform::test::ToolRun run = RoundTrip(format, back, shortPaper);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("公文用紙中沒有 "), std::string::npos) << Big5(run.err).bytes;
    for (const char* field : {"發文機關", "發文字號", "正本", "副本"})
      EXPECT_NE(run.err.find(field), std::string::npos) << Big5(field).bytes;
    EXPECT_FALSE(platform::test::NativeExists(back));
  }
}

}  // namespace
