// Big5 to Unicode conversion speed, ours beside glibc iconv's CP950, on 10 MB of text.
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "platform/Big5.h"

namespace {

constexpr std::size_t kTextBytes = 10 * 1024 * 1024;

// A document-like Big5 text, the same on every run: lines of 20 to 60 characters, mostly
// frequently used Chinese characters (A440-C67E), with ASCII blanks, punctuation and digits.
std::string MakeText() {
  std::mt19937 random(950);  // the engine's sequence is fixed by the standard
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> lineLength(20, 60);
  std::uniform_int_distribution<int> lead(0xA4, 0xC6);
  std::uniform_int_distribution<int> trail(0, 156);  // index among 40-7E, A1-FE
  static constexpr std::string_view kAscii = " ,.;:!?()0123456789";
  std::uniform_int_distribution<std::size_t> ascii(0, kAscii.size() - 1);

  std::string text;
  text.reserve(kTextBytes + 2);
  int left = lineLength(random);
  while (text.size() + 2 < kTextBytes) {
    if (left-- == 0) {
      text += "\r\n";
      left = lineLength(random);
    } else if (percent(random) < 8) {
      text += kAscii[ascii(random)];
    } else {
      const int l = lead(random);
      int t = trail(random);
      if (l == 0xC6) t %= 63;  // row C6 holds frequent characters up to C67E only
      text += static_cast<char>(l);
      text += static_cast<char>(t < 63 ? 0x40 + t : 0x62 + t);
    }
  }
  text.append(kTextBytes - text.size(), '.');
  return text;
}

const std::string& Text() {
  static const std::string text = MakeText();
  return text;
}

void Big5ToUtf8(benchmark::State& state) {
  const std::string& text = Text();
  for (auto _ : state) benchmark::DoNotOptimize(platform::Big5ToUtf8(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["target"] = 1.0;  // no slower than glibc's converter
}

void Big5ToUtf32(benchmark::State& state) {
  const std::string& text = Text();
  for (auto _ : state) benchmark::DoNotOptimize(platform::Big5ToUtf32(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// glibc's converter on the same terms as ours: one descriptor, but a fresh output buffer for
// every pass, as each of our calls returns a new string (first touches of fresh memory are a
// large part of the cost on some machines).
void IconvCp950ToUtf8(benchmark::State& state) {
  const std::string& text = Text();
  const iconv_t cd = iconv_open("UTF-8", "CP950");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    state.SkipWithError("iconv has no CP950");
    return;
  }
  const std::size_t room = text.size() * 3 / 2 + 16;
  std::string last;
  for (auto _ : state) {
    const std::unique_ptr<char[]> out(new char[room]);  // left uninitialised, as reserve()
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* to = out.get();
    std::size_t toLeft = room;
    if (iconv(cd, &in, &inLeft, &to, &toLeft) == static_cast<std::size_t>(-1)) {
      state.SkipWithError("iconv stopped before the end of the text");
      break;
    }
    benchmark::DoNotOptimize(out.get());
    benchmark::ClobberMemory();
    if (last.empty()) {
      state.PauseTiming();
      last.assign(out.get(), room - toLeft);
      state.ResumeTiming();
    }
  }
  iconv_close(cd);
  // Both sides must have done the same work for the figures to compare.
  if (!state.error_occurred() && last != platform::Big5ToUtf8(text))
    state.SkipWithError("iconv and Big5ToUtf8 differ");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// "<title>|ours" and "<title>|peer" make one row of scripts/bench's table.
BENCHMARK(Big5ToUtf8)
    ->Name("Big5 to UTF-8, 10 MB text in memory|ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(IconvCp950ToUtf8)
    ->Name("Big5 to UTF-8, 10 MB text in memory|peer")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Big5ToUtf32)->Unit(benchmark::kMillisecond);

}  // namespace
