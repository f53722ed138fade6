// Converts page coordinates (document units of 0.1 mm) to device dots and back, per axis.
#pragma once

#include <cstdint>

/// One axis pair of scale and origin. Results are rounded by adding 0.5, limited to the
/// 16-bit drawing range and truncated toward zero, so negative values move toward zero.
class CmDotTranslator {
 public:
  /// A scale is dots per document unit; the origin is the document point drawn at dot 0.
  CmDotTranslator(int originX, int originY, float scaleX, float scaleY);

  void SetScale(float x, float y);
  void GetScale(float& x, float& y) const;
  /// The origin is kept as 16-bit values.
  void SetOrigin(int x, int y);
  void GetOrigin(int& x, int& y) const;
  /// Takes the other's scales and origin.
  void CopyFrom(const CmDotTranslator& other);

  int ToDeviceX(int x) const;
  int ToDeviceY(int y) const;
  int ToDeviceWidth(int w) const;
  int ToDeviceHeight(int h) const;
  int ToLogicalX(int dx) const;
  int ToLogicalY(int dy) const;
  int ToLogicalWidth(int dw) const;
  int ToLogicalHeight(int dh) const;

 private:
  float scaleX;
  float scaleY;
  std::int16_t originX;
  std::int16_t originY;
};
