// The elements whose text comes with an attribute: 附件 with the attachments' entity names,
// and the empty elements that carry a field's text in their attribute.
#include <cstdint>
#include <string>

#include "base/BaseFileIO.h"
#include "base/StringExtras.h"
#include "docfile/QELFileData.h"
#include "exchange/AdditionalDocList.h"
#include "exchange/DtdReader.h"
#include "exchange/ExportXML.h"
#include "exchange/XMLForm.h"
#include "exchange/XmlElementName.h"
#include "exchange/XmlExportState.h"
#include "exchange/XmlFieldMap.h"
#include "exchange/XmlText.h"
#include "text/LinkTextStream.h"

namespace {

bool WriteBytes(BaseFileIO& file, const std::string& bytes) {
  return bytes.empty() || file.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

// Steps 1 to 4 shared by both writers: the element, its attribute record and its field.
// False when the DTD has no attribute list for the element; `field` stays null when there
// is nothing to write.
bool FindAttributeField(QELFileData& document, LinkList* dtd, const char* parentPath,
                        const char* markedName, const char* key, XmlElementName& element,
                        XMLForm*& attribute, LinkTextStream*& field) {
  element = XmlElementName(markedName);
  field = nullptr;
  if (element.RepeatsEndOf(OrEmpty(parentPath))) return true;
  attribute = FindXmlAttribute(dtd, element.name.c_str());
  if (attribute == nullptr) return false;
  if (std::string(attribute->GetDefault()).rfind("#REQUIRED", 0) == 0 &&
      element.name.rfind("附件", 0) != 0) {
    return true;
  }
  std::string value;
  if (!LookupXmlField(OrEmpty(key), value)) return true;
  const std::string fieldName = !value.empty() && value[0] == '?' ? element.name : value;
  field = document.FindField(fieldName.c_str());
  return true;
}

}  // namespace

bool WriteAttachmentElement(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                            const char* parentPath, const char* name, const char* key) {
  XmlElementName element(nullptr);
  XMLForm* attribute = nullptr;
  LinkTextStream* field = nullptr;
  if (!FindAttributeField(document, dtd, parentPath, name, key, element, attribute, field)) {
    return false;
  }
  const XmlExportState* state = XmlExportState::Active();
  if (field == nullptr || state == nullptr || !state->exportAttachments ||
      document.GetAttachments().GetCount() == 0) {
    return true;
  }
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
  return WriteBytes(file, out);
}

bool WriteAttributeElement(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                           const char* parentPath, const char* name, const char* key) {
  XmlElementName element(nullptr);
  XMLForm* attribute = nullptr;
  LinkTextStream* field = nullptr;
  if (!FindAttributeField(document, dtd, parentPath, name, key, element, attribute, field)) {
    return false;
  }
  if (field == nullptr || field->GetCount() == 0) return true;
  // The element text rules escape "&", "<" and ">"; inside the quoted value the quotation
  // mark is escaped as well.
  std::string text;
  AppendXmlText(document, text, field, 0, field->GetCount() - 1);
  std::string value;
  for (char c : text) value += c == '"' ? std::string("&quot;") : std::string(1, c);
  return WriteBytes(file,
                    "<" + element.name + "  " + attribute->GetAttrName() + "=\"" + value + "\"/>");
}
