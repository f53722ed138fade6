// Saving a form of one table of 2,400 cells (60 rows of 40), each cell holding two characters:
// command 1112 with SaveBackup set (the old form copied to its previous version, then the
// form written and put in place) against the form written to a new file alone (target 2.5:
// one copy of the file more), the two taking turns.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "docfile/QRNFileData.h"
#include "editor/ui/bench/ViewBenchDirectories.h"
#include "formeditor/ui/QrnEditView.h"
#include "formeditor/ui/bench/FormBench.h"
#include "platform/Clock.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowMessages.h"

namespace {

constexpr int kRows = 60;
constexpr int kColumns = 40;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "formeditor_ui_bench saving: %s %s\n", what, GetErrorText());
  std::abort();
}

struct SaveWorkload : ViewBenchDirectories {
  std::string form = temp / "grid.qrn";
  std::string copy = temp / "copy.qrn";

  SaveWorkload() {
    if (!Make(ZV_SOURCE_DIR "/data/samples/letter.qrn"))
      Fail("the directories, the catalogue or the paper");
    QRNFileData made;
    made.SetName("grid");
    made.SetPaperSize(9, 2100, 2970, 0);
    if (!AddFilledGridTable(made, kRows, kColumns, platform::Utf8ToBig5("甲乙"))) Fail("the table");
    if (!made.Save(form.c_str(), false)) Fail("the form");
  }
};

SaveWorkload& Work() {
  static SaveWorkload work;
  return work;
}

QrnEditView& SavingView() {
  static QrnEditView* view = [] {
    QrnEditView* made = NewBenchFormView(FormBenchRequest(Work(), Work().form, "grid"));
    if (made == nullptr) Fail("the form view");
    if (!made->GetSettings().saveBackup) Fail("SaveBackup, on unless a setting turns it off");
    return made;
  }();
  return *view;
}

/// Command 1112 on the view, in seconds; negative when the form stayed modified.
double TimedViewSave(QrnEditView& view) {
  const double start = platform::SteadySeconds();
  view.SendMessage(platform::WM_COMMAND, QrnEditView::kFileSave);
  const double seconds = platform::SteadySeconds() - start;
  return view.IsModified() ? -1.0 : seconds;
}

/// The loaded form written to a file that is not there, in seconds (the removal of the last
/// one untimed); negative when it was not written.
double TimedNewFile(QRNFileData& loaded) {
  (void)RemoveFile(Work().copy.c_str(), true);
  const double start = platform::SteadySeconds();
  const bool saved = loaded.Save(Work().copy.c_str(), false);
  const double seconds = platform::SteadySeconds() - start;
  return saved ? seconds : -1.0;
}

// A save is a few milliseconds, most of them the disk's: the two take turns, so that both
// meet the same load of the machine and of its disk.
void SaveInTurns(benchmark::State& state, bool ours) {
  QrnEditView& view = SavingView();
  QRNFileData loaded;
  if (!loaded.Load(Work().form.c_str())) Fail("the form read");
  TimeStepsInTurns(
      state, ours, 2.5, [&view] { return TimedViewSave(view); },
      [&loaded] { return TimedNewFile(loaded); });
  if (!FileExists((Work().temp / "grid.zv#").c_str())) Fail("the previous version");
}

}  // namespace

BENCHMARK_CAPTURE(SaveInTurns, ours, true)
    ->Name(
        "form of 2400 filled cells saved with its previous version vs written to a new file|ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveInTurns, peer, false)
    ->Name(
        "form of 2400 filled cells saved with its previous version vs written to a new file|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
