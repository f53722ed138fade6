// Renders the file selector offscreen; on request (the screenshots target) into a PNG file
// for a person to look at.
#include <cstring>

#include "base/StringList.h"
#include "base/ui/FileSelector.h"
#include "base/ui/tests/SelectorFixture.h"
#include "platform/ui/WindowSnapshot.h"
#include "testsupport/Screenshots.h"

namespace selectortest {
namespace {

TEST_F(SelectorTest, ScreenshotOfTheFileSelector) {
  for (const char* name : {"公文一.qel", "函稿.qel", "report.qel"}) Write(name);
  MakeDir("範本");
  StringList types;
  ASSERT_TRUE(types.Add("公文 (*.qel)"));
  ASSERT_TRUE(types.Add("全部檔案 (*.*)"));
  char name[PathSize] = "";
  char directory[PathSize] = "";
  std::strcpy(directory, dir.path().c_str());
  const std::string shot = testsupport::ScreenshotPath("dialog-100.png");
  Drive([&](platform::TDialog& dialog) {
    if (!shot.empty()) {
      EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, shot.c_str()));
    }
  });
  EXPECT_FALSE(SelectFile(nullptr, name, directory, types, 0, nullptr));
}

}  // namespace
}  // namespace selectortest
