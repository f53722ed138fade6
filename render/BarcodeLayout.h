// The bars and human-readable characters of one barcode, worked out before anything is drawn,
// so that every device receives the same boxes and a refused text draws nothing at all.
#pragma once

#include <vector>

/// A filled black box in logical units.
struct BarcodeBar {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const BarcodeBar&, const BarcodeBar&) = default;
};

/// One human-readable character; (x, y) is the top-left corner of its cell.
struct BarcodeChar {
  int x = 0;
  int y = 0;
  char code = 0;
  friend bool operator==(const BarcodeChar&, const BarcodeChar&) = default;
};

class BarcodeLayout {
 public:
  /// Appends the `count` low bits of `pattern`, highest first, as alternating bars and spaces
  /// (the first a bar when `barFirst`): a 0 bit is `narrow` wide, a 1 bit twice that.
  /// Advances `x` over every element.
  void DrawBarElements(unsigned pattern, int count, bool barFirst, int& x, int narrow, int y,
                       int height);
  /// Appends the `count` low bits of `pattern`, highest first, one module each: a run of 1
  /// bits becomes one bar, 0 bits are spaces. Advances `x`.
  void DrawModules(unsigned pattern, int count, int& x, int module, int y, int height);
  void AddChar(int x, int y, char code);

  const std::vector<BarcodeBar>& Bars() const { return bars; }
  const std::vector<BarcodeChar>& Chars() const { return chars; }

 private:
  void AddBar(int x, int y, int width, int height);

  std::vector<BarcodeBar> bars;
  std::vector<BarcodeChar> chars;
};
