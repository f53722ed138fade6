// Finding the system directory in the settings.
#include "shell/ReadSystemPath.h"

#include "base/PathName.h"
#include "base/Settings.h"
#include "base/StringExtras.h"
#include "shell/RunContext.h"

std::string ReadSystemPath(const char* fallback) {
  char path[PathSize];
  // The key with the program version is asked first, and the plain key only when that fails, so a
  // versioned setting wins over the common one.
  const std::string versionKey = std::string("SystemPath ") + ProgramVersion;
  if (GetSetting("ZVQEL", versionKey.c_str(), path, PathSize) ||
      GetSetting("ZVQEL", "SystemPath", path, PathSize))
    return path;
  return OrEmpty(fallback);
}
