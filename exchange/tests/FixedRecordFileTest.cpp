// The fixed-record exchange file: goldens of a letter and a meeting notice checked by an
// outside script written from the record tables, the receiver rules, the type codes of all
// catalogue types both ways, and the reader's fields, options and refusals.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Settings.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/DocCatalogue.h"
#include "docfile/QELFileData.h"
#include "docfile/tests/TemplateBuilder.h"
#include "exchange/ExportEDI.h"
#include "exchange/FieldsNotCarried.h"
#include "exchange/InstallExchangeHooks.h"
#include "exchange/OrgDirectory.h"
#include "exchange/tests/ExchangeDocument.h"
#include "input/FootnoteCode.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace {

constexpr std::size_t kRecord = 256;

/// A record of blanks with the type and the fields at their offsets.
std::string Rec(char type, std::initializer_list<std::pair<std::size_t, std::string>> fields) {
  std::string r(kRecord, ' ');
  r.replace(0, 4, std::string("OD0") + type);
  for (const auto& [offset, text] : fields) r.replace(offset, text.size(), text);
  return r;
}

/// The records a file ends with, after those of a test: the subject and the attachments.
std::string Closed(const std::string& records) { return records + Rec('5', {}) + Rec('8', {}); }

/// A directory that knows two agencies: one reached by electronic exchange, one by paper.
class ExchangeAndPaperAgencies : public OrgDirectory {
 public:
  bool FindOrgData(const char* name, OrgRecord& record) override {
    const std::string text = name;
    if (text != "乙機關" && text != "丙機關") return false;
    record.name = text;
    record.transferMethod = text == "乙機關" ? OrgRecord::kExchange : OrgRecord::kPaper;
    return true;
  }
};

class FixedRecordFileTest : public ExchangeDocumentTest {
 protected:
  std::string Export(const char* receiver = nullptr, int copyKind = 0, bool texts = true,
                     bool longForm = true, EdiReceivers receivers = EdiReceivers::kRequired) {
    const std::string path = dir / "out.edi";
    EXPECT_TRUE(ExportEDI(doc, path.c_str(), receiver, copyKind, texts, longForm, receivers))
        << Utf8(GetErrorText());
    return ReadWholeFile(path);
  }

  /// The records' types in order, "1235..." .
  static std::string Types(const std::string& bytes) {
    std::string types;
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += kRecord) types += bytes[at + 3];
    return types;
  }
  static std::string Record(const std::string& bytes, std::size_t n) {
    return bytes.substr(n * kRecord, kRecord);
  }

  bool Import(QELFileData& document, const std::string& bytes, EdiImportOptions options = {}) {
    const std::string path = dir / "in.edi";
    EXPECT_TRUE(WriteWholeFile(path, bytes));
    return ImportEDI(document, path.c_str(), options);
  }

  /// The file against the golden of that name, and the outside check of its records.
  void ExpectGolden(const std::string& bytes, const char* name) {
    const std::string golden = std::string(ZV_TEST_DATA) + "/" + name;
    const std::string path = dir / name;
    ASSERT_TRUE(WriteWholeFile(path, bytes));
    if (std::getenv("ZV_UPDATE_GOLDEN") != nullptr) {
      ASSERT_TRUE(WriteWholeFile(golden, bytes));
    }
    EXPECT_TRUE(SameBytes(bytes, ReadWholeFile(golden))) << name;
    if (platform::test::OnPath("iconv") && platform::test::OnPath("python3")) {
      EXPECT_EQ(
          platform::test::RunTool({"python3", std::string(ZV_TEST_DATA) + "/edi_check.py", path}),
          0);
    }
  }

  void Letter() {
    Database({{"A12345678A", "甲機關"}, {"B1234567", "乙機關"}, {"C123456789", "丙機關"}});
    Field("公文文別", "函");
    Field("公文性質", "一般公文");
    Field("發文速別", "速件");
    Field("發文密等", "密");
    Field("發文機關", "甲機關");
    Field("發文日期", "中華民國114年10月5日");
    Field("發文時間", "下午3時20分");
    Field("發文字號", "府授人字第1140012345號");
    Field("附件說明", "如文");
    Field("附件數", "3");
    Field("受文機關", "甲機關、乙機關");
    Field("行文單位正本", "乙機關、丙機關");
    Field("行文單位副本", "丁機關");
    Field("主旨", "請查照。");
    Field("說明", "一、依據本府函辦理。\n二、請於期限內回復。");
    Field("附件檔名", "a.doc");
    Field("附件備註", "附件一份");
  }
};

