#include "shell/ui/ServerInstall.h"

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ProgramVersion.h"
#include "base/Settings.h"
#include "base/ui/Prompts.h"
#include "platform/Process.h"
#include "shell/RunContext.h"
#include "shell/ServerUpkeep.h"
#include "shell/StartSwitches.h"
#include "shell/ui/StartLoaders.h"
#include "users/Login.h"
#include "users/LoginResult.h"
#include "users/UserDatabase.h"
#include "users/ui/LoginWindows.h"
#include "users/ui/QELUserModifier.h"
#include "users/ui/SystemInfoModifier.h"

namespace {

constexpr char kInstaller[] = "setup32.exe";

}  // namespace

bool OfferServerUpdate() {
  const std::string server = ServerDirectory();
  const std::string installer = JoinedPath(server, kInstaller);
  if (!FileExists(installer.c_str())) return false;
  bool yes = false;
  if (!AskYesNoCancel(nullptr,
                      "伺服端的Zavon公文製作系統主程式已更新，\n目前您所使用的版本較舊，\n"
                      "是否進行更新安裝？",
                      false, &yes, 0, 0, -1, -1) ||
      !yes) {
    return false;
  }
  // The installer runs in the server directory; ours stays where it is.
  return platform::StartProcess({installer, "zavon.ini", "ZVQEL"}, server) > 0;
}

void ApplyInstallUserDirectories(platform::TWindow* parent, int argc, const char* const* argv) {
  std::string papers;
  std::string dictionaries;
  if (!ReadInstallDirectories(argc, argv, 0, papers, dictionaries)) return;
  LoginResult result;
  if (!LoginUser(MakeLoginPrompts(parent), result)) return;
  StoreSignIn(result);
  const StaticInfo& info = CurrentRun().info;
  if (info.SystemPath.empty()) return;
  UserDetails details = result.details;
  RunQELUserModifier(parent, info.SystemPath.c_str(), info.UserIndex, papers.c_str(),
                     dictionaries.c_str(), true, details);
}

void InstallWorkstation(platform::TWindow* parent, const char* serverPath, int argc,
                        const char* const* argv) {
  const std::string key = std::string("SystemPath ") + ProgramVersion;
  for (const char* name : {key.c_str(), "SystemPath", "LastSystemPath"}) {
    (void)SetSetting("ZVQEL", name, serverPath);
  }
  ApplyInstallUserDirectories(parent, argc, argv);
  WarningBox("網路版工作站端安裝完畢!!");
}

void InstallSystem(platform::TWindow* parent, const char* path, int argc, const char* const* argv) {
  std::string papers;
  std::string dictionaries;
  (void)ReadInstallDirectories(argc, argv, 0, papers, dictionaries);
  bool created = false;
  (void)RunSystemInfoModifier(parent, path, true, &created, papers.c_str(), dictionaries.c_str(),
                              true, nullptr);
  if (!created) ApplyInstallUserDirectories(parent, argc, argv);
  ClearError();
  (void)WriteServerVersionFile(path);
  WarningBox("安裝完畢");
}
