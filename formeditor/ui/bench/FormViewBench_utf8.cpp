// The form view against its time budgets, on a form of one table of 2,400 cells (60 rows of
// 40), each cell holding two characters:
// - the view built on the form's file up to its first paint, against the form loaded and laid
//   out once in turns with it (target 1.5), and against 0.3 s (target 1.0);
// - one character typed into a cell, key message to repaint, against the same keystroke in
//   the document view into the same table on its page (target 1.2), and against 16 ms, one
//   frame of the screen (target 1.0);
// - the undo of a ruling alignment (which keeps the whole table list), command to repaint,
//   against the same undo in the document view with that table on its page (target 1.2).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/Error.h"
#include "content/DocData.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "docfile/QRNFileData.h"
#include "editor/ui/QelEditView.h"
#include "editor/ui/bench/TimedFirstPaint.h"
#include "editor/ui/bench/ViewBenchDirectories.h"
#include "formeditor/ui/QrnEditView.h"
#include "formeditor/ui/bench/FormBench.h"
#include "platform/Clock.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowMessages.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"
#include "text/UndoList.h"

namespace {

constexpr int kRows = 60;
constexpr int kColumns = 40;
constexpr double kBuildBudgetSeconds = 0.3;
constexpr double kFrameMilliseconds = 16.0;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "formeditor_ui_bench: %s %s\n", what, GetErrorText());
  std::abort();
}

/// The table of kRows by kColumns cells, each with two characters, on the page's content.
void AddFilledTable(DocData& content) {
  if (!AddFilledGridTable(content, kRows, kColumns, platform::Utf8ToBig5("甲乙")))
    Fail("the table, its rows, columns and cell texts");
}

struct Workload : ViewBenchDirectories {
  std::string form = temp / "grid.qrn";

  Workload() {
    if (!Make(ZV_SOURCE_DIR "/data/samples/letter.qrn") || !MakeLongLetter(1))
      Fail("the directories, the catalogue, the paper or the document");
    QRNFileData made;
    made.SetName("grid");
    made.SetPaperSize(9, 2100, 2970, 0);
    AddFilledTable(made);
    if (!made.Save(form.c_str(), false)) Fail("the form");
  }

  FormViewRequest Form() const { return FormBenchRequest(*this, form, "grid"); }
};

Workload& Work() {
  static Workload work;
  return work;
}

platform::TWindow& Frame() {
  static platform::TWindow* frame = [] {
    auto* made = new platform::TWindow(nullptr, "frame");
    made->Attr.Style = platform::WS_POPUP | platform::WS_CAPTION | platform::WS_VISIBLE;
    made->Attr.W = 1000;
    made->Attr.H = 800;
    if (!made->Create()) Fail("the frame");
    return made;
  }();
  return *frame;
}

// --- building the view ---------------------------------------------------------------------

/// The view built on the form's file up to its first paint, in seconds; the removal of its
/// frame stays out of the time. Negative when the view was not shown.
double TimedBuild(const FormViewRequest& request) {
  return bench::TimedFirstPaint(1000, 800, [&request](platform::TWindow& frame) {
    auto* view = new QrnEditView(&frame, request);
    view->Attr.W = 980;
    view->Attr.H = 780;
    if (!view->Create()) Fail("the view");
    view->Startup();
    view->UpdateWindow();
    return view->IsConstructed() && view->GetPaintCount() > 0;
  });
}

/// The form loaded and laid out once, in seconds: what building the view costs at the least.
/// The form's removal is in the time, as it has been since the row was set against the view.
double TimedLoadAndLayOutOnce() {
  const double start = platform::SteadySeconds();
  {
    QRNFileData form;
    if (!form.Load(Work().form.c_str())) Fail("the form's load");
    form.AfterLoad(form.GetFontTable());
  }
  return platform::SteadySeconds() - start;
}

// A build is a few milliseconds: the view and the load take turns, so that both meet the
// same load of the machine.
void BuildInTurns(benchmark::State& state, bool ours) {
  const FormViewRequest request = Work().Form();
  TimeStepsInTurns(
      state, ours, 1.5, [&request] { return TimedBuild(request); }, TimedLoadAndLayOutOnce);
}

void BuildTheView(benchmark::State& state) {
  const FormViewRequest request = Work().Form();
  for (auto _ : state) {
    const double seconds = TimedBuild(request);
    if (seconds < 0) {
      state.SkipWithError("not shown");
      return;
    }
    state.SetIterationTime(seconds);
  }
  state.counters["target"] = 1.0;
}

void BuildBudget(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(kBuildBudgetSeconds);
}

// --- one keystroke -------------------------------------------------------------------------

/// The first cell's text at its end, editing.
template <class View>
void CaretInFirstCell(View& view, DocData& content) {
  Table* table = content.GetTables().FirstTable();
  if (table == nullptr) Fail("the table on the page");
  auto* cell = static_cast<TableFrame*>(table->GetCells().First());
  if (cell == nullptr || !view.StartCellText(cell, true)) Fail("the caret in a cell");
  view.StartTextEditing();
  view.UpdateWindow();
  platform::PumpMessages();
}

