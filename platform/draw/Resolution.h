// A picture's resolution as the image files give it, and the counts of the formats that hold
// it per centimetre, per metre or in fixed point.
#pragma once

#include <cstdint>

namespace platform {

/// Dots per inch across and down, each kept as the file gives it (a fax page is often 204 x
/// 98, a page of 80 dots per centimetre 203.2); both 0 when the file gives none. Each writer
/// rounds it only to what its own format holds.
struct Resolution {
  double x = 0;
  double y = 0;

  /// What a file gives, where one direction may be missing (0): its pixels are then square.
  static constexpr Resolution OfFile(double x, double y) { return {x > 0 ? x : y, y > 0 ? y : x}; }
  /// Dots per inch of `dots` per `centimetres` centimetres.
  static constexpr double FromCentimetres(double dots, int centimetres = 1) {
    return dots * 254 / (100.0 * centimetres);
  }
  /// Dots per inch of a count per metre (PNG, BMP): the tenth of a dot per inch that is
  /// written as that count where there is one, so that 204 dpi written as 8031 reads back as
  /// 204; else the count's own value (7700 is 195.58).
  static double FromMetreCount(int dotsPerMetre);
  /// The count per metre nearest to dots per inch (0 for none).
  static int MetreCount(double dotsPerInch);
  /// Dots per inch of a fixed-point count of 16 integer and 16 fraction bits (PSD, PICT): the
  /// tenth of a dot per inch that is written as that count where there is one, so that 203.2
  /// dpi reads back as 203.2; else the count's own value.
  static double FromFixed(std::uint32_t fixed);
  /// The fixed-point count nearest to dots per inch, at most 32767.99998, the largest that
  /// readers of a signed count take too (0 for none).
  static std::uint32_t FixedCount(double dotsPerInch);

  bool Given() const { return x > 0 && y > 0; }
  friend bool operator==(const Resolution&, const Resolution&) = default;
};

}  // namespace platform
