// editor_keystroke_screen: what a clerk waits for after a key, on a real X server (run under
// xvfb-run on the xcb platform; see editor/ui/bench/pairs-keystroke-screen.sh). A letter of
// three pages shows its second page whole (the whole-page zoom) in a frame filling the
// screen, the caret in the middle of the page's text. Each round the X server hands the
// window the key of "a"; the round ends once the view has taken it, every area it changed is
// painted and the X server has put the pictures on the screen. Prints the rounds' median and
// 95th percentile in seconds:
//
//   editor_keystroke_screen [ROUNDS]     "median <s>" and "p95 <s>" on two lines
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "docfile/LinkTextStream.h"
#include "editor/ui/QelEditView.h"
#include "editor/ui/bench/ViewBenchDirectories.h"
#include "platform/Clock.h"
#include "platform/ui/tests/ScreenKeySupport.h"

namespace {

constexpr int kPages = 3;
constexpr int kPage = 2;
constexpr int kWarmUp = 20;
// The virtual X server's screen, which the frame fills.
constexpr int kScreenWidth = 1600;
constexpr int kScreenHeight = 1000;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "editor_keystroke_screen: %s %s\n", what, GetErrorText());
  std::exit(1);
}

// The frame filling the screen with the view in it, on the page's text at the whole page.
QelEditView& MakeView(const ViewBenchDirectories& work) {
  auto* frame = new platform::TWindow(nullptr, "frame");
  frame->Attr.Style = platform::WS_POPUP | platform::WS_VISIBLE;
  frame->Attr.W = kScreenWidth;
  frame->Attr.H = kScreenHeight;
  if (!frame->Create()) Fail("the frame");
  auto* view = new QelEditView(frame, work.Request());
  view->Attr.W = kScreenWidth;
  view->Attr.H = kScreenHeight;
  if (!view->Create()) Fail("the view");
  view->SetupNewDocument();
  LinkTextStream* field = view->GetDocument().FindField(platform::Utf8ToBig5("說明").c_str());
  if (field == nullptr) Fail("the description");
  view->GotoPage(kPage, false);
  view->CmWholePage();
  std::int32_t first = 0, last = 0;
  field->GetPageRange(kPage, first, last);
  if (last <= first) Fail("the description is not on the page");
  view->SetCaretStream(field, QelEditView::kFieldStream);
  view->SetCaretIndex(first + (last - first) / 2);
  view->StartTextEditing();
  view->SetFocus();
  return *view;
}

// Until the view has taken one more character and painted it, and the screen shows it.
void WaitForTheKey(QelEditView& view, platform::test::ScreenKeys& keys, std::int32_t caret,
                   int paints) {
  while (view.GetCaretIndex() == caret || view.GetPaintCount() == paints) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  // Areas marked for the next paint are painted now; the server then shows them.
  QCoreApplication::sendPostedEvents();
  keys.Sync();
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
  static ViewBenchDirectories work;
  if (!work.Make(ZV_SOURCE_DIR "/data/samples/letter.qrn") || !work.MakeLongLetter(kPages))
    Fail("the directories or the letter");
  QelEditView& view = MakeView(work);
  platform::test::ScreenKeys keys(view);
  if (!keys.Valid()) Fail("no X server (run on the xcb platform)");
  // The screen settles first: the frame shown, its first paints done.
  for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
  keys.Sync();
  std::vector<double> times;
  for (int i = 0; i < kWarmUp + rounds; ++i) {
    const std::int32_t caret = view.GetCaretIndex();
    const int paints = view.GetPaintCount();
    const double start = platform::SteadySeconds();
    if (!keys.Type('a')) Fail("no key for a");
    WaitForTheKey(view, keys, caret, paints);
    if (i >= kWarmUp) times.push_back(platform::SteadySeconds() - start);
  }
  if (view.GetCurrentPage() != kPage) Fail("the caret left the page");
  std::sort(times.begin(), times.end());
  std::printf("median %.6f\np95 %.6f\n", times[times.size() / 2],
              times[(times.size() - 1) * 95 / 100]);
  return 0;
}
