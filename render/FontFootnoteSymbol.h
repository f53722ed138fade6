// Footnote symbols stored as user-defined codes, as the numbered symbols the devices can
// draw without a glyph.
#pragma once

#include "platform/draw/FontTypes.h"

/// The numbered symbol of a code: true when the code is a user-defined Big5 code and a
/// footnote symbol of the convention. Styles 0-4 are the negative circled, circled, squared,
/// parenthesised and full-stop numbers; the second variant writes Chinese numerals.
bool FootnoteSymbolOf(int convention, int code, platform::NumberedSymbol& symbol);