TEST_F(FixedRecordFileTest, LetterGolden) {
  Letter();
  const std::string bytes = Export();
  EXPECT_EQ(Types(bytes), "1222244568");
  ExpectGolden(bytes, "letter.edi");
}

// The fields under the names official papers give them write the same records.
TEST_F(FixedRecordFileTest, TheLetterUnderThePapersNamesWritesTheSameRecords) {
  Letter();
  const std::pair<const char*, const char*> renamed[] = {{"受文機關", "受文者"},
                                                         {"行文單位正本", "正本"},
                                                         {"行文單位副本", "副本"},
                                                         {"發文速別", "速別"},
                                                         {"附件說明", "附件"}};
  QELFileData paper;
  paper.SetSystemPath(dir.path().c_str());
  for (const char* name : {"公文文別", "公文性質", "發文密等", "發文機關", "發文日期", "發文時間",
                           "發文字號", "附件數", "主旨", "說明", "附件檔名", "附件備註"})
    Field(paper, name, Text(doc, name));
  for (const auto& [exchangeName, paperName] : renamed)
    Field(paper, paperName, Text(doc, exchangeName));
  const std::string path = dir / "paper.edi";
  ASSERT_TRUE(ExportEDI(paper, path.c_str(), nullptr, 0, true, true)) << Utf8(GetErrorText());
  EXPECT_TRUE(SameBytes(ReadWholeFile(path), Export()));
}

// The document's attachments stand in for attachment fields it does not fill: a record each.
TEST_F(FixedRecordFileTest, AttachmentsOfTheDocumentWithoutAttachmentFields) {
  Field("公文文別", "函");
  Field("受文者", "甲機關");
  for (const auto& [description, name] : {std::pair{"日程表", "a.txt"}, {"名冊", "b.doc"}}) {
    auto attachment = std::make_unique<AdditionalDoc>(doc.GetAttachments().GetFolder());
    ASSERT_TRUE(attachment->Assign(description, name, true, false));
    ASSERT_TRUE(doc.GetAttachments().Append(attachment.release()));
  }
  const std::string bytes = Export();
  ASSERT_EQ(Types(bytes), "1245688");
  EXPECT_EQ(Big5(Record(bytes, 5).substr(14, 21)), Big5("000a.txt       日程表"));
  EXPECT_EQ(Big5(Record(bytes, 6).substr(14, 19)), Big5("001b.doc       名冊"));
}

