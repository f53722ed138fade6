// One character typed into a document of 50 pages: the body field runs over every page, a
// table stands on every fifth. The view shows page 25 at actual size with the caret in the
// middle of that page's text. A round is one key message through the window layer, the
// text laid out again and the invalidated area painted; the median and the 95th percentile
// stand against 16 ms, one frame of the screen (the benchmark's median and p95 rows).
// The same keystroke with the symbol palette open on its footnote page, footnote input on
// (the palette sees every key first), stands against the keystroke with the palette closed;
// and with dictionary input on, the phrase picker beside the view showing the field's
// dictionary of 500 phrases, against dictionary input off.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Settings.h"
#include "content/DocData.h"
#include "content/Table.h"
#include "content/TableList.h"
#include "docfile/DocCatalogue.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "editor/EditViewRequest.h"
#include "editor/ui/QelEditView.h"
#include "editor/ui/bench/ViewBenchDirectories.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/SymbolPalettePage.h"
#include "input/ui/DictionInputWindow.h"
#include "input/ui/SymbolPaletteWindow.h"
#include "platform/Big5.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowMessages.h"
#include "render/FontTables.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"

namespace {

constexpr int kPages = 50;
constexpr int kPage = 25;
constexpr double kFrameMilliseconds = 16.0;
constexpr int kPickCommand = 2310;  // the application's: hands a palette pick to the view
constexpr int kPhrases = 500;
constexpr int kPhrasePickCommand = 2300;  // the application's phrase pick
constexpr int kSwitchDictionaryCommand = 1560;
constexpr int kToggleDictionInput = 2020;  // the view's 詞庫輸入 on and off

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "editor_keystroke_bench: %s %s\n", what, GetErrorText());
  std::abort();
}

std::string B5(const char* utf8) { return platform::Utf8ToBig5(utf8); }

struct Workload : ViewBenchDirectories {
  Workload() {
    if (!Make(ZV_SOURCE_DIR "/data/samples/letter.qrn"))
      Fail("the directories, the catalogue or the paper");
    MakeDocument();
    MakeDictionary();
  }

  /// The description's dictionary: kPhrases phrases in a file of the temporary directory.
  void MakeDictionary() {
    DictionFile file;
    file.SetTitle(B5("常用詞").c_str());
    DictionField* field = file.FindOrAddField(B5("說明詞").c_str());
    if (field == nullptr) Fail("the dictionary");
    for (int i = 0; i < kPhrases; ++i) {
      const std::string phrase = B5("請各校指派聯絡人") + std::to_string(i);
      if (field->AppendWord(phrase.c_str()) == nullptr) Fail("a phrase");
    }
    if (!file.Write((temp / "dictionary.dic").c_str())) Fail("the dictionary file");
  }

  /// The view's request with the dictionary file beside it.
  EditViewRequest DictionaryRequest() const {
    EditViewRequest request = Request();
    request.dictionaryDirectory = temp.path();
    request.dictionaryName = B5("常用詞");
    return request;
  }

  /// The description long enough for kPages pages; the other fields short.
  void MakeDocument() {
    QELFileData doc;
    doc.SetSystemPath(system.c_str());
    doc.SetPaperPath(papers.c_str());
    const std::string paper = B5("示範函用紙");
    doc.AssignPapers(false, paper.c_str(), paper.c_str(), "");
    for (const char* name : {"發文機關", "受文者", "主旨"})
      if (!doc.SetFieldText(B5(name).c_str(), B5("示範縣政府教育處學務科").c_str()))
        Fail("a field");
    const std::string line = B5("一、依本府一一五年度教育施政計畫辦理，請各校指派聯絡人一人。\n");
    std::string items = B5("說明：");
    if (!doc.LoadPapers(nullptr, "", "")) Fail("the papers");
    // Lines are added until the text runs over kPages pages.
    for (int round = 0; round < 40 && doc.CountPages() < kPages; ++round) {
      for (int i = 0; i < 8 * kPages; ++i) items += line;
      if (!doc.SetFieldText(B5("說明").c_str(), items.c_str())) Fail("the description");
      doc.RelayoutFields();
    }
    const int pages = doc.CountPages();
    if (pages < kPages) Fail("too few pages");
    for (int page = 5; page <= pages; page += 5) {
      DocData* layer = doc.GetOrAddPageGraphics(page);
      Table* table = Table::Create(200, 2400, 1200, 2700, 5, 0, 0);
      if (layer == nullptr || table == nullptr || !layer->GetTables().Append(table))
        Fail("a table");
    }
    ClearError();
    if (!doc.Save(document.c_str(), false, false, false, true)) Fail("the save");
  }
};

