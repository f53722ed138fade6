// Automatic field naming (command 1520) on a form of one table of 2,400 cells (60 rows of
// 40), every other column a label reading two characters and the columns between empty, so
// that 1,200 cells are named by their labels: the command, options dialog answered, to the
// repaint, against the table list's field template alone on a copy of the form's tables
// (target 1.3: the view adds the names shown, one undo copy and one repaint), the two timed
// in turns.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "base/Error.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "dialogs/ui/SetStylesManageData.h"
#include "docfile/QRNFileData.h"
#include "editor/ui/bench/ViewBenchDirectories.h"
#include "formeditor/ui/QrnEditView.h"
#include "formeditor/ui/bench/FormBench.h"
#include "platform/Clock.h"
#include "platform/ui/DialogResourceTable.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/WindowMessages.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"

namespace {

constexpr int kRows = 60;
constexpr int kColumns = 40;
constexpr int kAutoFieldNames = 1520;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "formeditor_ui_bench naming: %s %s\n", what, GetErrorText());
  std::abort();
}

/// The grid, its even columns labelled.
void AddLabelledTable(DocData& content) {
  // Cells above 4.5 mm a side.
  Table* table = AddGridTable(content, kRows, kColumns, 2900);
  if (table == nullptr) Fail("the table, its rows and columns");
  const std::string words = platform::Utf8ToBig5("金額");
  LinkList& cells = table->GetCells();
  for (Object* o = cells.First(); o != nullptr; o = cells.Next(o)) {
    auto* cell = static_cast<TableFrame*>(o);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cell->GetRect(x1, y1, x2, y2);
    // The column by the cell's middle: the rulings lie on whole units.
    if (((x1 + x2) / 2 - 100) * kColumns / 1900 % 2 != 0) continue;
    if (!PutCellText(*cell, words)) Fail("a label");
  }
}

struct NamingWork : ViewBenchDirectories {
  std::string form = temp / "labels.qrn";

  NamingWork() {
    if (!Make(ZV_SOURCE_DIR "/data/samples/letter.qrn")) Fail("the directories");
    QRNFileData made;
    made.SetName("labels");
    made.SetPaperSize(9, 2100, 2970, 0);
    AddLabelledTable(made);
    if (!made.Save(form.c_str(), false)) Fail("the form");
    std::ifstream file(ZV_SOURCE_DIR "/resources/dialogs/258.dlg");
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    if (!platform::DialogResourceTable::Register(text.str(), error)) Fail(error.c_str());
  }

  FormViewRequest Form() const { return FormBenchRequest(*this, form, "labels"); }
};

NamingWork& Work() {
  static NamingWork work;
  return work;
}

// Each run on both sides starts from the form's file, as a clerk starts it on a form just
// opened: the cells showing their texts, no names given. A form named and cleared again and
// again would hold its cells where earlier runs left them, which the peer's never does.

/// 1520 on the form opened in a view of its own, timed from the command to the repaint; a
/// negative time when nothing was named.
double TimedCommand() {
  std::unique_ptr<platform::TWindow> frame = NewBenchFrame();
  QrnEditView* view = frame != nullptr ? NewBenchFormView(*frame, Work().Form()) : nullptr;
  if (view == nullptr) Fail("the form view");
  const auto handler = view->Responses.FindCommand(kAutoFieldNames);
  if (!handler) Fail("the command");
  const double start = platform::SteadySeconds();
  handler();
  view->UpdateWindow();
  const double took = platform::SteadySeconds() - start;
  TableFrame* cell = nullptr;
  const bool named = view->GetForm().GetTables().FirstNamedCell(cell) != nullptr;
  frame.reset();
  platform::PumpMessages();
  return named ? took : -1;
}

/// The field template alone on the tables of the form loaded and laid out; a negative time
/// when nothing was named.
double TimedTemplate() {
  QRNFileData copy;
  if (!copy.Load(Work().form.c_str())) Fail("the form's load");
  copy.AfterLoad(copy.GetFontTable());
  TableList& tables = copy.GetTables();
  const std::string base = platform::Utf8ToBig5("本文");
  const double start = platform::SteadySeconds();
  const bool applied =
      tables.ApplyFieldTemplate(Work().system.c_str(), 1, base.c_str(), 3, true, true, false);
  const double took = platform::SteadySeconds() - start;
  TableFrame* cell = nullptr;
  return applied && tables.FirstNamedCell(cell) != nullptr ? took : -1;
}

/// Turns a side: the medians of twenty moved by a fifth from run to run on a loaded machine.
constexpr int kTurns = 60;

void NameInTurns(benchmark::State& state, bool ours) {
  const auto previous =
      platform::TDialog::SetExecuteHook([](platform::TDialog& dialog) { dialog.CmOk(); });
  TimeStepsInTurns(state, ours, 1.3, TimedCommand, TimedTemplate);
  platform::TDialog::SetExecuteHook(previous);
}

}  // namespace

BENCHMARK_CAPTURE(NameInTurns, ours, true)
    ->Name("1,200 cells named by command 1520 to the repaint vs the field template alone|ours")
    ->Iterations(1)
    ->Repetitions(kTurns)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NameInTurns, peer, false)
    ->Name("1,200 cells named by command 1520 to the repaint vs the field template alone|peer")
    ->Iterations(1)
    ->Repetitions(kTurns)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
