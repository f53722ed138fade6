// The line attributes shared by figure pieces and table rulings: width, dash style with the
// arrow bits, and colour, with their record.
#pragma once

#include <cstdint>

#include "base/Object.h"

class BaseFileIO;

class BaseLineData : public Object {
 public:
  /// Style bits beside the dash kind (bits 0-5).
  static constexpr std::uint8_t kDashMask = 0x3f;
  static constexpr std::uint8_t kArrowAtStart = 0x80;
  static constexpr std::uint8_t kArrowAtEnd = 0x40;

  BaseLineData() = default;
  BaseLineData(int width, int style, std::int32_t colour);

  int GetWidth() const { return width; }
  void SetWidth(int value) { width = static_cast<std::int16_t>(value); }
  int GetStyle() const { return style; }
  void SetStyle(int value) { style = static_cast<std::uint8_t>(value); }
  std::int32_t GetColor() const { return colour; }
  void SetColor(std::int32_t value) { colour = value; }

  /// Takes all three attributes; false when there is no other.
  bool CopyAttributes(const BaseLineData* other);

  /// Width int16, style uint8, colour int32, each added to the running sum. The result is
  /// that of the last write: a stream refuses all work after its first failure.
  [[nodiscard]] bool Write(BaseFileIO& file, std::int32_t& sum) const;
  /// Always true: a failure stays with the stream and spoils the caller's sum.
  bool Read(BaseFileIO& file, std::int32_t& sum);

 private:
  std::int16_t width = 0;
  std::uint8_t style = 0;
  std::int32_t colour = 0;
};
