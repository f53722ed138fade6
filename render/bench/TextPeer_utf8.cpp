// The Qt peers of TextBench.cpp: the same pages drawn by Qt's own painter on an image of the
// same size, with one font and with a font set on every line. Built without the Big5
// execution charset, as Qt's headers need.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/draw/bench/QPainterText.h"
#include "render/bench/TextPages.h"

namespace {

using textbench::TextFont;
using textbench::TextPage;

platform::bench::QPainterText& Page() {
  static auto* page =
      new platform::bench::QPainterText(textbench::kPixelWidth, textbench::kPixelHeight);
  return *page;
}

// The benchmark fonts in the faces the drawing interface draws them with: Liberation Sans
// for Arial's ASCII, AR PL UMing TW or AR PL UKai TW for the Ming and Kai faces' Chinese
// characters. Made once, as a program keeps the fonts it uses.
const std::vector<int>& Fonts() {
  static const std::vector<int> fonts = [] {
    const std::vector<std::string> ming = {"Liberation Sans", "AR PL UMing TW"};
    const std::vector<std::string> kai = {"Liberation Sans", "AR PL UKai TW"};
    std::vector<int> made;
    for (const TextFont& font : textbench::TextFonts()) {
      const int pixels = static_cast<int>(std::lround(font.height * textbench::kDotsPerUnit));
      made.push_back(Page().AddFont(font.kai ? kai : ming, pixels, font.bold));
    }
    return made;
  }();
  return fonts;
}

void DrawPages(bool fontPerLine) {
  const int left = static_cast<int>(std::lround(textbench::kMargin * textbench::kDotsPerUnit));
  for (const TextPage& page : textbench::TextPages()) {
    for (std::size_t i = 0; i < page.size(); ++i) {
      if (fontPerLine || i == 0) Page().SetFont(Fonts()[fontPerLine ? page[i].font : 0]);
      const int y = textbench::kMargin + static_cast<int>(i) * textbench::kLinePitch;
      Page().DrawText(left, static_cast<int>(std::lround(y * textbench::kDotsPerUnit)),
                      page[i].big5);
    }
  }
}

// Drawn once before timing, as ours are: Qt's glyph caches are warm from then on.
void Run(benchmark::State& state, bool fontPerLine) {
  DrawPages(fontPerLine);
  for (auto _ : state) DrawPages(fontPerLine);
  if (Page().InkPixels() == 0) state.SkipWithError("nothing was drawn");
  state.SetItemsProcessed(state.iterations() * textbench::DrawnCharacters());
}

BENCHMARK_CAPTURE(Run, font_per_line, true)
    ->Name("text 300 dpi: font change every line vs QPainter setFont per line|peer")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, one_font, false)
    ->Name("text 300 dpi, one font: GDI vs QPainter|peer")
    ->Unit(benchmark::kMillisecond);

}  // namespace