// A text longer than its place in the records is cut to it on a character boundary, and the
// report names it; the file is written.
TEST_F(FixedRecordFileTest, TextsLongerThanTheirRecordsAreCutAndNamed) {
  std::string name41 = "A";
  for (int i = 0; i < 20; ++i) name41 += "機";
  const std::string name39 = name41.substr(0, 39);  // the last whole character before 40
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, std::string>> fields;
    std::string cut;
    std::size_t record;  // the record and the piece of it that holds the cut text
    std::size_t offset;
    std::string written;  // blank-padded to its room; empty: not looked at
  };
  const Case cases[] = {
      {"sender",
       {{"發文機關", name41}},
       "欄位 發文機關 的值超過 40 個字元（中文字每字算兩個）",
       0,
       29,
       name39 + " "},
      {"attachment note",
       {{"附件說明", std::string(121, 'x')}},
       "欄位 附件說明 的值超過 120 個字元（中文字每字算兩個）",
       0,
       97,
       std::string(120, 'x')},
      {"word of the number",
       {{"發文字號", "府授人府授人府授人A字第1號"}},
       "欄位 發文字號 的值超過 16 個字元（中文字每字算兩個）",
       0,
       81,
       "府授人府授人府授"},
      {"number",
       {{"發文字號", "府字第" + std::string(38, '1') + "號"}},
       "欄位 發文字號 的值超過 37 個字元（中文字每字算兩個）",
       0,
       219,
       std::string(37, '1')},
      // Two digits hold at most 99.
      {"attachment count",
       {{"附件數", "100"}},
       "欄位 附件數 的值超過 2 個字元（中文字每字算兩個）",
       0,
       217,
       "99"},
      {"attachment file",
       {{"附件檔名", "abcdefgh.docx"}},
       "欄位 附件檔名 的值超過 12 個字元（中文字每字算兩個）",
       9,
       17,
       "abcdefgh.doc"},
      {"a copy's name",
       {{"行文單位副本", "丁機關、" + name41}},
       "欄位 行文單位副本 中的「" + name41 + "」超過 40 個字元（中文字每字算兩個）",
       5,
       28,
       name39 + " "},
      {"meeting place",
       {{"公文文別", "開會通知單"}, {"開會地點", name41}},
       "欄位 開會地點 的值超過 40 個字元（中文字每字算兩個）",
       5,
       27,
       name39 + " "},
      {"meeting phone",
       {{"公文文別", "開會通知單"}, {"聯絡電話", "０２－２３４５６７８９ 分機 123"}},
       "欄位 聯絡電話 的值超過 14 個字元（中文字每字算兩個）",
       5,
       131,
       ""},
      // The meeting record, after a receiver record for each host, holds two hosts.
      {"a third host",
       {{"公文文別", "開會通知單"}, {"主持人", "王大明、李小華、張三"}},
       "欄位 主持人 只寫入前兩個名稱",
       8,
       67,
       "王大明" + std::string(16, ' ') + "李小華"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc.Clear();
    doc.SetSystemPath(dir.path().c_str());
    Letter();
    for (const auto& [name, text] : c.fields) Field(name, text);
    ClearError();
    const std::string path = dir / "cut.edi";
    ExportReport report;
    ASSERT_TRUE(
        ExportEDI(doc, path.c_str(), nullptr, 0, true, true, EdiReceivers::kRequired, &report))
        << Utf8(GetErrorText());
    EXPECT_EQ(report.cut, std::vector<std::string>{c.cut});
    EXPECT_TRUE(report.recoded.empty());
    if (!c.written.empty()) {
      EXPECT_EQ(Big5(Record(ReadWholeFile(path), c.record).substr(c.offset, c.written.size())),
                Big5(c.written));
    }
  }
}

TEST_F(FixedRecordFileTest, ADocumentWithoutReceiversIsRefused) {
  Letter();
  for (const auto& [name, text] :
       {std::pair{"受文機關", ""}, {"行文單位正本", "、"}, {"行文單位副本", ""}})
    Field(name, text);
  ClearError();
  const std::string path = dir / "refused.edi";
  EXPECT_FALSE(ExportEDI(doc, path.c_str(), nullptr, 0, true, true));
  EXPECT_EQ(
      Big5(GetErrorText()),
      Big5("找不到受文者（查過的欄位：受文者、受文機關、正本、行文單位正本、副本、行文單位副本）"));
  EXPECT_FALSE(FileExists(path.c_str()));
  // A receiver passed in is a receiver, whatever the fields hold.
  const std::string bytes = Export("戊機關", 1);
  ASSERT_EQ(Types(bytes), "124568");
  EXPECT_EQ(Big5(Record(bytes, 1).substr(17, 17)), Big5("2          戊機關"));
}

