// The converter beside ImageMagick's convert on A4 pages at 300 dpi, each a whole process
// started per conversion: a colour JPEG to BMP, a one-bit BMP to Group 4 TIFF, a colour BMP
// to JPEG of quality 75. Rows of scripts/bench; by hand in a Release build:
//   build-release/bench/tools_imgtake32_bench --benchmark_repetitions=5
//   (add --benchmark_report_aggregates_only=true for the medians alone)
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace {

using platform::test::RunTool;

const std::string kProgram = std::string(ZV_BIN_DIR) + "/imgtake32";

// The pages, made once by ImageMagick in a directory of the run, which is also the
// converter's clipboard store.
const std::string& Pages() {
  static const platform::test::TempDir dir;
  static const bool made = [] {
    platform::test::SetEnv("XDG_RUNTIME_DIR", dir.path());
    return RunTool({"convert", "-size", "2480x3508", "plasma:fractal", "-seed", "7", "-density",
                    "300", dir / "colour.jpg"}) == 0 &&
           RunTool({"convert", dir / "colour.jpg", "-type", "TrueColor",
                    "BMP3:" + (dir / "colour.bmp")}) == 0 &&
           RunTool({"convert", dir / "colour.jpg", "-monochrome", "BMP3:" + (dir / "mono.bmp")}) ==
               0;
  }();
  static_cast<void>(made);
  return dir.path();
}

void Convert(benchmark::State& state, const std::vector<std::string>& args) {
  for (auto _ : state) {
    if (RunTool(args) != 0) state.SkipWithError("the conversion failed");
  }
}

void ImgTakeJpegToBmp(benchmark::State& state) {
  Convert(state, {kProgram, Pages() + "/colour.jpg", Pages() + "/out-i.bmp"});
}
void ConvertJpegToBmp(benchmark::State& state) {
  Convert(state, {"convert", Pages() + "/colour.jpg", "BMP3:" + Pages() + "/out-c.bmp"});
}
void ImgTakeMonoBmpToG4(benchmark::State& state) {
  Convert(state, {kProgram, "/C3", Pages() + "/mono.bmp", Pages() + "/out-i.tif"});
}
void ConvertMonoBmpToG4(benchmark::State& state) {
  Convert(state, {"convert", Pages() + "/mono.bmp", "-compress", "Group4", Pages() + "/out-c.tif"});
}
void ImgTakeBmpToJpeg75(benchmark::State& state) {
  Convert(state, {kProgram, "/Q75", Pages() + "/colour.bmp", Pages() + "/out-i.jpg"});
}
void ConvertBmpToJpeg75(benchmark::State& state) {
  Convert(state, {"convert", Pages() + "/colour.bmp", "-quality", "75", Pages() + "/out-c.jpg"});
}

// "<title>|ours" and "<title>|peer" make one row of scripts/bench's table (for information:
// no target).
BENCHMARK(ImgTakeJpegToBmp)
    ->Name("imgtake32 A4 300 dpi: colour JPEG to BMP vs ImageMagick convert|ours")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ConvertJpegToBmp)
    ->Name("imgtake32 A4 300 dpi: colour JPEG to BMP vs ImageMagick convert|peer")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ImgTakeMonoBmpToG4)
    ->Name("imgtake32 A4 300 dpi: one-bit BMP to Group 4 TIFF vs ImageMagick convert|ours")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ConvertMonoBmpToG4)
    ->Name("imgtake32 A4 300 dpi: one-bit BMP to Group 4 TIFF vs ImageMagick convert|peer")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ImgTakeBmpToJpeg75)
    ->Name("imgtake32 A4 300 dpi: colour BMP to JPEG 75 vs ImageMagick convert|ours")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ConvertBmpToJpeg75)
    ->Name("imgtake32 A4 300 dpi: colour BMP to JPEG 75 vs ImageMagick convert|peer")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
