// The elements written one per line of a field: issuing office (with the codes of the
// organisation-code database or the organisation directory), 敬陳, signature, handling unit
// and clerk, contact and chair. Each line is built in memory and written once, so that the
// form the look-up chooses replaces the plain one before anything reaches the file.
#include <memory>
#include <string>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/DtdReader.h"
#include "exchange/LtdIDDatabase.h"
#include "exchange/OrgDirectory.h"
#include "exchange/XmlElementName.h"
#include "exchange/XmlEntryWalk.h"
#include "exchange/XmlFieldSource.h"
#include "exchange/XmlPartyWriters.h"
#include "exchange/XmlText.h"

namespace {

/// A database code this long or longer is an agency code of 10 characters and a unit code.
constexpr std::size_t kAgencyCodeLength = 10;

struct LineForm {
  const char* firstOpen;  ///< the opening of the first line
  const char* open;       ///< the opening of the others
  const char* close;      ///< null: the organisation look-up closes the line
  const char* before;     ///< a line before all (null for none)
  const char* lastClose;  ///< closes a line the field's end closes (null: as `close`)
  const char* after;      ///< a line after all when the field ends without an open line
};

LineForm FormOf(int mode) {
  switch (mode) {
    case kXmlReportTo:
      return {"<敬陳><職稱>", "<職稱>", "</職稱>", nullptr, "</職稱></敬陳>", "</敬陳>"};
    case kXmlSignature:
      return {"<署名>", "<署名>", "</署名>", nullptr, nullptr, nullptr};
    case kXmlHandlingUnit:
      return {"<承辦單位>", "<承辦單位>", "</承辦單位>", nullptr, nullptr, nullptr};
    case kXmlHandlerName:
      return {"<承辦人姓名>", "<承辦人姓名>", "</承辦人姓名>", nullptr, nullptr, nullptr};
    case kXmlContact:
      return {"<聯絡方式>", "<聯絡方式>", "</聯絡方式>", nullptr, nullptr, nullptr};
    case kXmlChair:
      return {"<姓名>", "<姓名>", "</姓名>", "<主持人>", "</姓名></主持人>", "</主持人>"};
    default:  // the issuing office, with or without codes
      return {"<發文機關><全銜>", "<發文機關><全銜>", nullptr, nullptr, nullptr, nullptr};
  }
}

/// The text that escaping made of it back as it stood.
std::string Unescaped(const std::string& text) {
  static const struct {
    const char* entity;
    char character;
  } kEntities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto& e : kEntities) {
      if (text.compare(i, std::char_traits<char>::length(e.entity), e.entity) == 0) {
        out += e.character;
        i += std::char_traits<char>::length(e.entity);
        replaced = true;
        break;
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

/// The organisation-code database of the system directory, when it is usable. A missing or
/// damaged database is no error here: the directory is asked instead, and the error its
/// check posts is taken back.
class OrgCodes {
 public:
  explicit OrgCodes(QELFileData& document) {
    if (document.GetSystemPath()[0] == '\0') return;
    database = std::make_unique<LtdIDDatabase>(document.GetSystemPath());
    const bool pending = HasError();
    usable = database->Exists() && database->IsValid();
    if (!usable && !pending) ClearError();
  }

  bool FindCode(const std::string& name, std::string& code) {
    char buffer[LtdIDDatabase::kCodeSize + 1] = {};
    if (!usable || !database->FindCodeByName(name.c_str(), buffer)) return false;
    code = buffer;
    return true;
  }

 private:
  std::unique_ptr<LtdIDDatabase> database;
  bool usable = false;
};

/// The rest of an issuing-office line after "<發文機關>": the full name with the agency code,
/// or, for a unit, its name with the agency and unit codes.
std::string OfficeLine(OrgCodes& codes, bool withCodes, const std::string& name) {
  const std::string plain = "<全銜>" + EscapeXmlText(name) + "</全銜>";
  std::string unitName, agency, unit;
  std::string code;
  OrgRecord record;
  if (codes.FindCode(name, code)) {
    if (code.size() <= kAgencyCodeLength) {
      return withCodes ? plain + "<機關代碼>" + EscapeXmlText(code) + "</機關代碼>" : plain;
    }
    unitName = name;
    agency = code.substr(0, kAgencyCodeLength);
    unit = code.substr(kAgencyCodeLength);
  } else if (name.empty() || !GetOrgDirectory().FindOrgData(name.c_str(), record)) {
    return plain;
  } else if (record.kind == OrgRecord::kAgency) {
    return withCodes ? plain + "<機關代碼>" + EscapeXmlText(record.agencyCode) + "</機關代碼>"
                     : plain;
  } else {
    unitName = record.name;
    agency = record.agencyCode;
    unit = record.unitCode;
  }
  std::string line = "<單位名>" + EscapeXmlText(unitName) + "</單位名>";
  if (withCodes) {
    line += "<機關代碼>" + EscapeXmlText(agency) + "</機關代碼><單位代碼>" + EscapeXmlText(unit) +
            "</單位代碼>";
  }
  return line;
}

}  // namespace

bool WriteXmlNameLines(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                       const char* /*parentPath*/, const char* name, const char* key, int mode) {
  const std::string element = XmlElementName(name).name;
  if (dtd != nullptr && FindXmlForm(dtd, element.c_str()) == nullptr) return false;
  LinkTextStream* field = FindMappedField(document, key, element);
  if (field == nullptr) return true;
  const LineForm form = FormOf(mode);
  const bool office = form.close == nullptr;
  OrgCodes codes(document);
  if (form.before != nullptr && !file.WriteLine(form.before)) return false;
  bool written = true;
  bool openAtEnd = false;
  int lines = 0;
  ForEachXmlEntry(*field, true, [&](std::int32_t first, std::int32_t last, bool closed) {
    std::string text;
    AppendXmlText(document, text, field, first, last);
    std::string line;
    if (office) {
      line = "<發文機關>" + OfficeLine(codes, mode == kXmlIssuingOffice, Unescaped(text)) +
             "</發文機關>";
    } else {
      const char* close = !closed && form.lastClose != nullptr ? form.lastClose : form.close;
      line = std::string(lines == 0 ? form.firstOpen : form.open) + text + close;
    }
    written = written && file.WriteLine(line.c_str());
    openAtEnd = !closed;
    ++lines;
  });
  if (!written) return false;
  if (!openAtEnd && form.after != nullptr && (lines > 0 || mode == kXmlChair)) {
    return file.WriteLine(form.after);
  }
  return true;
}
