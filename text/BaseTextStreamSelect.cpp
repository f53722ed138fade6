// The text stream on screen: the selection and its inverted highlight, drawing a word range,
// the word nearest a point and the bounds of ranges.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/draw/DrawTypes.h"
#include "render/FontAttr.h"
#include "render/FontWidths.h"
#include "render/GDI.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"

namespace {

constexpr int kEmptyLow = 0x7FFF;
constexpr int kEmptyHigh = -0x7FFF;

/// Turned by 180 or 270 degrees: where a single-byte character's advance ends is not where
/// its cell starts.
int TurnQuarters(const BaseWord& word) { return (word.GetRotation() + 45) / 90; }

/// The advance width of a character whose cell is `cellWidth` wide.
int AdvanceWidth(const BaseWord& word, int cellWidth) {
  int advance = cellWidth;
  GetHalfCharWidth(word.GetCode(), word.GetFont(), advance, false);
  return advance;
}

/// The word's position, moved back by the part of its cell beyond its advance when a turned
/// frame asks for it.
void AdjustedPosition(const BaseWord& word, bool rotateAdjust, int& x, int& y) {
  word.GetPosition(x, y);
  if (!rotateAdjust || word.GetCode() >= 256 || TurnQuarters(word) <= 1) return;
  int cellWidth = 0;
  int cellHeight = 0;
  word.GetCellSize(cellWidth, cellHeight);
  const int back = cellWidth - AdvanceWidth(word, cellWidth);
  if (TurnQuarters(word) == 2) {
    x -= back;
  } else {
    y -= back;
  }
}

/// Inverts the word's advance box, turned with the word, as one polygon.
void InvertWord(GDI& gdi, const BaseWord& word, bool rotateAdjust) {
  int x = 0;
  int y = 0;
  AdjustedPosition(word, rotateAdjust, x, y);
  FontAttr attr;
  word.MakeFontSpec(attr, false);
  int cellWidth = 0;
  int cellHeight = 0;
  GetCharCellSize(attr, cellWidth, cellHeight);
  double centreX = x + cellWidth / 2;
  double centreY = y + cellHeight / 2;
  const int fontWidth = attr[FontAttr::kWidth];
  const int advance = AdvanceWidth(word, fontWidth);
  const double angle = word.GetRotation() * std::numbers::pi / 180.0;
  const double cosine = std::cos(angle);
  const double sine = std::sin(angle);
  if (fontWidth != advance) {
    const int d = (fontWidth - advance) / 2;
    centreX = static_cast<int>(centreX - cosine * d);
    centreY = static_cast<int>(centreY - sine * d);
  }
  const double halfWidth = advance / 2;
  const double halfHeight = attr[FontAttr::kHeight] / 2;
  const double corners[4][2] = {{-halfWidth, -halfHeight},
                                {halfWidth, -halfHeight},
                                {halfWidth, halfHeight},
                                {-halfWidth, halfHeight}};
  gdi.BeginPolygon();
  for (const auto& corner : corners) {
    const double turnedX = corner[0] * cosine - corner[1] * sine;
    const double turnedY = corner[1] * cosine + corner[0] * sine;
    gdi.AddPolygonPoint(gdi.ToDeviceX(static_cast<int>(std::lround(centreX + turnedX))),
                        gdi.ToDeviceY(static_cast<int>(std::lround(centreY + turnedY))));
  }
  gdi.FillPolygons();
}

/// A word's place and its advance box (with fonts, or the program's tables when null) or,
/// without `advance`, its glyph box.
struct WordBox {
  int x = 0, y = 0, width = 0, height = 0;

  WordBox(const BaseWord& word, bool advance, FontData* fonts) {
    word.GetPosition(x, y);
    if (advance) {
      static_cast<void>(word.GetExtent(width, height, fonts, false));
    } else {
      word.GetBounds(width, height);
    }
  }
  bool Holds(int px, int py) const {
    return px >= x && px <= x + width && py >= y && py <= y + height;
  }
};

/// The box holding the words of first..last; 0x7FFF, 0x7FFF, -0x7FFF, -0x7FFF for none.
void RangeBox(BaseTextStream& stream, std::int32_t first, std::int32_t last, bool advance,
              FontData* fonts, int& x1, int& y1, int& x2, int& y2) {
  x1 = y1 = kEmptyLow;
  x2 = y2 = kEmptyHigh;
  last = std::min(last, stream.GetCount() - 1);
  for (std::int32_t i = std::max(first, 0); i <= last; ++i) {
    const WordBox box(*stream.GetWord(i), advance, fonts);
    x1 = std::min(x1, box.x);
    y1 = std::min(y1, box.y);
    x2 = std::max(x2, box.x + box.width);
    y2 = std::max(y2, box.y + box.height);
  }
}

/// The distance from the point to the nearest midpoint of the box's edges, truncated.
int EdgeDistance(int px, int py, double x, double y, double w, double h) {
  const double midpoints[4][2] = {
      {x, y + h / 2.0}, {x + w, y + h / 2.0}, {x + w / 2.0, y}, {x + w / 2.0, y + h}};
  int nearest = std::numeric_limits<int>::max();
  for (const auto& m : midpoints) {
    const int d = static_cast<int>(std::hypot(px - m[0], py - m[1]));
    nearest = std::min(nearest, d);
  }
  return nearest;
}

}  // namespace

void BaseTextStream::GetSelection(std::int32_t& start, std::int32_t& end) const {
  start = selStart;
  end = selEnd;
}

