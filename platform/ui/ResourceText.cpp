// The pieces of our resource texts: numbered lines, words, quoted labels, numbers.
#include "platform/ui/ResourceText_p.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "platform/Big5.h"

namespace platform {

// Feeds a text line by line to a reader's callback, which can split the line with Tokenize and
// check or convert its tokens with ParseInt and ToBig5. Failures come back as false, and the line
// number is added here alone. The loop also runs at the very end of the text, so "a\n" gives two
// lines, the second empty, and an empty text gives one.
bool ReadResourceLines(std::string_view utf8Text,
                       const std::function<bool(std::string_view, std::string&)>& line,
                       std::string& error) {
  int lineNumber = 0;
  std::size_t at = 0;
  while (at <= utf8Text.size()) {
    const std::size_t end = std::min(utf8Text.find('\n', at), utf8Text.size());
    ++lineNumber;
    std::string message;
    if (!line(utf8Text.substr(at, end - at), message)) {
      error = "line " + std::to_string(lineNumber) + ": " + message;
      return false;
    }
    at = end + 1;
  }
  return true;
}

bool Tokenize(std::string_view line, std::vector<ResourceToken>& tokens, std::string& error) {
  std::size_t at = 0;
  while (at < line.size()) {
    const char c = line[at];
    // The carriage return counts as a blank, so texts with Windows line ends read the same.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++at;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      ResourceToken token{{}, true};
      ++at;
      while (at < line.size() && line[at] != '"') {
        if (line[at] == '\\') {
          // A backslash ending the line leaves at on the end, and the test below reports an
          // unclosed quote.
          if (++at == line.size()) break;
          const char escaped = line[at];
          if (escaped != '"' && escaped != '\\' && escaped != 'n') {
            error = "unknown escape in a label";
            return false;
          }
          token.text += escaped == 'n' ? '\n' : escaped;
        } else {
          token.text += line[at];
        }
        ++at;
      }
      if (at == line.size()) {
        error = "unclosed quote";
        return false;
      }
      ++at;
      tokens.push_back(std::move(token));
    } else {
      // A quote or "#" ends a word without a blank: item"x" gives the word item and the label x.
      const std::size_t end = line.find_first_of(" \t\r\"#", at);
      tokens.push_back(ResourceToken{std::string(line.substr(at, end - at)), false});
      at = end == std::string_view::npos ? line.size() : end;
    }
  }
  return true;
}

bool ParseInt(const ResourceToken& token, int low, int high, int& out) {
  if (token.quoted) return false;
  const char* first = token.text.data();
  const char* last = first + token.text.size();
  const auto [end, code] = std::from_chars(first, last, out);
  // Requiring end == last refuses "12x". An out-of-range number has already been stored in out, so
  // use out only after true.
  return code == std::errc() && end == last && out >= low && out <= high;
}

bool ToBig5(const std::string& utf8, std::string& out) {
  out = Utf8ToBig5(utf8);
  // A character lost in Big5 does not survive the way back, so the texts differ.
  return Big5ToUtf8(out) == utf8;
}

}  // namespace platform
