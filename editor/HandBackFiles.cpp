#include "editor/HandBackFiles.h"

#include <array>

namespace {

bool BeginsWithNoCase(std::string_view line, std::string_view key) {
  if (line.size() < key.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    char c = line[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != key[i]) return false;
  }
  return true;
}

constexpr std::array<std::string_view, 4> kKeys{"MAINFILE", "PAPERFILE", "PAGE_NO", "WORD_NO"};

bool IsHandBackKey(std::string_view line) {
  for (std::string_view key : kKeys)
    if (BeginsWithNoCase(line, key)) return true;
  return false;
}

}  // namespace

std::vector<std::string> RewriteParameterLines(const std::vector<std::string>& lines,
                                               const HandBackValues& values) {
  std::vector<std::string> out;
  out.reserve(lines.size() + 4);
  for (const std::string& line : lines) {
    if (IsHandBackKey(line)) continue;
    out.push_back(line);
    if (!BeginsWithNoCase(line, "[DOCUMENT]")) continue;
    out.push_back("MAINFILE=" + values.mainFile);
    out.push_back("PAPERFILE=" + values.paperFile);
    out.push_back("PAGE_NO=" + std::to_string(values.pageCount));
    out.push_back("WORD_NO=" + std::to_string(values.wordCount));
  }
  return out;
}

std::string JoinCrLfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string PathWithExtension(std::string_view path, std::string_view extension) {
  // The file name starts after the last separator; a '\' may be the second byte of a Big5
  // character, so the path is stepped character by character.
  std::size_t nameStart = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const auto byte = static_cast<unsigned char>(path[i]);
    if (byte >= 0x81 && i + 1 < path.size()) {
      ++i;
      continue;
    }
    if (path[i] == '/' || path[i] == '\\' || (path[i] == ':' && i == 1)) nameStart = i + 1;
  }
  std::size_t dot = std::string_view::npos;
  for (std::size_t i = nameStart; i < path.size(); ++i) {
    const auto byte = static_cast<unsigned char>(path[i]);
    if (byte >= 0x81 && i + 1 < path.size()) {
      ++i;
      continue;
    }
    if (path[i] == '.') dot = i;
  }
  std::string out(path.substr(0, dot == std::string_view::npos ? path.size() : dot));
  out += '.';
  out += extension;
  return out;
}
