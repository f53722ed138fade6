// The application's tool-bar commands, routed through its frame as the menu sends them: the
// symbol set switched in place, the size box answered for the view, the bar settings dialog
// with its default layout, and the papers and backup managers opened.
#include <gtest/gtest.h>

#include <string>

#include "platform/MessageBox.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "shell/ui/ControlGadget.h"
#include "shell/ui/MIcon.h"
#include "shell/ui/QelControlBars.h"
#include "shell/ui/tests/AppFixture.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace apptest {
namespace {

TEST_F(AppFixture, ToolBarCommandsReachTheBarsAndTheirDialogs) {
  platform::SetMessageBoxHook(
      [](std::string_view, std::string_view, unsigned) { return int{platform::IDOK}; });
  StartApp(0);
  app->SetFrameMenu(0);  // the first frame menu builds the bars
  QelControlBars* bars = app->GetControlBars();
  ASSERT_NE(bars, nullptr);
  ASSERT_NE(bars->Bar(0), nullptr);

  // The next symbol set relabels the same buttons.
  const ControlGadget* gadget = bars->SymbolGadget(2);
  const std::string before = gadget->GetText();
  EXPECT_TRUE(app->GetMainWindow()->RouteMenuCommand(2371));
  EXPECT_EQ(bars->SymbolGadget(2), gadget);
  EXPECT_NE(bars->SymbolGadget(2)->GetText(), before);

  std::string size;
  EXPECT_TRUE(app->GetToolBoxText(2362, size));
  EXPECT_EQ(size, "16");

  // "內定" in the settings dialog rebuilds the default layout.
  steps.push_back(
      [](platform::TDialog& dialog) { dialogtest::Click(dialog, MIcon::IDC_DEFAULT_LAYOUT); });
  EXPECT_TRUE(app->GetMainWindow()->RouteMenuCommand(2001));
  EXPECT_NE(app->GetControlBars()->Bar(0), nullptr);

  // The two managers open (and are left at once).
  for (const unsigned command : {1160u, 1139u}) {
    steps.push_back(
        [](platform::TDialog& dialog) { dialogtest::Click(dialog, platform::IDCANCEL); });
    EXPECT_TRUE(app->GetMainWindow()->RouteMenuCommand(command)) << command;
  }
  EXPECT_TRUE(steps.empty()) << "a dialog did not open";
}

}  // namespace
}  // namespace apptest