/// A form view of the filled table in the frame, started and shown.
QrnEditView* NewFormView() {
  auto* made = new QrnEditView(&Frame(), Work().Form());
  made->Attr.W = 980;
  made->Attr.H = 780;
  if (!made->Create()) Fail("the form view");
  made->Startup();
  made->UpdateWindow();
  return made;
}

/// A document view with the filled table on its current page, shown.
QelEditView* NewDocumentView() {
  auto* made = new QelEditView(&Frame(), Work().Request());
  made->Attr.W = 980;
  made->Attr.H = 780;
  if (!made->Create()) Fail("the document view");
  made->SetupNewDocument();
  DocData* page = made->GetDocument().GetOrAddPageGraphics(made->GetCurrentPage());
  if (page == nullptr) Fail("the document's page");
  AddFilledTable(*page);
  // Laid out as a loaded document's table is: unlaid cells draw nothing, which made the
  // document's keystroke look cheaper than the same work in the form.
  page->AfterLoad(made->GetDocument().GetFontData());
  made->UpdateWindow();
  return made;
}

QrnEditView& TypingForm() {
  static QrnEditView* view = [] {
    QrnEditView* made = NewFormView();
    CaretInFirstCell(*made, made->GetForm());
    return made;
  }();
  return *view;
}

QelEditView& TypingDocument() {
  static QelEditView* view = [] {
    QelEditView* made = NewDocumentView();
    CaretInFirstCell(*made, *made->GetDocument().GetPageGraphics(made->GetCurrentPage()));
    return made;
  }();
  return *view;
}

template <class View>
double TimedKey(View& view) {
  const double start = platform::SteadySeconds();
  view.SendMessage(platform::WM_CHAR, 'a', 1);
  view.UpdateWindow();
  return platform::SteadySeconds() - start;
}

void TypeInACell(benchmark::State& state, bool ours) {
  QrnEditView& form = TypingForm();
  QelEditView& document = TypingDocument();
  const std::int32_t caret = form.GetCaretIndex();
  const std::int32_t peerCaret = document.GetCaretIndex();
  TimeStepsInTurns(
      state, ours, 1.2, [&form] { return TimedKey(form); },
      [&document] { return TimedKey(document); });
  if (ours && form.GetCaretIndex() == caret)
    state.SkipWithError("the character was not typed");
  else if (!ours && document.GetCaretIndex() == peerCaret)
    state.SkipWithError("the document view typed nothing");
}

void TypeAlone(benchmark::State& state) {
  QrnEditView& form = TypingForm();
  for (auto _ : state) state.SetIterationTime(TimedKey(form));
  state.counters["target"] = 1.0;
}

void FrameBudget(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(kFrameMilliseconds / 1000.0);
}

// --- undo ------------------------------------------------------------------------------------

constexpr unsigned kAlignRulings = 1220;

/// Views of the filled table without a caret, for the undo rows.
QrnEditView& UndoForm() {
  static QrnEditView* view = NewFormView();
  return *view;
}

QelEditView& UndoDocument() {
  static QelEditView* view = NewDocumentView();
  return *view;
}

/// The step recorded untimed, then its undo timed from the command to the repaint; a
/// negative time when nothing was undone.
template <class View>
double TimedUndo(View& view) {
  view.RecordUndo(kAlignRulings);
  if (!view.GetUndoList().CanUndo()) return -1;
  const double start = platform::SteadySeconds();
  view.RouteCommand(ContentEditView::kUndo);
  view.UpdateWindow();
  const double took = platform::SteadySeconds() - start;
  return view.GetUndoList().CanUndo() ? -1 : took;
}

void UndoAlignment(benchmark::State& state, bool ours) {
  QrnEditView& form = UndoForm();
  QelEditView& document = UndoDocument();
  TimeStepsInTurns(
      state, ours, 1.2, [&form] { return TimedUndo(form); },
      [&document] { return TimedUndo(document); });
}

}  // namespace

BENCHMARK_CAPTURE(BuildInTurns, ours, true)
    ->Name("form of 2400 filled cells built to its first paint vs loaded and laid out once|ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildInTurns, peer, false)
    ->Name("form of 2400 filled cells built to its first paint vs loaded and laid out once|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BuildTheView)
    ->Name("form of 2400 filled cells built to its first paint vs 0.3 s|ours")
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BuildBudget)
    ->Name("form of 2400 filled cells built to its first paint vs 0.3 s|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypeInACell, ours, true)
    ->Name("one character typed in a cell, form view vs document view with that table|ours")
    ->Iterations(1)
    ->Repetitions(200)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TypeInACell, peer, false)
    ->Name("one character typed in a cell, form view vs document view with that table|peer")
    ->Iterations(1)
    ->Repetitions(200)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TypeAlone)
    ->Name("one character typed in a cell of the form, key message to repaint vs 16 ms|ours")
    ->Iterations(1)
    ->Repetitions(200)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FrameBudget)
    ->Name("one character typed in a cell of the form, key message to repaint vs 16 ms|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UndoAlignment, ours, true)
    ->Name("undo of a ruling alignment on 2400 filled cells, form view vs document view|ours")
    ->Iterations(1)
    ->Repetitions(50)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UndoAlignment, peer, false)
    ->Name("undo of a ruling alignment on 2400 filled cells, form view vs document view|peer")
    ->Iterations(1)
    ->Repetitions(50)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
