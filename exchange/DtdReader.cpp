#include "exchange/DtdReader.h"

#include <algorithm>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/LinkList.h"
#include "base/PathName.h"
#include "base/StringExtras.h"
#include "base/StringList.h"
#include "exchange/DtdChoice.h"
#include "exchange/DtdText.h"
#include "exchange/XMLForm.h"

namespace {

// Three elements whose declarations the system replaces with its own.
constexpr const char* kSignDeclaration = "<!ELEMENT 簽 (機關,受文者?,主旨,段落*,署名,年月日)>";
constexpr const char* kReviewDeclaration =
    "<!ELEMENT  簽稿會核單           "
    "(全銜,案情摘要,主辦單位,收文字號?,受會單位,會核意見,收會時間,會畢時間)>";
constexpr const char* kFileIndexDeclaration =
    "<!ELEMENT  檔案目次表           "
    "(全銜,目次,收文字號,來文字號,發文字號,公文類別,來文者,受文者,主旨,附件數,銷燬,續存)>";

// Lines past this length are refused: no declaration, and no comment the writers make, comes
// near it, and the bound keeps a hostile file from filling memory.
constexpr std::size_t kLineMax = 65536;
// Content models joined from tokens written with a blank after each comma.
constexpr int kModelJoinsMax = 6;

bool HasTextModel(std::string_view model) {
  return StartsWith(model, "#PCDATA") || StartsWith(model, "(#PCDATA") ||
         StartsWith(model, "#pcdata") || StartsWith(model, "(#pcdata") ||
         StartsWith(model, "(文字,");
}

// The parties' elements carry names the organisation look-ups fill, whatever the DTD says.
const char* ForcedModel(std::string_view name) {
  if (name == "發文機關" || name == "受文者" || name == "正本" || name == "副本") return "全銜";
  if (name == "出席者" || name == "列席者") return "單位名";
  return nullptr;
}

// Reads one DTD file and the files it includes into a list.
class DtdFileReader {
 public:
  explicit DtdFileReader(std::string directory) : directory(std::move(directory)) {}

  // False when the DTD is refused; the error is posted.
  [[nodiscard]] bool Read(File& file, LinkList& list, int depth);

 private:
  [[nodiscard]] bool Refuse() {
    PostError(ERR_BAD_FORMAT);
    return false;
  }
  [[nodiscard]] bool ReadLine(const std::string& line, LinkList& list, int depth);
  [[nodiscard]] bool Include(const std::string& line, LinkList& list, int depth);
  [[nodiscard]] bool Entity(const std::string& line, LinkList& list);
  [[nodiscard]] bool Declaration(std::string declaration, LinkList& list);
  [[nodiscard]] bool Element(const std::string& declaration, LinkList& list);
  [[nodiscard]] bool Attribute(const std::string& declaration, LinkList& list);
  [[nodiscard]] bool Append(LinkList& list, const std::string& name, const std::string& model,
                            std::int32_t kind, XMLForm** made = nullptr);