// A value that the code tables do not hold is written as the code a reader takes it by, which
// the report names with what comes back; values the tables hold say nothing.
TEST_F(FixedRecordFileTest, ValuesOutsideTheCodeTablesAreWrittenAsTheirCodesAndNamed) {
  const std::string last = DocCatalogue::GetType(DocCatalogue::TypeCount() - 1);
  struct Case {
    const char* field;
    const char* text;
    std::size_t offset;  // in the head record
    char code;
    std::string recoded;  // empty: nothing named
  };
  const Case cases[] = {
      {"發文速別", "最速件", 17, '3', ""},
      {"發文速別", "特急件", 17, '1', "發文速別「特急件」改為「普通件」"},
      {"發文密等", "極機密", 18, '3', ""},
      {"發文密等", "限閱", 18, '0', "發文密等「限閱」改為「普通」"},
      {"公文性質", "訴願案件", 69, '2', ""},
      {"公文性質", "專案研究", 69, '1', "公文性質「專案研究」改為「一般公文」"},
      {"公文文別", "書函", 70, '6', ""},
      // A kind the catalogue lacks is its last type.
      {"公文文別", "便簽", 70, 'X', "公文文別「便簽」改為「" + last + "」"},
      // The two notices share one code, which reads back as the first.
      {"公文文別", "交議案件通知單", 70, 'A', "公文文別「交議案件通知單」改為「交辦案件通知單」"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.text));
    doc.Clear();
    doc.SetSystemPath(dir.path().c_str());
    Letter();
    Field(c.field, c.text);
    const std::string path = dir / "coded.edi";
    ExportReport report;
    ASSERT_TRUE(
        ExportEDI(doc, path.c_str(), nullptr, 0, true, true, EdiReceivers::kRequired, &report))
        << Utf8(GetErrorText());
    EXPECT_EQ(ReadWholeFile(path)[c.offset], c.code);
    EXPECT_EQ(report.recoded,
              c.recoded.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.recoded});
  }
}

TEST_F(FixedRecordFileTest, MeetingNoticeGolden) {
  Database({{"A12345678A", "甲機關"}});
  Field("公文文別", "開會通知單");
  Field("發文機關", "甲機關");
  Field("發文字號", "府會字第1140000077號");
  Field("受文機關", "甲機關");
  Field("主持人", "王大明、李小華、張三");
  Field("聯絡人", "陳一、林二");
  Field("聯絡電話", "（02）２３４５６７８９");
  Field("出席單位", "甲機關、乙機關");
  Field("列席單位", "丙機關");
  Field("開會時間", "中華民國114年10月5日上午10時30分");
  Field("開會地點", "本府第一會議室");
  std::string subject;
  for (int i = 0; i < 170; ++i) subject += "會";
  Field("開會事由", subject);
  QELFileData::ExchangeSettings exchange;
  exchange.category = 3;
  doc.SetExchangeSettings(exchange);
  ExchangeAndPaperAgencies directory;
  SetOrgDirectory(&directory);
  const std::string bytes = Export(nullptr, 0, false, false);
  SetOrgDirectory(nullptr);
  // Eight receivers: 甲機關 of 出席單位 was written for 受文機關 already.
  EXPECT_EQ(Types(bytes), "12222222235557778");
  ExpectGolden(bytes, "meeting.edi");
  // Only 乙機關 is reached by electronic exchange.
  for (std::size_t n = 1; n <= 8; ++n)
    EXPECT_EQ(Record(bytes, n)[68], n == 7 ? 'y' : 'n') << Utf8(Record(bytes, n).substr(28, 40));
}

// The document's own copy, which needs no receiver.
TEST_F(FixedRecordFileTest, MeetingWithoutReceiversStillHasOneReceiverAndAttendeeRecord) {
  Field("公文文別", "開會通知單");
  Field("出席單位", "");
  const std::string bytes = Export(nullptr, 0, false, false, EdiReceivers::kOptional);
  ASSERT_EQ(Types(bytes), "123578");
  EXPECT_EQ(Record(bytes, 1).substr(14),
            "0001" + std::string(50, ' ') + "n" + std::string(187, ' '));
  EXPECT_EQ(Record(bytes, 4).substr(14), "0001" + std::string(238, ' '));
  // Without an organisation-code database every code is blank, its error pending.
  EXPECT_EQ(Big5(GetErrorText()), Big5("機關代碼資料庫資料不正確"));
}

