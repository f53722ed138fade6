// Pictures of windows and dialogs for a person to look at. An ordinary test run writes none:
// the on-request target `screenshots` (cmake --build build --target screenshots) runs the
// tests whose names hold "Screenshot" with ZV_SCREENSHOT_DIR set, and they write there.
#pragma once

#include <cstdlib>
#include <string>

namespace testsupport {

/// Where the picture `name` goes; empty when no pictures are asked for.
inline std::string ScreenshotPath(const char* name) {
  const char* dir = std::getenv("ZV_SCREENSHOT_DIR");
  if (dir == nullptr || *dir == '\0') return {};
  return std::string(dir) + "/" + name;
}

}  // namespace testsupport
