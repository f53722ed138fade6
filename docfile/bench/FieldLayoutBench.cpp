// A long text as a real document field through 50 pages of a paper with one cell whose inner
// rectangle is the frame of the frame-text benchmarks (text/bench): its whole layout, and what
// the document view does after a keystroke in the middle of page 25 (the word inserted, the
// pages up to 25 laid out). Each row stands against its time budget.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "content/Table.h"
#include "content/TableFrame.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QRNPaper.h"
#include "docfile/QRNPaperList.h"
#include "docfile/TextFrameList.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"
#include "text/bench/LayoutBenchText.h"

namespace {

using namespace layout_bench;

// The text as a document field on a paper whose one cell's inner rectangle is the frame of
// the frame-text benchmarks, for 50 pages.
LinkTextStream& DocumentField() {
  static LinkTextStream* field = [] {
    SetUpFonts();
    Table* table =
        Table::Create(190, 290, 200 + kFrameWidth + 10, 300 + kFrameHeight + 10, 0, 0, 0);
    TableVLine* l = nullptr;
    TableHLine* t = nullptr;
    TableVLine* r = nullptr;
    TableHLine* b = nullptr;
    table->GetBorderLines(l, t, r, b);
    auto* cell = new TableFrame(table, l, t, r, b);
    auto* text = new FrameText;
    SetUpFrame(*text);
    cell->SetText(text);
    auto* cells = new TextFrameList("說明");
    auto* paper = new QRNPaper;
    auto* papers = new QRNPaperList;
    if (!table->GetCells().Append(cell) || !cell->SetName("說明") || !cells->Append(cell) ||
        !paper->AddFrameList(cells))
      std::abort();
    papers->SetDefaultPaper(paper);
    papers->SetPageCount(kFrames);
    auto* stream = new LinkTextStream("說明", papers);
    if (!stream->InsertText(MakeText().c_str(), 0, false, 0, 0, 0, 0xFFFFFF)) std::abort();
    stream->Relayout(nullptr);
    return stream;
  }();
  return *field;
}

void FieldRelayout(benchmark::State& state) {
  LinkTextStream& field = DocumentField();
  for (auto _ : state) field.Relayout(nullptr);
  state.counters["pages"] = field.GetLastPage();
  state.counters["target"] = 1.0;
  if (field.GetLastPage() < kFrames * 9 / 10) state.SkipWithError("the pages held too little text");
}

void FieldTyping(benchmark::State& state) {
  LinkTextStream& field = DocumentField();
  field.Relayout(nullptr);
  std::int32_t first = 0, last = -1;
  field.GetPageRange(25, first, last);
  const std::int32_t typed = (first + last) / 2;
  bool inserted = false;
  for (auto _ : state) {
    // Typing and taking back alternate, so that every round changes page 25 the same way.
    if (!inserted) {
      BaseWord* word =
          field.NewWord(0xA672, 0, -1, 41, 100, 0, 0, 0, nullptr, 0, 0, 0xFFFFFF);  // 字
      if (!field.InsertWord(typed, word, nullptr)) std::abort();
    } else {
      field.DeleteWord(typed);
    }
    inserted = !inserted;
    benchmark::DoNotOptimize(field.LayoutToPage(25, nullptr));
  }
  state.counters["target"] = 1.0;
}

}  // namespace

BENCHMARK(FieldRelayout)
    ->Name("field relayout 50 pages vs 20 ms|ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FullFillBudget)
    ->Name("field relayout 50 pages vs 20 ms|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FieldTyping)
    ->Name("field keystroke on page 25 then layout to page 25 vs 1 ms|ours")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(RefillBudget)
    ->Name("field keystroke on page 25 then layout to page 25 vs 1 ms|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
