// The image readers through a disk file beside the same readers over a memory stream (the
// disk must cost next to nothing), and our side of the rows against Qt's readers
// (QtPeer_utf8.cpp).
#include <benchmark/benchmark.h>

#include <string>

#include "base/File.h"
#include "base/Memory.h"
#include "render/BaseImage.h"
#include "render/bench/BenchImages.h"

namespace {

void ReadFromDisk(benchmark::State& state, BenchFormat format, double target) {
  const std::string path = BenchFile(format, BenchDirectory());
  if (path.empty()) {
    state.SkipWithError("the input cannot be written");
    return;
  }
  for (auto _ : state) {
    File file(path.c_str());
    BaseImage image;
    if (!file.Open("r") || !ReadBenchImage(format, image, file) || !file.Close()) {
      state.SkipWithError("the reader refused the file");
      break;
    }
    benchmark::DoNotOptimize(image.GetRows());
  }
  state.counters["target"] = target;
}

void ReadFromMemory(benchmark::State& state, BenchFormat format) {
  const std::string& bytes = BenchBytes(format);
  Memory stream;
  if (!stream.Open("c") || !stream.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()))) {
    state.SkipWithError("the input does not fit into memory");
    return;
  }
  for (auto _ : state) {
    BaseImage image;
    if (!stream.Open(nullptr) || !ReadBenchImage(format, image, stream)) {
      state.SkipWithError("the reader refused the stream");
      break;
    }
    benchmark::DoNotOptimize(image.GetRows());
  }
}

// "<title>|ours" and "<title>|peer" make one row of scripts/bench's table.
#define DISK_VS_MEMORY(title, format)                                      \
  BENCHMARK_CAPTURE(ReadFromDisk, format##_disk, BenchFormat::format, 1.2) \
      ->Name(title " disk File vs Memory|ours")                            \
      ->Unit(benchmark::kMillisecond);                                     \
  BENCHMARK_CAPTURE(ReadFromMemory, format##_memory, BenchFormat::format)  \
      ->Name(title " disk File vs Memory|peer")                            \
      ->Unit(benchmark::kMillisecond)

DISK_VS_MEMORY("GIF 2480x3508 8-bit", kGif);
DISK_VS_MEMORY("PCX 4000x3000 3 planes", kPcx);
DISK_VS_MEMORY("BMP 4000x3000 24-bit", kBmp);
DISK_VS_MEMORY("ZVI 2480x3508 byte runs", kZvi);
DISK_VS_MEMORY("BLK 2480x3508", kBlk);
DISK_VS_MEMORY("image record 2480x3508 8-bit", kRecord);

// The ours sides of QtPeer_utf8.cpp's rows: no slower than Qt on the same files.
BENCHMARK_CAPTURE(ReadFromDisk, gif_qt, BenchFormat::kGif, 1.0)
    ->Name("GIF 2480x3508 8-bit vs Qt QImageReader|ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadFromDisk, bmp_qt, BenchFormat::kBmp, 1.0)
    ->Name("BMP 4000x3000 24-bit vs Qt QImageReader|ours")
    ->Unit(benchmark::kMillisecond);

}  // namespace
