// A hundred recipients merged one after another into a letter of 200 pages, each with its
// name, address and postal code and the letter restored before the next, against the same
// letter laid out a hundred times: the merge lays out again only the fields it changed, so
// it stays within half of that.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/Error.h"
#include "dispatch/AddressBookClient.h"
#include "docfile/QELFileData.h"
#include "editor/PrintRunState.h"
#include "editor/ui/QelEditView.h"
#include "editor/ui/bench/ViewBenchDirectories.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowMessages.h"
#include "shell/RunContext.h"

namespace {

constexpr int kPages = 200;
constexpr int kRecipients = 100;
constexpr double kTarget = 0.5;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "editor_merge_bench: %s %s\n", what, GetErrorText());
  std::abort();
}

std::string UnitName(int i) { return "Unit " + std::to_string(i); }

/// The letter's view with the address fields and a private unit per recipient, made once.
QelEditView& MergeView() {
  static QelEditView* view = [] {
    static ViewBenchDirectories work;
    if (!work.Make(ZV_SOURCE_DIR "/data/samples/letter.qrn") || !work.MakeLongLetter(kPages))
      Fail("the directories or the letter");
    // The units are the document's own: no address-book program is asked.
    CurrentRun().AddressBookLinked = false;
    auto* frame = new platform::TWindow(nullptr, "frame");
    frame->Attr.Style = platform::WS_POPUP | platform::WS_CAPTION | platform::WS_VISIBLE;
    frame->Attr.W = 800;
    frame->Attr.H = 600;
    if (!frame->Create()) Fail("the frame");
    auto* made = new QelEditView(frame, work.Request());
    made->Attr.W = 780;
    made->Attr.H = 580;
    if (!made->Create()) Fail("the view");
    made->SetupNewDocument();
    QELFileData& document = made->GetDocument();
    for (const char* field : {"受文機關地址", "受文機關郵遞區號"}) {
      if (document.GetField(field) == nullptr) Fail("an address field");
    }
    StringList& units = document.GetMultiTargetFields();
    for (int i = 0; i < kRecipients; ++i) {
      const std::string address = "No. " + std::to_string(i) + ", Example Road";
      if (!units.Add(UnitName(i).c_str()) || !units.Add(std::to_string(100 + i).c_str()) ||
          !units.Add(address.c_str())) {
        Fail("a unit");
      }
    }
    document.Layout();
    if (document.CountPages() < kPages) Fail("too few pages");
    return made;
  }();
  return *view;
}

void MergeRecipients(benchmark::State& state) {
  QelEditView& view = MergeView();
  PrintRunState& run = view.GetPrintRun();
  int merged = 0;
  for (auto _ : state) {
    state.PauseTiming();
    run.distributionKind = 1;
    run.active = true;
    run.finished = false;
    run.recipientPhase = 0;
    run.targetField = view.GetDocument().FindField("受文者");
    for (int i = 0; i < kRecipients; ++i) {
      if (!run.principal.Add(RecipientLine(UnitName(i).c_str(), 0, "").c_str())) Fail("a line");
    }
    state.ResumeTiming();
    for (merged = 0; view.MergeNextRecipient(); ++merged) {
    }
    view.RestoreMergedDocument();
  }
  if (merged != kRecipients) state.SkipWithError("not every recipient was merged");
  state.counters["target"] = kTarget;
}

void LayOutHundredTimes(benchmark::State& state) {
  QELFileData& document = MergeView().GetDocument();
  for (auto _ : state) {
    for (int i = 0; i < kRecipients; ++i) document.RelayoutFields();
  }
}

}  // namespace

BENCHMARK(MergeRecipients)
    ->Name("100 recipients merged into a letter of 200 pages vs the letter laid out 100 times|ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LayOutHundredTimes)
    ->Name("100 recipients merged into a letter of 200 pages vs the letter laid out 100 times|peer")
    ->Unit(benchmark::kMillisecond);
