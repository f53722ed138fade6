// Prefix and whole-text search over the items of a list, Windows' way.
#include "platform/ui/ItemSearch_p.h"

#include "platform/Big5.h"

namespace platform {
namespace {

char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Letters fold only as single bytes: the second byte of a double-byte character is kept.
bool StartsWith(std::string_view item, std::string_view text) {
  if (text.size() > item.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
      if (item[i] != text[i] || item[i + 1] != text[i + 1]) return false;
      ++i;
    } else if (Fold(item[i]) != Fold(text[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

int FindListItem(const std::vector<std::string>& items, std::string_view text, int startIndex,
                 bool exact) {
  const int count = static_cast<int>(items.size());
  if (count == 0) return -1;
  const int first = startIndex < 0 || startIndex >= count ? 0 : startIndex + 1;
  for (int n = 0; n < count; ++n) {
    const int index = (first + n) % count;
    const std::string& item = items[static_cast<std::size_t>(index)];
    if (StartsWith(item, text) && (!exact || item.size() == text.size())) return index;
  }
  return -1;
}

}  // namespace platform
