#include "exchange/SgmlDtd.h"

#include <new>
#include <string_view>
#include <vector>

#include "base/Error.h"
#include "base/File.h"
#include "base/LinkList.h"
#include "base/PathName.h"
#include "base/StringExtras.h"
#include "exchange/DtdText.h"
#include "exchange/SGMLForm.h"

namespace {

/// The lines of DTDs and of the SGML file's DOCTYPE line are read up to this length.
constexpr std::size_t kLineMax = 255;

/// A token of a line and the column after its last byte.
struct Token {
  std::string text;
  std::size_t end = 0;
};

std::vector<Token> Tokens(std::string_view line) {
  std::vector<Token> tokens;
  std::size_t at = 0;
  while (at < line.size()) {
    if (IsBlank(line[at])) {
      ++at;
      continue;
    }
    const std::size_t start = at;
    while (at < line.size() && !IsBlank(line[at])) ++at;
    tokens.push_back({std::string(line.substr(start, at - start)), at});
  }
  return tokens;
}

bool EndsDeclaration(std::string_view line) {
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return !line.empty() && line.back() == '>';
}

/// The DTD names an incoming file may give: ZVSGML, one letter or digit, .DTD (ASCII letters
/// in any case), a base name found in the system directory and nowhere else.
bool IsSgmlDtdName(std::string_view name) {
  return name.size() == 11 && SameAsciiNoCase(name.substr(0, 6), "ZVSGML") &&
         (IsDigit(name[6]) || IsAsciiLetter(name[6])) && SameAsciiNoCase(name.substr(7), ".DTD");
}

/// The DTD an SGML file names: the third token of its first line "<!DOCTYPE root name >".
bool DtdOfFile(const char* path, std::string& name) {
  File file(path);
  if (!file.Open("r")) return false;
  std::string line;
  const bool read = ReadWholeLine(file, line, kLineMax);
  if (!file.Close()) return false;
  const std::vector<Token> tokens = Tokens(line);
  if (!read || tokens.size() < 3 || !StartsWith(tokens[0].text, "<!D") ||
      !IsSgmlDtdName(tokens[2].text)) {
    PostError(ERR_BAD_FORMAT);
    return false;
  }
  name = tokens[2].text;
  return true;
}

/// The declarations of one DTD file, line by line.
class SgmlDtdReader {
 public:
  explicit SgmlDtdReader(LinkList& list) : list(list) {}

  /// False with the error posted.
  [[nodiscard]] bool Read(BaseFileIO& file) {
    std::string line;
    while (ReadWholeLine(file, line, kLineMax)) {
      if (!open && StartsWith(line, "]>")) break;
      if (!Line(line)) return false;
    }
    if (open) PostError(ERR_BAD_DATA);
    return !open;
  }

 private:
  [[nodiscard]] bool Line(const std::string& line) {
    if (open) return Continue(line);
    if (inComment) {
      inComment = line.find('>') == std::string::npos;
      return true;
    }
    if (line.empty() || IsBlank(line[0]) || StartsWith(line, "<!D")) return true;
    if (StartsWith(line, "<!-")) {
      inComment = line.find('>') == std::string::npos;
      return true;
    }
    const std::vector<Token> tokens = Tokens(line);
    name = tokens.size() > 1 ? tokens[1].text : std::string();
    model = tokens.size() > 4 ? tokens[4].text : std::string();
    end = tokens.empty() ? 0 : tokens.back().end;
    open = !EndsDeclaration(line);
    return open || Add();
  }

  [[nodiscard]] bool Continue(const std::string& line) {
    const std::vector<Token> tokens = Tokens(line);
    for (const Token& token : tokens) {
      if (token.end - token.text.size() < end) continue;
      // The record keeps 79 bytes; a longer model need not be gathered.
      if (model.size() < SGMLForm::kTextSize) model += token.text;
      break;
    }
    end = tokens.empty() ? 0 : tokens.back().end;
    open = !EndsDeclaration(line);
    return open || Add();
  }

  [[nodiscard]] bool Add() {
    auto* form = new (std::nothrow) SGMLForm(name.c_str(), model.c_str());
    if (form == nullptr) {
      PostError(ERR_NO_MEMORY);
      return false;
    }
    if (list.Append(form)) return true;
    delete form;
    return false;
  }

  LinkList& list;
  bool inComment = false;
  bool open = false;
  std::string name;
  std::string model;
  std::size_t end = 0;
};

}  // namespace

std::string SgmlDtdName(int type) {
  char digit = 0;
  if ((type >= 3 && type <= 7) || type == 9) digit = static_cast<char>('0' + type);
  if (type == 10 || type == 11) digit = static_cast<char>('A' + type - 10);
  if (digit == 0) return {};
  return std::string("ZVSGML") + digit + ".DTD";
}

std::unique_ptr<LinkList> LoadSgmlDtd(int type, const char* systemPath, const char* sgmlPath) {
  std::string name;
  if (type == SgmlTypeByFile) {
    if (!DtdOfFile(OrEmpty(sgmlPath), name)) return nullptr;
  } else {
    name = SgmlDtdName(type);
    if (name.empty()) {
      PostErrorText("本文別無法存成SGML交換檔");
      return nullptr;
    }
  }
  char directory[PathSize];
  FirstDirectory(OrEmpty(systemPath), directory);
  char path[PathSize];
  if (directory[0] == '\0') {
    // The name would be looked for in the current directory.
    PostError(ERR_NO_SYSTEM_DIR);
    return nullptr;
  }
  if (!JoinPath(directory, name.c_str(), path)) {
    PostError(ERR_BAD_FILENAME, name.c_str());
    return nullptr;
  }
  File file(path);
  if (!file.Open("r")) return nullptr;
  auto list = std::make_unique<LinkList>(true);
  const bool read = SgmlDtdReader(*list).Read(file);
  const bool closed = file.Close();
  if (!read || !closed) return nullptr;
  return list;
}
