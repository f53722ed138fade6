// The paper directories of the programs without a signed-in user.
#include "shell/SystemPaperDirectories.h"

#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ProgramVersion.h"
#include "base/Settings.h"
#include "base/StringExtras.h"
#include "users/UserDatabase.h"

std::string DocumentProgramSystemPath() {
  char path[PathSize];
  const std::string versionKey = std::string("SystemPath ") + ProgramVersion;
  for (const char* key : {versionKey.c_str(), "LastSystemPath", "SystemPath"})
    if (GetSetting("ZVQEL", key, path, PathSize) && *path != '\0') return path;
  return {};
}

std::string SystemPaperDirectories(const char* ownSystemPath) {
  const std::string system = DocumentProgramSystemPath();
  // A new system directory keeps its papers in the folder its user database names
  // (<system>/qrn unless the installation named another); older ones in itself.
  UserSystemInfo info;
  const bool named = !system.empty() && ReadSystemInfo(system.c_str(), info);
  ClearError();
  std::vector<std::string> candidates;
  if (named) candidates.push_back(info.paperDirectory);
  candidates.push_back(system);
  candidates.emplace_back(OrEmpty(ownSystemPath));
  std::string list;
  std::vector<std::string> taken;
  for (const std::string& directory : candidates) {
    if (directory.empty()) continue;
    bool seen = false;
    for (const std::string& earlier : taken)
      seen = seen || IsSameDirectory(earlier.c_str(), directory.c_str());
    if (seen) continue;
    taken.push_back(directory);
    if (!list.empty()) list += ';';
    list += directory;
  }
  return list;
}
