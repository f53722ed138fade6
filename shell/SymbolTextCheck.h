// Whether a text typed for a symbol string may stand in a slot: the symbol bar shows one
// character per button, so only whole double-byte characters, and no two slots alike.
#pragma once

#include <span>
#include <string>
#include <string_view>

enum class SymbolTextCheck {
  Accepted,
  NotChinese,  ///< a character that is not a whole double-byte Big5 character
  Exists,      ///< another slot holds the same text
};

/// Checks the text meant for slot `slot` of `slots` (the slots as they stand; empty ones
/// included, so an empty text is refused while another slot is empty).
SymbolTextCheck CheckSymbolText(std::string_view text, std::span<const std::string> slots,
                                int slot);

/// The warning for a refused text; "" for an accepted one.
const char* SymbolTextMessage(SymbolTextCheck check);