TEST_F(FixedRecordFileTest, ReceiverRules) {
  Field("公文文別", "函");
  Field("受文機關", "甲機關");
  Field("行文單位正本", "乙機關");
  Field("行文單位副本", "丙機關");
  // A receiver passed in stands for all: one record, with its copy kind.
  std::string bytes = Export("戊機關", 1);
  ASSERT_EQ(Types(bytes), "1244568");
  EXPECT_EQ(Big5(Record(bytes, 1).substr(17, 51)),
            Big5("2          戊機關" + std::string(34, ' ')));
  // The handling field gives every receiver's copy kind.
  Field("收發處理本別", "影本");
  bytes = Export();
  ASSERT_EQ(Types(bytes), "122244568");
  for (std::size_t n = 1; n <= 3; ++n) EXPECT_EQ(Record(bytes, n)[17], '4');
  // Skipped receiver field.
  ASSERT_TRUE(SetSetting("ZVQEL", "SkipReceiver", "1"));
  bytes = Export();
  ASSERT_EQ(Types(bytes), "12244568");
  EXPECT_EQ(Big5(Record(bytes, 1).substr(28, 6)), Big5("乙機關"));
}

// The fields the records have no place for are the ones the notice names: the writer tells
// which fields it took text from.
TEST_F(FixedRecordFileTest, TheFieldsTheRecordsLeaveOutAreTheOnesNotCarried) {
  using Fields = std::vector<std::pair<const char*, const char*>>;
  const Fields letter = {{"公文文別", "函"},   {"速別", "速件"},   {"受文者", "甲機關"},
                         {"主旨", "請查照。"}, {"說明", "依據。"}, {"聯絡電話", "23456789"},
                         {"承辦人", "李小華"}, {"署名", "縣長"}};
  struct Case {
    const char* what;
    Fields more;  // after the letter's fields; a field of the letter again changes its text
    bool attachment;
    bool skipReceiver;
    std::string left;
  };
  const Case cases[] = {
      {"a letter", {}, false, false, "聯絡電話、承辦人、署名"},
      // The meeting record holds the contact and the telephone.
      {"a meeting notice",
       {{"公文文別", "開會通知單"}, {"開會事由", "開會。"}, {"開會備註", "請準時。"}},
       false,
       false,
       "主旨、說明、承辦人、署名"},
      // The explanation records are not written for this kind.
      {"a simple memo", {{"公文文別", "簡便行文表"}}, false, false, "說明、聯絡電話、承辦人、署名"},
      // Of two names of one field only the first that holds text is read.
      {"the speed under both names",
       {{"發文速別", "最速件"}},
       false,
       false,
       "聯絡電話、承辦人、署名、發文速別"},
      {"the receiver field skipped",
       {{"正本", "乙機關"}},
       false,
       true,
       "受文者、聯絡電話、承辦人、署名"},
      {"the attachments' files", {}, true, false, "聯絡電話、承辦人、署名"},
      // The attachment fields take the place of the attachments.
      {"the attachment fields",
       {{"附件檔名", "a.doc"}},
       true,
       false,
       "聯絡電話、承辦人、署名、附件檔案"},
  };
  const std::string path = dir / "out.edi";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QELFileData document;
    document.SetSystemPath(dir.path().c_str());
    for (const auto& [name, text] : letter) Field(document, name, text);
    for (const auto& [name, text] : c.more) Field(document, name, text);
    if (c.attachment) {
      auto attachment = std::make_unique<AdditionalDoc>(document.GetAttachments().GetFolder());
      ASSERT_TRUE(attachment->Assign("日程表", "a.txt", true, false));
      ASSERT_TRUE(document.GetAttachments().Append(attachment.release()));
    }
    ASSERT_TRUE(SetSetting("ZVQEL", "SkipReceiver", c.skipReceiver ? "1" : "0"));
    ExportReport report;
    ASSERT_TRUE(
        ExportEDI(document, path.c_str(), nullptr, 0, true, true, EdiReceivers::kRequired, &report))
        << Utf8(GetErrorText());
    std::string left;
    for (const std::string& name : FieldsNotCarried(document, report.carried))
      left += (left.empty() ? "" : "、") + name;
    EXPECT_EQ(Utf8(left), Utf8(c.left));
  }
}

