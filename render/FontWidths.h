// Widths of characters for the text layout: the measured advances of the ASCII characters of
// each font of the all-fonts table, and the extent of a character's cell.
#pragma once

#include <cstdint>

struct FontAttr;
class FontTable;

/// Measures the widths of an all-fonts entry at a font height of 128 unless measured already.
/// False for an index outside the table.
bool LoadFontWidths(int index);
/// The 128 advances of codes 0-127 at height 128 (0 below 32 and for 127); null for an index
/// outside the table.
const std::uint8_t* GetFontWidthTable(int index);
/// The 128 side offsets (all 0); null for an index outside the table.
const std::uint8_t* GetFontOffsetTable(int index);

/// The advance of a single-byte character at `size`: `size` becomes size x width / 128 (a
/// digit with `uniformDigits` takes the widest digit's width) and the side offset is
/// returned (0). Codes from 256 up leave the size alone; a code outside the measured range
/// (below 32, above 127) or a font that cannot be measured halves it.
int GetHalfCharWidth(int code, int fontIndex, int& size, bool uniformDigits);
/// The same on a given table (a glyph source's own).
int GetHalfCharWidthIn(FontTable& table, int code, int fontIndex, int& size, bool uniformDigits);

/// The extent of the character's cell: widened by its slant, enlarged by the direction's
/// flags, then turned by its rotation.
void GetCharCellSize(const FontAttr& attr, int& width, int& height);
