// Conversion between document units and device dots.
#include "base/CmDotTranslator.h"

namespace {

constexpr float kLimit = 32000.0f;

// The value passes through a 32-bit float before it is limited and truncated, as the drawing
// code has always rounded; limiting first also keeps the conversion to int defined.
int Position(double value) {
  float f = static_cast<float>(value);
  if (f < -kLimit) f = -kLimit;
  if (f > kLimit) f = kLimit;
  return static_cast<int>(f);
}

// Extents are limited above only.
int Extent(double value) {
  float f = static_cast<float>(value);
  if (f > kLimit) f = kLimit;
  return static_cast<int>(f);
}

}  // namespace

CmDotTranslator::CmDotTranslator(int x, int y, float sx, float sy)
    : scaleX(sx),
      scaleY(sy),
      originX(static_cast<std::int16_t>(x)),
      originY(static_cast<std::int16_t>(y)) {}

void CmDotTranslator::SetScale(float x, float y) {
  scaleX = x;
  scaleY = y;
}

void CmDotTranslator::GetScale(float& x, float& y) const {
  x = scaleX;
  y = scaleY;
}

void CmDotTranslator::SetOrigin(int x, int y) {
  originX = static_cast<std::int16_t>(x);
  originY = static_cast<std::int16_t>(y);
}

void CmDotTranslator::GetOrigin(int& x, int& y) const {
  x = originX;
  y = originY;
}

void CmDotTranslator::CopyFrom(const CmDotTranslator& other) {
  scaleX = other.scaleX;
  scaleY = other.scaleY;
  originX = other.originX;
  originY = other.originY;
}

int CmDotTranslator::ToDeviceX(int x) const { return Position((x - originX) * scaleX + 0.5); }

int CmDotTranslator::ToDeviceY(int y) const { return Position((y - originY) * scaleY + 0.5); }

int CmDotTranslator::ToDeviceWidth(int w) const { return Extent(w * scaleX + 0.5); }

int CmDotTranslator::ToDeviceHeight(int h) const { return Extent(h * scaleY + 0.5); }

int CmDotTranslator::ToLogicalX(int dx) const { return Position(dx / scaleX + originX + 0.5); }

int CmDotTranslator::ToLogicalY(int dy) const { return Position(dy / scaleY + originY + 0.5); }

int CmDotTranslator::ToLogicalWidth(int dw) const { return Extent(dw / scaleX + 0.5); }

int CmDotTranslator::ToLogicalHeight(int dh) const { return Extent(dh / scaleY + 0.5); }