  std::string directory;
  std::vector<std::string> openFiles;  // the chain of files being read, outermost first
  // The state of the file being read; an include saves and restores it.
  bool inComment = false;
  bool collecting = false;
  std::string collected;
};

bool DtdFileReader::Read(File& file, LinkList& list, int depth) {
  openFiles.emplace_back(file.GetName());
  inComment = false;
  collecting = false;
  collected.clear();
  std::string line;
  bool cut = false;
  bool ok = true;
  while (ok && ReadWholeLine(file, line, kLineMax, &cut)) {
    ok = cut ? Refuse() : ReadLine(line, list, depth);
  }
  openFiles.pop_back();
  return ok;
}

bool DtdFileReader::ReadLine(const std::string& line, LinkList& list, int depth) {
  if (line.size() < 2) return true;
  if (inComment) {
    inComment = !line.ends_with("-->");
    return true;
  }
  if (line[0] == '%') return Include(line, list, depth);
  if (StartsWith(line, "<!--")) {
    inComment = !line.ends_with("-->");
    return true;
  }
  if (StartsWith(line, "<!ENTITY ")) return Entity(line, list);
  if (StartsWith(line, "<!ELEMENT ") || StartsWith(line, "<!ATTLIST ")) {
    collected.clear();
    collecting = true;
  }
  if (!collecting) return true;
  if (collected.size() + line.size() > static_cast<std::size_t>(DtdDeclarationMax)) {
    return Refuse();
  }
  collected += line;
  if (line.back() != '>') return true;
  std::string declaration;
  declaration.swap(collected);
  return Declaration(std::move(declaration), list);
}

// "%name;": the file of the external entity name, read into a list of its own (it sees none
// of this file's declarations) whose records then follow this file's.
bool DtdFileReader::Include(const std::string& line, LinkList& list, int depth) {
  const std::string name = line.substr(1, line.size() - 2);
  const XMLForm* entity = FindXmlEntity(&list, name.c_str());
  if (entity == nullptr) return true;
  const std::string fileName = entity->GetModel();
  std::string chosen;
  if (!ChooseDtdFile(XmlKindByFile, DtdModeByName, fileName.c_str(), chosen)) return false;
  if (depth + 1 > DtdIncludeDepthMax) return Refuse();
  char path[PathSize];
  if (!JoinPath(directory.c_str(), chosen.c_str(), path)) return Refuse();
  for (const std::string& open : openFiles) {
    if (SameAsciiNoCase(open, path)) return Refuse();
  }
  if (!FileExists(path)) return true;
  File file(path);
  const bool wasPending = HasError();
  if (!file.Open("r")) {
    if (!wasPending) ClearError();  // a file that cannot be read is passed over
    return true;
  }
  LinkList included(true);
  const bool savedComment = inComment;
  const bool savedCollecting = collecting;
  std::string savedCollected;
  savedCollected.swap(collected);
  const bool ok = Read(file, included, depth + 1);
  inComment = savedComment;
  collecting = savedCollecting;
  collected.swap(savedCollected);
  if (!file.Close() || !ok) return false;
  while (Object* record = included.First()) {
    included.Remove(record);
    if (!list.Append(record)) {
      delete record;
      return false;
    }
  }
  return true;
}

bool DtdFileReader::Entity(const std::string& line, LinkList& list) {
  std::vector<std::string> tokens = SplitBlankTokens(line);
  for (std::string& token : tokens) token = CutOnCharacter(token, DtdNameMax);
  tokens.resize(std::max<std::size_t>(tokens.size(), 5));
  if (!StartsWith(tokens[3], "SYSTEM")) return Append(list, tokens[2], tokens[3], XmlEntity);
  // The literal must be quoted; its quotation marks are removed.
  const std::string& literal = tokens[4];
  if (literal.empty() || (literal[0] != '"' && literal[0] != '\'')) return Refuse();
  const std::size_t close = literal.rfind(literal[0]);
  if (close == 0) return Refuse();
  return Append(list, tokens[2], literal.substr(1, close - 1), XmlExternalEntity);
}

bool DtdFileReader::Declaration(std::string declaration, LinkList& list) {
  const std::string_view text = declaration;
  if (StartsWith(text, "<!ELEMENT 簽 ") || StartsWith(text, "<!ELEMENT  簽 ")) {
    declaration = kSignDeclaration;
  } else if (StartsWith(text, "<!ELEMENT  簽稿會核單 ")) {
    declaration = kReviewDeclaration;
  } else if (StartsWith(text, "<!ELEMENT  檔案目次表 ")) {
    declaration = kFileIndexDeclaration;
  }
  declaration.pop_back();  // the ">"
  if (StartsWith(declaration, "<!ELEMENT ")) return Element(declaration, list);
  if (StartsWith(declaration, "<!ATTLIST ")) return Attribute(declaration, list);
  return true;
}

bool DtdFileReader::Element(const std::string& declaration, LinkList& list) {
  std::vector<std::string> tokens = SplitBlankTokens(declaration);
  tokens.resize(std::max<std::size_t>(tokens.size(), 3));
  const std::string name = CutOnCharacter(tokens[1], DtdNameMax);
  std::string model = tokens[2];
  std::size_t next = 3;
  for (int joins = 0; joins < kModelJoinsMax && model.ends_with(',') && next < tokens.size();
       ++joins) {
    model += tokens[next++];
  }
  model = CutOnCharacter(model, DtdModelMax);
  std::string second;
  if (model.ends_with(')') && next < tokens.size()) second = tokens[next];
  if (const char* forced = ForcedModel(name)) model = forced;

  StringList names;
  if (!TransFrameName(name.c_str(), names, false)) return false;
  for (std::int32_t i = 0; i < names.GetCount(); ++i) {
    const std::string one = names.GetAt(i);
    const std::int32_t kind = one == "附件"                ? XmlTextElement
                              : StartsWith(model, "EMPTY") ? XmlEmptyElement
                                                           : XmlElement;
    if (!Append(list, one, model, kind)) return false;
  }
  if (second.empty()) return true;
  if (!TransFrameName(model.c_str(), names, false)) return false;
  const std::int32_t kind = StartsWith(second, "EMPTY") ? XmlEmptyElement : XmlElement;
  for (std::int32_t i = 0; i < names.GetCount(); ++i) {
    if (!Append(list, names.GetAt(i), second, kind)) return false;
  }
  return true;
}

bool DtdFileReader::Attribute(const std::string& declaration, LinkList& list) {
  std::vector<std::string> tokens = SplitBlankTokens(declaration);
  tokens.resize(std::max<std::size_t>(tokens.size(), 5));
  std::string element = CutOnCharacter(tokens[1], DtdNameMax);
  if (element == "附件檔名") element = "附件";  // the attachment names belong to 附件
  XMLForm* record = nullptr;
  if (!Append(list, element, CutOnCharacter(tokens[3], DtdModelMax), XmlAttribute, &record) ||
      !record->SetText(XMLForm::kAttrName, CutOnCharacter(tokens[2], DtdNameMax).c_str()) ||
      !record->SetText(XMLForm::kDefault, CutOnCharacter(tokens[4], DtdNameMax).c_str())) {
    return false;
  }
  XMLForm* owner = FindXmlForm(&list, element.c_str());
  if (owner != nullptr && HasTextModel(owner->GetModel())) owner->SetKind(XmlTextElement);
  return true;
}

bool DtdFileReader::Append(LinkList& list, const std::string& name, const std::string& model,
                           std::int32_t kind, XMLForm** made) {
  XMLForm* record = new (std::nothrow) XMLForm(name.c_str(), model.c_str());
  if (record == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  record->SetKind(kind);
  if (!list.Append(record)) {
    delete record;
    return false;
  }
  if (made != nullptr) *made = record;
  return true;
}

XMLForm* FindRecord(LinkList* list, const char* name, std::int32_t kind, bool anyKind) {
  if (list == nullptr || name == nullptr || *name == '\0') return nullptr;
  for (Object* object = list->First(); object != nullptr; object = list->Next(object)) {
    auto* record = static_cast<XMLForm*>(object);
    if ((anyKind || record->GetKind() == kind) && std::string_view(record->GetName()) == name) {
      return record;
    }
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<LinkList> LoadDtd(int kind, int mode, const char* directory, const char* source) {
  ClearError();
  std::string fileName;
  if (!ChooseDtdFile(kind, mode, source, fileName) || HasError()) return nullptr;
  char path[PathSize];
  if (!JoinPath(directory, fileName.c_str(), path)) {
    PostError(ERR_OPEN_FILE, fileName.c_str());
    return nullptr;
  }
  File file(path);
  if (!file.Open("r")) return nullptr;
  auto list = std::unique_ptr<LinkList>(new (std::nothrow) LinkList(true));
  if (list == nullptr) {
    PostError(ERR_NO_MEMORY);
    return nullptr;
  }
  DtdFileReader reader(OrEmpty(directory));
  const bool ok = reader.Read(file, *list, 0);
  if (!file.Close() || !ok) return nullptr;
  return list;
}

XMLForm* FindXmlForm(LinkList* list, const char* name) {
  return FindRecord(list, name, XmlElement, true);
}

XMLForm* FindXmlEntity(LinkList* list, const char* name) {
  return FindRecord(list, name, XmlExternalEntity, false);
}

XMLForm* FindXmlAttribute(LinkList* list, const char* name) {
  return FindRecord(list, name, XmlAttribute, false);
}

bool TransFrameName(const char* text, StringList& names, bool trace) {
  names.DeleteAll();
  const std::string_view view = OrEmpty(text);
  if (trace) {
    WarningBox("1.TransFrameName");
    WarningBox(std::string(view).c_str());
  }
  bool ok = true;
  if (!view.empty() && view[0] != '(') {
    ok = names.Add(std::string(view).c_str());
  } else if (!view.empty()) {
    std::string current;
    for (std::size_t i = 0; ok && i < view.size(); ++i) {
      const char c = view[i];
      if (static_cast<unsigned char>(c) > 0x80 && i + 1 < view.size()) {
        current += view.substr(i, 2);  // a double-byte character is always part of a name
        ++i;
        continue;
      }
      if (c != '(' && c != ')' && c != ',' && c != '>' && c != '|') {
        current += c;
        continue;
      }
      if (!current.empty()) {
        if (trace) WarningBox(current.c_str());
        ok = names.Add(current.c_str());
        current.clear();
      }
      if (c == '|') {
        // Of a choice only the first alternative counts.
        while (names.GetCount() > 1) names.DeleteAt(names.GetCount() - 1);
        break;
      }
    }
  }
  if (trace) WarningBox("TransFrameName end");
  return ok;
}
