// The render benchmarks' program. Besides running the benchmarks it writes their inputs and
// reads one file, so that a whole-process pair (pairs-*.sh) can time our reader against a
// program:
//   render_bench --make-inputs DIR    writes the inputs into DIR, one path a line
//   render_bench --read FORMAT FILE   reads FILE through a disk File (status 0 when read)
//   render_bench --text-pdf FILE      prints the generated text pages into FILE (our PDF)
//   render_bench --text-rasters       draws the text pages as 300-dpi grey rasters
// This main replaces Google Benchmark's own (its library's main is then not linked in).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "base/File.h"
#include "platform/HeapThresholds.h"
#include "render/BaseImage.h"
#include "render/bench/BenchImages.h"
#include "render/bench/TextRasters.h"

namespace {

int MakeInputs(const std::string& dir) {
  for (const BenchFormat format : {BenchFormat::kGif, BenchFormat::kPcx, BenchFormat::kBmp,
                                   BenchFormat::kZvi, BenchFormat::kBlk, BenchFormat::kRecord}) {
    const std::string path = BenchFile(format, dir);
    if (path.empty()) return 1;
    std::printf("%s\n", path.c_str());
  }
  return 0;
}

int ReadOne(const std::string& formatName, const std::string& path) {
  BenchFormat format;
  if (!BenchFormatFromName(formatName, format)) return 2;
  File file(path.c_str());
  BaseImage image;
  return file.Open("r") && ReadBenchImage(format, image, file) && file.Close() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The C library moves its thresholds after the sizes freed so far, so that a benchmark
  // would find the heap as the one before it left it (a reader after Qt's would keep its
  // pages): fixed ones give every benchmark the allocator of a fresh process.
  static_cast<void>(platform::FixHeapThresholds(128 * 1024, 128 * 1024));
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "--make-inputs" && argc == 3) return MakeInputs(argv[2]);
  if (mode == "--read" && argc == 4) return ReadOne(argv[2], argv[3]);
  if (mode == "--text-pdf" && argc == 3) return WriteTextPagesPdf(argv[2]);
  if (mode == "--text-rasters" && argc == 2) return RasterTextPages();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
