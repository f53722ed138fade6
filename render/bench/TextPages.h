// Pages of generated Big5 text for the text-drawing benchmarks, the same on every run: A4
// pages at 300 dpi, each of 30 to 40 lines of frequent Chinese characters, full-width
// punctuation and some ASCII words and numbers, with the font each line is drawn in.
#pragma once

#include <string>
#include <vector>

namespace textbench {

/// The page in document units (0.1 mm) and in pixels at 300 dpi.
constexpr int kPageWidth = 2100;
constexpr int kPageHeight = 2970;
constexpr int kPixelWidth = 2480;
constexpr int kPixelHeight = 3508;
constexpr float kDotsPerUnit = 300.0f / 254.0f;
constexpr int kMargin = 250;
constexpr int kPages = 50;

/// A font of the benchmarks: a Chinese face (with a Western one for ASCII), a cell height
/// in document units, and whether it is bold.
struct TextFont {
  bool kai = false;  ///< the Kai face, else the Ming face
  int height = 42;   ///< 12 points
  bool bold = false;
};

/// The fonts a page cycles through when the font changes on every line; the first is the
/// font of the one-font benchmarks.
const std::vector<TextFont>& TextFonts();

struct TextLine {
  std::vector<int> codes;  ///< a byte, or lead << 8 | trail
  std::string big5;        ///< the same characters as text
  int font = 0;            ///< index in TextFonts()
};

/// Lines are `kLinePitch` apart from the top margin on.
constexpr int kLinePitch = 60;

using TextPage = std::vector<TextLine>;

/// kPages pages.
const std::vector<TextPage>& TextPages();

/// The number of characters on all pages that are not blanks (what each side draws).
int DrawnCharacters();

}  // namespace textbench