TEST_F(FixedRecordFileTest, EveryCatalogueTypeComesBackButTheSecondSharingItsCode) {
  ASSERT_EQ(DocCatalogue::TypeCount(), 34);
  for (int type = 0; type < DocCatalogue::TypeCount(); ++type) {
    SCOPED_TRACE(type);
    QELFileData source;
    Field(source, "公文文別", DocCatalogue::GetType(type));
    const std::string path = dir / "type.edi";
    ASSERT_TRUE(ExportEDI(source, path.c_str(), nullptr, 0, false, false, EdiReceivers::kOptional));
    QELFileData back;
    ASSERT_TRUE(ImportEDI(back, path.c_str(), {}));
    // Names that the catalogue lists twice are found at their first place.
    const char* name = DocCatalogue::GetType(type);
    const bool shared = DocCatalogue::FindType(name) == 10;
    EXPECT_EQ(Big5(Text(back, "公文文別")), Big5(shared ? DocCatalogue::GetType(9) : name));
  }
}

TEST_F(FixedRecordFileTest, HeadFieldsOnImport) {
  // The first number of the word part becomes the convention's symbol for it.
  constexpr int kConvention = 1;
  std::uint32_t code = 0x1303;
  ASSERT_TRUE(NumberToFootnoteCode(kConvention, code));
  const std::string symbolNumber =
      "府" + std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)} +
      "(4)字第5號";
  struct Case {
    std::string date, time, word, number, count;
    EdiImportOptions options;
    const char* wantDate;
    const char* wantTime;
    const char* wantNumber;
    const char* wantCount;
  };
  const Case cases[] = {
      {"141005",
       "1520",
       "府授人",
       "1140012345",
       "03",
       {},
       "中華民國一百一十四年十月五日",
       "下午三時二十分",
       "府授人字第1140012345號",
       "3"},
      {"991231",
       "0905",
       "府(3)",
       "12",
       "  ",
       {},
       "中華民國九十九年十二月三十一日",
       "上午九時五分",
       "府(3)字第12號",
       "0"},
      {"      ", "    ", "", "", "12", {}, "", "", "", "12"},
      {"700101",
       "1200",
       "府12",
       "45",
       "",
       {false, true, 0},
       "中華民國一百七十年一月一日",
       "下午十二時○分",
       "府一二字第四五號",
       "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date + " " + c.word);
    QELFileData read;
    ASSERT_TRUE(Import(read,
                       Closed(Rec('1', {{4, c.number},
                                        {17, "3"},
                                        {18, "4"},
                                        {29, "甲機關"},
                                        {69, "2"},
                                        {70, "B"},
                                        {71, c.date},
                                        {77, c.time},
                                        {81, c.word},
                                        {97, "如文"},
                                        {217, c.count}})),
                       c.options));
    EXPECT_EQ(Big5(Text(read, "發文速別")), Big5("最速件"));
    EXPECT_EQ(Big5(Text(read, "發文密等")), Big5("絕對機密"));
    EXPECT_EQ(Big5(Text(read, "發文機關")), Big5("甲機關"));
    EXPECT_EQ(Big5(Text(read, "公文性質")), Big5("訴願案件"));
    EXPECT_EQ(Big5(Text(read, "公文文別")), Big5("催辦案件通知單"));
    EXPECT_EQ(Big5(Text(read, "發文日期")), Big5(c.wantDate));
    EXPECT_EQ(Big5(Text(read, "發文時間")), Big5(c.wantTime));
    EXPECT_EQ(Big5(Text(read, "發文字號")), Big5(c.wantNumber));
    EXPECT_EQ(Big5(Text(read, "附件說明")), Big5("如文"));
    EXPECT_EQ(Big5(Text(read, "附件數")), Big5(c.wantCount));
  }
}

