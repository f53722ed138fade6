// A document written as an XML exchange file by our writer and read back by the import into
// a new document: every field of every kind the writer writes, with each difference the two
// directions make on purpose named in the table with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/PathName.h"
#include "docfile/DocCatalogue.h"
#include "docfile/QELFileData.h"
#include "exchange/ExportXML.h"
#include "exchange/ImportXML.h"
#include "exchange/OrgDirectory.h"
#include "exchange/XmlFixedForms.h"
#include "exchange/tests/ExchangeDocument.h"
#include "exchange/tests/KindCaseName.h"
#include "exchange/tests/XmlWriterSupport.h"
#include "platform/Clock.h"
#include "testsupport/base/StreamTestSupport.h"

namespace xmlroundtrip {
namespace {

// One field after the round trip: the text read back and, when it differs from the text
// exported, why.
struct Back {
  const char* field;
  std::string text;
  const char* why = "";
};

/// Writes the exchange file of a kind that the export does not write itself.
using Writer = bool (*)(QELFileData&, const std::string& path);

struct Kind {
  const char* name;
  std::vector<std::pair<const char*, std::string>> fields;  // beyond the common ones
  std::vector<Back> back;
  Writer write = nullptr;  ///< null: the export of the document's kind
};

// Listed by its kind, not by its bytes (which hold pointers).
void PrintTo(const Kind& k, std::ostream* os) { *os << KindCaseName(k.name); }

/// The fields of `back`, then each field the kind is given that `back` does not name: it
/// reads back as written.
std::vector<Back> Checked(const Kind& kind) {
  std::vector<Back> checked = kind.back;
  for (const auto& [name, text] : kind.fields) {
    const auto named = [&](const Back& b) { return std::string_view(b.field) == name; };
    if (std::none_of(kind.back.begin(), kind.back.end(), named)) checked.push_back({name, text});
  }
  return checked;
}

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
      {"本文", "<absent>", kBodyParts},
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

// The catalogue forms have writers of their own and no export kind: their file is the
// writer's root inside a declaration and a DOCTYPE naming the DTD.
template <bool (*writer)(QELFileData&, BaseFileIO&)>
bool WriteCatalogue(QELFileData& document, const std::string& path, const char* root,
                    const char* dtd) {
  const std::string body = Captured([&](BaseFileIO& file) { return writer(document, file); });
  return WriteWholeFile(path, std::string("<?xml version=\"1.0\" encoding=\"BIG5\"?>\r\n") +
                                  "<!DOCTYPE " + root + " SYSTEM \"" + dtd + "\">\r\n" + body);
}
bool WriteBookCatalogue(QELFileData& document, const std::string& path) {
  return WriteCatalogue<&WriteXmlBookCatalogue>(document, path, "書本式分類目錄", "9.dtd");
}
bool WriteFileIndex(QELFileData& document, const std::string& path) {
  return WriteCatalogue<&WriteXmlFileIndex>(document, path, "檔案目次表", "A.dtd");
}

/// Knows the two agencies of the statistics by their short names, as the address book would.
class StatisticsAgencies : public OrgDirectory {
 public:
  bool FindOrgData(const char* name, OrgRecord& record) override {
    const std::string text = name;
    record.kind = OrgRecord::kAgency;
    record.name = "臺北市" + text;
    record.agencyCode = text == "甲機關" ? "301000000A" : "379000000B";
    return text == "甲機關" || text == "乙機關";
  }
};

// The statistics go out under the name made of the agencies' codes and the month; the file
// is read back from there.
bool WriteStatistics(QELFileData& document, const std::string& path) {
  StatisticsAgencies agencies;
  SetOrgDirectory(&agencies);
  const bool written = ExportXML(document, path.c_str(), false, false, nullptr);
  SetOrgDirectory(nullptr);
  char directory[PathSize];
  DepartPathFilename(path.c_str(), directory, nullptr);
  return written && WriteWholeFile(path, ReadWholeFile(std::string(directory) +
                                                       "/DS;379000000B;301000000A;953ST.DI"));
}

// The text with each "|" standing alone (not the second byte of a character) as the column
// separator, code 3.
std::string Separated(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x81 && i + 1 < text.size()) {
      out += text.substr(i++, 2);
    } else {
      out += byte == '|' ? '\x03' : text[i];
    }
  }
  return out;
}

// The forms hold one row a line; a row ends with the column separator (code 3, "|" in the
// table), the last row too, as the reader leaves it.
constexpr const char* kCategory = "the category comes back as the name of the file's root";
constexpr const char* kFullName = "an agency comes back under the full name the address book gives";
constexpr const char* kCheckMark = "a status comes back as the check mark of its column";

