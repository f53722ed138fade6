// The recipient and unit-list elements: one 全銜 line per entry of a field.
#include "exchange/XmlPartyWriters.h"

#include <string>

#include "base/BaseFileIO.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/DtdReader.h"
#include "exchange/XmlElementName.h"
#include "exchange/XmlEntryWalk.h"
#include "exchange/XmlFieldSource.h"
#include "exchange/XmlText.h"

namespace {

/// One element with a 全銜 line per entry; `entryEnd` closes each entry, `empty` is the
/// whole element of an empty 受文者 field.
bool WriteEntryList(QELFileData& document, BaseFileIO& file, LinkList* dtd, const char* name,
                    const char* key, const char* entryEnd, const char* empty) {
  const std::string element = XmlElementName(name).name;
  if (FindXmlForm(dtd, element.c_str()) == nullptr) return false;
  LinkTextStream* field = FindMappedField(document, key, element);
  if (field == nullptr) return true;
  if (!HasWords(field)) {
    if (XmlContains(key, "受文者")) return file.WriteLine(empty);
    return XmlElementName(name).mark != '+';
  }
  if (!file.WriteLine(("<" + element + ">").c_str())) return false;
  bool written = true;
  ForEachXmlEntry(*field, true, [&](std::int32_t first, std::int32_t last, bool) {
    std::string line = "<全銜>";
    AppendXmlText(document, line, field, first, last);
    line += entryEnd;
    written = written && file.WriteLine(line.c_str());
  });
  return written && file.WriteLine(("</" + element + ">").c_str());
}

}  // namespace

bool WriteXmlRecipients(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                        const char* /*parentPath*/, const char* name, const char* key) {
  return WriteEntryList(document, file, dtd, name, key, "</全銜><機關代碼></機關代碼>",
                        "<受文者><全銜></全銜><機關代碼></機關代碼></受文者>");
}

bool WriteXmlUnitList(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                      const char* /*parentPath*/, const char* name, const char* key) {
  return WriteEntryList(document, file, dtd, name, key, "</全銜>",
                        "<受文者><全銜></全銜></受文者>");
}
