// A document written as an XML exchange file by our writer and read back by the import into
// a new document: every field of every kind the writer writes, with each difference the two
// directions make on purpose named in the table with its reason.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "docfile/DocCatalogue.h"
#include "docfile/QELFileData.h"
#include "exchange/ExportXML.h"
#include "exchange/ImportXML.h"
#include "exchange/tests/ExchangeDocument.h"
#include "exchange/tests/KindCaseName.h"
#include "exchange/tests/XmlWriterSupport.h"
#include "platform/Clock.h"

namespace {

// One field after the round trip: the text read back and, when it differs from the text
// exported, why.
struct Back {
  const char* field;
  std::string text;
  const char* why = "";
};

struct Kind {
  const char* name;
  std::vector<std::pair<const char*, std::string>> fields;  // beyond the common ones
  std::vector<Back> back;
};

// Listed by its kind, not by its bytes (which hold pointers).
void PrintTo(const Kind& k, std::ostream* os) { *os << KindCaseName(k.name); }

const std::string kBody =
    "主旨：請查照。\n說明：\n一、依（甲）辦理。\n二、請配合「乙」。\n辦法：如附件。";

std::vector<std::pair<const char*, std::string>> Common() {
  return {{"發文機關", "臺北市政府"},
          {"發文日期", "中華民國115年3月5日"},
          {"發文字號", "府授文字第1150012345號"},
          {"本文", kBody},
          {"署名", "市長　王大明"},
          {"受文者", "甲機關、乙機關"},
          {"正本", "甲機關"},
          {"副本", "丙機關\n丁機關"},
          {"速別", "普通件"},
          {"發文密等", "普通"},
          {"聯絡人", "林小姐"},
          {"聯絡電話", "02-12345678"}};
}

// The differences the two directions make on purpose.
constexpr const char* kDate = "a date's numbers come back as Chinese numerals";
constexpr const char* kFullWidth =
    "the writer writes the number's digits full-width; only ASCII digits become numerals";
constexpr const char* kBodyParts =
    "the body's parts come back in the fields the field map names for them";
constexpr const char* kJoined = "names on lines of their own come back joined by 、";
constexpr const char* kVertical = "brackets travel in their vertical forms";
constexpr const char* kRoot = "the kind comes back as the name of the file's root element";

const std::vector<Back> kParty = {
    {"發文機關", "臺北市政府"},
    {"發文日期", "中華民國一百一十五年三月五日", kDate},
    {"發文字號", "府授文字第１１５００１２３４５號", kFullWidth},
};
const std::vector<Back> kLetter = {
    {"受文者", "甲機關、乙機關"},
    {"正本", "甲機關"},
    {"副本", "丙機關、丁機關", kJoined},
    {"速別", "普通件"},
    {"發文密等", "普通"},
    {"署名", "市長　王大明"},
    {"本文", "<absent>", kBodyParts},
    {"主旨", "請查照。", kBodyParts},
};

std::vector<Back> Join(std::vector<Back> a, const std::vector<Back>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const Kind kKinds[] = {
    {"令",
     {{"主旨", "公布修正條文。"}},
     Join(kParty, {{"主旨", "公布修正條文。"},
                   {"說明", "一、依︵甲︶辦理。\n二、請配合﹁乙﹂。",
                    "an order's sections come back without headings; brackets travel vertical"},
                   {"署名", "市長　王大明"}})},
    {"函",
     {},
     Join(Join(kParty, kLetter),
          {{"說明", "說明：\n一、依︵甲︶辦理。\n二、請配合﹁乙﹂。", kBodyParts},
           {"辦法", "如附件。", kBodyParts},
           {"聯絡人", "林小姐"},
           {"聯絡電話", "02-12345678"}})},
    {"公告",
     {{"本文", "主旨：公告事項。\n依據：法規。\n公告事項：\n一、甲。\n二、乙。"}},
     Join(kParty,
          {{"主旨", "公告事項。", kBodyParts},
           {"本文", "<absent>",
            "the writer writes only the subject of a notice: its 依據 and 公告事項 are lost"},
           {"署名", "市長　王大明"}})},
    {"開會通知單",
     {{"開會事由", "研商（甲）案"},
      {"開會時間", "115年3月10日（星期二）上午9時"},
      {"開會地點", "本府會議室"},
      {"主持人", "王大明"},
      {"出席單位", "甲機關、乙機關"},
      {"列席單位", "丙機關"},
      {"備註", "請準時出席。\n請攜帶資料。"}},
     Join(kParty,
          {{"受文者", "甲機關、乙機關"},
           {"副本", "丙機關、丁機關", kJoined},
           {"速別", "普通件"},
           {"發文密等", "普通"},
           {"開會事由", "研商︵甲︶案", kVertical},
           {"開會時間", "115年3月10日", "the writer keeps only the date of the meeting time"},
           {"開會地點", "本府會議室"},
           {"主持人", "王大明"},
           {"出席單位", "甲機關、乙機關"},
           {"列席單位", "丙機關"},
           {"聯絡人", "林小姐"},
           {"聯絡電話", "02-12345678"},
           {"備註", "請準時出席。請攜帶資料。\n",
            "an item without a label runs on after the section's text; the section's end "
            "tag ends the line"}})},
    {"簽",
     {{"機關", "秘書處"}, {"單位", "第一科"}, {"本文", "主旨：擬辦理。\n說明：甲。"}},
     {{"受文者", "甲機關、乙機關"},
      {"機關", "秘書處、第一科",
       "the writer writes the unit as a second 機關 element, read back into the same field"},
      {"單位", "<absent>",
       "the writer writes the unit as a second 機關 element, read back into the same field"},
      {"主旨", "擬辦理。", kBodyParts},
      {"說明", "甲。", kBodyParts},
      {"署名", "市長　王大明"},
      {"發文日期", "中華民國115年3月5日"}}},
    {"機關檔案分類表傳輸格式",
     {},
     {{"公文文別", "機關檔案分類表傳輸格式表", kRoot},
      {"發文機關", "臺北市政府"},
      {"發文日期", "中華民國115年3月5日"}}},
    {"稿", {}, Join(kParty, kLetter)},
    {"其他",
     {{"案號", "第一二三號"},
      {"訴願人", "張三"},
      {"原處分機關", "甲機關"},
      {"案由", "案由：不服處分。"}},
     {{"公文文別", "訴願案件", kRoot},
      {"案號", "第一二三號"},
      {"訴願人", "張三"},
      {"原處分機關", "甲機關"},
      {"案由", "不服處分。", "the writer leaves the heading 案由： out of the element"},
      {"發文日期", "中華民國115年3月5日"}}},
};

class ImportXMLRoundTripTest : public ExchangeDocumentTest,
                               public ::testing::WithParamInterface<Kind> {
 protected:
  void SetUp() override {
    ExchangeDocumentTest::SetUp();
    SetExportClock(0);
    for (QELFileData* document : {&source, &target}) {
      document->SetSystemPath((std::string(ZV_SOURCE_DIR) + "/data").c_str());
    }
  }
  void TearDown() override { platform::ResetTestClock(); }

  platform::test::TempDir out;
  QELFileData source;
  QELFileData target;
};

TEST_P(ImportXMLRoundTripTest, FieldsReadBackAsWritten) {
  const Kind& kind = GetParam();
  SetFields(source, {{"公文文別", kind.name}});
  for (const auto& [name, text] : Common()) ASSERT_TRUE(source.SetFieldText(name, text.c_str()));
  for (const auto& [name, text] : kind.fields) ASSERT_TRUE(source.SetFieldText(name, text.c_str()));
  const std::string path = out / "往返.di";
  ASSERT_TRUE(ExportXML(source, path.c_str(), false, false, nullptr)) << Utf8(GetErrorText());
  ASSERT_TRUE(ImportXML(target, path.c_str())) << Utf8(GetErrorText());
  bool kindChecked = false;
  for (const Back& back : kind.back) {
    SCOPED_TRACE(Utf8(back.field));
    kindChecked = kindChecked || std::string_view(back.field) == "公文文別";
    const std::string written = Text(source, back.field);
    EXPECT_EQ(Utf8(Text(target, back.field)), Utf8(back.text));
    // The table names a reason exactly where the text changed.
    if (*back.why == '\0') {
      EXPECT_EQ(Utf8(written), Utf8(back.text));
    } else {
      EXPECT_NE(Utf8(written), Utf8(back.text)) << back.why;
    }
  }
  if (!kindChecked) {
    EXPECT_EQ(Utf8(Text(target, "公文文別")), Utf8(kind.name));
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ImportXMLRoundTripTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                           return KindCaseName(info.param.name);
                         });

}  // namespace
