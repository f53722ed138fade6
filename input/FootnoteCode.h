// Numbered footnote symbols: the canonical numbered-symbol code and the twelve font
// conventions that place the symbols at Big5 code points, with conversions between them.
//
// A numbered-symbol code is 0x1000 | variant << 11 | style << 8 | n, with variant 0 or 1,
// style 0 to 4 and n 1 to 100. The conversions are pure range arithmetic over a fixed table:
// no state, no allocation.
#pragma once

#include <cstdint>

/// Footnote conventions (`FootnoteType`) run from 0 to 11.
constexpr int kFootnoteTypeCount = 12;
/// Display code sets (`DisplayType`) run from 0 to 8; 0 draws stored codes unchanged.
constexpr int kDisplayTypeCount = 9;

/// Replaces a footnote code point of the convention with its numbered-symbol code. False,
/// with the code unchanged, when it is no footnote symbol of that convention.
bool FootnoteCodeToNumber(int convention, std::uint32_t& code);

/// Replaces a numbered-symbol code with the convention's code point for it. False, with the
/// code unchanged, when the code is no numbered-symbol code or the convention has no place
/// for it.
bool NumberToFootnoteCode(int convention, std::uint32_t& code);

/// A footnote symbol of one convention as the same symbol of another. False, with the code
/// unchanged, when it is no symbol of the source or the target cannot place it.
bool ConvertFootnoteCode(int fromConvention, int toConvention, std::uint32_t& code);

/// The convention that a display code set draws footnote symbols in; -1 for set 0 (codes
/// drawn as stored) and for values outside 0 to 8.
int DisplayTypeToFootnoteType(int displayType);
