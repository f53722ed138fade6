// Comparing version texts as dotted numbers.
#include "shell/VersionText.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/StringExtras.h"

namespace {

constexpr bool IsPadding(char c) { return c == ' ' || c == '\t' || c == '\0'; }

// The parts of a version text; none for a text that is not one. A part is held below 10^9,
// so that a long run of digits cannot overflow (it still compares above any shorter one).
std::optional<std::vector<std::uint32_t>> VersionParts(std::string_view text) {
  while (!text.empty() && IsPadding(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsPadding(text.back())) text.remove_suffix(1);
  std::vector<std::uint32_t> parts;
  if (text.empty()) return parts;
  std::size_t at = 0;
  for (;;) {
    if (at == text.size() || !IsDigit(text[at])) return std::nullopt;
    std::uint32_t value = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
      const auto digit = static_cast<std::uint32_t>(text[at] - '0');
      value = value < 100000000u ? value * 10 + digit : 999999999u;
    }
    parts.push_back(value);
    if (at == text.size()) return parts;
    if (text[at++] != '.') return std::nullopt;
  }
}

}  // namespace

bool IsVersionNewer(std::string_view candidate, std::string_view current) {
  const auto later = VersionParts(candidate);
  const auto now = VersionParts(current);
  if (!later || !now) return false;
  const std::size_t count = std::max(later->size(), now->size());
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t a = i < later->size() ? (*later)[i] : 0;
    const std::uint32_t b = i < now->size() ? (*now)[i] : 0;
    if (a != b) return a > b;
  }
  return false;
}
