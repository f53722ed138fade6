// Reading and writing the symbol strings.
#include "shell/SymbolTexts.h"

#include "base/Big5View.h"
#include "base/Settings.h"
#include "shell/DefaultSymbolText.h"

namespace {

constexpr char kSection[] = "ZVQEL";
// The marker that leads every stored string.
constexpr char kMarker[] = "A";
// The stored text: the marker, then up to forty bytes of symbols.
constexpr int kStoredBytes = 41;

std::string Key(int set) { return "SymbolText" + std::to_string(set); }

}  // namespace

std::string LoadSymbolText(int set) {
  // The marker and forty bytes are read; a double-byte marker leaves room for 19 symbols.
  char stored[kStoredBytes + 1];
  if (!GetSetting(kSection, Key(set).c_str(), stored, sizeof stored))
    return GetDefaultSymbolText(set);
  const Big5View view(stored);
  return std::string(view.Text().substr(view.Next(0)));
}

bool SaveSymbolText(int set, const std::string& text) {
  return SetSetting(kSection, Key(set).c_str(), (kMarker + text).c_str());
}

bool RestoreSymbolTexts() {
  bool saved = true;
  for (int set = 0; set < kSymbolSets; ++set)
    saved = SetSetting(kSection, Key(set).c_str(), "") && saved;
  return saved;
}
