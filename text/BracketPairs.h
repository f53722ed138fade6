// The bracket pairs of horizontal and vertical text, and the partner of a bracket. The
// exchange and dispatch code use them to pick words out of field text without splitting a
// bracketed part.
#pragma once

#include <cstdint>
#include <span>

/// One bracket pair of character codes (a single byte, or lead << 8 | trail of Big5).
struct BracketPair {
  std::uint16_t opening;
  std::uint16_t closing;
};

/// The pairs of horizontal text, in search order; the last is the ASCII pair.
std::span<const BracketPair> HorizontalBracketPairs();
/// The pairs of vertical text, in search order: the forms of the first eight horizontal
/// pairs, then those of the first three again (for ﹙﹚, ﹛﹜ and ﹝﹞).
std::span<const BracketPair> VerticalBracketPairs();

/// True, with the closing partner when `partner` is not null, when `code` opens a pair of
/// either table (the horizontal table searched first).
bool GetClosingBracket(std::uint16_t code, std::uint16_t* partner);
/// True, with the opening partner when `partner` is not null, when `code` closes a pair.
bool GetOpeningBracket(std::uint16_t code, std::uint16_t* partner);
/// The partner of an opening or a closing bracket (the opening role searched first).
bool GetBracketPartner(std::uint16_t code, std::uint16_t* partner);
