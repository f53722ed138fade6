// A long text as a real document field through 50 pages of a paper with one cell whose inner
// rectangle is the frame of the frame-text benchmarks (text/bench): its whole layout, and what
// the document view does after a keystroke in the middle of page 25 (the word inserted, the
// pages up to 25 laid out). Each row stands against its time budget. Last, the whole layout of
// one field of a single paragraph of 64 KB, 512 KB and 2 MB: its time per character must not
// grow with the field (the long paragraph and the short ones take turns), and the largest has
// a budget of its own.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <string>

#include "base/bench/InTurns.h"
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

// A document field holding the words (Big5 text), on a paper whose one cell's inner rectangle
// is the frame's, for 50 pages (later pages take the same paper).
LinkTextStream* MakeDocumentField(const std::string& words) {
  SetUpFonts();
  Table* table = Table::Create(190, 290, 200 + kFrameWidth + 10, 300 + kFrameHeight + 10, 0, 0, 0);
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
  if (!stream->InsertText(words.c_str(), 0, false, 0, 0, 0, 0xFFFFFF)) std::abort();
  return stream;
}

// The text of the frame-text benchmarks as a document field, laid out once.
LinkTextStream& DocumentField() {
  static LinkTextStream* field = [] {
    LinkTextStream* stream = MakeDocumentField(MakeText());
    stream->Relayout(nullptr);
    return stream;
  }();
  return *field;
}

// One paragraph of `bytes` bytes of Chinese characters and punctuation, without a line end:
// the subject of a letter pasted in whole, from a fixed seed.
std::string MakeParagraph(std::size_t bytes) {
  static const char* const kCharacters[] = {"的", "一", "是", "在", "不", "了", "有",
                                            "和", "人", "這", "中", "大", "為", "上",
                                            "個", "國", "，", "。", "、", "；"};
  std::mt19937 random(48);
  std::string text;
  while (text.size() < bytes) text += kCharacters[random() % std::size(kCharacters)];
  return text;
}

// The field of one paragraph of so many kilobytes, made once.
LinkTextStream& ParagraphField(int kilobytes) {
  static std::map<int, LinkTextStream*> fields;
  LinkTextStream*& field = fields[kilobytes];
  if (field == nullptr) field = MakeDocumentField(MakeParagraph(std::size_t(kilobytes) * 1024));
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

// `times` whole layouts of the field of one paragraph of so many kilobytes; false when it was
// not laid out to its end.
bool LayOutParagraph(int kilobytes, int times) {
  LinkTextStream& field = ParagraphField(kilobytes);
  for (int round = 0; round < times; ++round) field.Relayout(nullptr);
  return field.IsLaidOut();
}

constexpr double kLinear = 1.5;  // growth rows: within 50% of linear

// A growth row: the long paragraph laid out once and the short one as many times as it is
// shorter take turns, so that both meet the same load of the machine.
void ParagraphGrowth(benchmark::State& state, int kilobytes, bench::Side side) {
  constexpr int kShort = 64;
  const int times = kilobytes / kShort;
  bench::TimeInTurns(
      state, side, 1, [kilobytes](std::size_t) { return LayOutParagraph(kilobytes, 1); },
      [times](std::size_t) { return LayOutParagraph(kShort, times); },
      "the field was not laid out to its end");
  if (side == bench::Side::kOurs) {
    state.counters["pages"] = ParagraphField(kilobytes).GetLastPage();
    state.counters["target"] = kLinear;
  }
}

void Paragraph2MAgainstBudget(benchmark::State& state) {
  LinkTextStream& field = ParagraphField(2048);
  for (auto _ : state) field.Relayout(nullptr);
  state.counters["pages"] = field.GetLastPage();
  if (!field.IsLaidOut()) state.SkipWithError("the field was not laid out to its end");
  state.counters["target"] = 1.0;
}

void ParagraphBudget(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(2.0);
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
BENCHMARK_CAPTURE(ParagraphGrowth, 2m_ours, 2048, bench::Side::kOurs)
    ->Name("field of one paragraph laid out, 2 MB vs 32 x 64 KB|ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParagraphGrowth, 2m_peer, 2048, bench::Side::kPeer)
    ->Name("field of one paragraph laid out, 2 MB vs 32 x 64 KB|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParagraphGrowth, 512k_ours, 512, bench::Side::kOurs)
    ->Name("field of one paragraph laid out, 512 KB vs 8 x 64 KB|ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParagraphGrowth, 512k_peer, 512, bench::Side::kPeer)
    ->Name("field of one paragraph laid out, 512 KB vs 8 x 64 KB|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Paragraph2MAgainstBudget)
    ->Name("field of one paragraph laid out, 2 MB vs 2 s|ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ParagraphBudget)
    ->Name("field of one paragraph laid out, 2 MB vs 2 s|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
