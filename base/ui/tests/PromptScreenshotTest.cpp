// Renders the question dialog and the progress window offscreen into PNG files in the build
// tree, for a person to look at.
#include <memory>
#include <string>

#include "base/ui/PercentageWindow.h"
#include "base/ui/Prompts.h"
#include "base/ui/tests/PromptFixture.h"
#include "platform/ui/WindowSnapshot.h"

namespace prompttest {
namespace {

std::string ShotPath(const char* name) { return std::string(ZV_SCREENSHOT_DIR "/") + name; }

TEST_F(PromptTest, ScreenshotsOfTheQuestionDialogAndTheProgressWindow) {
  Drive([](platform::TDialog& dialog) {
    EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, ShotPath("prompt-111.png").c_str()));
  });
  bool yes = false;
  // Only the picture counts.
  static_cast<void>(
      AskYesNoCancel(nullptr, "是否以「函稿」取代「公文」？", true, &yes, 200, 150, 320, 170));

  bool cancel = false;
  std::unique_ptr<PercentageWindow> window(
      OpenPercentageWindow("列印", nullptr, "正在列印第 3 頁，共 8 頁", &cancel));
  ASSERT_NE(window, nullptr);
  window->SetPercent(37);
  EXPECT_TRUE(platform::SaveWindowSnapshot(*window, ShotPath("progress-113.png").c_str()));
}

}  // namespace
}  // namespace prompttest
