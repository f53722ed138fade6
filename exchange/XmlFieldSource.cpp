// Field look-ups and copies of the XML root-content writers.
#include "exchange/XmlFieldSource.h"

#include <new>
#include <vector>

#include "docfile/LinkTextStream.h"
#include "docfile/OfficialFieldNames.h"
#include "docfile/QELFileData.h"
#include "exchange/XmlExportState.h"
#include "exchange/XmlFieldMap.h"

// A value "?" with the element 主旨 gives 主旨; whatever follows the "?" is ignored.
std::string XmlFieldName(const std::string& value, const std::string& elementName) {
  return !value.empty() && value[0] == '?' ? elementName : value;
}

LinkTextStream* FindXmlField(QELFileData& document, const std::string& name) {
  return FindFieldByAnyName(document, name.c_str());
}

void CarryXmlField(const LinkTextStream* field) {
  XmlExportState* state = XmlExportState::Active();
  // Nothing is recorded outside an export. A field looked up twice is entered twice, so the list
  // may hold duplicates.
  if (state != nullptr && HasWords(field)) state->carried.emplace_back(field->GetName());
}

LinkTextStream* XmlField(QELFileData& document, const std::string& name) {
  LinkTextStream* field = FindXmlField(document, name);
  CarryXmlField(field);
  return field;
}

LinkTextStream* FindMappedField(QELFileData& document, const char* key,
                                const std::string& elementName) {
  std::string value;
  // A key missing from the map ends here, before any field is searched for or counted as carried.
  if (!LookupXmlField(key, value)) return nullptr;
  return XmlField(document, XmlFieldName(value, elementName));
}

bool HasWords(const LinkTextStream* field) { return field != nullptr && field->GetCount() > 0; }

// The caller owns the copy. A failed insertion also returns null, so a partly filled copy never
// gets out.
std::unique_ptr<LinkTextStream> CopyFieldWords(LinkTextStream& field) {
  std::unique_ptr<LinkTextStream> copy(new (std::nothrow) LinkTextStream(field.GetName(), nullptr));
  std::int32_t last = 0;
  if (copy == nullptr || !copy->InsertStream(&field, 0, last)) return nullptr;
  return copy;
}

bool XmlContains(const char* text, const char* pattern) {
  int position = 0;
  return QELFileData::FindSubstring(text, pattern, position);
}

std::string PlainWordText(LinkTextStream& stream, std::int32_t first, std::int32_t last,
                          std::int32_t limit) {
  // The extra byte leaves room for the terminating zero, so `limit` counts text bytes only and
  // must not be negative. The zero fill makes the result empty if nothing is written.
  std::vector<char> buffer(static_cast<std::size_t>(limit) + 1, '\0');
  stream.GetText(buffer.data(), limit + 1, false, first, last, false);
  return buffer.data();
}
