#include "exchange/WriteXmlElement.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/StringExtras.h"
#include "base/StringList.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "exchange/DtdReader.h"
#include "exchange/ExportXML.h"
#include "exchange/XMLForm.h"
#include "exchange/XmlElementName.h"
#include "exchange/XmlFieldMap.h"
#include "exchange/XmlFieldSource.h"
#include "exchange/XmlText.h"
#include "exchange/XmlTextRange.h"
#include "text/BaseTextStream.h"
#include "text/CharacterConversion.h"

namespace {

// Elements that contain each other through other elements (A holds B, B holds A) pass the
// repeat test; the nesting is bounded so that such a DTD ends the export instead of the
// program.
constexpr int kMaxDepth = 64;
int depth = 0;

struct DepthGuard {
  DepthGuard() { ++depth; }
  ~DepthGuard() { --depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
};

bool WriteElement(QELFileData& document, BaseFileIO& file, LinkList* dtd, const char* parentPath,
                  const char* markedName, const char* key, XmlWriterLevel level);

// The model as the writer reads it: the lists of recipients and the subject and paragraph
// elements keep only their first part.
std::string AdjustedModel(const std::string& name, std::string model) {
  if ((XmlPathContains(name, "正本") || XmlPathContains(name, "副本") ||
       XmlPathContains(name, "受文者")) &&
      XmlPathContains(model, "機關")) {
    return "(機關)";
  }
  if ((XmlPathContains(name, "主旨") || XmlPathContains(name, "段落")) &&
      XmlPathContains(model, "文字")) {
    return "(文字)";
  }
  return model;
}

bool IsLeafModel(const std::string& model) {
  return XmlPathContains(model, "#PCDATA") || XmlPathContains(model, "EMPTY");
}

// The names of a composite model to write, in order, each once. Optional names are left out
// (but the first, when all are optional) unless `holdsText` says they have text to write.
template <typename HoldsText>
std::vector<std::string> ChildrenToWrite(const std::string& model, bool& ok,
                                         const HoldsText& holdsText) {
  StringList names;
  std::vector<std::string> all;
  ok = TransFrameName(model.c_str(), names, false);
  for (std::int32_t i = 0; ok && i < names.GetCount(); ++i) {
    const XmlElementName name(names.GetAt(i));
    if (!name.name.empty()) all.push_back(name.mark != 0 ? name.name + name.mark : name.name);
  }
  bool allOptional = !all.empty();
  for (const std::string& name : all) allOptional = allOptional && name.back() == '?';
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (allOptional && i == 0)
      kept.push_back(XmlElementName(all[i].c_str()).name);
    else if (all[i].back() != '?' || holdsText(all[i]))
      kept.push_back(all[i]);
  }
  return kept;
}

// The field that fills a leaf: the map's field, or the element's own name for "?", or the
// body for the sections that a body holds. `fieldName` names the field looked for.
LinkTextStream* LeafField(QELFileData& document, const std::string& value, const std::string& name,
                          const std::string& path, std::string& fieldName, std::string& inUse) {
  fieldName = !value.empty() && value[0] == '?' ? name : value;
  inUse = fieldName;
  LinkTextStream* field = FindXmlField(document, fieldName);
  if (field == nullptr && (XmlPathContains(path, "主旨") || XmlPathContains(path, "說明") ||
                           XmlPathContains(path, "辦法"))) {
    inUse = "本文";
    field = FindXmlField(document, "本文");
  }
  return field;
}

bool IsEmptyDeclassification(const std::string& text) {
  if (text.size() != 2 && text.size() != 4) return false;
  return text == "︵︶" || text == "（）" || text.rfind("()", 0) == 0;
}

// The text of a leaf from the field; false when the scratch copy cannot be made.
bool WriteLeafText(QELFileData& document, BaseFileIO& file, LinkTextStream* field,
                   const std::string& inUse, const std::string& path, const std::string& name,
                   XmlWriterLevel level) {
  BaseTextStream* source = field;
  std::unique_ptr<BaseTextStream> copy;
  if (XmlPathContains(path, "會議期次") || XmlPathContains(path, "案號")) {
    // The numerals are converted on a copy: the document is never changed.
    copy = std::make_unique<BaseTextStream>();
    std::int32_t last = 0;
    if (field->GetCount() > 0 && !copy->InsertStream(field, 0, last)) return false;
    copy->ConvertRange(kNumeralsToDigits, 0, copy->GetCount() - 1);
    source = copy.get();
  }
  if (level == XmlWriterLevel::kSubElement && inUse == "解密條件") {
    char text[XmlFieldTextMax + 1] = {};
    source->GetText(text, sizeof text, false, 0, source->GetCount() - 1, false);
    if (IsEmptyDeclassification(text)) return true;
    CarryXmlField(field);
    return WriteXmlBytes(file, EscapeXmlText(text));
  }
  std::int32_t from = 0;
  std::int32_t to = -1;
  if (!XmlLeafRange(document, source, path, name, level, from, to)) {
    // A subject field of its own holds the subject without its heading (a template shows
    // "主旨：" as fixed words of its host): all of it is the subject.
    if (inUse == "本文" || !XmlPathContains(path, "主旨")) return true;
    from = 0;
    to = source->GetCount() - 1;
  }
  if (from < 0 || to < 0 || from > to) return true;
  CarryXmlField(field);
  return WriteXmlText(document, file, source, from, to);
}

// A leaf: its start tag is written. False after the warning box when a required field is
// missing (no end tag follows then).
bool WriteLeaf(QELFileData& document, BaseFileIO& file, const XmlElementName& element,
               const std::string& path, const std::string& key, XmlWriterLevel level) {
  std::string value;
  if (!LookupXmlField(key.c_str(), value)) return true;
  std::string fieldName;
  std::string inUse;
  LinkTextStream* field = LeafField(document, value, element.name, path, fieldName, inUse);
  if (field == nullptr) {
    const bool required =
        element.mark == '+' || (level == XmlWriterLevel::kSubElement && element.mark == 0 &&
                                XmlPathContains(element.name, "解密"));
    if (!required) return true;
    const std::string message = "找不到[" + fieldName + "]欄位資料";
    WarningBox(message.c_str());
    return false;
  }
  return WriteLeafText(document, file, field, inUse, path, element.name, level);
}

bool WriteElement(QELFileData& document, BaseFileIO& file, LinkList* dtd, const char* parentPath,
                  const char* markedName, const char* key, XmlWriterLevel level) {
  const XmlElementName element(markedName);
  const std::string parent = OrEmpty(parentPath);
  const bool keepsGoing =
      level == XmlWriterLevel::kSubElement &&
      (element.name.rfind("解密條件", 0) == 0 || element.name.rfind("電話", 0) == 0);
  XMLForm* form = FindXmlForm(dtd, element.name.c_str());
  // An element whose model names itself (條列 in 條列) stops where the path already ends with
  // it. The path is the names run together, so 類 inside 分類 ends it too without being
  // nested in itself: that one is written.
  if (!keepsGoing && element.RepeatsEndOf(parent) &&
      (form == nullptr || XmlPathContains(form->GetModel(), element.name.c_str()))) {
    return true;
  }
  const std::string path = parent + element.name;
  if (form == nullptr) return false;
  const DepthGuard guard;
  if (depth > kMaxDepth) {
    PostError(ERR_BAD_FORMAT, element.name.c_str());
    return false;
  }
  if (form->GetKind() == XmlTextElement) {
    return WriteAttachmentElement(document, file, dtd, parentPath, markedName, key);
  }
  if (form->GetKind() == XmlEmptyElement) {
    return WriteAttributeElement(document, file, dtd, parentPath, markedName, key);
  }
  if (!WriteXmlBytes(file, "<" + element.name + ">")) return false;
  const std::string model = AdjustedModel(element.name, form->GetModel());
  std::string ownKey = OrEmpty(key);
  if (ownKey == "案會議期次" && element.name.size() <= 4) ownKey += element.name;
  if (IsLeafModel(model)) {
    if (!WriteLeaf(document, file, element, path, ownKey, level)) return false;
  } else {
    // The children of the secrecy and contact elements have keys of their own, one level
    // deep: the root child's key and the child's name.
    const bool ownChildKeys =
        level == XmlWriterLevel::kRootChild &&
        (XmlPathContains(ownKey, "密等") || XmlPathContains(ownKey, "聯絡人及電話"));
    // An optional child with a key of its own is written when its field holds text (解密條件
    // beside 密等): leaving it out would lose the text the file has a place for.
    const auto holdsText = [&](const std::string& child) {
      if (!ownChildKeys) return false;
      const std::string name = XmlElementName(child.c_str()).name;
      std::string value;
      return LookupXmlField((ownKey + name).c_str(), value) &&
             HasWords(FindXmlField(document, XmlFieldName(value, name)));
    };
    bool ok = true;
    const std::vector<std::string> children = ChildrenToWrite(model, ok, holdsText);
    if (!ok) return false;
    for (const std::string& child : children) {
      const std::string childKey =
          ownChildKeys ? ownKey + XmlElementName(child.c_str()).name : ownKey;
      if (!WriteXmlSubElement(document, file, dtd, path.c_str(), child.c_str(), childKey.c_str())) {
        return false;
      }
    }
  }
  return WriteXmlBytes(file, "</" + element.name + ">");
}

}  // namespace

bool WriteXmlElement(QELFileData& document, BaseFileIO& file, LinkList* dtd, const char* parentPath,
                     const char* name, const char* key) {
  return WriteElement(document, file, dtd, parentPath, name, key, XmlWriterLevel::kRootChild);
}

bool WriteXmlSubElement(QELFileData& document, BaseFileIO& file, LinkList* dtd,
                        const char* parentPath, const char* name, const char* key) {
  return WriteElement(document, file, dtd, parentPath, name, key, XmlWriterLevel::kSubElement);
}
