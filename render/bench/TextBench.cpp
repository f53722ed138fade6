// Pages of Big5 text drawn at 300 dpi through the drawing interface: a new GDI for every page
// beside one that lives through all pages, one font and a font change on every line, and the
// pages into the PDF device. Their Qt peers are in TextPeer_utf8.cpp.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/bench/InTurns.h"
#include "platform/FileSystem.h"
#include "platform/draw/PdfDevice.h"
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
void QtPageOneFont(std::size_t page) { textbench::DrawPageWithQPainter(page, false); }

// Documents each side writes in one repetition of the PDF row, in turns with the other side.
// Both sides spend most of a document in the same Qt code (the font embedded at its end), so
// the row's ratio is near one and a single document's jitter under load (a tenth either way)
// decided it; the sum of three is steadier.
constexpr std::size_t kPdfDocumentsPerTurn = 3;

// A side of the PDF row: the whole document of each side in turns, both written once before
// timing, as a program that has printed before.
void PdfInTurns(benchmark::State& state, bench::Side side) {
  Faces();
  const std::string dir = platform::TempDirectory();
  const std::string ours = dir + "/text-bench-ours.pdf";
  const std::string peer = dir + "/text-bench-qt.pdf";
  const auto oursPdf = [&ours](std::size_t) { return textbench::WritePagesThroughGDIToPdf(ours); };
  const auto peerPdf = [&peer](std::size_t) { return textbench::WritePagesWithQPdfWriter(peer); };
  if (!oursPdf(0) || !peerPdf(0)) {
    state.SkipWithError("a document was not written");
    return;
  }
  bench::TimeInTurns(state, side, kPdfDocumentsPerTurn, oursPdf, peerPdf,
                     "a document was not written");
  state.SetItemsProcessed(state.iterations() * kPdfDocumentsPerTurn * textbench::DrawnCharacters());
  if (side == bench::Side::kOurs) state.counters["target"] = 1.1;
  static_cast<void>(platform::DeleteFile(ours));
  static_cast<void>(platform::DeleteFile(peer));
}

}  // namespace

void textbench::DrawPageThroughGDIChangingFonts(std::size_t page) {
  DrawPage(LongLivedGDI(page), textbench::TextPages()[page], Fonts::ChangeEveryLine);
}

void textbench::DrawPageThroughGDIOneFont(std::size_t page) { OneGDIPage(page); }

bool textbench::WritePagesThroughGDIToPdf(const std::string& path) {
  platform::PdfDevice pdf(300);
  if (!pdf.StartDocument(path, "text pages")) return false;
  for (const TextPage& page : textbench::TextPages()) {
    if (!pdf.StartPage({textbench::kPixelWidth, textbench::kPixelHeight})) return false;
    GDI gdi(&pdf, 0, 0, textbench::kDotsPerUnit, textbench::kDotsPerUnit, 0, 0,
            textbench::kPageWidth, textbench::kPageHeight);
    DrawPage(gdi, page, Fonts::One);
    if (!pdf.EndPage()) return false;
  }
  return pdf.EndDocument();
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
BENCHMARK_CAPTURE(PdfInTurns, ours, bench::Side::kOurs)
    ->Name("text 300 dpi into PDF, one font: GDI vs QPdfWriter drawText per line|ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PdfInTurns, peer, bench::Side::kPeer)
    ->Name("text 300 dpi into PDF, one font: GDI vs QPdfWriter drawText per line|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// One font, where QPainter lays out a whole line at a time and the drawing interface draws
// a character at a time.
BENCHMARK_CAPTURE(RunInTurns, one_font, bench::Side::kOurs, OneGDIPage, QtPageOneFont, 1.1)
    ->Name("text 300 dpi, one font: GDI vs QPainter|ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
