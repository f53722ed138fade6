// Renders a value dialog and the replace dialog offscreen into PNG files in the build tree,
// for a person to look at.
#include "base/ui/IntegerInput.h"
#include "base/ui/ReplaceStringSelector.h"
#include "base/ui/tests/ValueDialogFixture.h"
#include "platform/ui/WindowSnapshot.h"

namespace valuedialogtest {
namespace {

std::string ShotPath(const char* name) {
  return std::string(ZV_BIN_DIR) + "/../screenshots/" + name;
}

TEST_F(ValueDialogTest, ScreenshotsOfTheNumberAndReplaceDialogs) {
  Drive([](platform::TDialog& dialog) {
    EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, ShotPath("dialog-105.png").c_str()));
  });
  std::int32_t value = 2100;
  // Only the picture counts.
  static_cast<void>(InputCentimetres(nullptr, value, 0, 5000, "紙張寬度："));

  Drive([](platform::TDialog& dialog) {
    EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, ShotPath("dialog-104.png").c_str()));
  });
  char find[kSearchTextSize] = "公文";
  char replacement[kSearchTextSize] = "函稿";
  SearchFlags flags = SEARCH_IGNORE_CASE;
  // Only the picture counts.
  static_cast<void>(SelectReplaceString(nullptr, find, replacement, flags));
}

}  // namespace
}  // namespace valuedialogtest
