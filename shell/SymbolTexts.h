// The twenty symbol strings as the settings keep them: [ZVQEL] SymbolText<n>, one marker
// character followed by up to forty bytes of symbols; without a value the built-in text.
#pragma once

#include <string>

/// The symbol string of set `set` (0 to 19) without its marker, from the first 41 bytes of
/// the stored text cut on a character boundary; the built-in text when the setting is absent
/// or empty.
std::string LoadSymbolText(int set);

/// Stores the string with its marker "A"; an empty string thus stays an empty set rather
/// than falling back to the built-in text.
[[nodiscard]] bool SaveSymbolText(int set, const std::string& text);

/// Empties all twenty settings, so that every set reads as its built-in text again.
[[nodiscard]] bool RestoreSymbolTexts();
