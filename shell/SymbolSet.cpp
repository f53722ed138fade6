// Choosing the current symbol set.
#include "shell/SymbolSet.h"

#include "base/Big5View.h"
#include "base/Settings.h"
#include "shell/DefaultSymbolText.h"

namespace {

constexpr char kFullWidthBlank[] = "　";
// The stored text: a marker character, then up to forty bytes of symbols.
constexpr int kStoredBytes = 41;

int Wrapped(int set) {
  if (set < 0) return kSymbolSets - 1;
  if (set >= kSymbolSets) return 0;
  return set;
}

}  // namespace

SymbolSet::SymbolSet() { SetRow(GetDefaultSymbolText(0)); }

void SymbolSet::Select(int wanted, int step) {
  const int start = Wrapped(wanted);
  int set = start;
  std::string text = RowOf(set);
  while (text.empty()) {
    set = Wrapped(set + (step < 0 ? -1 : 1));
    if (set == start) break;
    text = RowOf(set);
  }
  index = set;
  SetRow(text);
}

std::string SymbolSet::RowOf(int set) const {
  char stored[kStoredBytes + 1];
  const std::string key = "SymbolText" + std::to_string(set);
  if (!GetSetting("ZVQEL", key.c_str(), stored, sizeof stored)) return GetDefaultSymbolText(set);
  const Big5View view(stored);
  return std::string(view.Text().substr(view.Next(0)));
}

void SymbolSet::SetRow(const std::string& text) {
  row.clear();
  const Big5View view(text);
  int n = 0;
  for (auto it = view.begin(); it != view.end() && n < kSymbols; ++it) {
    const Big5Char symbol = *it;
    if (symbol.broken) continue;  // half a character is no symbol
    if (row.size() + symbol.length > kRowBytes) break;
    starts[n++] = row.size();
    row.append(text, symbol.offset, symbol.length);
  }
  // Blanks fill the buttons left over, as far as the forty bytes allow.
  for (; n < kSymbols && row.size() + 2 <= kRowBytes; ++n) {
    starts[n] = row.size();
    row += kFullWidthBlank;
  }
  for (; n <= kSymbols; ++n) starts[n] = row.size();
  row.resize(kRowBytes, ' ');
}

std::string SymbolSet::Symbol(int n) const {
  if (n < 0 || n >= kSymbols) return {};
  return row.substr(starts[n], starts[n + 1] - starts[n]);
}
