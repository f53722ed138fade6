#include "editor/DefaultFieldTexts.h"

#include <string>

#include "base/Big5View.h"
#include "base/Settings.h"

namespace {

constexpr std::size_t kMaxField = 79;
constexpr std::size_t kMaxText = 255;
constexpr int kKeyCount = 4;
// Room for a whole line: a name, a text and the blanks between them.
constexpr int kValueSize = 512;

// The next token from `at`: tokens are separated by blanks and tabs (a trail byte is never
// one).
std::string_view NextToken(std::string_view value, std::size_t& at) {
  const Big5View view(value);
  const std::size_t start = value.find_first_not_of(" \t", at);
  if (start == std::string_view::npos) {
    at = value.size();
    return {};
  }
  const std::size_t end = view.FindFirstOf(" \t", start);
  at = end == Big5View::npos ? value.size() : end;
  return value.substr(start, at - start);
}

std::string CutToWholeCharacters(std::string_view token, std::size_t limit) {
  return std::string(token.substr(0, Big5View(token).CutLength(limit)));
}

}  // namespace

DefaultFieldText ParseDefaultFieldText(std::string_view value) {
  std::size_t at = 0;
  DefaultFieldText result;
  result.field = CutToWholeCharacters(NextToken(value, at), kMaxField);
  result.text = CutToWholeCharacters(NextToken(value, at), kMaxText);
  return result;
}

std::vector<DefaultFieldText> LoadDefaultFieldTexts() {
  std::vector<DefaultFieldText> texts;
  for (int n = 1; n <= kKeyCount; ++n) {
    const std::string key = "DEF_FRAME_NAME" + std::to_string(n);
    char value[kValueSize];
    if (!GetSetting("DEFAULT", key.c_str(), value, kValueSize)) continue;
    DefaultFieldText text = ParseDefaultFieldText(value);
    if (!text.field.empty()) texts.push_back(std::move(text));
  }
  return texts;
}
