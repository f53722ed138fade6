// The sample letter of data/samples read through the document dispatch with its paper: its
// fields and attachment, its XML exchange file valid to xmllint and read back, its tagged
// text written back as it was; and the paper's generator still writing the committed paper.
#include <gtest/gtest.h>

#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/DocCatalogue.h"
#include "docfile/QELFileData.h"
#include "exchange/tests/XmlWriterSupport.h"
#include "platform/Big5.h"
#include "platform/MessageBox.h"
#include "shell/DocFileType.h"
#include "shell/DocumentFileDispatch.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

const std::string kSamples = ZV_SOURCE_DIR "/data/samples";
const std::string kSystem = ZV_SOURCE_DIR "/data";

// The letter's fields as the document holds them.
struct FieldCase {
  const char* name;
  std::string text;
};
// The items of the description.
const std::string kItems =
    "\n一、依本府一一五年度教育施政計畫辦理。\n二、活動期間自四月一日起至六月三十日止。"
    "\n三、請各校指派聯絡人一人，並於三月二十日前回復。";
const FieldCase kFields[] = {
    {"發文機關", "示範縣政府"},
    {"公文文別", "函"},
    {"受文者", "示範縣立第一國民中學"},
    {"發文日期", "中華民國115年3月5日"},
    {"發文字號", "府教學字第1150001234號"},
    {"速別", "普通件"},
    {"發文密等", "普通"},
    {"附件", "活動日程表"},
    {"主旨", "主旨：檢送本縣閱讀推廣活動日程表一份，請查照。"},
    {"說明", "說明：" + kItems},
    {"正本", "示範縣立第一國民中學、示範縣立第二國民中學"},
    {"副本", "示範縣政府秘書處、示範縣政府教育處學務科"},
    {"署名", "縣長　王大明"},
};

std::string Field(QELFileData& doc, const char* name) {
  char text[1024];
  doc.GetFixedText(name, text, sizeof text);
  return text;
}

class SampleLetterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetMessageBoxHook([](std::string_view, std::string_view, unsigned) { return 1; });
    SetTempDirectory(temp.path().c_str());
    ASSERT_TRUE(DocCatalogue::Load(nullptr, 0));  // the built-in catalogue
    // The paper lies beside the letter; its directory comes from a paper header of its own,
    // as a caller gives it.
    ASSERT_TRUE(WriteWholeFile(
        paperHeader, "用紙目錄：" + kSamples + "\r\n檔名型態：英文\r\n首頁用紙：letter.qrn\r\n"));
  }

  // The sample read as a tagged text, its fields on its paper.
  void Read(QELFileData& doc) {
    doc.SetSystemPath(kSystem.c_str());
    doc.LoadTextPaperHeader(paperHeader.c_str());
    ClearError();
    ASSERT_TRUE(ImportDocumentFile(doc, nullptr, DOC_FILE_TEXT, (kSamples + "/letter.txt").c_str(),
                                   false, false))
        << Big5(GetErrorText()).bytes;
    ASSERT_TRUE(doc.LoadPapers(nullptr, "", "")) << Big5(GetErrorText()).bytes;
  }

  platform::test::TempDir temp;
  platform::test::TempDir out;
  std::string paperHeader = temp / "paper.ppf";
};

TEST_F(SampleLetterTest, ReadsEveryFieldAndTheAttachment) {
  QELFileData doc;
  Read(doc);
  for (const FieldCase& c : kFields) {
    EXPECT_EQ(Big5(Field(doc, c.name)), Big5(c.text)) << Big5(c.name).bytes;
  }
  ASSERT_EQ(doc.GetAttachments().GetCount(), 1);
  const AdditionalDoc& attachment = *doc.GetAttachments().GetAt(0);
  EXPECT_EQ(Big5(attachment.GetDescription()), Big5("活動日程表"));
  EXPECT_EQ(std::string(attachment.GetFilePath(nullptr)), kSamples + "/schedule.txt");
}

TEST_F(SampleLetterTest, ExchangeFileIsValidAndReadsBack) {
  QELFileData doc;
  Read(doc);
  const std::string di = out / "letter.di";
  ClearError();
  ASSERT_TRUE(ExportDocumentFile(doc, DOC_FILE_XML, di.c_str(), false, nullptr))
      << Big5(GetErrorText()).bytes;
  EXPECT_TRUE(XmlChecks::Valid(di, kSystem));
  // The attachment travels beside the exchange file.
  EXPECT_EQ(ReadWholeFile(out / "schedule.txt"), ReadWholeFile(kSamples + "/schedule.txt"));

  QELFileData back;
  back.SetSystemPath(kSystem.c_str());
  ClearError();
  ASSERT_TRUE(ImportDocumentFile(back, nullptr, DOC_FILE_XML, di.c_str(), false, false))
      << Big5(GetErrorText()).bytes;
  // The reader gives the subject without its heading; the description, the recipients and
  // the other names come back as they went.
  const FieldCase readBack[] = {
      {"發文機關", "示範縣政府"},
      {"受文者", "示範縣立第一國民中學"},
      {"主旨", "檢送本縣閱讀推廣活動日程表一份，請查照。"},
      {"說明", "說明：" + kItems},
      {"正本", "示範縣立第一國民中學、示範縣立第二國民中學"},
      {"副本", "示範縣政府秘書處、示範縣政府教育處學務科"},
      {"署名", "縣長　王大明"},
  };
  for (const FieldCase& c : readBack) {
    EXPECT_EQ(Big5(Field(back, c.name)), Big5(c.text)) << Big5(c.name).bytes;
  }
}

