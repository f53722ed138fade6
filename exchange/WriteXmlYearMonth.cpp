// The year-and-month element of a form (年度 and 月份 out of a text such as 九五年三月份),
// and the same two as digits for a file name.
#include <algorithm>
#include <string>

#include "base/BaseFileIO.h"
#include "base/ChineseNumber.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/XmlFieldSource.h"
#include "exchange/XmlFixedForms.h"
#include "exchange/XmlText.h"

namespace {

/// The text with every numeral (Chinese or full-width) as an ASCII digit; empty unless the
/// whole text is a number.
std::string AsDigits(const std::string& text) {
  // Longer texts are no year or month; the converter reads one short buffer.
  if (text.empty() || text.size() >= NumeralTextSize - 1) return "";
  char digits[NumeralTextSize];
  NumeralsToAscii(text.c_str(), digits);
  const std::string out = digits;
  const bool number =
      std::all_of(out.begin(), out.end(), [](char c) { return c >= '0' && c <= '9'; });
  return number ? out : "";
}

}  // namespace

bool WriteXmlYearMonth(QELFileData& document, BaseFileIO& file, const char* fieldName,
                       const char* elementName, std::string* digits) {
  if (digits != nullptr) digits->clear();
  const std::string element = elementName;
  LinkTextStream* field = XmlField(document, fieldName);
  if (field == nullptr) {
    const std::string line = "  <" + element + "><年度></年度><月份></月份></" + element + ">";
    return file.WriteLine(line.c_str());
  }
  const std::int32_t count = field->GetCount();
  std::int32_t yearEnd = count;   // the word 年
  std::int32_t monthEnd = count;  // the first word of 月份
  std::int32_t last = 0;
  if (!field->Find("年", yearEnd, last, false, true, 0, count - 1)) {
    yearEnd = -1;
  } else if (!field->Find("月份", monthEnd, last, false, true, yearEnd + 1, count - 1)) {
    monthEnd = count;
  }
  std::string line = "  <" + element + "><年度>";
  // Without 年 both stay empty.
  const std::int32_t yearLast = yearEnd - 1;
  const std::int32_t monthFirst = yearEnd < 0 ? count : yearEnd + 1;
  AppendXmlText(document, line, field, 0, yearLast);
  line += "</年度><月份>";
  AppendXmlText(document, line, field, monthFirst, monthEnd - 1);
  line += "</月份></" + element + ">";
  if (digits != nullptr && yearEnd >= 0) {
    const std::string year = AsDigits(FieldRangeText(*field, 0, yearLast));
    const std::string month = AsDigits(FieldRangeText(*field, monthFirst, monthEnd - 1));
    if (!year.empty() && !month.empty()) *digits = year + month;
  }
  return file.WriteLine(line.c_str());
}
