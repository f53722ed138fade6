// The date and time parts of a form's date line such as 95年3月1日上午10時: the text through
// the line's first 日 is the date, the rest of the line the time.
#include "base/BaseFileIO.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/XmlFieldSource.h"
#include "exchange/XmlFixedForms.h"
#include "exchange/XmlText.h"
#include "text/BaseWord.h"

namespace {

/// The line's range and the index of its first 日; false when the document lacks the field,
/// the field that line or the line a 日. Only the line itself is searched.
bool FindDay(LinkTextStream* field, int line, std::int32_t& first, std::int32_t& last,
             std::int32_t& day) {
  if (!FindFieldLine(field, line, first, last) || last < first) return false;
  std::int32_t end = 0;
  return field->Find("日", day, end, false, true, first, last);
}

}  // namespace

bool WriteXmlDatePart(QELFileData& document, BaseFileIO& file, const char* opening,
                      const char* closing, const char* fieldName, int line) {
  LinkTextStream* field = XmlField(document, fieldName);
  std::int32_t first = 0, last = -1, day = -1;
  std::string element = opening;
  if (FindDay(field, line, first, last, day)) AppendXmlText(document, element, field, first, day);
  element += closing;
  return WriteXmlBytes(file, element);
}

bool WriteXmlTimePart(QELFileData& document, BaseFileIO& file, const char* opening,
                      const char* closing, const char* fieldName, int line) {
  LinkTextStream* field = XmlField(document, fieldName);
  std::int32_t first = 0, last = -1, day = -1;
  std::string element = opening;
  if (FindDay(field, line, first, last, day)) {
    std::int32_t end = day + 1;
    while (end <= last && field->GetWord(end)->GetCode() != BaseWord::kBlockEnd) ++end;
    AppendXmlText(document, element, field, day + 1, end - 1);
  }
  return WriteXmlBytes(file, element) && file.WriteLine(closing);
}
