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
#include "platform/draw/bench/QPdfWriterText.h"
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

// The faces the drawing interface draws a benchmark font with: Liberation Sans for Arial's
// ASCII, AR PL UMing TW or AR PL UKai TW for the Ming and Kai faces' Chinese characters.
std::vector<std::string> Families(const TextFont& font) {
  return {"Liberation Sans", font.kai ? "AR PL UKai TW" : "AR PL UMing TW"};
}

int PixelSize(const TextFont& font) {
  return static_cast<int>(std::lround(font.height * textbench::kDotsPerUnit));
}

// The benchmark fonts, made once, as a program keeps the fonts it uses.
const std::vector<int>& Fonts() {
  static const std::vector<int> fonts = [] {
    std::vector<int> made;
    for (const TextFont& font : textbench::TextFonts())
      made.push_back(Page().AddFont(Families(font), PixelSize(font), font.bold));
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

bool textbench::WritePagesWithQPdfWriter(const std::string& path) {
  const TextFont& font = textbench::TextFonts()[0];
  static const QFont qfont =
      platform::bench::QPainterText::MakeFont(Families(font), PixelSize(font), font.bold);
  platform::bench::QPdfWriterText pdf(path, 300, textbench::kPixelWidth, textbench::kPixelHeight);
  const int left = static_cast<int>(std::lround(textbench::kMargin * textbench::kDotsPerUnit));
  for (const TextPage& page : textbench::TextPages()) {
    if (!pdf.StartPage()) return false;
    pdf.SetFont(qfont);
    for (std::size_t i = 0; i < page.size(); ++i) {
      const int y = textbench::kMargin + static_cast<int>(i) * textbench::kLinePitch;
      pdf.DrawText(left, static_cast<int>(std::lround(y * textbench::kDotsPerUnit)), page[i].big5);
    }
  }
  return pdf.Finish();
}

namespace {

void Finish(benchmark::State& state) {
  if (Page().InkPixels() == 0) state.SkipWithError("nothing was drawn");
  state.SetItemsProcessed(state.iterations() * textbench::DrawnCharacters());
}

// Page by page in turns with our side of the row, both drawn once before timing: Qt's glyph
// caches are warm from then on.
void RunInTurns(benchmark::State& state, bool fontPerLine) {
  const std::size_t pages = textbench::TextPages().size();
  void (*const gdiPage)(std::size_t) = fontPerLine ? textbench::DrawPageThroughGDIChangingFonts
                                                   : textbench::DrawPageThroughGDIOneFont;
  for (std::size_t i = 0; i < pages; ++i) {
    textbench::DrawPageWithQPainter(i, fontPerLine);
    gdiPage(i);
  }
  const auto qt = [fontPerLine](std::size_t i) {
    textbench::DrawPageWithQPainter(i, fontPerLine);
    return true;
  };
  const auto ours = [gdiPage](std::size_t i) {
    gdiPage(i);
    return true;
  };
  bench::TimeInTurns(state, bench::Side::kPeer, pages, ours, qt, "");
  Finish(state);
}

BENCHMARK_CAPTURE(RunInTurns, font_per_line, true)
    ->Name("text 300 dpi: font change every line vs QPainter setFont per line|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunInTurns, one_font, false)
    ->Name("text 300 dpi, one font: GDI vs QPainter|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