/// The view on page kPage at actual size, the caret in the middle of the page's text; made
/// once and kept for the program's life (each repetition types one more character).
QelEditView& TypingView() {
  static QelEditView* view = [] {
    static Workload work;
    auto* frame = new platform::TWindow(nullptr, "frame");
    frame->Attr.Style = platform::WS_POPUP | platform::WS_CAPTION | platform::WS_VISIBLE;
    frame->Attr.W = 1000;
    frame->Attr.H = 800;
    if (!frame->Create()) Fail("the frame");
    auto* made = new QelEditView(frame, work.DictionaryRequest());
    made->Attr.W = 980;
    made->Attr.H = 780;
    if (!made->Create()) Fail("the view");
    made->SetupNewDocument();
    LinkTextStream* field = made->GetDocument().FindField(B5("說明").c_str());
    if (field == nullptr) Fail("the description");
    made->GotoPage(kPage, false);
    made->CmActualSize();
    std::int32_t first = 0, last = 0;
    field->GetPageRange(kPage, first, last);
    if (last <= first) Fail("the description is not on the page");
    made->SetCaretStream(field, QelEditView::kFieldStream);
    made->SetCaretIndex(first + (last - first) / 2);
    made->StartTextEditing();
    made->ShowCaret(false);
    made->UpdateWindow();
    platform::PumpMessages();
    return made;
  }();
  return *view;
}

double Percentile95(const std::vector<double>& times) {
  std::vector<double> sorted = times;
  std::sort(sorted.begin(), sorted.end());
  return sorted.empty() ? 0 : sorted[(sorted.size() - 1) * 95 / 100];
}

// One repetition is one keystroke, so the repetitions' statistics are those of single keys.
void TypeOneCharacter(benchmark::State& state) {
  QelEditView& view = TypingView();
  const std::int32_t caret = view.GetCaretIndex();
  const int paints = view.GetPaintCount();
  for (auto _ : state) {
    view.SendMessage(platform::WM_CHAR, 'a', 1);
    view.UpdateWindow();
  }
  state.counters["target"] = 1.0;  // within one frame
  if (view.GetCurrentPage() != kPage) state.SkipWithError("the caret left the page");
  if (view.GetCaretIndex() != caret + 1) state.SkipWithError("the character was not typed");
  if (view.GetPaintCount() == paints) state.SkipWithError("nothing was painted");
}

// The palette beside the view on its footnote page with footnote input on, or closed. Opened
// afresh each time, it reads its page and the input switch from the settings.
void SetPaletteOpen(QelEditView& view, bool open) {
  if (!open) {
    CloseSpecialCodeWindow();
  } else {
    if (!SetSetting("SpecialCode", "CodeKind", std::to_string(kFootnotePage).c_str()) ||
        !SetSetting("SpecialCode", "EnableInput", "1"))
      Fail("the palette's settings");
    SetSpecialCodeWindowOwner(view.GetParent(), kPickCommand);
    OpenSpecialCodeWindow();
    SpecialCodeWindow* palette = GetSpecialCodeWindow();
    if (palette == nullptr || palette->GetPageKind() != kFootnotePage ||
        !palette->IsFootnoteInputOn())
      Fail("the palette on its footnote page with input on");
  }
  platform::PumpMessages();
}

// One key message to the view and the repaint.
void TypeKey(QelEditView& view) {
  view.SendMessage(platform::WM_CHAR, 'a', 1);
  view.UpdateWindow();
}

