// The elements whose text comes with an attribute: 附件 with the attachments' entity names,
// and the empty elements that carry a field's text in their attribute.
#include <cstdint>
#include <string>

#include "base/BaseFileIO.h"
#include "base/StringExtras.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/DtdReader.h"
#include "exchange/ExportXML.h"
#include "exchange/XMLForm.h"
#include "exchange/XmlElementName.h"
#include "exchange/XmlExportState.h"
#include "exchange/XmlFieldMap.h"
#include "exchange/XmlFieldSource.h"
#include "exchange/XmlText.h"

namespace {

// Steps 1 to 4 shared by both writers: the element, its attribute record and its field.
struct AttributeField {
  XmlElementName element{nullptr};
  XMLForm* attribute = nullptr;
  LinkTextStream* field = nullptr;  ///< null when there is nothing to write
};

// False when the DTD has no attribute list for the element.
bool FindAttributeField(QELFileData& document, LinkList* dtd, const char* parentPath,
                        const char* markedName, const char* key, AttributeField& found) {
  found.element = XmlElementName(markedName);
  found.field = nullptr;
  if (found.element.RepeatsEndOf(OrEmpty(parentPath))) return true;
  found.attribute = FindXmlAttribute(dtd, found.element.name.c_str());
  if (found.attribute == nullptr) return false;
  if (std::string(found.attribute->GetDefault()).rfind("#REQUIRED", 0) == 0 &&
      found.element.name.rfind("附件", 0) != 0) {
    return true;
  }
  std::string value;
  if (!LookupXmlField(OrEmpty(key), value)) return true;
  const std::string fieldName = !value.empty() && value[0] == '?' ? found.element.name : value;
  // Counted as carried only by the writer that writes its text.
  found.field = FindXmlField(document, fieldName);
  return true;
}

}  // namespace

bool WriteAttachmentElement(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                            const char* parentPath, const char* name, const char* key) {
  AttributeField found;
  if (!FindAttributeField(document, dtd, parentPath, name, key, found)) return false;
  LinkTextStream* field = found.field;
  const XmlExportState* state = XmlExportState::Active();
  if (field == nullptr || state == nullptr || !state->exportAttachments ||
      document.GetAttachments().GetCount() == 0) {
    return true;
  }
  CarryXmlField(field);
  std::string out = "<附件><文字>";
  AppendXmlText(document, out, field, 0, field->GetCount() - 1);
  out += "</文字>";
  if (state->entityNames.empty()) {
    out += "</附件>";
  } else {
    std::string names;
    for (const std::string& entity : state->entityNames) names += entity + " ";
    out += "<附件檔名 附件名=\"" + EscapeXmlAttribute(names) + "\"></附件檔名></附件>";
  }
  return WriteXmlBytes(file, out);
}

bool WriteAttributeElement(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                           const char* parentPath, const char* name, const char* key) {
  AttributeField found;
  if (!FindAttributeField(document, dtd, parentPath, name, key, found)) return false;
  const XmlElementName& element = found.element;
  const XMLForm* attribute = found.attribute;
  LinkTextStream* field = found.field;
  if (field == nullptr || field->GetCount() == 0) return true;
  CarryXmlField(field);
  // The element text rules escape "&", "<" and ">"; inside the quoted value the quotation
  // mark is escaped as well.
  std::string text;
  AppendXmlText(document, text, field, 0, field->GetCount() - 1);
  std::string value;
  for (char c : text) value += c == '"' ? std::string("&quot;") : std::string(1, c);
  return WriteXmlBytes(
      file, "<" + element.name + "  " + attribute->GetAttrName() + "=\"" + value + "\"/>");
}
