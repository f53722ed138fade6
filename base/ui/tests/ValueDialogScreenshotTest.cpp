// Renders a value dialog and the replace dialog offscreen; on request (the screenshots
// target) into PNG files for a person to look at.
#include "base/ui/IntegerInput.h"
#include "base/ui/ReplaceStringSelector.h"
#include "base/ui/tests/ValueDialogFixture.h"
#include "platform/ui/WindowSnapshot.h"
#include "testsupport/Screenshots.h"

namespace valuedialogtest {
namespace {

// Saves the dialog's picture when pictures are asked for.
void Shoot(platform::TDialog& dialog, const char* name) {
  const std::string path = testsupport::ScreenshotPath(name);
  if (!path.empty()) {
    EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, path.c_str()));
  }
}

TEST_F(ValueDialogTest, ScreenshotsOfTheNumberAndReplaceDialogs) {
  Drive([](platform::TDialog& dialog) { Shoot(dialog, "dialog-105.png"); });
  std::int32_t value = 2100;
  // Only the picture counts.
  static_cast<void>(InputCentimetres(nullptr, value, 0, 5000, "紙張寬度："));

  Drive([](platform::TDialog& dialog) { Shoot(dialog, "dialog-104.png"); });
  char find[kSearchTextSize] = "公文";
  char replacement[kSearchTextSize] = "函稿";
  SearchFlags flags = SEARCH_IGNORE_CASE;
  // Only the picture counts.
  static_cast<void>(SelectReplaceString(nullptr, find, replacement, flags));
}

}  // namespace
}  // namespace valuedialogtest
