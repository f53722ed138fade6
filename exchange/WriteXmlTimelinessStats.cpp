// 公文時效統計: the monthly statistics of how fast documents were handled, in six groups,
// and the file name the statistics are sent under.
#include <cstdio>
#include <string>
#include <vector>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "docfile/QELFileData.h"
#include "exchange/ExportXML.h"
#include "exchange/XmlFieldMap.h"
#include "exchange/XmlFieldSource.h"
#include "exchange/XmlFixedForms.h"

namespace {

/// One statistic: its element, the element of its value (件數 unless given) and the field
/// it comes from (the element's name unless given).
struct Statistic {
  // Serves as the outer tag and, when no field is given, also as the name of the field to read.
  const char* element;
  // Null selects 件數. An entry that overrides only the field must pass nullptr here to reach the
  // third member, as 立委_本月新收件數 does.
  const char* value = nullptr;
  const char* field = nullptr;
};

struct Group {
  const char* element;
  std::vector<Statistic> statistics;
};

constexpr const char* kPercent = "百分比";
constexpr const char* kDays = "平均日數";

// Groups and statistics are written in exactly this order, so moving an entry moves its element in
// the output.
const Group kGroups[] = {
    {"一般公文統計",
     {{"一般_本月新收件數"},
      {"一般_截至上月待辦件數"},
      {"一般_本月創稿數"},
      {"一般_本月應辦公文總數"},
      {"一般_六日內辦結"},
      {"一般_六日內辦結比例", kPercent},
      {"一般_六至三十日辦結"},
      {"一般_六至三十日辦結比例", kPercent},
      {"一般_三十日以上辦結"},
      {"一般_三十日以上辦結比例", kPercent},
      {"一般_發文件數"},
      {"一般_存查件數"},
      {"一般_辦結件數總計"},
      {"一般_辦結件數總計比例", kPercent},
      {"一般_發文平均使用日數", kDays},
      {"一般_待辦件數"},
      {"一般_待辦件數比例", kPercent},
      {"一般_未逾辦理期限待辦件數"},
      {"一般_已逾辦理期限待辦件數"}}},
    {"立法委員質詢案件統計",
     {{"立委_本月新收件數", nullptr, "立委_本月份新收件數"},
      {"立委_截至上月待辦件數"},
      {"立委_本月應辦件數"},
      {"立委_依限辦結件數"},
      {"立委_依限辦結件數比例", kPercent},
      {"立委_逾限辦結件數"},
      {"立委_逾限辦結件數比例", kPercent},
      {"立委_逾限五日內辦結件數"},
      {"立委_逾限五日內辦結件數比例", kPercent},
      {"立委_逾限五至十日辦結件數"},
      {"立委_逾限五至十日辦結件數比例", kPercent},
      {"立委_逾限十至十五日辦結件數"},
      {"立委_逾限十至十五日辦結件數比例", kPercent},
      {"立委_逾限十五日以上辦結件數"},
      {"立委_逾限十五日以上辦結件數比例", kPercent},
      {"立委_發文平均使用日數", kDays},
      {"立委_待辦件數"},
      {"立委_待辦件數比例", kPercent},
      {"立委_未逾辦理期限待辦件數"},
      {"立委_已逾辦理期限待辦件數"}}},
    {"人民申請案件統計",
     {{"申請_本月新收件數"},
      {"申請_截至上月待辦件數"},
      {"申請_本月應辦件數"},
      {"申請_依限辦結件數"},
      {"申請_依限辦結件數比例", kPercent},
      {"申請_逾限辦結件數"},
      {"申請_逾限辦結件數比例", kPercent},
      {"申請_辦結案件總數"},
      {"申請_辦結案件總數比例", kPercent},
      {"申請_待辦件數"},
      {"申請_待辦件數比例", kPercent},
      {"申請_未逾辦理期限待辦件數"},
      {"申請_已逾辦理期限待辦件數"}}},
    {"訴願案件統計",
     {{"訴願_本月新收件數"},
      {"訴願_截至上月待辦件數"},
      {"訴願_本月應辦件數"},
      {"訴願_依限辦結件數"},
      {"訴願_依限辦結件數比例", kPercent},
      {"訴願_逾限辦結件數"},
      {"訴願_逾限辦結件數比例", kPercent},
      {"訴願_辦結案件總數"},
      {"訴願_辦結案件總數比例", kPercent},
      {"訴願_待辦件數"},
      {"訴願_待辦件數比例", kPercent},
      {"訴願_未逾辦理期限待辦件數"},
      {"訴願_已逾辦理期限待辦件數"}}},
    {"人民陳情案件統計",
     {{"陳情_本月新收件數"},
      {"陳情_截至上月待辦件數"},
      {"陳情_本月應辦件數"},
      {"陳情_依限辦結件數"},
      {"陳情_依限辦結件數比例", kPercent},
      {"陳情_六日內辦結件數"},
      {"陳情_六日內辦結件數比例", kPercent},
      {"陳情_六至十五日辦結件數"},
      {"陳情_六至十五日辦結件數比例", kPercent},
      {"陳情_十五至三十日辦結件數"},
      {"陳情_十五至三十日辦結件數比例", kPercent},
      {"陳情_逾限辦結件數"},
      {"陳情_逾限辦結件數比例", kPercent},
      {"陳情_辦結件數"},
      {"陳情_辦結件數比例", kPercent},
      {"陳情_待辦件數"},
      {"陳情_待辦件數比例", kPercent},
      {"陳情_未逾辦理期限待辦件數"},
      {"陳情_已逾辦理期限待辦件數"}}},
    {"專案管制案件統計",
     {{"專案_本月新增專案數"},
      {"專案_截至上月待辦專案數"},
      {"專案_本月應辦件數"},
      {"專案_依限辦結件數"},
      {"專案_逾限辦結件數"},
      {"專案_已辦結件數"},
      {"專案_已辦結件數比例", kPercent},
      {"專案_待辦件數"},
      {"專案_待辦件數比例", kPercent},
      {"專案_未逾辦理期限待辦專案數"},
      {"專案_已逾辦理期限待辦專案數"}}},
};

bool WriteGroup(QELFileData& document, BaseFileIO& file, const Group& group) {
  const std::string name = group.element;
  if (!file.WriteLine(("  <" + name + ">").c_str())) return false;
  for (const Statistic& s : group.statistics) {
    const std::string value = s.value != nullptr ? s.value : "件數";
    const std::string opening = std::string("    <") + s.element + "><" + value + ">";
    const std::string closing = "</" + value + "></" + s.element + ">";
    if (!WriteXmlLineElement(document, file, opening.c_str(), closing.c_str(),
                             s.field != nullptr ? s.field : s.element, 0)) {
      return false;
    }
  }
  return file.WriteLine(("  </" + name + ">").c_str());
}

/// The field that the map names for the organisation key; false (error 11) without a value.
bool OrgField(const char* key, const char* element, std::string& field) {
  // The key selects the map value, and the element name is then used to turn that value into a
  // field name. The output is left untouched on failure.
  std::string value;
  if (!LookupXmlField(key, value)) {
    PostError(ERR_BAD_FORMAT, key);
    return false;
  }
  field = XmlFieldName(value, element);
  return true;
}

/// One organisation of the form: the field naming it and the agency code found for it.
struct Party {
  // Used both as the element name when the field is looked up and as the wording of the
  // missing-code message.
  const char* role;
  std::string field;
  // Stays empty when the organisation's line is empty or the directory does not know it, which is
  // how the file name step detects a missing code.
  std::string code;
};

/// A file name is made only of codes the directory gave and a year and month in digits;
/// anything else fails the export with the missing part named.
bool MakeFileName(QELFileData& document, const Party& reporting, const Party& receiving,
                  const std::string& digits, char* renameBuffer) {
  // The reporting organisation is checked first, so when both codes are missing only that one is
  // named in the error.
  for (const Party* party : {&reporting, &receiving}) {
    if (!party->code.empty()) continue;
    std::string name;
    // The name is read from the document again only so that the message can quote what was
    // entered.
    GetFieldLineText(document, XmlField(document, party->field.c_str()), 0, name);
    PostErrorText((std::string("找不到") + party->role + "「" + name + "」的機關代碼").c_str());
    return false;
  }
  if (digits.empty()) {
    PostErrorText("資料時間的年度或月份不是數字");
    return false;
  }
  // Reporting code A1, receiving code B2 and digits 953 give DS;A1;B2;953ST.DI.
  const int written = std::snprintf(renameBuffer, XmlRenameBufferSize, "DS;%s;%s;%sST.DI",
                                    reporting.code.c_str(), receiving.code.c_str(), digits.c_str());
  // snprintf returns the length the full name needs without its terminator, so a result equal to
  // the buffer size already means the name was cut. The buffer then holds a shortened name and
  // must not be used after the false return.
  if (written < 0 || written >= XmlRenameBufferSize) {
    PostError(ERR_BAD_FILENAME);
    return false;
  }
  return true;
}

}  // namespace

