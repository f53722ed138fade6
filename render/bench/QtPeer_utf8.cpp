// Qt's image reader on the benchmark's files, the peer of our GIF and BMP readers. Built
// without the Big5 execution charset, since it includes Qt's headers.
#include <benchmark/benchmark.h>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <string>

#include "render/bench/BenchImages.h"

namespace {

void ReadWithQt(benchmark::State& state, BenchFormat format, const char* qtFormat) {
  const std::string path = BenchFile(format, BenchDirectory());
  if (path.empty()) {
    state.SkipWithError("the input cannot be written");
    return;
  }
  for (auto _ : state) {
    QImageReader reader(QString::fromStdString(path), qtFormat);
    const QImage image = reader.read();
    if (image.isNull()) {
      state.SkipWithError(reader.errorString().toStdString().c_str());
      break;
    }
    benchmark::DoNotOptimize(image.constBits());
  }
}

BENCHMARK_CAPTURE(ReadWithQt, gif, BenchFormat::kGif, "gif")
    ->Name("GIF 2480x3508 8-bit vs Qt QImageReader|peer")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadWithQt, bmp, BenchFormat::kBmp, "bmp")
    ->Name("BMP 4000x3000 24-bit vs Qt QImageReader|peer")
    ->Unit(benchmark::kMillisecond);

}  // namespace
