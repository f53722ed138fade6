// The preview on a real X server (label preview_xvfb): a key that xdotool sends through the
// server reaches the document view: Page Down at the whole page goes to the letter's second
// page. Elsewhere the test skips itself.

#include <string>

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

TEST_F(PreviewDesktop, PageDownArrivesThroughTheXServer) {
  if (platform::test::WindowPlatformName() != "xcb")
    GTEST_SKIP() << "the windows are not on X but on " << platform::test::WindowPlatformName();
  if (!platform::test::HasDesktopTool("xdotool")) GTEST_SKIP() << "xdotool is missing";
  const int result = Run({document}, [&] {
    qelview::QelEditView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(platform::test::TakeKeyboardFocus(*view, kDesktopWaitMs));
    ASSERT_EQ(1, view->GetCurrentPage());
    view->SetZoomMode(1);  // the whole page: Page Down turns it
    PumpUntil([] { return false; }, 200);

    ASSERT_TRUE(RunDesktopTool("xdotool", {"key", "Next"}).has_value());
    EXPECT_TRUE(PumpUntil([&] { return view->GetCurrentPage() == 2; }, kDesktopWaitMs));

    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
}

}  // namespace
}  // namespace previewtest
