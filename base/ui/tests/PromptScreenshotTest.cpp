// Renders the question dialog and the progress window offscreen; on request (the screenshots
// target) into PNG files for a person to look at.
#include <memory>
#include <string>

#include "base/ui/PercentageWindow.h"
#include "base/ui/Prompts.h"
#include "base/ui/tests/PromptFixture.h"

namespace prompttest {
namespace {

TEST_F(PromptTest, ScreenshotsOfTheQuestionDialogAndTheProgressWindow) {
  Drive([](platform::TDialog& dialog) { Shoot(dialog, "prompt-111.png"); });
  bool yes = false;
  // Only the picture counts.
  static_cast<void>(
      AskYesNoCancel(nullptr, "是否以「函稿」取代「公文」？", true, &yes, 200, 150, 320, 170));

  bool cancel = false;
  std::unique_ptr<PercentageWindow> window(
      OpenPercentageWindow("列印", nullptr, "正在列印第 3 頁，共 8 頁", &cancel));
  ASSERT_NE(window, nullptr);
  window->SetPercent(37);
  Shoot(*window, "progress-113.png");
}

}  // namespace
}  // namespace prompttest
