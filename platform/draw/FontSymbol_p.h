// Internal to platform/draw (includes Qt): numbered symbols without a glyph of their own:
// the Unicode character that shows one, or its outline composed from a frame and numerals.
#pragma once

#include <QPainterPath>

#include "platform/draw/FontTypes.h"

namespace platform {

class FontEngine;

/// The Unicode character of the symbol (circled numbers 1-50, negative circled 1-20,
/// parenthesised and full-stop numbers 1-20, circled and parenthesised Chinese numerals
/// 1-10); 0 when Unicode has none.
char32_t SymbolCharacter(const NumberedSymbol& symbol);

/// The symbol's outline in a cell of `width` x `height` with its top-left corner at the
/// origin: the frame and the numerals squeezed to fit it. The numerals come from the font's
/// face when it has them, else from an installed face that has.
QPainterPath ComposeSymbol(const NumberedSymbol& symbol, const FontEngine& font, double width,
                           double height);

}  // namespace platform
