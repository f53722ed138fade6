// Laying a text along its figure's path: grading sizes, scales and angles from the first to
// the last character, measuring the text, fitting it to the path's length, and placing each
// word's turned cell centred on its point of the path.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Geometry.h"
#include "content/GroupGraph.h"
#include "content/LineText.h"
#include "content/LineTextWord.h"
#include "render/FontAttr.h"
#include "render/FontData.h"
#include "render/FontWidths.h"

namespace {

/// How much narrower than the nominal size a scale byte makes the word, in percent; negative
/// when the percentage applies to the height.
int ScaleReduction(int scale) {
  const int reduction = 100 - (scale & 0x7F);
  return (scale & 0x80) != 0 ? -reduction : reduction;
}

/// The scale byte of a reduction.
int ScaleOfReduction(int reduction) {
  return reduction < 0 ? (reduction + 100) | 0x80 : 100 - reduction;
}

/// The gap of `count` characters of the first word's size, spacing between them.
int CharacterGap(int count, int size, int spacing) {
  if (count == 0) return 0;
  return std::max(0, count * (size + spacing) - spacing);
}

}  // namespace

int LineText::GetWordAdvance(const BaseWord& word, int& cross, int& along, FontData* fonts) const {
  const bool turned = word.IsTurned();
  if (word.GetCode() < 32) {
    int w = 0;
    int h = 0;
    word.GetCellSize(w, h);
    if (turned) std::swap(w, h);
    along = 0;
    cross = IsHorizontal() ? h : w;
    return 0;
  }
  const int offset = word.GetExtent(along, cross, fonts, false);
  return turned ? 0 : offset;
}

int LineText::MeasureWords(FontData* fonts) {
  const std::int32_t n = GetCount() - 1;
  if (n < 0) return 0;
  const BaseWord& first = *GetWord(0);
  const BaseWord& last = *GetWord(n);
  const int firstSize = first.GetSize();
  const int lastSize = last.GetSize();
  const int firstReduction = ScaleReduction(first.GetScale());
  const int lastReduction = ScaleReduction(last.GetScale());
  const int firstAngle = first.GetDirectionAngle();
  const int lastAngle = last.GetDirectionAngle();
  int total = 0;
  int maxCross = 0;
  for (std::int32_t i = 0; i <= n; ++i) {
    LineTextWord& word = *PathWord(i);
    const bool graded = n > 0;
    word.SetCurrentSize(
        graded && GetGradualSize()
            ? static_cast<int>((static_cast<double>(firstSize) * (n - i) + lastSize * i) / n)
            : word.GetSize());
    word.SetCurrentScale(graded && GetGradualScale()
                             ? ScaleOfReduction((i * lastReduction + (n - i) * firstReduction) / n)
                             : word.GetScale());
    int angle = 0;
    if (rotationMode == kOwnAngle || rotationMode == kPathPlusOwn) angle = word.GetDirectionAngle();
    if (rotationMode == kGradualAngle)
      angle = graded ? (i * lastAngle + (n - i) * firstAngle) / n : word.GetDirectionAngle();
    if (!IsHorizontal()) {
      const int code = word.GetCode();
      const bool turnsBack = GetTurnEnglish() && code >= 32 && code <= 255;
      if (!turnsBack) angle -= 90;
    }
    word.SetRotation(angle);
    int cross = 0;
    int along = 0;
    const int kern = GetWordAdvance(word, cross, along, fonts);
    word.SetPathOffset(total + kern + along / 2);
    total += kern + along + charSpacing;
    maxCross = std::max(maxCross, cross);
  }
  total -= charSpacing;
  for (std::int32_t i = 0; i <= n; ++i) {
    LineTextWord& word = *PathWord(i);
    int cross = 0;
    int along = 0;
    static_cast<void>(GetWordAdvance(word, cross, along, fonts));
    const int shift = (maxCross - cross) / 2;
    const int align = word.GetSmallAlign();
    word.SetNormalOffset(align == LineTextWord::kTop      ? -shift
                         : align == LineTextWord::kBottom ? shift
                                                          : 0);
  }
  return total;
}

