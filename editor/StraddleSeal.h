// Where the pieces of a straddle seal land on a printed page. The seal straddles the joins
// between pages: a page shows the left part of one copy at its right edge and the right part
// of another at its left edge, each turned by a small angle. Positions come from a generator
// seeded by the document's text, so an unchanged document prints its pieces in the same
// places and a changed character moves them.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/draw/DrawTypes.h"

struct SealPiece {
  int angle = 0;        ///< degrees, -45..45
  int x = 0, y = 0;     ///< the top left corner of the turned image
  platform::Rect clip;  ///< only this part of the page shows the image
  friend bool operator==(const SealPiece&, const SealPiece&) = default;
};

struct StraddleSealPieces {
  std::optional<SealPiece> right;  ///< the left part of the seal at the page's right edge
  std::optional<SealPiece> left;   ///< the right part of the seal at the page's left edge
  friend bool operator==(const StraddleSealPieces&, const StraddleSealPieces&) = default;
};

struct StraddleSealPage {
  std::uint32_t fieldCodeSum = 0;   ///< the sum of the character codes of the document's fields
  int page = 1;                     ///< the printed page, from 1
  int firstPage = 1, lastPage = 1;  ///< the pages the seal runs over
  platform::Rect printable;         ///< the paper's printable area, already offset
  int imageWidth = 0, imageHeight = 0;
  int leftOffset = 0, rightOffset = 0;  ///< the user's seal offsets at either edge
};

/// The pieces of page `page`: the right-edge piece on pages after the first of the range up
/// to its last, the left-edge piece from its first page up to the one before its last.
StraddleSealPieces PlaceStraddleSeal(const StraddleSealPage& input);