void BaseTextStream::SelectRange(std::int32_t a, std::int32_t b, GDI* gdi, std::int32_t visFirst,
                                 std::int32_t visLast, bool rotateAdjust) {
  if (b < a) std::swap(a, b);
  a = std::max(a, 0);
  b = std::min(b, GetCount() - 1);
  if (b < a) {
    ClearSelectionRange(gdi, 0, kAllVisible, rotateAdjust);
    return;
  }
  const auto invert = [&](std::int32_t from, std::int32_t to) {
    InvertRange(gdi, from, to, visFirst, visLast, rotateAdjust);
  };
  if (!hasSelection) {
    hasSelection = true;
    invert(a, b);
  } else if (b < selStart || selEnd < a) {
    invert(a, b);
    invert(selStart, selEnd);
  } else {
    // Only the ends where the old and the new highlight differ change.
    if (selStart < a) invert(selStart, a - 1);
    if (a < selStart) invert(a, selStart - 1);
    if (selEnd < b) invert(selEnd + 1, b);
    if (b < selEnd) invert(b + 1, selEnd);
  }
  selStart = a;
  selEnd = b;
}

void BaseTextStream::Select(std::int32_t a, std::int32_t b, GDI* gdi, std::int32_t visFirst,
                            std::int32_t visLast) {
  SelectRange(a, b, gdi, visFirst, visLast, false);
}

void BaseTextStream::ClearSelectionRange(GDI* gdi, std::int32_t visFirst, std::int32_t visLast,
                                         bool rotateAdjust) {
  if (!hasSelection) return;
  InvertRange(gdi, selStart, selEnd, visFirst, visLast, rotateAdjust);
  hasSelection = false;
}

void BaseTextStream::ClearSelection(GDI* gdi, std::int32_t visFirst, std::int32_t visLast) {
  ClearSelectionRange(gdi, visFirst, visLast, false);
}

std::int32_t BaseTextStream::DeleteSelection() {
  if (!hasSelection) return 0;
  hasSelection = false;
  return DeleteRange(selStart, selEnd);
}

void BaseTextStream::InvertRange(GDI* gdi, std::int32_t a, std::int32_t b, std::int32_t visFirst,
                                 std::int32_t visLast, bool rotateAdjust) {
  if (gdi == nullptr) return;
  visLast = std::min(visLast, GetCount() - 1);
  a = std::max({a, visFirst, 0});
  b = std::min(b, visLast);
  if (b < a) return;
  gdi->SetROP2(static_cast<int>(platform::Rop2::Not));
  // A solid brush and no outline: every pixel of the box is inverted exactly once, so that
  // inverting the same words again restores them.
  gdi->SetPattern(0);
  gdi->SetPenStyle(BaseGDI::kNullPen);
  for (std::int32_t i = a; i <= b; ++i) {
    const BaseWord* word = GetWord(i);
    if (word->GetCode() >= 32) InvertWord(*gdi, *word, rotateAdjust);
  }
  gdi->SetPenStyle(BaseGDI::kSolidPen);
}

void BaseTextStream::DrawRange(GDI& gdi, int dx, int dy, std::int32_t first, std::int32_t last,
                               bool rotateAdjust, bool invert) {
  if (!gdi.IsScreen() && IsNotPrinted()) return;
  DrawDecorations(gdi, dx, dy, first, last);
  ResetDirtyRect();
  last = std::min(last, GetCount() - 1);
  for (std::int32_t i = std::max(first, 0); i <= last; ++i) {
    BaseWord* word = GetWord(i);
    const int code = word->GetCode();
    if (code >= BaseWord::kImage && code < 300) {
      word->DrawObject(gdi, dx, dy);
    } else if (code > 32) {
      int x = 0;
      int y = 0;
      AdjustedPosition(*word, rotateAdjust, x, y);
      FontAttr attr;
      word->MakeFontSpec(attr, invert);
      // The drawing interface takes the font from its index argument; a word with no
      // document font slot is drawn in its own font.
      const int slot = word->GetFontSlot();
      gdi.SetFont(attr, slot >= 0 ? slot : attr[FontAttr::kFontIndex]);
      gdi.DrawChar(x + dx, y + dy, code);
    }
  }
  if (hasSelection) InvertRange(&gdi, selStart, selEnd, first, last, rotateAdjust);
}

void BaseTextStream::Draw(GDI& gdi, int dx, int dy, std::int32_t first, std::int32_t last,
                          bool invert) {
  DrawRange(gdi, dx, dy, first, last, false, invert);
}

std::int32_t BaseTextStream::HitTest(int x, int y, std::int32_t first, std::int32_t last,
                                     FontData* fonts, int* distance) {
  if (GetCount() == 0) return 0;
  first = std::clamp(first, 0, GetCount() - 1);
  last = std::min(last, GetCount() - 1);
  if (last < first) return first;
  std::int32_t best = first;
  int bestDistance = std::numeric_limits<int>::max();
  for (std::int32_t i = first; i <= last; ++i) {
    const WordBox box(*GetWord(i), true, fonts);
    if (box.Holds(x, y)) {
      best = i;
      bestDistance = 0;
      break;
    }
    const int d = EdgeDistance(x, y, box.x, box.y, box.width, box.height);
    if (d <= bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  if (distance != nullptr) *distance = bestDistance;
  return best;
}

void BaseTextStream::GetRangeBounds(std::int32_t first, std::int32_t last, int& x1, int& y1,
                                    int& x2, int& y2) {
  RangeBox(*this, first, last, false, nullptr, x1, y1, x2, y2);
}

void BaseTextStream::GetSelectionBounds(int& x1, int& y1, int& x2, int& y2, FontData* fonts) {
  // Without a selection the range is empty.
  RangeBox(*this, selStart, hasSelection ? selEnd : selStart - 1, true, fonts, x1, y1, x2, y2);
}
