// The preview on a real X server (label preview_xvfb): the frame as the server shows it, read
// back by ImageMagick's import, against golden pictures within a tolerance; keys and the mouse
// that xdotool sends through the server reach the document view: Page Down at the whole page
// goes to the letter's second page, and a box dragged with the view's tool enlarges what it
// framed without leaving the page. Elsewhere the test skips itself.

#include <string>

#include "platform/draw/tests/GoldenPicture.h"
#include "platform/ui/tests/DesktopToolSupport.h"
#include "preview/QelApp.h"
#include "preview/QelEditView.h"
#include "preview/QelMDIChild.h"
#include "preview/tests/PreviewFixture.h"

namespace previewtest {
namespace {

using platform::test::PumpUntil;
using platform::test::RunDesktopTool;

// Generous: a loaded machine answers slowly.
constexpr int kDesktopWaitMs = 15000;

using PreviewDesktop = PreviewFixture;

// Why a test cannot run here: the windows are not on X, or the desktop tool is missing;
// empty when it can.
std::string MissingDesktop(const std::string& tool) {
  if (platform::test::WindowPlatformName() != "xcb")
    return "the windows are not on X but on " + platform::test::WindowPlatformName();
  if (!platform::test::HasDesktopTool(tool)) return tool + " is missing";
  return {};
}

int VisibleWidth(const qelview::QelEditView& view) {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  view.GetVisibleArea(x0, y0, x1, y1);
  return x1 - x0;
}

// The share of the frame's pixels that may differ from its golden picture: the desktop draws
// the bars around the view, where a button under the pointer lights up.
constexpr double kFrameTolerance = 0.002;

// The frame with its menu, tool bar and status bar, the letter's first page at the whole page
// and at actual size. ZV_UPDATE_GOLDEN writes the pictures afresh under xvfb-run.
TEST_F(PreviewDesktop, TheFrameAsTheXServerShowsIt) {
  if (const std::string missing = MissingDesktop("import"); !missing.empty())
    GTEST_SKIP() << missing;
  const int result = Run({document}, [&] {
    qelview::QelEditView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    const std::string frame = std::to_string(platform::test::XWindowOf(*view));
    for (const auto& [zoom, name] :
         {std::pair{1, "letter_frame_whole.png"}, {0, "letter_frame_actual.png"}}) {
      view->SetZoomMode(zoom);
      PumpUntil([] { return false; }, 500);
      platform::test::ExpectGoldenPngWithin(
          [&](const std::string& path) {
            return RunDesktopTool("import", {"-window", frame, path}).has_value();
          },
          std::string(ZV_SOURCE_DIR) + "/preview/tests/data", name, kFrameTolerance);
    }
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
}

TEST_F(PreviewDesktop, PageDownAndTheZoomBoxArriveThroughTheXServer) {
  if (const std::string missing = MissingDesktop("xdotool"); !missing.empty())
    GTEST_SKIP() << missing;
  const int result = Run({document}, [&] {
    qelview::QelEditView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(platform::test::TakeKeyboardFocus(*view, kDesktopWaitMs));
    ASSERT_EQ(1, view->GetCurrentPage());
    view->SetZoomMode(1);  // the whole page: Page Down turns it
    PumpUntil([] { return false; }, 200);

    ASSERT_TRUE(RunDesktopTool("xdotool", {"key", "Next"}).has_value());
    EXPECT_TRUE(PumpUntil([&] { return view->GetCurrentPage() == 2; }, kDesktopWaitMs));

    // A box over the view's middle, dragged with the first button, is enlarged; the page stays.
    QWidget* client = platform::test::ClientWidget(*view);
    const QPoint from =
        client->mapTo(client->window(), QPoint(client->width() / 3, client->height() / 3));
    const QPoint to =
        client->mapTo(client->window(), QPoint(client->width() / 2, client->height() / 2));
    const std::string top = std::to_string(platform::test::XWindowOf(*view));
    const int wholeWidth = VisibleWidth(*view);
    ASSERT_TRUE(RunDesktopTool("xdotool", {"mousemove", "--window", top, std::to_string(from.x()),
                                           std::to_string(from.y()), "mousedown", "1"})
                    .has_value());
    PumpUntil([] { return false; }, 200);
    for (const QPoint& step : {(from + to) / 2, to}) {
      ASSERT_TRUE(RunDesktopTool("xdotool", {"mousemove", "--window", top, std::to_string(step.x()),
                                             std::to_string(step.y())})
                      .has_value());
      PumpUntil([] { return false; }, 100);
    }
    ASSERT_TRUE(RunDesktopTool("xdotool", {"mouseup", "1"}).has_value());
    EXPECT_TRUE(PumpUntil([&] { return VisibleWidth(*view) < wholeWidth / 2; }, kDesktopWaitMs))
        << VisibleWidth(*view) << " of " << wholeWidth;
    EXPECT_EQ(2, view->GetCurrentPage());

    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
}

}  // namespace
}  // namespace previewtest
