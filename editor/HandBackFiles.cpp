/*
 * Prepares the text and paths for handing a document back to its caller, without touching the
 * disk. Both rewriting functions pass their keys and values to one helper, which filters the old
 * lines and adds the new ones in a single pass. JoinCrLfLines can then turn the resulting lines
 * into one text, while PathWithExtension works on its own, byte by byte.
 */
#include "editor/HandBackFiles.h"

#include <utility>

namespace {

// Only the line is folded to upper case, so the key must already be given in capitals.
bool BeginsWithNoCase(std::string_view line, std::string_view key) {
  if (line.size() < key.size()) return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    char c = line[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != key[i]) return false;
  }
  return true;
}

/// The lines with every line of the keys dropped and the key lines written anew after each
/// line that begins with "[DOCUMENT]".
std::vector<std::string> RewriteKeys(
    const std::vector<std::string>& lines,
    const std::vector<std::pair<std::string_view, std::string>>& keys) {
  std::vector<std::string> out;
  out.reserve(lines.size() + keys.size());
  for (const std::string& line : lines) {
    bool dropped = false;
    for (const auto& [key, value] : keys) dropped = dropped || BeginsWithNoCase(line, key);
    // Old key lines go wherever they stand, even before the first "[DOCUMENT]" line. New ones are
    // added only after such a line, so without one the result has none.
    if (dropped) continue;
    out.push_back(line);
    if (!BeginsWithNoCase(line, "[DOCUMENT]")) continue;
    for (const auto& [key, value] : keys) out.push_back(std::string(key) + "=" + value);
  }
  return out;
}

}  // namespace

std::vector<std::string> RewriteParameterLines(const std::vector<std::string>& lines,
                                               const HandBackValues& values) {
  return RewriteKeys(lines, {{"MAINFILE", values.mainFile},
                             {"PAPERFILE", values.paperFile},
                             {"PAGE_NO", std::to_string(values.pageCount)},
                             {"WORD_NO", std::to_string(values.wordCount)}});
}

std::vector<std::string> RewriteWordCountLines(const std::vector<std::string>& lines,
                                               std::int32_t wordCount) {
  return RewriteKeys(lines, {{"WORD_NO", std::to_string(wordCount)}});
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
    // A byte from 0x81 up takes the next byte with it, so a second byte of 0x5C is not mistaken
    // for a separator. Such a byte at the very end stands alone.
    if (byte >= 0x81 && i + 1 < path.size()) {
      ++i;
      continue;
    }
    // A colon counts only at index 1, after a drive letter: in "C:a.qel" the name starts at index
    // 2.
    if (path[i] == '/' || path[i] == '\\' || (path[i] == ':' && i == 1)) nameStart = i + 1;
  }
  // Searching from the name's start keeps a directory's dot out of it: "a.b/report" with "ppf"
  // becomes "a.b/report.ppf". The last dot wins, so "a.b.qel" becomes "a.b.ppf".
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
  // The dot is added here, so the extension is passed without one.
  out += '.';
  out += extension;
  return out;
}
