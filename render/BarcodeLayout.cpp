// Barcode layout: turns element and module patterns into boxes.
#include "render/BarcodeLayout.h"

void BarcodeLayout::DrawBarElements(unsigned pattern, int count, bool barFirst, int& x,
                                    int narrow, int y, int height) {
  bool bar = barFirst;
  for (int bit = count - 1; bit >= 0; --bit) {
    const int width = (pattern >> bit & 1) ? 2 * narrow : narrow;
    if (bar) AddBar(x, y, width, height);
    x += width;
    bar = !bar;
  }
}

void BarcodeLayout::DrawModules(unsigned pattern, int count, int& x, int module, int y,
                                int height) {
  int bit = count - 1;
  while (bit >= 0) {
    const bool dark = pattern >> bit & 1;
    int run = 0;
    while (bit >= 0 && static_cast<bool>(pattern >> bit & 1) == dark) {
      ++run;
      --bit;
    }
    if (dark) AddBar(x, y, run * module, height);
    x += run * module;
  }
}

void BarcodeLayout::AddChar(int x, int y, char code) { chars.push_back({x, y, code}); }

void BarcodeLayout::AddBar(int x, int y, int width, int height) {
  bars.push_back({x, y, width, height});
}
