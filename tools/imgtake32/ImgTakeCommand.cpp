// Reading the converter's command line.
#include "tools/imgtake32/ImgTakeCommand.h"

#include <algorithm>
#include <cstdlib>

#include "base/PathName.h"

namespace {

constexpr std::size_t kMaxExtension = 3;

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal number at `i` (an optional sign, then digits; 0 when none), moving past it.
// Large numbers stop growing: only their clamp matters.
int ReadNumber(const std::string& group, std::size_t& i) {
  bool negative = false;
  if (i < group.size() && (group[i] == '-' || group[i] == '+')) negative = group[i++] == '-';
  long value = 0;
  for (; i < group.size() && IsDigit(group[i]); ++i)
    value = std::min(value * 10 + (group[i] - '0'), 1000000L);
  return static_cast<int>(negative ? -value : value);
}

void ReadOptionGroup(const std::string& group, ImgTakeCommand& out) {
  for (std::size_t i = 0; i < group.size();) {
    const char letter = AsciiUpper(group[i++]);
    if (letter == 'C') out.selector = ReadNumber(group, i);
    if (letter == 'Q') out.quality = std::clamp(ReadNumber(group, i), 1, 100);
  }
}

}  // namespace

const char* ParseImgTakeCommand(const std::vector<std::string>& words, ImgTakeCommand& out) {
  std::size_t next = 0;
  // Absolute paths begin with '/' too: with two words, both are paths.
  if (words.size() > 2 && !words[0].empty() && words[0][0] == '/')
    ReadOptionGroup(words[next++], out);
  if (words.size() < next + 2) return "參數不正確";
  out.source = words[next];
  out.target = words[next + 1];
  if (out.source.empty() || out.target.empty()) return "參數不正確";
  if (out.source.size() > kMaxImagePath || out.target.size() > kMaxImagePath) return "檔名太長";
  return nullptr;
}

bool TargetExtension(const std::string& target, std::string& extension) {
  // The point of the file's name: one in a folder ("out.d/picture") is none.
  const std::string name = PathFileName(target);
  const std::size_t point = name.rfind('.');
  if (point == std::string::npos || name.size() - point - 1 > kMaxExtension) return false;
  extension.clear();
  for (std::size_t i = point + 1; i < name.size(); ++i) extension.push_back(AsciiLower(name[i]));
  return true;
}
