// Printing: 100 A4 pages (2,000 characters, 300 rulings and a colour seal each, every tenth
// with a one-bit 300-dpi scan over it) recorded and played into the file printer at 600 dpi,
// against a budget of 12 s and 400 MB; and the recorder and the player on their own against
// 500,000 records a second, on the page's characters and rulings (the seal is one record of
// a megabyte, a matter of bytes rather than records).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/Memory.h"
#include "platform/FileSystem.h"
#include "platform/print/FakeCatalogue.h"
#include "platform/print/PrinterDevice.h"
#include "render/FontTables.h"
#include "render/ImageData.h"
#include "render/PrintGDI.h"
#include "render/PrinterTable.h"
#include "render/ZVGDI.h"
#include "render/bench/PrintedPages.h"

namespace {

constexpr int kPages = 100;
constexpr double kBudgetSeconds = 12.0;
constexpr double kBudgetMegabytes = 400.0;
constexpr double kRecordsPerSecond = 500000.0;

/// The peak resident size of the process so far, in megabytes (0 when unknown).
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1024;
    }
  }
  return 0;
}

/// The printers of the run: no queues, only the file printer writing into `path`.
int FilePrinter(const std::string& path) {
  platform::SetPrinterCatalogue(std::make_unique<platform::FakeCatalogue>());
  ResetPrinterTable();
  platform::SetPrintFileHook(
      [path](std::string_view, const platform::PrintFileContext&) { return path; });
  return GetPrinterCount() - 1;
}

bool RecordPage(Memory& record, int page, bool seal = true) {
  ZVGDI recorder;
  if (!recorder.Open(&record)) return false;
  printbench::DrawPage(recorder, seal ? &printbench::Seal() : nullptr);
  if (page % 10 == 9)
    recorder.DrawImage(0, 0, printbench::kPageWidth, printbench::kPageHeight, 0, 0,
                       &printbench::Scan());
  return recorder.Close();
}

void PrintHundredPages(benchmark::State& state) {
  InitGraphics();
  const std::string pdf = platform::TempDirectory().append("/print-bench.pdf");
  const int printer = FilePrinter(pdf);
  PageSettings settings;
  settings.printer = printer;
  for (auto _ : state) {
    PrintGDI output;
    if (!output.StartDoc("bench", settings, 1)) {
      state.SkipWithError("the file printer did not start");
      break;
    }
    for (int page = 0; page < kPages; ++page) {
      Memory record;
      if (!RecordPage(record, page) || (page > 0 && !output.StartPage()) ||
          !output.OpenPageFile(&record) || !output.PlayAll() || !output.EndPage()) {
        state.SkipWithError("a page did not print");
        break;
      }
    }
    if (!output.EndDoc()) state.SkipWithError("the document did not end");
  }
  state.counters["peak MB"] = PeakMegabytes();
  state.counters["MB budget"] = kBudgetMegabytes;
  std::ifstream written(pdf, std::ios::binary | std::ios::ate);
  state.counters["PDF MB"] = static_cast<double>(written.tellg()) / (1024 * 1024);
  static_cast<void>(platform::DeleteFile(pdf));
  state.counters["target"] = PeakMegabytes() <= kBudgetMegabytes ? 1.0 : 0.0;
}

void PrintBudget(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(kBudgetSeconds);
}

void RecordPages(benchmark::State& state) {
  InitGraphics();
  for (auto _ : state) {
    Memory record;
    if (!RecordPage(record, 0, false)) {
      state.SkipWithError("the page was not recorded");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * printbench::kPageRecords);
  state.counters["target"] = 1.0;
}

void PlayPages(benchmark::State& state) {
  InitGraphics();
  Memory record;
  if (!RecordPage(record, 0, false)) {
    state.SkipWithError("the page was not recorded");
    return;
  }
  for (auto _ : state) {
    // No printer: the records are read, their fonts mapped and images made, nothing drawn.
    PrintGDI player;
    if (!player.OpenPageFile(&record) || !player.PlayAll()) {
      state.SkipWithError("the page did not play");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * printbench::kPageRecords);
  state.counters["target"] = 1.0;
}

void RecordsBudget(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(printbench::kPageRecords / kRecordsPerSecond);
}

}  // namespace

BENCHMARK(PrintHundredPages)
    ->Name("100 pages printed at 600 dpi|ours")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK(PrintBudget)
    ->Name("100 pages printed at 600 dpi|peer")
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK(RecordPages)->Name("page recorder, one page|ours")->Unit(benchmark::kMillisecond);
BENCHMARK(RecordsBudget)
    ->Name("page recorder, one page|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PlayPages)->Name("page player, one page|ours")->Unit(benchmark::kMillisecond);
BENCHMARK(RecordsBudget)
    ->Name("page player, one page|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