TEST_F(FixedRecordFileTest, LetterRoundTripPutsEveryTextBack) {
  Letter();
  // Notes over several records, cut between characters.
  std::string notes = "x";
  for (int i = 0; i < 70; ++i) notes += "附";
  Field("附件備註", notes);
  doc.SetAgency("乙機關", "B1234567");
  const std::string path = dir / "letter.edi";
  ASSERT_TRUE(ExportEDI(doc, path.c_str(), nullptr, 0, true, true));
  QELFileData back;
  back.SetAgency("乙機關", "B1234567");
  Field(back, "主旨", "");
  Field(back, "說明", "");
  ASSERT_TRUE(ImportEDI(back, path.c_str(), {})) << Utf8(GetErrorText());
  for (const char* name :
       {"公文文別", "公文性質", "發文速別", "發文密等", "發文機關", "發文字號", "附件說明",
        "附件數", "主旨", "說明", "附件檔名", "附件備註", "行文單位正本", "行文單位副本"})
    EXPECT_EQ(Big5(Text(back, name)), Big5(Text(doc, name))) << Utf8(name);
  EXPECT_EQ(Big5(Text(back, "發文日期")), Big5("中華民國一百一十四年十月五日"));
  // Only the receiver record naming the document's own agency comes back.
  EXPECT_EQ(Big5(Text(back, "受文機關")), Big5("乙機關"));
}

TEST_F(FixedRecordFileTest, MeetingRoundTrip) {
  Field("公文文別", "開會通知單");
  Field("主持人", "王大明、李小華、張三");
  Field("聯絡人", "陳一");
  Field("聯絡電話", "02-23456789");
  Field("出席單位", "甲機關、乙機關");
  Field("列席單位", "丙機關");
  Field("開會時間", "中華民國114年10月5日上午10時30分");
  Field("開會地點", "本府第一會議室");
  std::string subject;
  for (int i = 0; i < 170; ++i) subject += i % 2 ? "會" : "議";
  Field("開會事由", subject);
  const std::string path = dir / "meeting.edi";
  ASSERT_TRUE(ExportEDI(doc, path.c_str(), nullptr, 0, false, false));
  for (const bool dateField : {false, true}) {
    SCOPED_TRACE(dateField);
    QELFileData back;
    Field(back, "公文文別", "開會通知單");
    Field(back, "出席單位", "舊的出席單位");
    if (dateField) Field(back, "開會日期", "");
    ASSERT_TRUE(ImportEDI(back, path.c_str(), {})) << Utf8(GetErrorText());
    if (dateField) {
      EXPECT_EQ(Big5(Text(back, "開會日期")), Big5("中華民國一百一十四年十月五日"));
      EXPECT_EQ(Big5(Text(back, "開會時間")), Big5("上午十時三十分"));
    } else {
      EXPECT_EQ(Big5(Text(back, "開會時間")), Big5("中華民國一百一十四年十月五日上午十時三十分"));
    }
    EXPECT_EQ(Big5(Text(back, "開會地點")), Big5("本府第一會議室"));
    // Two hosts and two contacts fit the record.
    EXPECT_EQ(Big5(Text(back, "主持人")), Big5("王大明、李小華"));
    EXPECT_EQ(Big5(Text(back, "聯絡人")), Big5("陳一"));
    EXPECT_EQ(Big5(Text(back, "聯絡電話")), Big5("02-23456789"));
    EXPECT_EQ(Big5(Text(back, "出席單位")), Big5("甲機關、乙機關"));
    EXPECT_EQ(Big5(Text(back, "列席單位")), Big5("丙機關"));
    EXPECT_EQ(Big5(Text(back, "開會事由")), Big5(subject));
  }
}

