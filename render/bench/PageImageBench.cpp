// A recorded A4 page played into a one-bit 300-dpi page image and read back into a raster,
// against a budget of 0.3 s: 2,000 characters, 300 rulings and a 600 x 600 colour seal.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "base/Memory.h"
#include "render/BaseImage.h"
#include "render/FontAttr.h"
#include "render/FontTables.h"
#include "render/ImageData.h"
#include "render/ImageGDI.h"
#include "render/ZVFile.h"
#include "render/ZVGDI.h"

namespace {

constexpr double kBudgetSeconds = 0.3;
constexpr int kPageWidth = 2100;
constexpr int kPageHeight = 2970;

void DrawPage(GDI& gdi, ImageData& seal) {
  FontAttr attr;
  attr[FontAttr::kWidth] = 40;
  attr[FontAttr::kHeight] = 40;
  const int ming = FindChineseFontPart("細明體", 0);
  attr[FontAttr::kFontIndex] = ming;
  gdi.SetFont(attr, ming);
  // 50 lines of 40 characters, cycling through the common characters from 0xA440.
  int code = 0xA440;
  for (int line = 0; line < 50; ++line) {
    for (int i = 0; i < 40; ++i) {
      gdi.DrawChar(150 + i * 45, 150 + line * 52, code);
      code = (code & 0xFF) >= 0xFE ? (code & 0xFF00) + 0x140 : code + 1;
      if ((code & 0xFF) == 0x7F) code += 0x22;
    }
  }
  for (int i = 0; i < 150; ++i) {
    gdi.DrawLine(100, 100 + i * 18, 2000, 100 + i * 18, 3, 0, 0, nullptr, nullptr);
    gdi.DrawLine(100 + i * 12, 100, 100 + i * 12, 2800, 3, i % 3 == 0 ? 4 : 0, 0, nullptr, nullptr);
  }
  gdi.DrawImage(1400, 2300, 500, 500, 1, 0, &seal);
}

// The page recorded once, as a graph file played at its own size.
ZVFile& RecordedPage() {
  static ZVFile* page = [] {
    InitGraphics();
    auto* graph = new ZVFile;
    ImageData seal;
    std::vector<unsigned char> pixels(600 * 3);
    std::vector<const unsigned char*> rows(600);
    for (int y = 0; y < 600; ++y) rows[static_cast<std::size_t>(y)] = pixels.data();
    for (int x = 0; x < 600; ++x) {
      pixels[static_cast<std::size_t>(3 * x)] = static_cast<unsigned char>(200 + x % 56);
      pixels[static_cast<std::size_t>(3 * x + 1)] = static_cast<unsigned char>(x % 40);
      pixels[static_cast<std::size_t>(3 * x + 2)] = static_cast<unsigned char>(x % 60);
    }
    if (!seal.Create(IMAGE_24BIT, 600, 600, rows.data(), 0, nullptr)) return graph;
    Memory record;
    ZVGDI recorder;
    if (!recorder.Open(&record)) return graph;
    DrawPage(recorder, seal);
    if (recorder.Close() && record.Open("r")) static_cast<void>(graph->Read(record, true));
    return graph;
  }();
  return *page;
}

void PageImage300(benchmark::State& state) {
  ZVFile& page = RecordedPage();
  if (page.GetBodySize() == 0) {
    state.SkipWithError("the page could not be recorded");
    return;
  }
  // One page-image back-end for the pages of a run, as a printout of several pages uses.
  ImageGDI gdi;
  for (auto _ : state) {
    BaseImage image;
    if (!gdi.Setup(0, nullptr, 300, 300, 0, 0, 0, kPageWidth, kPageHeight)) {
      state.SkipWithError("no page raster");
      break;
    }
    page.Draw(gdi, 0, 0);
    if (!gdi.Finish(&image)) {
      state.SkipWithError("the page was not read back");
      break;
    }
    benchmark::DoNotOptimize(image.GetRows());
  }
  state.counters["target"] = 1.0;
}

void PageImageBudget(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(kBudgetSeconds);
}

}  // namespace

BENCHMARK(PageImage300)->Name("300-dpi page image|ours")->Unit(benchmark::kMillisecond);
BENCHMARK(PageImageBudget)
    ->Name("300-dpi page image|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
