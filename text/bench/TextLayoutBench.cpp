// Laying a long field out through the frames of its pages: 50 frames of an A4 page's text
// area filled in turn from one frame text whose rectangle moves, as a field flows; and the
// re-fill of two frames after one character is typed in the middle of frame 25. Then the same
// text as a real field through 50 pages of a paper with one cell: its whole layout, and what
// the document view does after a keystroke in the middle of page 25 (the word inserted, the
// pages up to 25 laid out). Each row stands against its time budget. Widths come from fixed
// test faces, so the figures do not depend on the installed fonts. Last, the whole layout of
// one field of a single paragraph of 64 KB, 512 KB and 2 MB: its time per character must
// not grow with the field, and the largest has a budget of its own.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "content/Table.h"
#include "content/TableFrame.h"
#include "docfile/QRNPaper.h"
#include "docfile/QRNPaperList.h"
#include "docfile/TextFrameList.h"
#include "platform/draw/FontTypes.h"
#include "render/FontTable.h"
#include "render/FontTables.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"
#include "text/LinkTextStream.h"

namespace {

constexpr int kFrames = 50;
constexpr int kFrameWidth = 1700;
constexpr int kFrameHeight = 2500;
constexpr int kWords = 70000;
constexpr double kFullFillBudget = 20e-3;
constexpr double kRefillBudget = 1e-3;

void SetUpFonts() {
  static const bool done = [] {
    InitGraphicsFrom({{"細明體", platform::kChineseBig5CharSet, 0x31, 128, 256, 256},
                      {"Arial", platform::kAnsiCharSet, 0x22, 148, 256, 286}});
    FontTable::Widths widths;
    for (int code = 32; code < 127; ++code) widths.width[code] = 56 + code % 24;
    widths.widestDigit = 70;
    FontTable& all = GetFontTables().allFonts;
    for (int i = 0; i < all.Count(); ++i) all.SetWidths(i, widths);
    return true;
  }();
  static_cast<void>(done);
}

// Chinese paragraphs of 150-400 characters with the punctuation of the line rules, an English
// word and digits in each, from a fixed seed.
std::string MakeText() {
  static const char* const kChinese[] = {"的", "一", "是", "在", "不", "了", "有", "和", "人",
                                         "這", "中", "大", "為", "上", "個", "國", "我", "以",
                                         "要", "他", "時", "來", "用", "們", "生", "到", "作",
                                         "地", "於", "出", "就", "分", "對", "成", "會", "可"};
  static const char* const kPunctuation[] = {"，", "，", "，", "。", "、", "；", "：", "？",
                                             "！", "「", "」", "（", "）", "《", "》"};
  static const char* const kEnglish[] = {"government",  "document", "hyphenation",   "frame",
                                         "information", "Taiwan",   "administration"};
  std::mt19937 random(18);
  std::string text;
  int words = 0;
  while (words < kWords) {
    const int length = std::uniform_int_distribution<int>(150, 400)(random);
    const int english = std::uniform_int_distribution<int>(0, length - 1)(random);
    const int digits = std::uniform_int_distribution<int>(0, length - 1)(random);
    for (int i = 0; i < length; ++i, ++words) {
      if (i == english) {
        const std::string word = kEnglish[random() % std::size(kEnglish)];
        text += " " + word + " ";
        words += static_cast<int>(word.size()) + 2;
      }
      if (i == digits) {
        text += std::to_string(random() % 100000);
        words += 5;
      }
      if (random() % 9 == 0)
        text += kPunctuation[random() % std::size(kPunctuation)];
      else
        text += kChinese[random() % std::size(kChinese)];
    }
    text += "\n";
    ++words;
  }
  return text;
}

// The settings of the budget.
void SetUpFrame(FrameText& text) {
  text.SetDefaultSize(41);
  text.SetCharSpacing(2);
  text.SetLineSpacing(25);
  text.SetParagraphSpacing(25);
  text.SetLineAlign(0);
  text.SetAvoidEdgePunct(true);
  text.SetShrinkToFit(false);
  text.SetEnglishBreak(FrameText::kBreakSyllables);
}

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

// The text of MakeText as a document field, laid out once.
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

// `times` whole layouts of the field of one paragraph of so many kilobytes.
void ParagraphLayout(benchmark::State& state, int kilobytes, int times, double target) {
  LinkTextStream& field = ParagraphField(kilobytes);
  for (auto _ : state)
    for (int round = 0; round < times; ++round) field.Relayout(nullptr);
  state.counters["pages"] = field.GetLastPage();
  if (!field.IsLaidOut()) state.SkipWithError("the field was not laid out to its end");
  if (target > 0) state.counters["target"] = target;
}

constexpr double kLinear = 1.5;  // growth rows: within 50% of linear

void Paragraph2M(benchmark::State& s) { ParagraphLayout(s, 2048, 1, kLinear); }
void Paragraph512K(benchmark::State& s) { ParagraphLayout(s, 512, 1, kLinear); }
void Paragraph64KTimes32(benchmark::State& s) { ParagraphLayout(s, 64, 32, 0); }
void Paragraph64KTimes8(benchmark::State& s) { ParagraphLayout(s, 64, 8, 0); }
void Paragraph2MAgainstBudget(benchmark::State& s) { ParagraphLayout(s, 2048, 1, 1.0); }

void ParagraphBudget(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(2.0);
}

void FullFillBudget(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(kFullFillBudget);
}

void RefillBudget(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(kRefillBudget);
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
BENCHMARK(RefillBudget)
    ->Name("frame text re-fill 2 frames after typing vs 1 ms|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Paragraph2M)
    ->Name("field of one paragraph laid out, 2 MB vs 32 x 64 KB|ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Paragraph64KTimes32)
    ->Name("field of one paragraph laid out, 2 MB vs 32 x 64 KB|peer")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Paragraph512K)
    ->Name("field of one paragraph laid out, 512 KB vs 8 x 64 KB|ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Paragraph64KTimes8)
    ->Name("field of one paragraph laid out, 512 KB vs 8 x 64 KB|peer")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Paragraph2MAgainstBudget)
    ->Name("field of one paragraph laid out, 2 MB vs 2 s|ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ParagraphBudget)
    ->Name("field of one paragraph laid out, 2 MB vs 2 s|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
