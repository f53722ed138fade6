// The name-alias columns.
#include "dialogs/AliasColumns.h"

#include "base/Big5View.h"

namespace {

constexpr int kKeptBytes = 17;
constexpr char kFullWidthBlank[] = "　";

}  // namespace

std::string AliasColumn(const char* text) {
  std::string column = text != nullptr ? text : "";
  if (column.size() > static_cast<std::size_t>(kAliasColumnBytes)) {
    // A character that starts within the kept bytes is kept whole, so up to 18 may stay.
    const Big5View view(column);
    std::size_t end = 0;
    while (end < kKeptBytes) end = view.Next(end);
    column.resize(end);
    column.append(kAliasColumnBytes - end, '.');
    return column;
  }
  while (column.size() + 2 <= static_cast<std::size_t>(kAliasColumnBytes)) {
    column += kFullWidthBlank;
  }
  if (column.size() < static_cast<std::size_t>(kAliasColumnBytes)) column += ' ';
  return column;
}

std::string AliasLine(const char* caption, const char* alias) {
  return AliasColumn(caption) + "→" + AliasColumn(alias);
}
