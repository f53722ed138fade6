// The dash patterns of the line styles: styles 0 (solid) and 1 (double) have none, styles
// 2-17 alternate drawn and skipped lengths in document units, starting with a drawn one.
#pragma once

#include <cstdint>

/// The number of line styles, solid and double included.
int LineStyleCount();

/// The segment lengths of style 2-17 and their number (at most 10). Any other style has no
/// pattern: null with a count of 0, so that a style read from a file never reaches past the
/// table. Styles 2 and 3 are dots: their first length stands for the line width.
const std::uint8_t* DashPattern(int style, int& count);
