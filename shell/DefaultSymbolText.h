// The built-in texts of the symbol sets that the symbol bar offers when the settings hold
// none of their own.
#pragma once

/// The number of symbol sets.
inline constexpr int kSymbolSets = 20;

/// The built-in text of a symbol set: twenty Big5 symbols for sets 0 to 8, empty for 9 to
/// 19 and for any index outside 0..19.
const char* GetDefaultSymbolText(int index);
