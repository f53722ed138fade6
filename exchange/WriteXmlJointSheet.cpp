// 會銜公文會辦單: the co-signing sheet of a document issued jointly by several offices, one
// block per co-signing office and one for the leading office.
#include <string>

#include "base/BaseFileIO.h"
#include "docfile/QELFileData.h"
#include "exchange/ExportXML.h"
#include "exchange/XmlFieldSource.h"
#include "exchange/XmlFixedForms.h"
#include "exchange/XmlPartyWriters.h"
#include "exchange/XmlText.h"

namespace {

/// The fields of one office's block.
struct OfficeFields {
  const char* office;
  const char* decides;
  const char* checks;
  const char* handles;
  const char* cosigns;
  const char* receivedOn;
  const char* receiptNumber;
  const char* sentOn;
  const char* issueNumber;
};

constexpr OfficeFields kCosigning = {"會辦機關",     "會辦決行",     "會辦審核",
                                     "會辦承辦",     "會辦",         "會辦收文日期",
                                     "會辦收文字號", "會辦發文日期", "會辦發文字號"};
constexpr OfficeFields kLeading = {"主辦機關",     "主辦決行",     "主辦審核",
                                   "主辦承辦",     "主辦",         "主辦收文日期",
                                   "主辦收文字號", "主辦發文日期", "主辦發文字號"};

/// The number of line i, indented, when the document has the field; a number that cannot
/// be read is left out (the element is optional).
bool WriteOfficeNumber(QELFileData& document, BaseFileIO& file, const char* fieldName, int line,
                       int type) {
  LinkTextStream* field = XmlField(document, fieldName);
  if (field == nullptr) return true;
  if (!WriteXmlBytes(file, "  ")) return false;
  (void)WriteXmlNumberLine(document, file, field, line, type);
  return true;
}

bool WriteName(QELFileData& document, BaseFileIO& file, const char* element, const char* fieldName,
               int line) {
  const std::string opening = std::string("  <") + element + "><姓名>";
  const std::string closing = std::string("</姓名></") + element + ">";
  return WriteXmlLineElement(document, file, opening.c_str(), closing.c_str(), fieldName, line);
}

/// The block of one office from line `line` of its fields, between the given tags.
bool WriteOffice(QELFileData& document, BaseFileIO& file, const char* tag, const OfficeFields& f,
                 int line) {
  const std::string start = std::string("<") + tag + ">";
  const std::string end = std::string("</") + tag + ">";
  return file.WriteLine(start.c_str()) &&
         WriteXmlLineElement(document, file, "  <全銜>", "</全銜>", f.office, line) &&
         WriteName(document, file, "決行", f.decides, line) &&
         WriteName(document, file, "審核", f.checks, line) &&
         WriteName(document, file, "承辦", f.handles, line) &&
         WriteName(document, file, "會辦", f.cosigns, line) &&
         WriteXmlDatePart(document, file, "  <收文日期><年月日>", "</年月日>", f.receivedOn,
                          line) &&
         WriteXmlTimePart(document, file, "<時分>", "</時分></收文日期>", f.receivedOn, line) &&
         WriteOfficeNumber(document, file, f.receiptNumber, line, kXmlReceiptNumber) &&
         WriteXmlDatePart(document, file, "  <發文日期><年月日>", "</年月日>", f.sentOn, line) &&
         WriteXmlTimePart(document, file, "<時分>", "</時分></發文日期>", f.sentOn, line) &&
         WriteOfficeNumber(document, file, f.issueNumber, line, kXmlIssueNumber) &&
         file.WriteLine(end.c_str());
}

/// The document category: the mapped attribute element, or, when that writes nothing, the
/// category 公告 (the model holds exactly one 公文類別).
bool WriteCategory(QELFileData& document, BaseFileIO& file, LinkList* dtd) {
  const std::int32_t before = file.Tell();
  (void)WriteAttributeElement(document, file, dtd, "會銜公文會辦單", "公文類別",
                              "會銜公文會辦單公文類別");
  const bool mapped = file.Tell() != before;
  return file.WriteLine("") && (mapped || file.WriteLine("<公文類別 代碼=\"公告\"/>"));
}

}  // namespace

bool WriteXmlJointSheet(QELFileData& document, BaseFileIO& file, LinkList* dtd) {
  if (!file.WriteLine("<會銜公文會辦單>") ||
      !WriteXmlNameLines(document, file, dtd, "會銜公文會辦單", "發文機關",
                         "會銜公文會辦單發文機關", kXmlIssuingOfficeName) ||
      !WriteCategory(document, file, dtd) ||
      !WriteXmlLineElement(document, file, "<主辦單位><單位名>", "</單位名></主辦單位>", "主辦單位",
                           0)) {
    return false;
  }
  LinkTextStream* key = XmlField(document, kCosigning.office);
  for (int i = 0; WriteFieldLine(document, file, key, i, false); ++i) {
    if (!WriteOffice(document, file, "會辦機關", kCosigning, i)) return false;
  }
  return WriteOffice(document, file, "主辦機關", kLeading, 0) &&
         file.WriteLine("</會銜公文會辦單>");
}
