// The alias table. The Chinese face names are written as Unicode escapes and turned into
// Big5 on first use, so that this file holds no non-ASCII text.
#include "platform/draw/FontAlias.h"

#include "platform/Big5.h"

namespace platform {
namespace {

constexpr const char* kUMing = "AR PL UMing TW";
constexpr const char* kUKai = "AR PL UKai TW";

struct Entry {
  const char* utf8Face;
  const char* family;
};

constexpr Entry kEntries[] = {
    {"\u7D30\u660E\u9AD4", kUMing},        // Ming, fixed pitch
    {"\u65B0\u7D30\u660E\u9AD4", kUMing},  // Ming, proportional
    {"MingLiU", kUMing},
    {"PMingLiU", kUMing},
    {"\u6A19\u6977\u9AD4", kUKai},  // Kai
    {"DFKai-SB", kUKai},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
};

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Case is ignored for ASCII letters only; a second byte of a Big5 character is compared as
// it stands, so a trail byte that happens to be a letter is not folded.
bool SameFace(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (IsLeadByte(static_cast<unsigned char>(a[i])) && i + 1 < a.size()) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      ++i;
      continue;
    }
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

}  // namespace

const std::vector<FontAlias>& FontAliases() {
  static const std::vector<FontAlias> aliases = [] {
    std::vector<FontAlias> list;
    for (const Entry& entry : kEntries) list.push_back({Utf8ToBig5(entry.utf8Face), entry.family});
    return list;
  }();
  return aliases;
}

const FontAlias* FindFontAlias(std::string_view big5Face) {
  for (const FontAlias& alias : FontAliases()) {
    if (SameFace(alias.windowsFace, big5Face)) return &alias;
  }
  return nullptr;
}

std::string FontFamilyOf(std::string_view big5Face) {
  const FontAlias* alias = FindFontAlias(big5Face);
  return alias != nullptr ? alias->family : Big5ToUtf8(big5Face);
}

}  // namespace platform