const Kind kForms[] = {
    {"簽稿會核單",
     {{"案情摘要", "研商甲案"},
      {"主辦單位", "秘書處"},
      {"收文字號", "府授文字第1150012345號"},
      {"受會單位", "主計處|法制局|"},
      {"會核意見", "無意見|同意|"},
      {"收會時間", "115年3月1日|115年3月2日|"},
      {"會畢時間", "115年3月3日|115年3月4日|"}},
     {{"發文機關", "臺北市政府"},
      {"收文字號", "府授文字第１１５００１２３４５號", kFullWidth},
      {"公文類別", "簽稿會核單", kCategory}}},
    {"會銜公文會辦單",
     {{"公文類別", "函"},
      {"主辦單位", "秘書處"},
      {"會辦機關", "甲機關|乙機關|"},
      {"會辦決行", "王一|李二|"},
      {"會辦審核", "張三|趙七|"},
      {"會辦承辦", "陳四|林五|"},
      {"會辦", "黃六|吳八|"},
      {"會辦收文日期", "95年3月1日|95年3月2日|"},
      {"會辦收文字號", "甲字第0950000001號|乙字第0950000002號|"},
      {"會辦發文日期", "95年3月5日|95年3月6日|"},
      {"主辦機關", "臺北市政府"},
      {"主辦決行", "市長"},
      {"主辦發文字號", "府授文字第0950012345號"}},
     {{"發文機關", "臺北市政府"},
      {"會辦收文字號", "甲字第０９５００００００１號|乙字第０９５００００００２號|", kFullWidth},
      {"主辦發文字號", "府授文字第０９５００１２３４５號", kFullWidth}}},
    {"書本式分類目錄",
     {{"類", "總類"},
      {"綱", "文書"},
      {"目", "收發"},
      {"檔號", "09010101|09010102|"},
      {"案名", "研商案|年度計畫|"},
      {"起日期", "95年1月2日|95年2月1日|"},
      {"止日期", "95年12月30日|95年12月31日|"},
      {"卷數", "1|2|"},
      {"件數", "35|4|"},
      {"移轉或銷毀", "移轉|銷燬|"},
      {"備註", "無|有|"}},
     {{"發文機關", "臺北市政府"}},
     &WriteBookCatalogue},
    {"檔案目次表",
     {{"目次", "1|2|"},
      {"主旨", "請查照。|檢送資料。|"},
      {"收文字號", "府授文字第1150012345號|府授文字第1150012346號|"},
      {"發文字號", "北市字第0950012345號|府字第0950000012號|"},
      {"文別", "函|書函|"},
      {"來文者", "甲機關||"},
      {"受文者", "|丙機關|"},
      {"附件", "2|0|"},
      {"續存", "10||"},
      {"銷燬狀態", "|已銷燬|"}},
     {{"發文機關", "臺北市政府"},
      {"收文字號", "府授文字第１１５００１２３４５號|府授文字第１１５００１２３４６號|",
       kFullWidth},
      {"發文字號", "北市字第０９５００１２３４５號|府字第０９５０００００１２號|", kFullWidth},
      {"銷燬狀態", "|ˇ|", kCheckMark},
      {"續存狀態", "ˇ||", kCheckMark}},
     &WriteFileIndex},
    {"公文時效統計",
     {{"送達機關", "甲機關"},
      {"填表機關", "乙機關"},
      {"填表日期", "中華民國95年4月2日"},
      {"資料時間", "九五年三月份"},
      {"一般_本月新收件數", "120"},
      {"一般_六日內辦結比例", "85.5"},
      {"一般_發文平均使用日數", "3.2"},
      {"立委_本月份新收件數", "7"},
      {"申請_待辦件數", "4"},
      {"訴願_辦結案件總數", "2"},
      {"陳情_辦結件數比例", "50"},
      {"專案_已逾辦理期限待辦專案數", "0"}},
     {{"送達機關", "臺北市甲機關", kFullName}, {"填表機關", "臺北市乙機關", kFullName}},
     &WriteStatistics},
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

  // The field's text with "|" for each column separator (code 3) that ends a row of a form.
  static std::string Rows(QELFileData& document, const char* name) {
    std::string text = Blocks(document, name);
    std::replace(text.begin(), text.end(), '\x03', '|');
    return text;
  }

  platform::test::TempDir out;
  QELFileData source;
  QELFileData target;
};

TEST_P(ImportXMLRoundTripTest, FieldsReadBackAsWritten) {
  const Kind& kind = GetParam();
  SetFields(source, {{"公文文別", kind.name}});
  for (const auto& [name, text] : Common()) ASSERT_TRUE(source.SetFieldText(name, text.c_str()));
  for (const auto& [name, text] : kind.fields) {
    ASSERT_TRUE(source.SetFieldText(name, Separated(text).c_str()));
  }
  const std::string path = out / "往返.di";
  if (kind.write != nullptr) {
    ASSERT_TRUE(kind.write(source, path)) << Utf8(GetErrorText());
  } else {
    ASSERT_TRUE(ExportXML(source, path.c_str(), false, false, nullptr)) << Utf8(GetErrorText());
  }
  ASSERT_TRUE(ImportXML(target, path.c_str())) << Utf8(GetErrorText());
  bool kindChecked = false;
  for (const Back& back : Checked(kind)) {
    SCOPED_TRACE(Utf8(back.field));
    kindChecked = kindChecked || std::string_view(back.field) == "公文文別";
    const std::string written = Rows(source, back.field);
    EXPECT_EQ(Utf8(Rows(target, back.field)), Utf8(back.text));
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

std::string KindParamName(const ::testing::TestParamInfo<Kind>& info) {
  return KindCaseName(info.param.name);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ImportXMLRoundTripTest, ::testing::ValuesIn(kKinds), KindParamName);
// The forms, through the shipped field map and DTDs alike.
INSTANTIATE_TEST_SUITE_P(Forms, ImportXMLRoundTripTest, ::testing::ValuesIn(kForms), KindParamName);

}  // namespace
}  // namespace xmlroundtrip
