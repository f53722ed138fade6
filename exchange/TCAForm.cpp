// The conversion table tca.nam: lines of four blank- or tab-separated tokens (tag, kind,
// multi-value flag, field name); empty lines and lines that begin with a blank are skipped.
#include "exchange/TCAForm.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "base/Error.h"
#include "base/File.h"
#include "base/PathName.h"
#include "docfile/QELFileData.h"

namespace {

constexpr const char* kTableName = "tca.nam";
constexpr int kLineSize = 257;

// Runs of blanks and tabs count as one separator. Trailing ones leave `p` equal to `start`, so no
// empty token is added: "AB 0  1 name " gives four tokens.
std::vector<std::string> Tokens(const char* line) {
  std::vector<std::string> tokens;
  const char* p = line;
  while (*p != '\0') {
    while (*p == ' ' || *p == '\t') ++p;
    const char* start = p;
    while (*p != '\0' && *p != ' ' && *p != '\t') ++p;
    if (p > start) tokens.emplace_back(start, p);
  }
  return tokens;
}

/// The entry of a line; null when it is malformed.
std::unique_ptr<TCAForm> ParseLine(const char* line) {
  const std::vector<std::string> tokens = Tokens(line);
  // Exactly four tokens, so a field name cannot contain a blank or tab, and a trailing remark
  // makes the line malformed.
  if (tokens.size() != 4) return nullptr;
  const std::string& code = tokens[0];
  const std::string& kind = tokens[1];
  const std::string& multi = tokens[2];
  const std::string& name = tokens[3];
  // The digit check keeps the later `kind[0] - '0'` within 0 to 9, the range of TCAForm::Kind; "7"
  // becomes kDeclassification.
  if (code.size() != 2 || kind.size() != 1 || kind[0] < '0' || kind[0] > '9') return nullptr;
  if (multi != "0" && multi != "1") return nullptr;
  if (name.size() > TCAForm::kMaxFieldName) return nullptr;
  return std::make_unique<TCAForm>(code, kind[0] - '0', multi == "1", name);
}

bool OpenTable(QELFileData& document, File& file) {
  const char* systemPath = document.GetSystemPath();
  if (*systemPath == '\0') {
    PostError(ERR_NO_SYSTEM_DIR);
    return false;
  }
  char directory[PathSize];
  char path[PathSize];
  FirstDirectory(systemPath, directory);
  if (!JoinPath(directory, kTableName, path)) {
    PostError(ERR_OPEN_FILE, path);
    return false;
  }
  // Sampled before Open, which may post an error itself; the text naming the path is set only if
  // nothing was pending earlier.
  const bool pending = HasError();
  file.SetName(path);
  if (file.Open("r")) return true;
  if (!pending) {
    char text[PathSize + 64];
    std::snprintf(text, sizeof text, "無法開啟TCA轉換格式檔：\n%s", path);
    SetErrorText(text);
  }
  return false;
}

}  // namespace

std::unique_ptr<LinkList> LoadTcaTable(QELFileData& document) {
  File file;
  if (!OpenTable(document, file)) return nullptr;
  auto table = std::make_unique<LinkList>(true);
  char line[kLineSize];
  while (file.ReadLine(line, kLineSize, true)) {
    // A leading tab is not skipped here: such a line is parsed, and one holding only tabs yields
    // no tokens and fails the whole load.
    if (line[0] == '\0' || line[0] == ' ') continue;
    std::unique_ptr<TCAForm> entry = ParseLine(line);
    if (entry == nullptr) {
      static_cast<void>(file.Close());
      PostErrorText("轉換格式檔TCA.NAM資料格式不對");
      return nullptr;
    }
    // `entry` keeps ownership until Append succeeds, so a failed append frees the record;
    // releasing it afterwards prevents a double delete by the owning list.
    if (!table->Append(entry.get())) {
      static_cast<void>(file.Close());
      return nullptr;
    }
    static_cast<void>(entry.release());
  }
  if (!file.Close()) return nullptr;
  return table;
}

// Duplicate tags are not refused on loading, so the first in file order wins. The match is
// case-sensitive, and the result still belongs to the table.
TCAForm* FindTcaEntry(LinkList& table, const char* code) {
  for (Object* object = table.First(); object != nullptr; object = table.Next(object)) {
    auto* entry = static_cast<TCAForm*>(object);
    if (std::strcmp(entry->GetCode(), code) == 0) return entry;
  }
  return nullptr;
}
