// Whole exchange files of the fixed forms (review sheet, joint-issue sheet, timeliness
// statistics) and the two catalogue forms, against the shipped DTDs and field map, under the
// test clock: byte for byte against golden files and valid to xmllint. The statistics file
// takes the name made of the agencies' codes and the month; without them the export fails
// and leaves no file. ZV_UPDATE_GOLDEN=1 rewrites the golden files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/Error.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/DocCatalogue.h"
#include "docfile/QELFileData.h"
#include "exchange/ExportXML.h"
#include "exchange/OrgDirectory.h"
#include "exchange/XmlFixedForms.h"
#include "exchange/tests/XmlWriterSupport.h"
#include "platform/Clock.h"
#include "testsupport/Big5Print.h"

namespace {

/// Knows two agencies by their short names.
class TwoAgencies : public OrgDirectory {
 public:
  bool FindOrgData(const char* name, OrgRecord& record) override {
    const std::string text = name;
    record.kind = OrgRecord::kAgency;
    if (text == "甲機關") {
      record.name = "臺北市甲機關";
      record.agencyCode = "301000000A";
      return true;
    }
    if (text == "乙機關") {
      record.name = "臺北市乙機關";
      record.agencyCode = "379000000B";
      return true;
    }
    return false;
  }
};

using FieldList = std::vector<std::pair<const char*, std::string>>;

const FieldList kReviewSheet = {
    {"公文文別", "簽稿會核單"},
    {"發文機關", "臺北市政府"},
    {"案情摘要", "研商（甲）案&預算<草案>"},
    {"主辦單位", "秘書處"},
    {"收文字號", "府授文字第1150012345號"},
    // The second line is empty: it ends the rows.
    {"受會單位", "主計處\x03\x03法制局"},
    {"會核意見", "無意見\x03\x03同意"},
    {"收會時間",
     "115年3月1日\x03\x03"
     "115年3月2日"},
    {"會畢時間", "115年3月3日"},
};

const FieldList kJointSheet = {
    {"公文文別", "會銜公文會辦單"},
    {"發文機關", "臺北市政府"},
    {"主辦單位", "秘書處"},
    {"會辦機關", "甲機關\x03乙機關"},
    {"會辦決行", "王一\x03李二"},
    {"會辦審核", "張三"},
    {"會辦承辦", "陳四\x03林五"},
    {"會辦", "黃六"},
    {"會辦收文日期",
     "95年3月1日上午10時\x03"
     "95年3月2日"},
    {"會辦收文字號", "甲字第0950000001號\x03乙字第0950000002號"},
    {"會辦發文日期", "95年3月5日下午2時"},
    {"主辦機關", "臺北市政府"},
    {"主辦決行", "市長"},
    {"主辦發文字號", "府授文字第0950012345號"},
};

const FieldList kStatistics = {
    {"公文文別", "公文時效統計"},    {"送達機關", "甲機關"},
    {"填表機關", "乙機關"},          {"填表日期", "中華民國95年4月2日"},
    {"資料時間", "九五年三月份"},    {"一般_本月新收件數", "120"},
    {"一般_六日內辦結比例", "85.5"}, {"一般_發文平均使用日數", "3.2"},
    {"立委_本月份新收件數", "7"},    {"專案_已逾辦理期限待辦專案數", "0"},
};

const FieldList kBookCatalogue = {
    {"發文機關", "臺北市政府"},
    {"類", "總類"},
    {"綱", "文書"},
    {"目", "收發"},
    {"檔號",
     "09010101\x03"
     "090101001123\x03\x03"
     "095"},
    {"案名", "研商&案\x03年度計畫"},
    {"起日期",
     "95年1月2日\x03"
     "95年2月1日"},
    {"止日期", "95年12月30日"},
    {"卷數",
     "1\x03"
     "2"},
    {"件數",
     "35\x03"
     "4"},
    {"移轉或銷毀", "移轉\x03其他"},
    {"備註", "無"},
};

const FieldList kFileIndex = {
    {"發文機關", "臺北市政府"},
    {"目次",
     "1\x03"
     "2"},
    {"主旨", "請查照。\x03檢送資料。"},
    {"收文字號", "府授文字第1150012345號"},
    {"發文字號", "北市字第9512345號\x03府字第12號"},
    {"文別", "函\x03書函"},
    {"來文者", "甲機關\x03"},
    {"受文者", "乙機關\x03丙機關"},
    {"附件",
     "2\x03"
     "0"},
    {"續存", "10"},
    {"銷燬狀態", "\x03已銷燬"},
};

class ExportXMLFixedFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(DocCatalogue::Load(nullptr, 0));
    SetExportClock(0);
    SetOrgDirectory(&directory);
    doc.SetSystemPath(data.c_str());
  }
  void TearDown() override {
    SetOrgDirectory(nullptr);
    platform::ResetTestClock();
  }

  void Fill(const FieldList& fields) {
    for (const auto& [name, text] : fields) ASSERT_TRUE(doc.SetFieldText(name, text.c_str()));
  }

  /// Compares with the golden file (rewriting it when asked) and validates the file.
  void Check(const std::string& path, const char* goldenName) {
    const std::string written = ReadWholeFile(path);
    const std::string golden = std::string(ZV_TEST_DATA) + "/xml/" + goldenName;
    if (std::getenv("ZV_UPDATE_GOLDEN") != nullptr) {
      ASSERT_TRUE(WriteWholeFile(golden, written));
    }
    EXPECT_TRUE(SameBytes(written, ReadWholeFile(golden))) << goldenName;
    EXPECT_TRUE(XmlChecks::Valid(path, data)) << goldenName;
  }

  /// A catalogue written by its writer inside a declaration and a DOCTYPE naming its DTD.
  void CheckCatalogue(const char* root, const char* dtdFile,
                      bool (*writer)(QELFileData&, BaseFileIO&), const char* goldenName) {
    const std::string body = Captured([&](BaseFileIO& file) { return writer(doc, file); });
    const std::string path = out / goldenName;
    ASSERT_TRUE(WriteWholeFile(path, std::string("<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n") +
                                         "<!DOCTYPE " + root + " SYSTEM \"" + dtdFile + "\">\r\n" +
                                         body));
    Check(path, goldenName);
  }

  const std::string data = std::string(ZV_SOURCE_DIR) + "/data";
  TwoAgencies directory;
  platform::test::TempDir out;
  QELFileData doc;
};

