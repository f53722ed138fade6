// An organisation element of a form: its full name as the organisation directory knows it,
// with its agency code.
#include <string>

#include "base/BaseFileIO.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/OrgDirectory.h"
#include "exchange/XmlFieldSource.h"
#include "exchange/XmlFixedForms.h"
#include "exchange/XmlText.h"

// Writes one organisation element: the opening, the name, optionally the agency code, then the
// closing. An empty line gives an empty 全銜, a directory hit gives the recorded name, and other
// text is copied from the field without a code. The code output is set only on a hit with
// withCodes, so callers start it empty.
bool WriteXmlOrgLine(QELFileData& document, BaseFileIO& file, const char* opening,
                     const char* closing, const char* fieldName, int line, bool withCodes,
                     std::string* code) {
  LinkTextStream* field = XmlField(document, fieldName);
  std::string text;
  GetFieldLineText(document, field, line, text);
  std::string element = opening;
  OrgRecord record;
  if (text.empty()) {
    element += "<全銜></全銜>";
  } else if (GetOrgDirectory().FindOrgData(text.c_str(), record)) {
    element += "<全銜>" + EscapeXmlText(record.name) + "</全銜>";
    if (withCodes) {
      element += "<機關代碼>" + EscapeXmlText(record.agencyCode) + "</機關代碼>";
      if (code != nullptr) *code = record.agencyCode;
    }
  } else {
    // First 0 with last -1 is an empty range, replaced when the line is located.
    std::int32_t first = 0;
    std::int32_t last = -1;
    (void)FindFieldLine(field, line, first, last);
    element += "<全銜>";
    AppendXmlText(document, element, field, first, last);
    element += "</全銜>";
  }
  return WriteXmlBytes(file, element) && file.WriteLine(closing);
}