// Writes the two organisations, the fill-in date and the year and month, then the six groups. The
// header elements also collect the codes and digits for the file name, so the name can only be
// made after them. A false return can leave part of the form already written to the file.
bool WriteXmlTimelinessStats(QELFileData& document, BaseFileIO& file, LinkList* /*dtd*/,
                             char* renameBuffer) {
  if (!file.WriteLine("<公文時效統計>")) return false;
  Party receiving{"送達機關", "", ""};
  Party reporting{"填表機關", "", ""};
  // Year and month joined without a separator: 95 and 3 become 953. It stays empty unless both
  // parts are numbers.
  std::string digits;
  // The chain stops at the first failure and its order is the element order. Each OrgField call
  // must come before the WriteXmlOrgLine that reads the field name it fills in.
  if (!OrgField("公文時效統計送達機關", receiving.role, receiving.field) ||
      !WriteXmlOrgLine(document, file, "<送達機關>", "</送達機關>", receiving.field.c_str(), 0,
                       true, &receiving.code) ||
      !OrgField("公文時效統計填表機關", reporting.role, reporting.field) ||
      !WriteXmlOrgLine(document, file, "<填表機關>", "</填表機關>", reporting.field.c_str(), 0,
                       true, &reporting.code) ||
      !WriteXmlLineElement(document, file, "  <填表日期><年月日>", "</年月日></填表日期>",
                           "填表日期", 0) ||
      !WriteXmlYearMonth(document, file, "資料時間", "資料時間", &digits)) {
    return false;
  }
  // Without a buffer no name is made, so a missing agency code or a year and month that are not
  // digits does not stop the export.
  if (renameBuffer != nullptr &&
      !MakeFileName(document, reporting, receiving, digits, renameBuffer)) {
    return false;
  }
  for (const Group& group : kGroups) {
    if (!WriteGroup(document, file, group)) return false;
  }
  return file.WriteLine("</公文時效統計>");
}
