/*
 * Finds the partner of a bracket code by a linear search of two fixed tables. The three lookups
 * share one search and differ only in which side of a pair they match and which they hand back.
 * The tables are constants, so the spans given out stay valid for the whole run.
 */
#include "text/BracketPairs.h"

#include <array>

#include "text/Big5Code.h"

namespace {

constexpr std::array<BracketPair, 12> kHorizontal = {{
    {Big5Code("（"), Big5Code("）")},
    {Big5Code("｛"), Big5Code("｝")},
    {Big5Code("〔"), Big5Code("〕")},
    {Big5Code("【"), Big5Code("】")},
    {Big5Code("《"), Big5Code("》")},
    {Big5Code("〈"), Big5Code("〉")},
    {Big5Code("「"), Big5Code("」")},
    {Big5Code("『"), Big5Code("』")},
    {Big5Code("﹙"), Big5Code("﹚")},
    {Big5Code("﹛"), Big5Code("﹜")},
    {Big5Code("﹝"), Big5Code("﹞")},
    {'(', ')'},
}};

// A search stops at the first of the repeated rows, which gives the same partner as its repeat.
constexpr std::array<BracketPair, 11> kVertical = {{
    {Big5Code("︵"), Big5Code("︶")},
    {Big5Code("︷"), Big5Code("︸")},
    {Big5Code("︹"), Big5Code("︺")},
    {Big5Code("︻"), Big5Code("︼")},
    {Big5Code("︽"), Big5Code("︾")},
    {Big5Code("︿"), Big5Code("﹀")},
    {Big5Code("﹁"), Big5Code("﹂")},
    {Big5Code("﹃"), Big5Code("﹄")},
    {Big5Code("︵"), Big5Code("︶")},
    {Big5Code("︷"), Big5Code("︸")},
    {Big5Code("︹"), Big5Code("︺")},
}};

// Looks `code` up on one side of the pairs (horizontal first) and gives the other side.
bool FindPartner(std::uint16_t code, std::uint16_t BracketPair::*side,
                 std::uint16_t BracketPair::*other, std::uint16_t* partner) {
  // The output is written only on a match, so after a false result the caller's variable keeps its
  // old value. For '(' as an opening code, the last horizontal row matches and gives ')'.
  for (std::span<const BracketPair> table : {HorizontalBracketPairs(), VerticalBracketPairs()}) {
    for (const BracketPair& pair : table) {
      if (pair.*side != code) continue;
      if (partner != nullptr) *partner = pair.*other;
      return true;
    }
  }
  return false;
}

}  // namespace

std::span<const BracketPair> HorizontalBracketPairs() { return kHorizontal; }
std::span<const BracketPair> VerticalBracketPairs() { return kVertical; }

bool GetClosingBracket(std::uint16_t code, std::uint16_t* partner) {
  return FindPartner(code, &BracketPair::opening, &BracketPair::closing, partner);
}

bool GetOpeningBracket(std::uint16_t code, std::uint16_t* partner) {
  return FindPartner(code, &BracketPair::closing, &BracketPair::opening, partner);
}

bool GetBracketPartner(std::uint16_t code, std::uint16_t* partner) {
  // The second search runs only when the first fails and so has written nothing.
  return GetClosingBracket(code, partner) || GetOpeningBracket(code, partner);
}
