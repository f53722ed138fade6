// Whole exchange files of every XML kind with a root written from the DTD, against the
// shipped DTDs and field map, under the test clock: byte for byte against golden files,
// valid to xmllint and well-formed to expat. ZV_UPDATE_GOLDEN=1 rewrites the golden files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "docfile/DocCatalogue.h"
#include "docfile/QELFileData.h"
#include "exchange/ExportXML.h"
#include "exchange/tests/KindCaseName.h"
#include "exchange/tests/XmlWriterSupport.h"
#include "platform/Clock.h"
#include "testsupport/Big5Print.h"

namespace {

struct Fields {
  const char* name;
  std::vector<std::pair<const char*, std::string>> fields;
};

// Listed by its kind, not by its bytes (which hold pointers).
void PrintTo(const Fields& f, std::ostream* os) { *os << KindCaseName(f.name); }

const std::string kBody =
    "主旨：請查照&辦理<速>。\n說明：\n一、依（甲）辦理。\n二、請配合「乙」。\n辦法：如附件。";

// The fields every kind shares, then each kind's own.
std::vector<std::pair<const char*, std::string>> Common() {
  return {{"發文機關", "臺北市政府"},
          {"發文日期", "中華民國115年3月5日"},
          {"發文字號", "府授文字第1150012345號"},
          {"本文", kBody},
          {"署名", "市長　王大明"},
          {"受文者", "甲機關、乙機關"},
          {"正本", "甲機關"},
          {"副本", "丙機關\n丁機關"},
          {"附件", "如文"},
          {"速別", "普通件"},
          {"發文密等", "普通"},
          {"聯絡人", "林小姐"},
          {"聯絡電話", "02-12345678"}};
}

const Fields kKinds[] = {
    {"令", {{"主旨", "公布修正條文。"}}},
    {"函", {}},
    {"公告", {{"本文", "主旨：公告事項。\n依據：法規。\n公告事項：\n一、甲。\n二、乙。"}}},
    {"開會通知單",
     {{"開會事由", "研商（甲）案"},
      {"開會時間", "115年3月10日（星期二）上午9時"},
      {"開會地點", "本府會議室"},
      {"主持人", "王大明"},
      {"出席單位", "甲機關、乙機關"},
      {"列席單位", "丙機關"},
      {"備註", "請準時出席。\n請攜帶資料。"}}},
    {"簽",
     {{"機關", "秘書處"}, {"單位", "第一科"}, {"本文", "主旨：擬辦理。\n說明：甲。\n擬辦：乙。"}}},
    {"機關檔案分類表傳輸格式", {}},
    {"稿", {}},
    {"其他",
     {{"案號", "第一二三號"},
      {"訴願人", "張三"},
      {"原處分機關", "甲機關"},
      {"案由", "案由：不服處分。"}}},
};

class ExportXMLGoldenTest : public ::testing::TestWithParam<Fields> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(DocCatalogue::Load(nullptr, 0));
    SetExportClock(0);
    doc.SetSystemPath((std::string(ZV_SOURCE_DIR) + "/data").c_str());
  }
  void TearDown() override { platform::ResetTestClock(); }

  platform::test::TempDir out;
  QELFileData doc;
};

TEST_P(ExportXMLGoldenTest, MatchesGoldenAndValidates) {
  const Fields& kind = GetParam();
  SetFields(doc, {{"公文文別", kind.name}});
  for (const auto& [name, text] : Common()) ASSERT_TRUE(doc.SetFieldText(name, text.c_str()));
  for (const auto& [name, text] : kind.fields) ASSERT_TRUE(doc.SetFieldText(name, text.c_str()));
  const std::string path = out / "golden.di";
  ASSERT_TRUE(ExportXML(doc, path.c_str(), true, false, nullptr)) << Big5(GetErrorText()).bytes;
  const std::string written = ReadWholeFile(path);
  const std::string golden =
      std::string(ZV_TEST_DATA) + "/xml/kind" + std::to_string(doc.GetXmlKind()) + ".di";
  if (std::getenv("ZV_UPDATE_GOLDEN") != nullptr) {
    ASSERT_TRUE(WriteWholeFile(golden, written));
  }
  EXPECT_TRUE(SameBytes(written, ReadWholeFile(golden)));
  EXPECT_TRUE(XmlChecks::Valid(path, std::string(ZV_SOURCE_DIR) + "/data"));
  EXPECT_TRUE(XmlChecks::WellFormed(path));
}

// A paper may name the cells of five fields as the exchange formats do (受文機關 for 受文者,
// ...): the letter on it writes the same file. The 附件 text goes only beside attachments,
// which this letter has none of: it is the one field the file does not carry.
TEST_F(ExportXMLGoldenTest, TheOfficialFieldNamesWriteTheSameFile) {
  const std::pair<const char*, const char*> renamed[] = {{"受文者", "受文機關"},
                                                         {"正本", "行文單位正本"},
                                                         {"副本", "行文單位副本"},
                                                         {"速別", "發文速別"},
                                                         {"附件", "附件說明"}};
  QELFileData other;
  other.SetSystemPath((std::string(ZV_SOURCE_DIR) + "/data").c_str());
  SetFields(doc, {{"公文文別", "函"}});
  SetFields(other, {{"公文文別", "函"}});
  for (const auto& [name, text] : Common()) {
    ASSERT_TRUE(doc.SetFieldText(name, text.c_str()));
    const char* as = name;
    for (const auto& [paper, official] : renamed)
      if (std::string(paper) == name) as = official;
    ASSERT_TRUE(other.SetFieldText(as, text.c_str()));
  }
  const std::string path = out / "golden.di";  // the title the golden's comment holds
  CarriedFields carried;
  ASSERT_TRUE(ExportXML(other, path.c_str(), true, false, nullptr, &carried))
      << Big5(GetErrorText()).bytes;
  EXPECT_TRUE(
      SameBytes(ReadWholeFile(path), ReadWholeFile(std::string(ZV_TEST_DATA) + "/xml/kind1.di")));
  EXPECT_TRUE(XmlChecks::Valid(path, std::string(ZV_SOURCE_DIR) + "/data"));
  EXPECT_EQ(FieldsNotCarried(other, carried), std::vector<std::string>{"附件說明"});
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExportXMLGoldenTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Fields>& info) {
                           return KindCaseName(info.param.name);
                         });

}  // namespace
