// Saving a form of one table of 2,400 cells (60 rows of 40), each cell holding two characters:
// command 1112 with SaveBackup set (the old form copied to its previous version, then the
// form written and put in place) against the form written to a new file alone (target 2.5:
// one copy of the file more).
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

void SaveWithThePreviousVersion(benchmark::State& state) {
  QrnEditView& view = SavingView();
  for (auto _ : state) {
    view.SendMessage(platform::WM_COMMAND, QrnEditView::kFileSave);
    if (view.IsModified()) Fail("the save");
  }
  if (!FileExists((Work().temp / "grid.zv#").c_str())) Fail("the previous version");
  state.counters["target"] = 2.5;
}

void SaveToANewFile(benchmark::State& state) {
  QRNFileData loaded;
  if (!loaded.Load(Work().form.c_str())) Fail("the form read");
  for (auto _ : state) {
    state.PauseTiming();
    (void)RemoveFile(Work().copy.c_str(), true);
    state.ResumeTiming();
    if (!loaded.Save(Work().copy.c_str(), false)) Fail("the new file");
  }
}

}  // namespace

BENCHMARK(SaveWithThePreviousVersion)
    ->Name(
        "form of 2400 filled cells saved with its previous version vs written to a new file|ours")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(SaveToANewFile)
    ->Name(
        "form of 2400 filled cells saved with its previous version vs written to a new file|peer")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
