// Loading the hyphenation table for a run.
#include "shell/LoadHyphenationTable.h"

#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/RefusedCodes.h"
#include "base/Settings.h"
#include "base/StringExtras.h"
#include "text/Hyphenation.h"

namespace {

// Picks the directory that holds the hyphenation table, then loads the table and the refused codes
// from it.
bool HoldsTable(const std::string& directory) {
  return !directory.empty() && FindFile(directory.c_str(), kHyphenationTableName);
}

}  // namespace

void LoadHyphenationTable(const char* systemPath) {
  std::string directory = OrEmpty(systemPath);
  if (!HoldsTable(directory)) {
    char local[PathSize];
    GetSetting("ZVQEL", "LOCAL_PATH", local, PathSize);
    if (HoldsTable(local)) directory = local;
  }
  // Clears earlier errors, so that the test below sees only those of this load.
  ClearError();
  if (directory.empty()) {
    // Posted so that having no directory ends in the same warning as a failed load.
    PostError(ERR_NO_SYSTEM_DIR);
  } else {
    static_cast<void>(LoadHyphenTable(directory.c_str()));
  }
  if (HasError()) {
    ClearError();
    WarningBox("英文辨音節斷字將沒有作用");
  }
  LoadInvalidCodes(directory.c_str());
}
