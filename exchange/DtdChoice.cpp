#include "exchange/DtdChoice.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/PathName.h"
#include "base/StringExtras.h"
#include "exchange/DtdText.h"

namespace {

struct KindEntry {
  const char* root;
  const char* dtd;
};

constexpr std::array<KindEntry, 13> kKinds = {{
    {"令", "91_1.dtd"},
    {"函", "91_2.dtd"},
    {"公告", "91_3.dtd"},
    {"開會通知單", "91_4.dtd"},
    {"簽", "91_5.dtd"},
    {"簽稿會核單", "91_6.dtd"},
    {"會銜公文會辦單", "91_7.dtd"},
    {"公文時效統計", "91_8.dtd"},
    {"公文欄位轉換格式", "91_9.dtd"},
    {"檔案目錄傳輸格式表", "91_A.dtd"},
    {"機關檔案分類表傳輸格式表", "91_B.dtd"},
    {"稿", "10.dtd"},
    {"訴願案件", "30.dtd"},
}};

constexpr std::array<KindEntry, 15> kRootTags = {{
    {"<令>", "91_1.dtd"},
    {"<函>", "91_2.dtd"},
    {"<公告>", "91_3.dtd"},
    {"<開會通知單>", "91_4.dtd"},
    {"<簽>", "91_5.dtd"},
    {"<簽稿會核單>", "91_6.dtd"},
    {"<會銜公文會辦單>", "91_7.dtd"},
    {"<公文時效統計>", "91_8.dtd"},
    {"<書本式分類目錄>", "9.dtd"},
    {"<檔案目次表>", "A.dtd"},
    {"<公文欄位轉換格式>", "91_9.dtd"},
    {"<檔案目錄傳輸格式表>", "91_A.dtd"},
    {"<機關檔案分類表傳輸格式表>", "91_B.dtd"},
    {"<案>", "30.dtd"},
    {"<稿>", "10.dtd"},
}};

constexpr std::array<const char*, 2> kRosters = {"Roster.dtd", "91_Roster.dtd"};

// The start of an incoming file is read line by line; only a line's start can matter.
constexpr std::size_t kLineKeep = 1024;

// The system's own spelling of a DTD name, or null when the name is none of its DTDs.
const char* KnownDtdName(std::string_view name) {
  for (const KindEntry& entry : kKinds) {
    if (SameAsciiNoCase(name, entry.dtd)) return entry.dtd;
  }
  for (const KindEntry& entry : kRootTags) {
    if (SameAsciiNoCase(name, entry.dtd)) return entry.dtd;
  }
  for (const char* roster : kRosters) {
    if (SameAsciiNoCase(name, roster)) return roster;
  }
  return nullptr;
}

bool FailBadFormat() {
  PostError(ERR_BAD_FORMAT);
  return false;
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

// The DTD of a <!DOCTYPE root SYSTEM "literal" line: the literal's base name, taken after the
// last separator of either kind, must be one of the system's DTDs. The literal runs to its
// closing quotation mark, blanks included (a directory may hold blanks).
bool DtdFromDoctype(const std::string& line, std::string& fileName) {
  std::size_t at = 0;
  std::string_view keyword;
  for (int token = 0; token < 3; ++token) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos) return FailBadFormat();
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    keyword = std::string_view(line).substr(at, end - at);
    at = end;
  }
  if (!StartsWith(keyword, "SYSTEM")) return FailBadFormat();
  at = line.find_first_not_of(" \t", at);
  if (at == std::string::npos || !IsQuote(line[at])) return FailBadFormat();
  const std::size_t close = line.find(line[at], at + 1);
  if (close == std::string::npos) return FailBadFormat();
  const std::string_view inside = std::string_view(line).substr(at + 1, close - at - 1);
  const std::size_t separator = Big5View(inside).FindLastOf("\\/");
  const std::string_view base =
      separator == std::string_view::npos ? inside : inside.substr(separator + 1);
  const char* known = KnownDtdName(base);
  if (known == nullptr) return FailBadFormat();
  fileName = known;
  return true;
}

bool IsChineseStartTag(const std::string& line) {
  return line.size() > 2 && line[0] == '<' && static_cast<unsigned char>(line[1]) > 0xA1;
}

bool DtdFromXmlFile(const char* path, std::string& fileName) {
  File file(path);
  if (!file.Open("r")) return false;
  std::string line;
  bool chosen = false;
  bool found = false;
  while (!found && ReadWholeLine(file, line, kLineKeep)) {
    if (StartsWith(line, "<!DOCTYPE ")) {
      found = true;
      chosen = DtdFromDoctype(line, fileName);
    } else if (IsChineseStartTag(line)) {
      found = true;
      const std::size_t end = line.find('>');
      chosen = DtdFileForRootTag(line.substr(0, end == std::string::npos ? end : end + 1).c_str(),
                                 fileName);
    }
  }
  static_cast<void>(file.Close());  // opened for reading: nothing to lose
  if (!found) return FailBadFormat();
  return chosen;
}

}  // namespace

const char* XmlRootName(int kind) {
  if (kind < 0 || kind >= static_cast<int>(kKinds.size())) return "";
  return kKinds[static_cast<std::size_t>(kind)].root;
}

bool DtdFileForRootTag(const char* tag, std::string& fileName) {
  const std::string_view wanted = OrEmpty(tag);
  if (!wanted.empty()) {
    for (const KindEntry& entry : kRootTags) {
      if (wanted == entry.root) {
        fileName = entry.dtd;
        return true;
      }
    }
  }
  return FailBadFormat();
}

bool ChooseDtdFile(int kind, int mode, const char* source, std::string& fileName) {
  if (kind >= 0 && kind < static_cast<int>(kKinds.size())) {
    fileName = kKinds[static_cast<std::size_t>(kind)].dtd;
    return true;
  }
  if (kind != XmlKindByFile) {
    PostErrorText("本文別無法存成XML交換檔");
    return false;
  }
  if (mode == DtdModeByName) {
    // A name given directly is a base name in the DTD's own directory.
    if (!IsPlainFileName(OrEmpty(source))) return FailBadFormat();
    fileName = source;
    return true;
  }
  if (mode == DtdModeFromXmlFile) return DtdFromXmlFile(OrEmpty(source), fileName);
  return FailBadFormat();
}