std::size_t Count(const std::string& text, const std::string& pattern) {
  std::size_t n = 0;
  for (std::size_t at = text.find(pattern); at != std::string::npos;
       at = text.find(pattern, at + 1)) {
    ++n;
  }
  return n;
}

TEST_F(ExportXMLFixedFormTest, ReviewSheet) {
  Fill(kReviewSheet);
  platform::test::TempDir source;
  ASSERT_TRUE(WriteWholeFile(source / "a.doc", "bytes"));
  auto* attachment = new AdditionalDoc(doc.GetAttachments().GetFolder());
  ASSERT_TRUE(attachment->Assign("甲", (source / "a.doc").c_str(), true, true));
  ASSERT_TRUE(doc.GetAttachments().Append(attachment));
  const std::string path = out / "review.di";
  // A form declares no attachment and no roster, and no attachment is copied beside it.
  ASSERT_TRUE(ExportXML(doc, path.c_str(), true, false, "roster.di")) << Big5(GetErrorText()).bytes;
  Check(path, "kind5.di");
  EXPECT_EQ(out.List(), std::vector<std::string>{"review.di"});
  EXPECT_EQ(Count(ReadWholeFile(path), "<受會單位>"), 1u);
}

TEST_F(ExportXMLFixedFormTest, JointSheet) {
  Fill(kJointSheet);
  const std::string path = out / "joint.di";
  ASSERT_TRUE(ExportXML(doc, path.c_str(), true, false, nullptr)) << Big5(GetErrorText()).bytes;
  Check(path, "kind6.di");
  const std::string text = ReadWholeFile(path);
  EXPECT_EQ(Count(text, "<會辦機關>"), 2u);
  EXPECT_NE(text.find("<收文日期><年月日>95年3月1日</年月日><時分>上午10時</時分></收文日期>"),
            std::string::npos);
}