TEST_F(FixedRecordFileTest, ReaderRefusesBadRecordsAndSkipsUnknownTypes) {
  const std::string head = Rec('1', {{29, "甲機關"}});
  struct Case {
    std::string bytes;
    const char* error;  // after the file's name; null: read
  };
  const Case cases[] = {
      {Closed(head), nullptr},
      {"OD09" + Closed(head), nullptr},
      {Closed(head) + "XD01", "資料格式不對"},
      {Closed(head) + "OD", "資料格式不對"},
      {head.substr(0, 200), "最後一筆紀錄不足 256 位元組"},
      // Less than a whole file: empty, without its head, or ending before the records every
      // file ends with.
      {"", "檔案是空的"},
      {Rec('5', {}) + Rec('8', {}), "沒有 OD01 紀錄：第一筆紀錄是 OD05"},
      {head, "沒有 OD05（主旨）紀錄"},
      {head + Rec('5', {}), "最後一筆紀錄是 OD05，不是 OD08"},
      {Closed(head) + Closed(head), "OD01 紀錄不只一筆"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.size());
    ClearError();
    QELFileData read;
    EXPECT_EQ(Import(read, c.bytes), c.error == nullptr);
    if (c.error != nullptr) {
      const std::string said = GetErrorText();
      EXPECT_EQ(said.rfind(dir / "in.edi", 0), 0u) << Utf8(said.c_str());
      EXPECT_NE(said.find(std::string(c.error) + "，不予讀入"), std::string::npos)
          << Utf8(said.c_str());
    }
  }
  // Receivers of other agencies leave the receiver field as it was.
  QELFileData read;
  read.SetAgency("本機關", "X000000000");
  Field(read, "受文機關", "原受文者");
  ASSERT_TRUE(Import(read, Closed(head + Rec('2', {{18, "A12345678A"}, {28, "甲機關"}}))));
  EXPECT_EQ(Big5(Text(read, "受文機關")), Big5("原受文者"));
  // Without a code the agency is known by its name as the writer cuts it: 39 bytes here.
  std::string agency = "A";
  for (int i = 0; i < 23; ++i) agency += "機";
  QELFileData own;
  own.SetAgency(agency.c_str(), "");
  const std::string cut = agency.substr(0, 39);
  ASSERT_TRUE(Import(own, Closed(head + Rec('2', {{28, cut}}))));
  EXPECT_EQ(Big5(Text(own, "受文機關")), Big5(cut));
}

// The document's own export, through the hook the exchange library installs.
TEST(DocumentEdiExportTest, TakesTheDefaultOptions) {
  InstallExchangeHooks();
  platform::test::TempDir dir;
  ASSERT_TRUE(DocCatalogue::Load("", 0));
  QELFileData doc;
  ASSERT_TRUE(doc.SetDocType(DocCatalogue::FindType("函")));
  ASSERT_TRUE(doc.SetText("主旨", "請派員出席。"));
  ASSERT_TRUE(doc.SetText("說明", "依據來函辦理。"));
  const std::string path = dir / "out.edi";
  ASSERT_TRUE(doc.ExportEdi(path.c_str())) << GetErrorText();
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // 256-byte records, none of the receiver texts (OD04) or the long form (OD06).
  ASSERT_FALSE(bytes.empty());
  ASSERT_EQ(bytes.size() % 256, 0u);
  std::string types;
  for (std::size_t at = 0; at < bytes.size(); at += 256) types += bytes.substr(at, 4) + " ";
  EXPECT_EQ(types.rfind("OD01 ", 0), 0u) << types;
  EXPECT_EQ(types.find("OD04"), std::string::npos) << types;
  EXPECT_EQ(types.find("OD06"), std::string::npos) << types;
  QELFileData back;
  ASSERT_TRUE(ImportEDI(back, path.c_str(), {})) << GetErrorText();
  // A document without a subject field of its own takes the subject into 本文.
  EXPECT_EQ(FieldText(back, "本文").rfind("請派員出席。", 0), 0u) << FieldText(back, "本文");
}

}  // namespace
