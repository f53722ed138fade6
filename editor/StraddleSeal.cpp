/*
 * Derives a page's seal pieces from a repeatable number sequence. The document's sum seeds one
 * generator, whose values for the page seed a second one that shapes each piece. Nothing is kept
 * between calls, so pages can be computed in any order.
 */
#include "editor/StraddleSeal.h"

#include <algorithm>

#include "base/Geometry.h"
#include "base/LFSR.h"

namespace {

// The turn, height and cut of one piece drawn from a generator seeded with `seed`.
struct PieceShape {
  int angle = 0;
  int vertical = 0;  ///< offset below the printable area's top
  int reach = 0;     ///< how far left of its edge the image starts: cut + extra
};

PieceShape ShapeFrom(std::uint16_t seed, const StraddleSealPage& input) {
  LFSR generator;
  generator.Seed(seed);
  PieceShape shape;
  // The remainder 0..90 becomes -45..45. The order of the draws is part of the result: swapping
  // them moves the pieces.
  shape.angle = static_cast<int>(generator.Next() % 91) - 45;
  int width = input.imageWidth;
  int height = input.imageHeight;
  RotateVector(shape.angle, width, height);
  const int area = input.printable.bottom - input.printable.top;
  // At least 100, so the modulus stays positive on a short page; an area of 3000 and a height of
  // 400 give offsets 0..2499.
  const int room = std::max(area - height - 100, 100);
  shape.vertical = static_cast<int>(generator.Next() % static_cast<unsigned>(room));
  // A width of 300 gives a cut of 100 and a reach of 100..199.
  const int cut = std::max(width / 3, 1);
  shape.reach = cut + static_cast<int>(generator.Next() % static_cast<unsigned>(cut));
  return shape;
}

}  // namespace

StraddleSealPieces PlaceStraddleSeal(const StraddleSealPage& input) {
  LFSR pages;
  pages.Seed(input.fieldCodeSum);
  pages.Skip(std::max(input.page - 1, 0));
  const std::uint16_t rightSeed = pages.Next();
  // With Skip passing one value per step, this is the value the next page draws as its rightSeed,
  // so both sides of a join get the same shape.
  const std::uint16_t leftSeed = pages.Next();

  const platform::Rect& area = input.printable;
  StraddleSealPieces pieces;
  if (input.firstPage < input.page && input.page <= input.lastPage) {
    const PieceShape shape = ShapeFrom(rightSeed, input);
    const int edge = area.right + input.rightOffset;
    pieces.right = SealPiece{shape.angle,
                             edge - shape.reach,
                             area.top + shape.vertical,
                             {area.left, area.top, edge, area.bottom}};
  }
  if (input.firstPage <= input.page && input.page < input.lastPage) {
    const PieceShape shape = ShapeFrom(leftSeed, input);
    const int edge = area.left + input.leftOffset;
    pieces.left = SealPiece{shape.angle,
                            edge - shape.reach,
                            area.top + shape.vertical,
                            {edge, area.top, area.right, area.bottom}};
  }
  return pieces;
}
