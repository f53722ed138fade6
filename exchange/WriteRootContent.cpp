// The root content: each child of the root's content model routed to its writer.
#include "exchange/WriteRootContent.h"

#include <string>
#include <vector>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/StringList.h"
#include "docfile/LinkTextStream.h"
#include "docfile/OfficialFieldNames.h"
#include "docfile/QELFileData.h"
#include "exchange/DtdReader.h"
#include "exchange/WriteXmlElement.h"
#include "exchange/WriteXmlSection.h"
#include "exchange/XMLForm.h"
#include "exchange/XmlElementName.h"
#include "exchange/XmlFieldMap.h"
#include "exchange/XmlFieldSource.h"
#include "exchange/XmlPartyWriters.h"
#include "exchange/XmlText.h"

namespace {

/// The longest contact text of a field written whole.
constexpr std::int32_t kContactTextMax = 199;

/// One child of the root, with what every writer of it takes.
struct RootChild {
  QELFileData& document;
  BaseFileIO& file;
  LinkList* dtd;
  const char* root;
  const char* name;  ///< with its occurrence mark
  std::string key;   ///< the root name and the name without its mark
  int kind;          ///< the document's XML kind
  const char* roster;
};

bool StartsWith(const char* text, const char* prefix) {
  return std::string(text).rfind(prefix, 0) == 0;
}

bool Contains(const RootChild& c, const char* label) { return XmlContains(c.key.c_str(), label); }

/// The field of the first map pair whose key occurs in the child's key, else `fallback`.
std::string MatchedFieldName(const RootChild& c, const char* fallback) {
  std::string value;
  if (!MatchXmlField(c.key.c_str(), value)) return fallback;
  return XmlFieldName(value, XmlElementName(c.name).name);
}

bool FieldHasWords(const RootChild& c, const std::string& fieldName) {
  return HasWords(XmlField(c.document, fieldName.c_str()));
}

/// The empty element of the child when its field has no words, else its name lines.
bool NameLinesOrEmpty(const RootChild& c, const std::string& fieldName, const char* element,
                      int mode) {
  if (!FieldHasWords(c, fieldName)) {
    return c.file.WriteLine((std::string("<") + element + "></" + element + ">").c_str());
  }
  return WriteXmlNameLines(c.document, c.file, c.dtd, c.root, c.name, c.key.c_str(), mode);
}

/// The sections of the body by XML kind.
std::vector<const char*> SectionLabels(int kind) {
  switch (kind) {
    case 0:
      return {"說明："};
    case 1:
      return {"說明：", "辦法：", "原因：", "核示事項："};
    case 2:
      return {"依據：", "說明：", "公告事項："};
    case 4:
      return {"說明：", "辦法：", "擬辦："};
    default:
      return {};
  }
}

bool WriteSections(const RootChild& c) {
  for (const char* label : SectionLabels(c.kind)) {
    const std::string key = std::string(c.root) + label;
    if (!WriteXmlSection(c.document, c.file, c.dtd, c.root, label, key.c_str())) return false;
  }
  return true;
}

/// Contact lines: the 聯絡方式 field's lines, or one line per contact field with words.
bool WriteContact(const RootChild& c) {
  if (XmlField(c.document, "聯絡方式") != nullptr) {
    return NameLinesOrEmpty(c, MatchedFieldName(c, "傳真"), "聯絡方式", kXmlContact);
  }
  bool any = false;
  for (const char* name : {"傳真", "聯絡人", "聯絡電話", "電子信箱"}) {
    LinkTextStream* field = XmlField(c.document, name);
    if (!HasWords(field)) continue;
    any = true;
    const std::string text = PlainWordText(*field, 0, field->GetCount() - 1, kContactTextMax);
    const std::string line =
        std::string("<聯絡方式>") + name + "：" + EscapeXmlText(text) + "</聯絡方式>";
    if (!c.file.WriteLine(line.c_str())) return false;
  }
  return any || c.file.WriteLine("<聯絡方式></聯絡方式>");
}

bool WriteRecipient(const RootChild& c) {
  const char* single = c.document.GetSingleRecipient();
  const bool standsIn = single[0] != '\0' || (c.kind >= 0 && c.kind <= 4 && c.roster != nullptr);
  // The one recipient of a dispatch, or the roster of a package, stands for the receivers
  // under either name of their field.
  if (standsIn) {
    for (const char* name : ExchangeFieldNames(ExchangeField::kReceiver))
      CarryXmlField(c.document.FindField(name));
  }
  if (single[0] != '\0') {
    const std::string line =
        "<受文者><全銜>" + EscapeXmlText(single) + "</全銜><機關代碼></機關代碼></受文者>";
    return c.file.WriteLine(line.c_str());
  }
  if (c.kind >= 0 && c.kind <= 4 && c.roster != nullptr) {
    return c.file.WriteLine("<受文者><交換表 交換表單=\"名單\"></交換表></受文者>");
  }
  return WriteXmlRecipients(c.document, c.file, c.dtd, c.root, c.name, c.key.c_str());
}

bool WriteDocNumber(const RootChild& c) {
  if (WriteXmlDocNumber(c.document, c.file, c.dtd, c.root, c.name, c.key.c_str())) return true;
  WarningBox("發文字號資料有誤");
  return false;
}

bool WriteElement(const RootChild& c) {
  return WriteXmlElement(c.document, c.file, c.dtd, c.root, c.name, c.key.c_str());
}

/// The child by the first routing rule that applies to it.
bool WriteChild(const RootChild& c) {
  const std::string root = c.root;
  if (c.kind == 0 && StartsWith(c.name, "主旨")) {
    return WriteXmlSubject(c.document, c.file, c.dtd, c.root, "主旨", c.key.c_str());
  }
  if (c.kind == 3 && StartsWith(c.name, "備註")) {
    return WriteXmlSection(c.document, c.file, c.dtd, c.root, "備註", (root + "備註").c_str());
  }
  if (c.kind == 4 && StartsWith(c.name, "機關")) {
    return WriteXmlUnitList(c.document, c.file, c.dtd, c.root, c.name, (root + "機關").c_str()) &&
           WriteXmlUnitList(c.document, c.file, c.dtd, c.root, c.name, (root + "機關單位").c_str());
  }
  if (c.kind == 4 && StartsWith(c.name, "敬陳")) {
    return WriteXmlNameLines(c.document, c.file, c.dtd, c.root, c.name, c.key.c_str(),
                             kXmlReportTo);
  }
  if (StartsWith(c.name, "段落")) return WriteSections(c);
  if (Contains(c, "密等")) {
    return FieldHasWords(c, MatchedFieldName(c, "發文密等")) ? WriteElement(c) : true;
  }
  if (Contains(c, "署名"))
    return NameLinesOrEmpty(c, MatchedFieldName(c, "落款"), "署名", kXmlSignature);
  if (Contains(c, "聯絡方式")) return WriteContact(c);
  if (Contains(c, "承辦單位")) {
    return NameLinesOrEmpty(c, MatchedFieldName(c, "承辦單位"), "承辦單位", kXmlHandlingUnit);
  }
  if (Contains(c, "承辦人姓名")) {
    std::string field = MatchedFieldName(c, "承辦人姓名");
    if (XmlField(c.document, field.c_str()) == nullptr) field = "聯絡人";
    return NameLinesOrEmpty(c, field, "承辦人姓名", kXmlHandlerName);
  }
  if (Contains(c, "發文機關")) {
    return WriteXmlNameLines(c.document, c.file, c.dtd, c.root, c.name, c.key.c_str(),
                             kXmlIssuingOffice);
  }
  if (Contains(c, "發文字號")) return WriteDocNumber(c);
  if (Contains(c, "受文者")) return WriteRecipient(c);
  if (Contains(c, "正本") || Contains(c, "副本") || Contains(c, "出席") ||
      Contains(c, "列席單位")) {
    return WriteXmlUnitList(c.document, c.file, c.dtd, c.root, c.name, c.key.c_str());
  }
  if (Contains(c, "主持")) {
    return WriteXmlNameLines(c.document, c.file, c.dtd, c.root, c.name, c.key.c_str(), kXmlChair);
  }
  return WriteElement(c);
}

}  // namespace

bool WriteRootContent(QELFileData& document, BaseFileIO& file, LinkList* dtd, const char* rootName,
                      XMLForm* root, const char* rosterName) {
  if (rootName == nullptr || root == nullptr) return false;
  StringList children;
  if (!TransFrameName(root->GetModel(), children, false)) return false;
  const int kind = document.GetXmlKind();
  for (std::int32_t i = 0; i < children.GetCount(); ++i) {
    const char* name = children.GetAt(i);
    const RootChild child{document, file,      dtd,
                          rootName, name,      std::string(rootName) + XmlElementName(name).name,
                          kind,     rosterName};
    if (!WriteChild(child) || !file.WriteLine("")) return false;
  }
  return true;
}