void LineText::AlignAlongPath(int spare) {
  const std::int32_t count = GetCount();
  if (align == kAlignEnd) {
    layoutLead += spare;
  } else if (align == kAlignCentre) {
    layoutLead += spare / 2;
  } else if (align == kAlignDistribute && count > 1) {
    const int per = spare / (count - 1);
    const int remainder = spare - per * (count - 1);
    for (std::int32_t i = 1; i < count; ++i) {
      LineTextWord& word = *PathWord(i);
      word.SetPathOffset(word.GetPathOffset() + i * per + std::min(i, remainder));
    }
  }
}

std::int32_t LineText::LayoutAlongPath(FontData* fonts) {
  const std::int32_t count = GetCount();
  if (count == 0 || graph == nullptr) return 0;
  const int firstSize = GetWord(0)->GetSize();
  layoutLead = CharacterGap(leadCount, firstSize, charSpacing);
  const int tail = CharacterGap(tailCount, firstSize, charSpacing);
  const int length = graph->GetTotalLength();
  const int textLength = MeasureWords(fonts);
  if (length < textLength + layoutLead + tail) {
    // Too long for its path: the whole text shrinks to fit. A text of no positive length
    // (only control codes, or a negative spacing) cannot be shrunk by a ratio and starts
    // at the path's start as it is.
    if (textLength > 0) {
      const double factor = std::max(length, 0) / static_cast<double>(textLength);
      for (std::int32_t i = 0; i < count; ++i) {
        LineTextWord& word = *PathWord(i);
        word.SetPathOffset(static_cast<int>(word.GetPathOffset() * factor));
        word.SetNormalOffset(static_cast<int>(word.GetNormalOffset() * factor));
        word.SetCurrentSize(static_cast<int>(word.GetCurrentSize() * factor));
      }
      layoutLead = static_cast<int>(layoutLead * factor);
    } else {
      layoutLead = 0;
    }
  } else {
    AlignAlongPath(length - textLength - layoutLead - tail);
  }
  for (std::int32_t i = 0; i < count; ++i) {
    LineTextWord& word = *PathWord(i);
    double x = 0;
    double y = 0;
    int pathAngle = 0;
    WordCentre(word, x, y, pathAngle);
    if (rotationMode == kAlongPath || rotationMode == kPathPlusOwn)
      word.SetRotation(word.GetRotation() + pathAngle);
    int w = 0;
    int h = 0;
    int extra = 0;
    if (word.GetCode() >= 32) {
      TurnedCell(word, fonts, w, h, extra);
      // The glyph's advance starts at the cell's start: the cell's centre lies beyond the
      // advance's centre by half the cell's spare width, along the turned baseline.
      const double turn = word.GetRotation() * std::numbers::pi / 180.0;
      x += std::cos(turn) * (extra / 2);
      y += std::sin(turn) * (extra / 2);
    }
    const int left = static_cast<int>(x) - w / 2;
    const int top = static_cast<int>(y) - h / 2;
    word.SetPosition(left, top);
    AddWordDirtyRect(word, left, top, left + w, top + h);
  }
  return count;
}

int LineText::PathPosition(int offset) const {
  if (IsBackward()) return graph->GetTotalLength() - layoutLead - offset;
  return offset + layoutLead;
}

void LineText::WordCentre(const LineTextWord& word, double& x, double& y, int& angle) const {
  int px = 0;
  int py = 0;
  float dx = 1;
  float dy = 0;
  graph->PointAt(PathPosition(word.GetPathOffset()), px, py, &dx, &dy);
  angle = VectorAngle(dx, dy);
  x = px;
  y = py;
  const double norm = std::hypot(dx, dy);
  if (norm != 0) {
    x += word.GetNormalOffset() * -dy / norm;
    y += word.GetNormalOffset() * dx / norm;
  }
}

void LineText::TurnedCell(const BaseWord& word, FontData* fonts, int& width, int& height,
                          int& extra) {
  width = height = extra = 0;
  if (word.GetCode() < 32) return;
  FontAttr attr;
  word.MakeFontSpec(attr, false);
  const int cellWidth = attr[FontAttr::kWidth];
  int charWidth = cellWidth;
  if (word.GetFontSlot() >= 0 && fonts != nullptr)
    static_cast<void>(fonts->CharWidth(word.GetCode(), word.GetFont(), charWidth, false));
  else
    static_cast<void>(GetHalfCharWidth(word.GetCode(), word.GetFont(), charWidth, false));
  extra = cellWidth - charWidth;
  GetCharCellSize(attr, width, height);
}