// Known agencies and a month in numerals: the file goes under the name made of the
// reporting agency's code, the receiving agency's code and year and month as digits.
TEST_F(ExportXMLFixedFormTest, StatisticsTakeTheirFileName) {
  Fill(kStatistics);
  const std::string path = out / "stats.di";
  ASSERT_TRUE(ExportXML(doc, path.c_str(), true, false, nullptr)) << Big5(GetErrorText()).bytes;
  const char* name = "DS;379000000B;301000000A;953ST.DI";
  EXPECT_EQ(out.List(), std::vector<std::string>{name});
  Check(out / name, "kind7.di");
  const std::string text = ReadWholeFile(out / name);
  EXPECT_NE(text.find("<立委_本月新收件數><件數>7</件數></立委_本月新收件數>"), std::string::npos);
  EXPECT_NE(text.find("<訴願_本月新收件數><件數></件數></訴願_本月新收件數>"), std::string::npos);
}

// Without both codes and a year and month in digits there is no name to send the file
// under: the export fails naming what is missing, and no file is left.
TEST_F(ExportXMLFixedFormTest, StatisticsWithoutANameLeaveNoFile) {
  struct Case {
    const char* field;
    const char* text;
    std::vector<const char*> named;  ///< parts of the error text
  };
  const Case cases[] = {
      {"填表機關", "丁機關", {"填表機關", "丁機關", "機關代碼"}},
      {"送達機關", "丙機關", {"送達機關", "丙機關", "機關代碼"}},
      {"送達機關", "", {"送達機關", "機關代碼"}},
      {"資料時間", "九五年三月", {"資料時間"}},
      {"資料時間", "", {"資料時間"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + Big5(c.text).bytes);
    Fill(kStatistics);
    ASSERT_TRUE(doc.SetFieldText(c.field, c.text));
    ClearError();
    const std::string path = out / "stats.di";
    EXPECT_FALSE(ExportXML(doc, path.c_str(), true, false, nullptr));
    EXPECT_EQ(out.List(), std::vector<std::string>{});
    const std::string error = GetErrorText();
    for (const char* part : c.named) {
      EXPECT_NE(error.find(part), std::string::npos) << Big5(error).bytes;
    }
  }
}

// A field map without the reporting agency gives no statistics file.
TEST_F(ExportXMLFixedFormTest, StatisticsNeedBothAgenciesInTheMap) {
  platform::test::TempDir system;
  ASSERT_TRUE(WriteWholeFile(system / "91_8.dtd", ReadWholeFile(data + "/91_8.dtd")));
  ASSERT_TRUE(WriteWholeFile(system / "dtddi.nam", "公文時效統計送達機關 送達機關\n"));
  doc.SetSystemPath(system.path().c_str());
  Fill(kStatistics);
  ClearError();
  EXPECT_FALSE(ExportXML(doc, (out / "stats.di").c_str(), true, false, nullptr));
  EXPECT_EQ(out.List(), std::vector<std::string>{});
  EXPECT_NE(std::string(GetErrorText()).find("公文時效統計填表機關"), std::string::npos)
      << Big5(GetErrorText()).bytes;
}

TEST_F(ExportXMLFixedFormTest, BookCatalogue) {
  Fill(kBookCatalogue);
  CheckCatalogue("書本式分類目錄", "9.dtd", &WriteXmlBookCatalogue, "book_catalogue.di");
  EXPECT_EQ(Count(ReadWholeFile(out / "book_catalogue.di"), "<檔案號碼>"), 2u);
}

TEST_F(ExportXMLFixedFormTest, FileIndex) {
  Fill(kFileIndex);
  CheckCatalogue("檔案目次表", "A.dtd", &WriteXmlFileIndex, "file_index.di");
}

}  // namespace
