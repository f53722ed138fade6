// Laying a long text out through frames: 50 frames of an A4 page's text area filled in turn
// from one frame text whose rectangle moves, as a field flows; and the re-fill of two frames
// after one character is typed in the middle of frame 25. Each row stands against its time
// budget. (The same text as a document field through the pages of a paper is benchmarked in
// docfile/bench, where papers live.)
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "text/FrameText.h"
#include "text/bench/LayoutBenchText.h"

namespace {

using namespace layout_bench;

// The field's one frame text.
FrameText& Field() {
  static FrameText* field = [] {
    SetUpFonts();
    auto* text = new FrameText;
    SetUpFrame(*text);
    if (!text->InsertText(MakeText().c_str(), 0, false, 0, 0, 0, 0xFFFFFF)) std::abort();
    return text;
  }();
  return *field;
}

/// Fills the frames from `first` on, starting at word `from`; each frame's first index goes
/// to starts. The first index left over.
std::int32_t FillFrames(FrameText& field, int first, int last, std::int32_t from,
                        std::vector<std::int32_t>& starts) {
  for (int k = first; k <= last; ++k) {
    starts[k] = from;
    // Facing pages: the text area sits 50 units further right on every other page.
    const int left = 200 + k % 2 * 50;
    field.SetRect(left, 300, left + kFrameWidth, 300 + kFrameHeight);
    from = field.Layout(nullptr, from);
  }
  return from;
}

void FullFill(benchmark::State& state) {
  FrameText& field = Field();
  std::vector<std::int32_t> starts(kFrames);
  std::int32_t end = 0;
  for (auto _ : state) {
    field.InvalidateFrom(0);
    end = FillFrames(field, 0, kFrames - 1, 0, starts);
    benchmark::DoNotOptimize(end);
  }
  state.counters["words"] = end;
  state.counters["target"] = 1.0;
  if (end < field.GetCount() * 9 / 10) state.SkipWithError("the frames held too little text");
}

void RefillAfterTyping(benchmark::State& state) {
  FrameText& field = Field();
  std::vector<std::int32_t> starts(kFrames + 1);
  field.InvalidateFrom(0);
  FillFrames(field, 0, kFrames - 1, 0, starts);
  const std::int32_t typed = (starts[24] + starts[25]) / 2;
  bool inserted = false;
  for (auto _ : state) {
    // Typing and taking back alternate, so that every round changes frame 25 the same way.
    if (!inserted) {
      if (!field.InsertText("字", typed, false, 0, 0, 0, 0xFFFFFF)) std::abort();
    } else {
      field.DeleteWord(typed);
    }
    inserted = !inserted;
    benchmark::DoNotOptimize(FillFrames(field, 23, 24, starts[23], starts));
  }
  state.counters["target"] = 1.0;
}

}  // namespace

BENCHMARK(FullFill)->Name("frame text fill 50 frames vs 20 ms|ours")->Unit(benchmark::kMillisecond);
BENCHMARK(FullFillBudget)
    ->Name("frame text fill 50 frames vs 20 ms|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RefillAfterTyping)
    ->Name("frame text re-fill 2 frames after typing vs 1 ms|ours")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(RefillBudget)
    ->Name("frame text re-fill 2 frames after typing vs 1 ms|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
