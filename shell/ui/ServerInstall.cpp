#include "shell/ui/ServerInstall.h"

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ProgramVersion.h"
#include "base/Settings.h"
#include "base/ui/Prompts.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "shell/RunContext.h"
#include "shell/ServerUpkeep.h"
#include "shell/ShippedFileInstall.h"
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

// The directory the run's programs and their shipped files lie in.
std::string InstalledProgramDirectory() {
  char local[PathSize] = {};
  if (GetSetting("ZVQEL", "LOCAL_PATH", local, PathSize) && local[0] != '\0') return local;
  return platform::ProgramDirectory();
}

std::string JoinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n" + line;
  return text;
}

// "安裝完畢" when every file was installed, naming the agency's files kept; else what failed.
std::string InstallationReport(const std::vector<std::string>& failed,
                               const std::vector<std::string>& kept) {
  if (!failed.empty()) return "安裝未完成，下列檔案無法寫入：" + JoinedLines(failed);
  if (kept.empty()) return "安裝完畢";
  return "安裝完畢\n\n下列檔案已經修改，保留原檔，未以新版取代：" + JoinedLines(kept);
}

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
  const long pid = platform::StartProcess({installer, "zavon.ini", "ZVQEL"}, server);
  platform::ReleaseProcess(pid);
  return pid > 0;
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

bool InstallSystem(platform::TWindow* parent, const char* path, int argc, const char* const* argv) {
  std::string papers;
  std::string dictionaries;
  (void)ReadInstallDirectories(argc, argv, 0, papers, dictionaries);
  ClearError();
  if (!MakeDirectory(path)) {
    ShowError();
    return false;
  }
  // The organisation list is in place before the system information looks agencies up in it.
  ShippedFileInstall shipped(InstalledProgramDirectory().c_str(), path);
  shipped.InstallSystemFiles();
  bool created = false;
  // Directories not given are the new database's own, in the system directory.
  (void)RunSystemInfoModifier(parent, path, true, &created,
                              papers.empty() ? nullptr : papers.c_str(),
                              dictionaries.empty() ? nullptr : dictionaries.c_str(), true, nullptr);
  if (!created) ApplyInstallUserDirectories(parent, argc, argv);
  ClearError();
  UserSystemInfo info;
  const bool prepared = ReadSystemInfo(path, info);
  ClearError();
  if (prepared) {
    shipped.InstallBasicDictionary(info.dictionaryDirectory.c_str());
    shipped.InstallSamplePapers(info.paperDirectory.c_str());
  }
  (void)shipped.Finish();
  // Without a user database (its creation cancelled, or refused with its messages) the
  // system directory is not set up: no version file, no word of success.
  if (!prepared) return false;
  std::vector<std::string> failed = shipped.Failed();
  if (!WriteServerVersionFile(path)) failed.push_back(JoinedPath(path, kServerVersionFile));
  ClearError();
  const std::string report = InstallationReport(failed, shipped.Kept());
  if (!failed.empty()) {
    WarningBox(report.c_str());
    return false;
  }
  // Done is news, not a warning.
  (void)platform::ShowMessageBox(
      report, "注意", platform::MB_OK | platform::MB_ICONINFORMATION | platform::MB_TASKMODAL);
  return true;
}
