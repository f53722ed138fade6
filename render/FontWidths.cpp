// Character widths: advances measured from the platform's font at a height of 128, scaled
// to the size asked for; the cell extent of slanted, enlarged and turned characters.
#include "render/FontWidths.h"

#include <algorithm>
#include <cmath>

#include "base/Geometry.h"
#include "platform/draw/Font.h"
#include "render/FontAttr.h"
#include "render/FontTables.h"

namespace {

constexpr int kMeasureHeight = 128;
constexpr int kFirstMeasured = 32;
constexpr int kLastMeasured = 126;
// A slant of 90 degrees or more would need a cell of unbounded width.
constexpr int kSteepestSlant = 89;

bool Measure(FontTable& table, int index) {
  if (!table.IsValid(index)) return false;
  if (table.GetWidths(index) != nullptr) return true;
  const FontEntry& entry = table.Entry(index);
  platform::FontSpec spec;
  spec.height = kMeasureHeight;
  spec.width = table.Ratio(index);
  spec.weight = 400;
  spec.charSet = entry.charSet;
  spec.pitchAndFamily = entry.PitchAndFamily();
  spec.face = entry.faceName;
  const platform::Font font(spec);
  FontTable::Widths widths;
  for (int code = kFirstMeasured; code <= kLastMeasured; ++code) {
    const int advance = font.Advance(static_cast<std::uint16_t>(code));
    widths.width[code] = static_cast<std::uint8_t>(std::clamp(advance, 0, 255));
  }
  for (int digit = '0'; digit <= '9'; ++digit) {
    widths.widestDigit = std::max(widths.widestDigit, widths.width[digit]);
  }
  table.SetWidths(index, widths);
  return true;
}

}  // namespace

bool LoadFontWidths(int index) { return Measure(GetFontTables().allFonts, index); }

const std::uint8_t* GetFontWidthTable(int index) {
  if (!LoadFontWidths(index)) return nullptr;
  return GetFontTables().allFonts.GetWidths(index)->width.data();
}

const std::uint8_t* GetFontOffsetTable(int index) {
  if (!LoadFontWidths(index)) return nullptr;
  return GetFontTables().allFonts.GetWidths(index)->offset.data();
}

int GetHalfCharWidthIn(FontTable& table, int code, int fontIndex, int& size, bool uniformDigits) {
  if (code >= 256) return 0;
  // The tables hold codes 0-127 only: a byte from 128 up is measured as half a cell, like
  // any code without a width.
  if (code < kFirstMeasured || code > 127 || !Measure(table, fontIndex)) {
    size /= 2;
    return 0;
  }
  const FontTable::Widths& widths = *table.GetWidths(fontIndex);
  const bool digit = code >= '0' && code <= '9';
  const int width = digit && uniformDigits ? widths.widestDigit : widths.width[code];
  size = size * width / kMeasureHeight;
  return size * widths.offset[code] / kMeasureHeight;
}

int GetHalfCharWidth(int code, int fontIndex, int& size, bool uniformDigits) {
  return GetHalfCharWidthIn(GetFontTables().allFonts, code, fontIndex, size, uniformDigits);
}

void GetCharCellSize(const FontAttr& attr, int& width, int& height) {
  width = attr[FontAttr::kWidth];
  height = attr[FontAttr::kHeight];
  const int slant = std::min(attr.Slant(), kSteepestSlant);
  if (slant != 0) {
    width = static_cast<int>(width + height * SinDeg(slant) / CosDeg(slant));
  }
  const int direction = attr[FontAttr::kDirection];
  const int sum = attr[FontAttr::kWidth] + attr[FontAttr::kHeight];
  if (direction & FontAttr::kEnlargeSmall) {
    width += sum / 128;
    height += sum / 128;
  }
  if (direction & FontAttr::kEnlargeLarge) {
    width += sum / 32;
    height += sum / 32;
  }
  RotateVector(attr.Rotation(), width, height);
}
