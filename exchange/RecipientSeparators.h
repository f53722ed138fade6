// The character codes that separate recipient names in a text, and the brackets around a
// note after a name. Each list is a 16-bit code per character (a Big5 character as first
// byte × 256 + second byte; below 32 the text engine's control codes), ended by 0.
#pragma once

#include <cstdint>

/// Comma, blank and punctuation of both widths, line end (13), frame break (3), page break
/// (4).
const std::uint16_t* GetRecipientSeparatorCodes();
/// The separators' first seven codes, then the opening brackets, then 13, 3, 4.
const std::uint16_t* GetRecipientOpeningCodes();
/// The closing brackets, then 13, 3, 4.
const std::uint16_t* GetRecipientClosingCodes();
