// Internal to platform/ui: what the readers of our resource texts (dialogs, menus) share:
// lines numbered for their errors, words and quoted labels, numbers and Big5 labels.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ResourceToken {
  std::string text;
  bool quoted = false;
};

/// Hands each line of `utf8Text` to `line`; the first refusal stops the reading, with
/// "line N: " put before its error.
[[nodiscard]] bool ReadResourceLines(
    std::string_view utf8Text,
    const std::function<bool(std::string_view line, std::string& error)>& line, std::string& error);

/// Splits a line into words and quoted labels ("#" starts a comment); false on an unclosed
/// quote or a bad escape (\" \\ and \n are known).
[[nodiscard]] bool Tokenize(std::string_view line, std::vector<ResourceToken>& tokens,
                            std::string& error);

/// A word that is a whole decimal number from `low` to `high`.
[[nodiscard]] bool ParseInt(const ResourceToken& token, int low, int high, int& out);

/// A UTF-8 label as Big5; false when it holds a character Big5 lacks.
[[nodiscard]] bool ToBig5(const std::string& utf8, std::string& out);

}  // namespace platform
