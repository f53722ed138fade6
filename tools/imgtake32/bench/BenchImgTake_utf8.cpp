// The converter beside ImageMagick's convert on A4 pages at 300 dpi, each a whole process
// started per conversion, the two taking turns: a colour JPEG to BMP, a one-bit BMP to Group 4
// TIFF, a colour BMP to JPEG of quality 75; and on colour pictures of 3000 x 3000 and 6000 x
// 6000 pixels, a PNG file to an uncompressed TIFF file and a TIFF file to JPEG of quality 75,
// each side on one thread (convert told so; the converter has no other), at most convert's
// processor time. Rows of scripts/bench; by hand in a Release build:
//   build-release/bench/tools_imgtake32_bench --benchmark_repetitions=5
//   (add --benchmark_report_aggregates_only=true for the medians alone)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/bench/InTurns.h"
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

// Colour pictures of `side` x `side` pixels as PNG and as uncompressed TIFF, made once by
// ImageMagick; the path of the PNG file (the TIFF file's is the same ending in .tif).
std::string ColourPicture(int side) {
  const std::string base = Pages() + "/colour-" + std::to_string(side);
  static std::vector<int> made;
  if (std::find(made.begin(), made.end(), side) == made.end()) {
    const std::string size = std::to_string(side) + "x" + std::to_string(side);
    if (RunTool({"convert", "-size", size, "plasma:fractal", "-seed", "11", "-depth", "8",
                 base + ".png"}) == 0 &&
        RunTool({"convert", base + ".png", "-compress", "none", base + ".tif"}) == 0)
      made.push_back(side);
  }
  return base + ".png";
}

// The converter and convert take turns, so that both meet the same load of the machine.
void Convert(benchmark::State& state, bench::Side side, const std::vector<std::string>& ours,
             const std::vector<std::string>& peer) {
  const auto run = [](const std::vector<std::string>& args) {
    return [&args](std::size_t) { return RunTool(args) == 0; };
  };
  bench::TimeInTurns(state, side, 1, run(ours), run(peer), "the conversion failed");
}

void JpegToBmp(benchmark::State& state, bench::Side side) {
  Convert(state, side, {kProgram, Pages() + "/colour.jpg", Pages() + "/out-i.bmp"},
          {"convert", Pages() + "/colour.jpg", "BMP3:" + Pages() + "/out-c.bmp"});
}
void MonoBmpToG4(benchmark::State& state, bench::Side side) {
  Convert(state, side, {kProgram, "/C3", Pages() + "/mono.bmp", Pages() + "/out-i.tif"},
          {"convert", Pages() + "/mono.bmp", "-compress", "Group4", Pages() + "/out-c.tif"});
}
void BmpToJpeg75(benchmark::State& state, bench::Side side) {
  Convert(state, side, {kProgram, "/Q75", Pages() + "/colour.bmp", Pages() + "/out-i.jpg"},
          {"convert", Pages() + "/colour.bmp", "-quality", "75", Pages() + "/out-c.jpg"});
}

// convert on one thread, as the converter runs.
const std::vector<std::string> kOneThread = {"convert", "-limit", "thread", "1"};

std::vector<std::string> ConvertOnOneThread(std::vector<std::string> args) {
  args.insert(args.begin(), kOneThread.begin(), kOneThread.end());
  return args;
}

// The two take turns as above, each timed by the processor time its process took: both run
// on one thread, and the converter's replacement of its target waits for the disk, which
// convert does not.
void ConvertOnProcessor(benchmark::State& state, bench::Side side,
                        const std::vector<std::string>& ours,
                        const std::vector<std::string>& peer) {
  const auto run = [](const std::vector<std::string>& args) {
    return [&args](std::size_t) { return platform::test::RunToolProcessorSeconds(args); };
  };
  bench::TimeTimedStepsInTurns(state, side, 1, run(ours), run(peer), "the conversion failed");
  if (side == bench::Side::kOurs) state.counters["target"] = 1.0;
}

void PngToTiff(benchmark::State& state, bench::Side side, int picture) {
  const std::string png = ColourPicture(picture);
  ConvertOnProcessor(state, side, {kProgram, png, Pages() + "/out-i.tif"},
                     ConvertOnOneThread({png, "-compress", "none", Pages() + "/out-c.tif"}));
}
void TiffToJpeg75(benchmark::State& state, bench::Side side, int picture) {
  std::string tiff = ColourPicture(picture);
  tiff.replace(tiff.size() - 3, 3, "tif");
  ConvertOnProcessor(state, side, {kProgram, "/Q75", tiff, Pages() + "/out-i.jpg"},
                     ConvertOnOneThread({tiff, "-quality", "75", Pages() + "/out-c.jpg"}));
}

// "<title>|ours" and "<title>|peer" make one row of scripts/bench's table; the colour
// pictures' rows have a target, the others are for information.
BENCHMARK_CAPTURE(JpegToBmp, ours, bench::Side::kOurs)
    ->Name("imgtake32 A4 300 dpi: colour JPEG to BMP vs ImageMagick convert|ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(JpegToBmp, peer, bench::Side::kPeer)
    ->Name("imgtake32 A4 300 dpi: colour JPEG to BMP vs ImageMagick convert|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// convert takes seconds over a Group 4 page: one turn a repetition is enough, where the
// converter's own time alone would ask for a dozen.
BENCHMARK_CAPTURE(MonoBmpToG4, ours, bench::Side::kOurs)
    ->Name("imgtake32 A4 300 dpi: one-bit BMP to Group 4 TIFF vs ImageMagick convert|ours")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MonoBmpToG4, peer, bench::Side::kPeer)
    ->Name("imgtake32 A4 300 dpi: one-bit BMP to Group 4 TIFF vs ImageMagick convert|peer")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BmpToJpeg75, ours, bench::Side::kOurs)
    ->Name("imgtake32 A4 300 dpi: colour BMP to JPEG 75 vs ImageMagick convert|ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BmpToJpeg75, peer, bench::Side::kPeer)
    ->Name("imgtake32 A4 300 dpi: colour BMP to JPEG 75 vs ImageMagick convert|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(PngToTiff, ours3000, bench::Side::kOurs, 3000)
    ->Name("imgtake32 3000 x 3000 colour PNG to TIFF vs one-thread convert, CPU time|ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PngToTiff, peer3000, bench::Side::kPeer, 3000)
    ->Name("imgtake32 3000 x 3000 colour PNG to TIFF vs one-thread convert, CPU time|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PngToTiff, ours6000, bench::Side::kOurs, 6000)
    ->Name("imgtake32 6000 x 6000 colour PNG to TIFF vs one-thread convert, CPU time|ours")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PngToTiff, peer6000, bench::Side::kPeer, 6000)
    ->Name("imgtake32 6000 x 6000 colour PNG to TIFF vs one-thread convert, CPU time|peer")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TiffToJpeg75, ours3000, bench::Side::kOurs, 3000)
    ->Name("imgtake32 3000 x 3000 colour TIFF to JPEG 75 vs one-thread convert, CPU time|ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TiffToJpeg75, peer3000, bench::Side::kPeer, 3000)
    ->Name("imgtake32 3000 x 3000 colour TIFF to JPEG 75 vs one-thread convert, CPU time|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TiffToJpeg75, ours6000, bench::Side::kOurs, 6000)
    ->Name("imgtake32 6000 x 6000 colour TIFF to JPEG 75 vs one-thread convert, CPU time|ours")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TiffToJpeg75, peer6000, bench::Side::kPeer, 6000)
    ->Name("imgtake32 6000 x 6000 colour TIFF to JPEG 75 vs one-thread convert, CPU time|peer")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
