// The Qt peers of TextBench.cpp: the same pages drawn by Qt's own painter on an image of the
// same size, with one font and with a font set on every line. Built without the Big5
// execution charset, as Qt's headers need.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "base/bench/InTurns.h"
#include "platform/draw/bench/QPainterText.h"
#include "render/bench/TextPages.h"
#include "render/bench/TextSides.h"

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

}  // namespace

void textbench::DrawPageWithQPainter(std::size_t index, bool fontPerLine) {
  const int left = static_cast<int>(std::lround(textbench::kMargin * textbench::kDotsPerUnit));
  const TextPage& page = textbench::TextPages()[index];
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (fontPerLine || i == 0) Page().SetFont(Fonts()[fontPerLine ? page[i].font : 0]);
    const int y = textbench::kMargin + static_cast<int>(i) * textbench::kLinePitch;
    Page().DrawText(left, static_cast<int>(std::lround(y * textbench::kDotsPerUnit)), page[i].big5);
  }
}

namespace {

void DrawPages(bool fontPerLine) {
  for (std::size_t i = 0; i < textbench::TextPages().size(); ++i)
    textbench::DrawPageWithQPainter(i, fontPerLine);
}

void Finish(benchmark::State& state) {
  if (Page().InkPixels() == 0) state.SkipWithError("nothing was drawn");
  state.SetItemsProcessed(state.iterations() * textbench::DrawnCharacters());
}

// Drawn once before timing, as ours are: Qt's glyph caches are warm from then on.
void Run(benchmark::State& state, bool fontPerLine) {
  DrawPages(fontPerLine);
  for (auto _ : state) DrawPages(fontPerLine);
  Finish(state);
}

// Page by page in turns with our side of the row, both drawn once before timing.
void RunInTurns(benchmark::State& state) {
  const std::size_t pages = textbench::TextPages().size();
  for (std::size_t i = 0; i < pages; ++i) {
    textbench::DrawPageWithQPainter(i, true);
    textbench::DrawPageThroughGDIChangingFonts(i);
  }
  const auto qt = [](std::size_t i) {
    textbench::DrawPageWithQPainter(i, true);
    return true;
  };
  const auto ours = [](std::size_t i) {
    textbench::DrawPageThroughGDIChangingFonts(i);
    return true;
  };
  bench::TimeInTurns(state, bench::Side::kPeer, pages, ours, qt, "");
  Finish(state);
}

BENCHMARK(RunInTurns)
    ->Name("text 300 dpi: font change every line vs QPainter setFont per line|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, one_font, false)
    ->Name("text 300 dpi, one font: GDI vs QPainter|peer")
    ->Unit(benchmark::kMillisecond);

}  // namespace
