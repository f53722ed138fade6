// A document view opened on a document of 200 pages: fields over every page of the sample
// letter's paper, a table and an image on every tenth page. One round builds the view from
// its request, makes its window, runs the new-document set-up and paints the first page, as
// the window opener does. It stands against a budget of half a second, and, in turns with it,
// beside the same document loaded and laid out once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Settings.h"
#include "base/bench/InTurns.h"
#include "content/DocData.h"
#include "content/Table.h"
#include "content/TableList.h"
#include "docfile/DocCatalogue.h"
#include "docfile/QELFileData.h"
#include "editor/EditViewRequest.h"
#include "editor/ui/QelEditView.h"
#include "editor/ui/bench/TimedFirstPaint.h"
#include "editor/ui/bench/ViewBenchDirectories.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowMessages.h"
#include "render/FontTables.h"
#include "render/ImageData.h"
#include "render/ImageFormats.h"
#include "render/ImageList.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

constexpr int kPages = 200;

/// The workload cannot be made: says why (with any pending error) and stops.
[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "editor_open_bench: %s %s\n", what, GetErrorText());
  std::abort();
}

std::string Le(std::uint32_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
  return out;
}

/// A 24-bit bitmap of 16 x 16 grey pixels.
std::string GreyBitmap() {
  const std::string pixels(16 * 16 * 3, '\x80');
  return "BM" + Le(54 + pixels.size(), 4) + Le(0, 4) + Le(54, 4) + Le(40, 4) + Le(16, 4) +
         Le(16, 4) + Le(1, 2) + Le(24, 2) + Le(0, 4) + Le(pixels.size(), 4) + Le(2835, 4) +
         Le(2835, 4) + Le(0, 4) + Le(0, 4) + pixels;
}
constexpr double kBudgetSeconds = 0.5;
/// The view's window, set-up and first paint cost at most this much beyond a load and one
/// layout of every field.
constexpr double kOverLayoutOnce = 1.5;

int BitmapFormat() {
  for (int i = 0; i < ImageFormatCount(); ++i) {
    if (std::string(ImageFormatExtension(i)) == "bmp") return i;
  }
  Fail("no bitmap format");
}

/// The generated document and the directories its view needs, made once.
struct Workload : ViewBenchDirectories {
  std::string image = temp / "seal.bmp";
  int pages = 0;

  Workload() {
    LoadImageFormats(nullptr);
    if (!Make(ZV_SOURCE_DIR "/data/samples/letter.qrn") || !WriteWholeFile(image, GreyBitmap()))
      Fail("the directories, the catalogue or the paper");
    MakeDocument();
  }

  /// The letter's fields, its description long enough to run over kPages pages.
  void MakeDocument() {
    QELFileData doc;
    doc.SetSystemPath(system.c_str());
    doc.SetPaperPath(papers.c_str());
    doc.AssignPapers(false, "示範函用紙", "示範函用紙", "");
    for (const char* name : {"發文機關", "受文者", "發文字號", "主旨", "正本", "副本", "署名"}) {
      if (!doc.SetFieldText(name, "示範縣政府教育處學務科")) Fail("a field");
    }
    std::string items = "說明：";
    for (int i = 0; i < 13 * kPages; ++i) {
      items += "一、依本府一一五年度教育施政計畫辦理，請各校指派聯絡人一人。\n";
    }
    if (!doc.SetFieldText("說明", items.c_str())) Fail("the description");
    if (!doc.LoadPapers(nullptr, "", "")) Fail("the papers");
    doc.RelayoutFields();
    pages = doc.CountPages();
    for (int page = 10; page <= pages; page += 10) AddTableAndImage(doc, page);
    ClearError();
    if (!doc.Save(document.c_str(), false, false, false, true)) Fail("the save");
  }

  void AddTableAndImage(QELFileData& doc, int page) const {
    DocData* layer = doc.GetOrAddPageGraphics(page);
    Table* table = Table::Create(200, 2400, 1200, 2700, 5, 0, 0);
    auto* picture = new ImageData;
    if (layer == nullptr || table == nullptr || !layer->GetTables().Append(table) ||
        !picture->SetSource(BitmapFormat(), image.c_str()) || !picture->LoadFromSource()) {
      Fail("a table or an image");
    }
    picture->SetSizeFromDPI(12);
    picture->SetPosition(1400, 2400);
    if (!layer->GetPictureLayer().Append(picture)) Fail("an image");
  }
};

Workload& Work() {
  static Workload work;
  return work;
}

/// One open of the view from its request to its first paint, in seconds; the removal of its
/// window stays out of the time. Negative when the view was not shown.
double TimedOpen(const EditViewRequest& request, int& shown) {
  return bench::TimedFirstPaint(800, 600, [&](platform::TWindow& frame) {
    auto* view = new QelEditView(&frame, request);
    view->Attr.W = 780;
    view->Attr.H = 580;
    if (!view->Create()) Fail("the view");
    view->SetupNewDocument();
    view->UpdateWindow();
    shown = view->GetPageCountShown();
    return view->IsSetupDone() && view->GetPaintCount() > 0;
  });
}

// The same document loaded, its papers bound and every field laid out once: what opening
// costs at the least. A view that laid an unchanged field out again would stand well above it.
double TimedLoadAndLayOutOnce(const Workload& work) {
  const double start = platform::SteadySeconds();
  QELFileData document;
  document.SetSystemPath(work.system.c_str());
  document.SetPaperPath(work.papers.c_str());
  if (!document.Load(work.document.c_str(), false) || !document.LoadPapers(nullptr, "", "")) {
    Fail("the document");
  }
  document.RelayoutFields();
  benchmark::DoNotOptimize(document.CountPages());
  const double seconds = platform::SteadySeconds() - start;
  document.Clear();
  return seconds;
}

void CountPagesShown(benchmark::State& state, int shown, double target) {
  state.counters["pages"] = shown;
  state.counters["target"] = target;
  if (shown < kPages) state.SkipWithError("the document has too few pages");
}

// The view's open and the load with one layout take turns: a few milliseconds each, timed
// one after the other, they meet the same load of the machine.
void OpenVsLayoutOnce(benchmark::State& state, bench::Side side) {
  Workload& work = Work();
  const EditViewRequest request = work.Request();
  int shown = 0;
  bench::TimeTimedStepsInTurns(
      state, side, 1, [&](std::size_t) { return TimedOpen(request, shown); },
      [&](std::size_t) { return TimedLoadAndLayOutOnce(work); }, "the view was not shown");
  if (side == bench::Side::kOurs) CountPagesShown(state, shown, kOverLayoutOnce);
}

void OpenAgainstBudget(benchmark::State& state) {
  const EditViewRequest request = Work().Request();
  int shown = 0;
  for (auto _ : state) {
    const double seconds = TimedOpen(request, shown);
    if (seconds < 0) {
      state.SkipWithError("the view was not shown");
      return;
    }
    state.SetIterationTime(seconds);
  }
  CountPagesShown(state, shown, 1.0);
}

void OpenBudget(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(kBudgetSeconds);
}

}  // namespace

BENCHMARK(OpenAgainstBudget)
    ->Name("document view of 200 pages built up to its first paint vs 0.5 s|ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenVsLayoutOnce, ours, bench::Side::kOurs)
    ->Name("document view of 200 pages opened vs its document loaded and laid out once|ours")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenVsLayoutOnce, peer, bench::Side::kPeer)
    ->Name("document view of 200 pages opened vs its document loaded and laid out once|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OpenBudget)
    ->Name("document view of 200 pages built up to its first paint vs 0.5 s|peer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
