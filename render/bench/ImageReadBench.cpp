// The image readers through a disk file beside the same readers over a memory stream after a
// plain read of the file (the disk File must cost next to nothing beyond what the system's
// own read of the file costs; the two take turns), and our side of the rows against Qt's
// readers (QtPeer_utf8.cpp).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/File.h"
#include "base/Memory.h"
#include "base/bench/InTurns.h"
#include "platform/FileIO.h"
#include "render/BaseImage.h"
#include "render/bench/BenchImages.h"

namespace {

// One read of the file through a disk File.
bool ReadFile(const std::string& path, BenchFormat format) {
  File file(path.c_str());
  BaseImage image;
  const bool read = file.Open("r") && ReadBenchImage(format, image, file) && file.Close();
  benchmark::DoNotOptimize(image.GetRows());
  return read;
}

// One read of the same bytes from a memory stream.
bool ReadStream(Memory& stream, BenchFormat format) {
  BaseImage image;
  const bool read = stream.Open(nullptr) && ReadBenchImage(format, image, stream);
  benchmark::DoNotOptimize(image.GetRows());
  return read;
}

// Against Qt's readers, which read the file alone.
void ReadFromDisk(benchmark::State& state, BenchFormat format, double target) {
  const std::string path = BenchFile(format, BenchDirectory());
  if (path.empty()) {
    state.SkipWithError("the input cannot be written");
    return;
  }
  for (auto _ : state) {
    if (!ReadFile(path, format)) {
      state.SkipWithError("the reader refused the file");
      break;
    }
  }
  state.counters["target"] = target;
}

// The least a read of the file costs the system: opened without a share mode, read whole with
// one call into a buffer used again each time (no fresh pages), closed. A disk stream pays it
// for its bytes, a memory stream does not: on a virtual machine this copy out of the page
// cache alone cost a quarter of what a memory stream's read of a 4 MB raster did.
bool PlainRead(const std::string& path, std::vector<unsigned char>& buffer) {
  const int handle = platform::OpenFile(path, platform::kOpenRead | platform::kOpenShared);
  if (handle < 0) return false;
  const auto size = static_cast<std::int64_t>(buffer.size());
  const bool read = platform::ReadFile(handle, buffer.data(), size) == size;
  return platform::CloseFile(handle) && read;
}

// A side of a disk-against-memory row, the file through a disk File being ours and the peer
// the system's plain read of the file followed by the same bytes from a memory stream; the two
// take turns. The row holds what the disk File adds to the memory stream against the
// system's own cost of reading the file, measured in the same turns (its counter "plain read").
void DiskVsMemory(benchmark::State& state, BenchFormat format, bench::Side side) {
  const std::string path = BenchFile(format, BenchDirectory());
  const std::string& bytes = BenchBytes(format);
  Memory stream;
  if (path.empty() || !stream.Open("c") ||
      !stream.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()))) {
    state.SkipWithError("the input cannot be written");
    return;
  }
  std::vector<unsigned char> buffer(bytes.size());
  double plainReads = 0;
  const auto disk = [&](std::size_t) {
    return bench::SecondsOf([&] { return ReadFile(path, format); });
  };
  const auto plainAndMemory = [&](std::size_t) {
    const double plain = bench::SecondsOf([&] { return PlainRead(path, buffer); });
    const double decoded = bench::SecondsOf([&] { return ReadStream(stream, format); });
    plainReads += plain;
    return plain < 0 || decoded < 0 ? -1.0 : plain + decoded;
  };
  bench::TimeTimedStepsInTurns(state, side, 1, disk, plainAndMemory,
                               "the reader refused the input");
  if (side == bench::Side::kOurs) {
    state.counters["target"] = 1.2;
    state.counters["plain read"] =
        benchmark::Counter(plainReads, benchmark::Counter::kAvgIterations);
  }
}

// "<title>|ours" and "<title>|peer" make one row of scripts/bench's table.
#define DISK_VS_MEMORY(title, format)                                                       \
  BENCHMARK_CAPTURE(DiskVsMemory, format##_disk, BenchFormat::format, bench::Side::kOurs)   \
      ->Name(title " disk File vs plain read + Memory|ours")                                \
      ->UseManualTime()                                                                     \
      ->Unit(benchmark::kMillisecond);                                                      \
  BENCHMARK_CAPTURE(DiskVsMemory, format##_memory, BenchFormat::format, bench::Side::kPeer) \
      ->Name(title " disk File vs plain read + Memory|peer")                                \
      ->UseManualTime()                                                                     \
      ->Unit(benchmark::kMillisecond)

DISK_VS_MEMORY("GIF 2480x3508 8-bit", kGif);
DISK_VS_MEMORY("PCX 4000x3000 3 planes", kPcx);
DISK_VS_MEMORY("BMP 4000x3000 24-bit", kBmp);
DISK_VS_MEMORY("ZVI 4960x7016 byte runs", kZvi);
DISK_VS_MEMORY("BLK 4960x7016", kBlk);
DISK_VS_MEMORY("image record 2480x3508 8-bit", kRecord);

// The ours sides of QtPeer_utf8.cpp's rows: no slower than Qt on the same files.
BENCHMARK_CAPTURE(ReadFromDisk, gif_qt, BenchFormat::kGif, 1.0)
    ->Name("GIF 2480x3508 8-bit vs Qt QImageReader|ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadFromDisk, bmp_qt, BenchFormat::kBmp, 1.0)
    ->Name("BMP 4000x3000 24-bit vs Qt QImageReader|ours")
    ->Unit(benchmark::kMillisecond);

}  // namespace
