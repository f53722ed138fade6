// Pages of Big5 text drawn at 300 dpi through the drawing interface: a new GDI for every page
// beside one that lives through all pages, and a font change on every line. Their Qt peers
// are in TextPeer_utf8.cpp.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/bench/InTurns.h"
#include "platform/draw/RasterDevice.h"
#include "render/GDI.h"
#include "render/bench/TextPageDrawing.h"
#include "render/bench/TextPages.h"
#include "render/bench/TextSides.h"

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

// The GDI that lives through all pages of one drawing: made afresh at the first page.
GDI& LongLivedGDI(std::size_t page) {
  static std::unique_ptr<GDI> gdi;
  if (page == 0 || gdi == nullptr) gdi = PageGDI();
  return *gdi;
}

void NewGDIPage(std::size_t page) {
  DrawPage(*PageGDI(), textbench::TextPages()[page], Fonts::One);
}

void OneGDIPage(std::size_t page) {
  DrawPage(LongLivedGDI(page), textbench::TextPages()[page], Fonts::One);
}

void OneGDI() {
  const std::unique_ptr<GDI> gdi = PageGDI();
  for (const TextPage& page : textbench::TextPages()) DrawPage(*gdi, page, Fonts::One);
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

// A side of a row whose two sides take turns page by page, both drawn once before timing.
void RunInTurns(benchmark::State& state, bench::Side side, void (*ours)(std::size_t),
                void (*peer)(std::size_t), double target) {
  Faces();
  const std::size_t pages = textbench::TextPages().size();
  for (std::size_t i = 0; i < pages; ++i) {
    peer(i);
    ours(i);
  }
  const auto oursPage = [ours](std::size_t i) {
    ours(i);
    return true;
  };
  const auto peerPage = [peer](std::size_t i) {
    peer(i);
    return true;
  };
  bench::TimeInTurns(state, side, pages, oursPage, peerPage, "");
  Finish(state);
  if (target > 0) state.counters["target"] = target;
}

void QtPageChangingFonts(std::size_t page) { textbench::DrawPageWithQPainter(page, true); }

}  // namespace

void textbench::DrawPageThroughGDIChangingFonts(std::size_t page) {
  DrawPage(LongLivedGDI(page), textbench::TextPages()[page], Fonts::ChangeEveryLine);
}

namespace {

// "<title>|ours" and "<title>|peer" make one row of scripts/bench's table; the two sides of a
// row with a target take turns, page by page.
BENCHMARK_CAPTURE(RunInTurns, new_gdi, bench::Side::kOurs, NewGDIPage, OneGDIPage, 1.2)
    ->Name("text 300 dpi: new GDI per page vs one long-lived GDI|ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunInTurns, one_gdi, bench::Side::kPeer, NewGDIPage, OneGDIPage, 0)
    ->Name("text 300 dpi: new GDI per page vs one long-lived GDI|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunInTurns, font_per_line, bench::Side::kOurs,
                  textbench::DrawPageThroughGDIChangingFonts, QtPageChangingFonts, 1.5)
    ->Name("text 300 dpi: font change every line vs QPainter setFont per line|ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// For information (no target): one font, where QPainter lays out a whole line at a time.
BENCHMARK_CAPTURE(Run, one_font, OneGDI, 0)
    ->Name("text 300 dpi, one font: GDI vs QPainter|ours")
    ->Unit(benchmark::kMillisecond);

}  // namespace