// One repetition times a key with the window beside the view closed (the peer), then one
// with it open (ours): both sides meet the same load and the same document. After each
// opening or closing a first key goes untimed, since a clerk types many keys beside the
// window, and the one right after its first paint meets caches that the paint has filled.
void TypeBeside(benchmark::State& state, bool ours, void (*setOpen)(QelEditView&, bool)) {
  QelEditView& view = TypingView();
  const std::int32_t caret = view.GetCaretIndex();
  double peerTotal = 0;
  for (auto _ : state) {
    double seconds[2] = {};
    for (const bool open : {false, true}) {
      setOpen(view, open);
      TypeKey(view);
      const double start = platform::SteadySeconds();
      TypeKey(view);
      seconds[open ? 1 : 0] = platform::SteadySeconds() - start;
    }
    state.SetIterationTime(seconds[ours ? 1 : 0]);
    peerTotal += seconds[0];
  }
  setOpen(view, false);
  if (ours) {
    state.counters["target"] = 1.2;
    state.counters["peer in turns"] =
        benchmark::Counter(peerTotal, benchmark::Counter::kAvgIterations);
  }
  if (view.GetCaretIndex() != caret + 4 * static_cast<std::int32_t>(state.iterations()))
    state.SkipWithError("a character was not typed");
}

void TypeBesideThePalette(benchmark::State& state, bool ours) {
  TypeBeside(state, ours, &SetPaletteOpen);
}

// Dictionary input on with the description's dictionary in the picker, or off (the picker
// closed). The view's command switches it; the dictionary is the field's from the first
// time on.
void SetDictionInputOn(QelEditView& view, bool on) {
  static const bool named = [&view] {
    LinkTextStream* field = view.GetDocument().GetMainField(B5("說明").c_str());
    if (field == nullptr) Fail("the description");
    field->SetAltName(B5("說明詞").c_str());
    SetDictionInputWindowOwner(view.GetParent(), kPhrasePickCommand, kSwitchDictionaryCommand);
    return true;
  }();
  static_cast<void>(named);
  if (IsDictionInputWindowOpen() != on) view.SendMessage(platform::WM_COMMAND, kToggleDictionInput);
  if (IsDictionInputWindowOpen() != on) view.SendMessage(platform::WM_COMMAND, kToggleDictionInput);
  if (IsDictionInputWindowOpen() != on) Fail("dictionary input switched");
  if (on && GetDictionInputWindow()->GetLineCount() != kPhrases) Fail("the picker's phrases");
  platform::PumpMessages();
}

// As beside the palette: dictionary input off is the peer, on is ours.
void TypeBesideThePicker(benchmark::State& state, bool ours) {
  TypeBeside(state, ours, &SetDictionInputOn);
}

// The budget the keystroke is judged against: one frame.
void FrameBudget(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(kFrameMilliseconds / 1000.0);
}

}  // namespace

BENCHMARK(TypeOneCharacter)
    ->Name("one character typed on page 25 of 50, key message to repaint vs 16 ms|ours")
    ->Iterations(1)
    ->Repetitions(300)
    ->ComputeStatistics("p95", Percentile95)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FrameBudget)
    ->Name("one character typed on page 25 of 50, key message to repaint vs 16 ms|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypeBesideThePalette, ours, true)
    ->Name("one character typed on page 25 of 50, palette open on footnote input vs closed|ours")
    ->Iterations(1)
    ->Repetitions(300)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypeBesideThePalette, peer, false)
    ->Name("one character typed on page 25 of 50, palette open on footnote input vs closed|peer")
    ->Iterations(1)
    ->Repetitions(300)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypeBesideThePicker, ours, true)
    ->Name(
        "one character typed on page 25 of 50, phrase picker open on 500 phrases vs dictionary "
        "input off|ours")
    ->Iterations(1)
    ->Repetitions(300)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypeBesideThePicker, peer, false)
    ->Name(
        "one character typed on page 25 of 50, phrase picker open on 500 phrases vs dictionary "
        "input off|peer")
    ->Iterations(1)
    ->Repetitions(300)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
