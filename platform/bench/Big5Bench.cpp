// Big5 to Unicode conversion speed, ours beside glibc iconv's CP950, on 10 MB of text, into
// UTF-8 and into UTF-32, and on 50 MB into UTF-8: an output larger than the C library keeps
// in its heap between calls, so that each call takes fresh memory from the system.
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Big5.h"
#include "platform/bench/Big5BenchText.h"

namespace {

constexpr std::size_t kTextBytes = 10 * 1024 * 1024;
constexpr std::size_t kLargeTextBytes = 50 * 1024 * 1024;

// The text of kTextBytes or kLargeTextBytes, each made at its first use.
const std::string& Text(std::size_t bytes = kTextBytes) {
  if (bytes == kLargeTextBytes) {
    static const std::string large = platform::bench::MakeBig5Text(kLargeTextBytes);
    return large;
  }
  static const std::string text = platform::bench::MakeBig5Text(kTextBytes);
  return text;
}

void Big5ToUtf8(benchmark::State& state, std::size_t bytes) {
  const std::string& text = Text(bytes);
  for (auto _ : state) benchmark::DoNotOptimize(platform::Big5ToUtf8(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["target"] = 1.0;  // no slower than glibc's converter
}

void Big5ToUtf32(benchmark::State& state) {
  const std::string& text = Text();
  for (auto _ : state) benchmark::DoNotOptimize(platform::Big5ToUtf32(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  // For information (no target): the conversion to code points beside glibc's.
}

/// Our conversion's bytes, in the encoding iconv is asked for.
std::string OursUtf8(const std::string& text) { return platform::Big5ToUtf8(text); }

std::string OursUtf32(const std::string& text) {
  const std::u32string wide = platform::Big5ToUtf32(text);
  return {reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(char32_t)};
}

constexpr const char* kUtf32Native =
    std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";

// glibc's converter on the same terms as ours: one descriptor, but a fresh output buffer for
// every pass, as each of our calls returns a new string (first touches of fresh memory are a
// large part of the cost on some machines; ours asks for large pages for an output of
// megabytes, the buffer here is the C library's memory as a program calling iconv has it).
// `perTwoBytes` is the most output bytes two input bytes make.
void IconvCp950To(benchmark::State& state, const char* toCode, std::size_t perTwoBytes,
                  std::string (*ours)(const std::string&), std::size_t bytes = kTextBytes) {
  const std::string& text = Text(bytes);
  const iconv_t cd = iconv_open(toCode, "CP950");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    state.SkipWithError("iconv has no CP950");
    return;
  }
  const std::size_t room = text.size() * perTwoBytes / 2 + 16;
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
  if (!state.error_occurred() && last != ours(text)) state.SkipWithError("iconv and ours differ");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// "<title>|ours" and "<title>|peer" make one row of scripts/bench's table.
BENCHMARK_CAPTURE(Big5ToUtf8, ten, kTextBytes)
    ->Name("Big5 to UTF-8, 10 MB text in memory|ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IconvCp950To, utf8, "UTF-8", 3, &OursUtf8)
    ->Name("Big5 to UTF-8, 10 MB text in memory|peer")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Big5ToUtf8, fifty, kLargeTextBytes)
    ->Name("Big5 to UTF-8, 50 MB text in memory|ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IconvCp950To, utf8_large, "UTF-8", 3, &OursUtf8, kLargeTextBytes)
    ->Name("Big5 to UTF-8, 50 MB text in memory|peer")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Big5ToUtf32)
    ->Name("Big5 to UTF-32, 10 MB text in memory|ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IconvCp950To, utf32, kUtf32Native, 8, &OursUtf32)
    ->Name("Big5 to UTF-32, 10 MB text in memory|peer")
    ->Unit(benchmark::kMillisecond);

}  // namespace