TEST_F(SampleLetterTest, TaggedTextWritesTheFieldsBackAsTheyWere) {
  QELFileData doc;
  Read(doc);
  const std::string text = out / "letter.txt";
  ClearError();
  ASSERT_TRUE(ExportDocumentFile(doc, DOC_FILE_TEXT, text.c_str(), false, nullptr))
      << Big5(GetErrorText()).bytes;
  // The paper header the export puts first aside, the fields and the attachment list are
  // the sample's lines.
  const std::string written = ReadWholeFile(text);
  const std::string sample = ReadWholeFile(kSamples + "/letter.txt");
  const std::size_t fields = written.find(sample.substr(0, sample.find("\r\n")));
  ASSERT_NE(fields, std::string::npos) << Big5(written).bytes;
  EXPECT_EQ(Big5(written.substr(fields)), Big5(sample));
}

// The converter run on the sample letter with nothing but the shipped files beside it (no
// settings of an installation) writes every output a document converts to, each holding the
// letter, and ends 0; a file that has no place for the signature or the attachment says so on
// standard error, and nothing else is said. A binary document or template keeps its text as
// words, not as a run of bytes. (OutputFormatsTest reads each back, on three letters.)
TEST_F(SampleLetterTest, EveryOutputFormatWithOnlyTheShippedData) {
  platform::test::TempDir windows;
  ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", windows.path()));
  struct Output {
    int format;
    const char* name;
    bool holdsText;
    const char* notice = nullptr;  // the one warning, of fields the file has no place for
  };
  const Output outputs[] = {
      {DOC_FILE_QEL, "letter.qel", false},
      {DOC_FILE_TEXT, "letter.txt", true},
      {DOC_FILE_EDI, "letter.edi", true, "電子交換檔（EDI）沒有這些欄位，其文字未寫入：署名"},
      {DOC_FILE_OFM, "letter.ofm", true,
       "公文管理公開交換檔（OFM）沒有這些欄位，其文字未寫入：署名、附件檔案（schedule.txt）"},
      {DOC_FILE_SGML, "letter-sgml.di", true,
       "SGML交換檔沒有這些欄位，其文字未寫入：附件檔案（schedule.txt）"},
      {DOC_FILE_PLAIN_TEXT, "number.txt", true,
       "欄位文字檔沒有這些欄位，其文字未寫入：附件檔案（schedule.txt）"},
      {DOC_FILE_FIELD_TEXT, "notes.txt", true,
       "Notes文字檔沒有這些欄位，其文字未寫入：附件檔案（schedule.txt）"},
      {DOC_FILE_TAGGED_SGML, "tagged.di", true,
       "TolvarSGML交換檔沒有這些欄位，其文字未寫入：附件檔案（schedule.txt）"},
      {DOC_FILE_TEMPLATE, "letter.nod", false},
      {DOC_FILE_XML, "letter.di", true},
      {DOC_FILE_WORD, "exchange.txt", true,
       "交換文字檔沒有這些欄位，其文字未寫入：附件檔案（schedule.txt）"},
      {DOC_FILE_FRAME_LIST, "frames.lst", false},
  };
  for (const Output& o : outputs) {
    SCOPED_TRACE(o.name);
    const std::string path = out / o.name;
    const std::string request =
        "IN_FILE=" + kSamples + "/letter.txt\nIN_FORMAT=1\nOUT_FILE=" + path +
        "\nOUT_FORMAT=" + std::to_string(o.format) + "\nUSE_PAPER=" + paperHeader + "\n";
    ASSERT_TRUE(WriteWholeFile(temp / "request.par", request));
    platform::test::ToolRun run = platform::test::RunToolCapturing(
        {std::string(ZV_BIN_DIR) + "/qeltrans", "/F", temp / "request.par"});
    run.err = platform::Utf8ToBig5(run.err);
    EXPECT_EQ(run.status, 0) << Big5(run.err).bytes;
    EXPECT_EQ(Big5(run.err),
              Big5(o.notice != nullptr ? std::string("注意: ") + o.notice + "\n" : ""));
    const std::string written = ReadWholeFile(path);
    EXPECT_FALSE(written.empty());
    if (o.holdsText) {
      EXPECT_NE(written.find("請查照"), std::string::npos) << Big5(written).bytes;
    }
  }
}

TEST(SamplePaperTest, GeneratorWritesTheCommittedPaper) {
#ifdef ZV_SAMPLE_PAPER_MAKER
  platform::test::TempDir out;
  const std::string made = out / "letter.qrn";
  ASSERT_EQ(platform::test::RunTool({ZV_SAMPLE_PAPER_MAKER, made}), 0);
  EXPECT_TRUE(SameBytes(ReadWholeFile(made), ReadWholeFile(kSamples + "/letter.qrn")));
#else
  GTEST_SKIP() << "the sample paper's generator is not built";
#endif
}

}  // namespace
