// A recorded A4 page played into a one-bit or a colour 300-dpi page image and read back into
// a raster, against a budget of 0.3 s: 2,000 characters, 300 rulings and a 600 x 600 colour seal.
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
#include "render/bench/PrintedPages.h"

namespace {

constexpr double kBudgetSeconds = 0.3;
constexpr int kPageWidth = printbench::kPageWidth;
constexpr int kPageHeight = printbench::kPageHeight;

// The page recorded once, as a graph file played at its own size.
ZVFile& RecordedPage() {
  static ZVFile* page = [] {
    InitGraphics();
    auto* graph = new ZVFile;
    ImageData& seal = printbench::Seal();
    if (seal.GetRows() == nullptr) return graph;
    Memory record;
    ZVGDI recorder;
    if (!recorder.Open(&record)) return graph;
    printbench::DrawPage(recorder, &seal);
    if (recorder.Close() && record.Open("r")) static_cast<void>(graph->Read(record, true));
    return graph;
  }();
  return *page;
}

void PageImage300(benchmark::State& state, int colour) {
  ZVFile& page = RecordedPage();
  if (page.GetBodySize() == 0) {
    state.SkipWithError("the page could not be recorded");
    return;
  }
  // One page-image back-end and one raster read back into for the pages of a run, as a
  // printout of several pages uses them.
  ImageGDI gdi;
  BaseImage image;
  for (auto _ : state) {
    if (!gdi.Setup(0, nullptr, 300, 300, colour, 0, 0, kPageWidth, kPageHeight)) {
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

BENCHMARK_CAPTURE(PageImage300, mono, 0)
    ->Name("300-dpi page image|ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PageImageBudget)
    ->Name("300-dpi page image|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageImage300, colour, 1)
    ->Name("300-dpi colour page image|ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PageImageBudget)
    ->Name("300-dpi colour page image|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
