// Pages of Big5 text drawn at 300 dpi through the drawing interface: a new GDI for every page
// beside one that lives through all pages, and a font change on every line. Their Qt peers
// are in TextPeer_utf8.cpp.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/draw/RasterDevice.h"
#include "render/GDI.h"
#include "render/bench/TextPageDrawing.h"
#include "render/bench/TextPages.h"

namespace {

using textbench::DrawPage;
using textbench::Faces;
using textbench::Fonts;
using textbench::TextPage;

// One page image for every benchmark: making and filling 35 MB is no part of drawing text.
platform::RasterDevice& Page() {
  static platform::RasterDevice* page =
      new platform::RasterDevice(textbench::kPixelWidth, textbench::kPixelHeight, 300);
  return *page;
}

std::unique_ptr<GDI> PageGDI() {
  return std::make_unique<GDI>(&Page(), 0, 0, textbench::kDotsPerUnit, textbench::kDotsPerUnit, 0,
                               0, textbench::kPageWidth, textbench::kPageHeight);
}

void Finish(benchmark::State& state) {
  // A quick look at one line of the page: text must have been drawn.
  bool ink = false;
  const int y = textbench::kMargin * 300 / 254 + 20;
  for (int x = 0; x < textbench::kPixelWidth && !ink; ++x) ink = Page().GetPixelRgb(x, y) == 0;
  if (!ink) state.SkipWithError("nothing was drawn");
  state.SetItemsProcessed(state.iterations() * textbench::DrawnCharacters());
}

void NewGDIPerPage() {
  for (const TextPage& page : textbench::TextPages()) DrawPage(*PageGDI(), page, Fonts::One);
}

void OneGDI() {
  const std::unique_ptr<GDI> gdi = PageGDI();
  for (const TextPage& page : textbench::TextPages()) DrawPage(*gdi, page, Fonts::One);
}

void FontChangeEveryLine() {
  const std::unique_ptr<GDI> gdi = PageGDI();
  for (const TextPage& page : textbench::TextPages()) DrawPage(*gdi, page, Fonts::ChangeEveryLine);
}

// The pages are drawn once before timing, as the peers are: the figures are those of a
// program that has drawn before, not of its first page.
void Run(benchmark::State& state, void (*draw)(), double target) {
  Faces();
  draw();
  for (auto _ : state) draw();
  Finish(state);
  if (target > 0) state.counters["target"] = target;
}

// "<title>|ours" and "<title>|peer" make one row of scripts/bench's table.
BENCHMARK_CAPTURE(Run, new_gdi, NewGDIPerPage, 1.2)
    ->Name("text 300 dpi: new GDI per page vs one long-lived GDI|ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, one_gdi, OneGDI, 0)
    ->Name("text 300 dpi: new GDI per page vs one long-lived GDI|peer")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Run, font_per_line, FontChangeEveryLine, 1.5)
    ->Name("text 300 dpi: font change every line vs QPainter setFont per line|ours")
    ->Unit(benchmark::kMillisecond);
// For information (no target): one font, where QPainter lays out a whole line at a time.
BENCHMARK_CAPTURE(Run, one_font, OneGDI, 0)
    ->Name("text 300 dpi, one font: GDI vs QPainter|ours")
    ->Unit(benchmark::kMillisecond);

}  // namespace
