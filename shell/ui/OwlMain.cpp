#include "shell/ui/OwlMain.h"

#include <memory>
#include <optional>
#include <string>

#include "base/Error.h"
#include "base/OutsidePrograms.h"
#include "base/PathName.h"
#include "base/ProgramVersion.h"
#include "base/Settings.h"
#include "docfile/DocCatalogue.h"
#include "editor/ui/PrintFileChoice.h"
#include "exchange/InstallExchangeHooks.h"
#include "platform/FileSystem.h"
#include "platform/draw/FontCatalog.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "platform/ui/WindowApplication.h"
#include "render/FontTables.h"
#include "render/ImageFormats.h"
#include "render/PrinterTable.h"
#include "resources/DialogResources.h"
#include "resources/IconResources.h"
#include "resources/MenuResources.h"
#include "shell/BatchRequest.h"
#include "shell/LoadHyphenationTable.h"
#include "shell/OpenRights.h"
#include "shell/RunBatchRequest.h"
#include "shell/RunContext.h"
#include "shell/ServerUpkeep.h"
#include "shell/StartSwitches.h"
#include "shell/ui/LogoWindow.h"
#include "shell/ui/QelApp.h"
#include "shell/ui/RequestAhead.h"
#include "shell/ui/ServerInstall.h"
#include "shell/ui/StartLoaders.h"
#include "shell/ui/WordConversionProgress.h"
#include "users/Login.h"
#include "users/LoginResult.h"
#include "users/PendingLoginByName.h"
#include "users/SealUsageLog.h"
#include "users/ui/LoginWindows.h"

namespace {

constexpr char kBadSwitch[] = "不正確之呼叫參數";

// The start's state between its steps.
struct Start {
  int argc;
  const char* const* argv;
  int showState;
  std::string programDirectory;
  std::unique_ptr<QelApp> app;
  bool run = false;               ///< an interactive sign-in succeeded
  RequestAhead* ahead = nullptr;  ///< what main read before the window system was up
  bool showAfterOpen = false;     ///< the frame, still hidden, shows with its first window
};

platform::TWindow* Parent(const Start& start) {
  return start.app != nullptr ? start.app->GetMainWindow() : nullptr;
}

void FindSystemPath(const Start& start) {
  char path[PathSize] = {};
  const std::string key = std::string("SystemPath ") + ProgramVersion;
  if (!GetSetting("ZVQEL", key.c_str(), path, PathSize) &&
      !GetSetting("ZVQEL", "SystemPath", path, PathSize)) {
    std::snprintf(path, sizeof path, "%s", start.programDirectory.c_str());
  }
  CurrentRun().info.SystemPath = path;
}

bool MakeApplication(Start& start) {
  start.app = std::make_unique<QelApp>();
  QelApp::RegisterShellFileTypes();
  if (!start.app->InitMainWindow(start.showState)) {
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    start.app.reset();
    return false;
  }
  return true;
}

// The interactive sign-in; false when it was cancelled or failed.
bool SignIn(const Start& start) {
  LoginResult result;
  if (!LoginUser(MakeLoginPrompts(Parent(start)), result)) return false;
  StoreSignIn(result);
  return true;
}

// The system's texts without a user, for a run that opens a file without a sign-in.
void LoadSystemTexts(const Start& start) {
  StaticInfo& info = CurrentRun().info;
  UserSystemInfo system;
  std::string path = info.SystemPath;
  if (LoadSystemInfo(MakeLoginPrompts(Parent(start)), path, system)) {
    info.LtdName = system.agencyName;
    info.LtdId = system.agencyCode;
    info.LtdAddress = system.address;
    info.DictionaryDirectory = system.dictionaryDirectory;
    info.DictionaryName = system.dictionaryName;
    CurrentRun().UserTableDirectory =
        system.paperDirectory.empty() ? info.SystemPath : system.paperDirectory;
    for (std::size_t i = 0; i < system.issuingWords.size(); ++i) {
      info.IssueWords[i] = system.issuingWords[i];
    }
  } else {
    info.LtdName.clear();
    info.LtdId.clear();
    CurrentRun().UserTableDirectory = info.SystemPath;
    info.DictionaryDirectory = info.SystemPath;
    info.DictionaryName.clear();
  }
  ClearError();
}

void TakeFile(const StartSwitches& switches) {
  StaticInfo& info = CurrentRun().info;
  info.InFormat = switches.format;
  info.OutFormat = switches.format;
  StoreBounded(info.InFile, switches.path.c_str(), StaticInfo::kPathWidth);
  StoreBounded(info.Title, switches.path.c_str(), StaticInfo::kPathWidth);
  StoreBounded(info.OutFile, switches.path.c_str(), StaticInfo::kPathWidth);
  if (!switches.paperList.empty()) info.UsePaper = switches.paperList;
  if (switches.clearPaperList) info.UsePaper.clear();
}

// "/E" and "/ED": the file opens in the mode asked when the sign-in allows it, else only
// to read.
void OpenFileSwitch(const Start& start, const StartSwitches& switches) {
  RunContext& run = CurrentRun();
  const bool signedIn = SignIn(start);
  if (!signedIn) LoadSystemTexts(start);
  LoadHyphenationTable(run.info.SystemPath.c_str());
  if (signedIn) LoadSignatureSettings();
  run.UserRights = SwitchOpenMode(switches.wantedMode, signedIn ? run.UserRights : kNotSignedIn);
  TakeFile(switches);
  run.OutsideCaller = true;
}

// The signed-in user's run of an outside caller's window request: the password's hash, which
// takes a good part of a second on purpose, is made on a thread of its own. Meanwhile the
// frame is built, hidden, with the menu of the request's window; the desktop's file types are
// registered; and the installed fonts are listed. The frame shows once the sign-in has
// succeeded. A failed sign-in shows its message and nothing else. False when it failed.
bool SignInForRequest(Start& start, BatchRequest& request, std::int32_t& rights) {
  RunContext& run = CurrentRun();
  const StaticInfo& info = run.info;
  std::optional<PendingLoginByName> own;
  PendingLoginByName* pending = start.ahead != nullptr ? start.ahead->PendingSignIn() : nullptr;
  if (pending == nullptr) {
    pending = &own.emplace(info.SystemPath.c_str(), info.UserId.c_str(), info.UserUnit.c_str(),
                           info.UserName.c_str(), request.Password());
  }
  request.WipePassword();
  // What the preparation posts is dropped, as the start drops it once the user is in: a
  // failed sign-in shows what the sign-in posted and nothing more.
  const std::string posted = HasError() ? GetErrorText() : "";
  start.app = std::make_unique<QelApp>();
  if (!start.app->InitMainWindow(start.showState, false, QelApp::RequestMenuKind()))
    start.app.reset();
  // Neither the desktop's file types nor the font tables depend on the user: they are made
  // while the hash runs. The tables fill at their first use, which the document's opening
  // would be.
  QelApp::RegisterShellFileTypes();
  static_cast<void>(GetFontCount());
  ClearError();
  if (!posted.empty()) SetErrorText(posted.c_str());
  LoginResult user;
  if (!pending->Finish(user)) {
    start.app.reset();
    ShowError();
    return false;
  }
  StoreSignIn(user);
  LoadSignatureSettings();
  rights = user.rights;
  if (start.app != nullptr) start.app->TakeUserDirectories();
  return true;
}

// "/F": a conversion ends the run here; a window request signs its user in and is checked
// against what the sign-in gives. Returns the exit code when the run ends.
bool BatchSwitch(Start& start, const StartSwitches& switches, int& exitCode) {
  RunContext& run = CurrentRun();
  std::optional<BatchRequest> own;
  BatchRequest* read = start.ahead != nullptr ? start.ahead->Request() : nullptr;
  BatchResult result;
  if (read != nullptr) {
    start.ahead->Resume();
    result = FinishBatchRequest(*read);
  } else {
    read = &own.emplace(run);
    result = RunBatchRequest(*read, switches.path.c_str(), start.argc - switches.restFrom,
                             start.argv + switches.restFrom);
  }
  BatchRequest& request = *read;
  if (result.outcome != BatchOutcome::kWindow) {
    exitCode = result.ExitCode();
    return false;
  }
  // The caller's run from here: its frame's menus list no recent files.
  run.OutsideCaller = true;
  std::int32_t rights = kNotSignedIn;
  const bool signsIn = request.WantsSignIn();
  if (signsIn && !SignInForRequest(start, request, rights)) {
    exitCode = 1;
    return false;
  }
  request.WipePassword();
  if (const char* refused = CheckRequestRights(result.mode, run.AutoSaveRequest, rights)) {
    WarningBox(refused);
    exitCode = RefusedRequestExitCode;
    return false;
  }
  run.UserRights = result.mode;
  if (result.mode == 0) LoadHyphenationTable(run.info.SystemPath.c_str());
  if (signsIn && start.app == nullptr) {
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    exitCode = -1;
    return false;
  }
  if (signsIn) {
    start.showAfterOpen = true;
  } else if (!MakeApplication(start)) {
    exitCode = -1;
    return false;
  }
  return true;
}

// Acts on the command line; false with the exit code when the run ends here.
bool ActOnSwitches(Start& start, const StartSwitches& switches, int& exitCode) {
  RunContext& run = CurrentRun();
  exitCode = 1;
  switch (switches.action) {
    case StartAction::kSignIn:
      if (!SignIn(start)) return false;
      LoadHyphenationTable(run.info.SystemPath.c_str());
      LoadSignatureSettings();
      start.run = true;
      return true;
    case StartAction::kOpenFile:
      OpenFileSwitch(start, switches);
      return true;
    case StartAction::kOpenDocument:
      TakeFile(switches);
      if (!SignIn(start)) return false;
      LoadHyphenationTable(run.info.SystemPath.c_str());
      LoadSignatureSettings();
      run.OutsideCaller = true;
      return true;
    case StartAction::kBatchRequest:
      return BatchSwitch(start, switches, exitCode);
    case StartAction::kInstallWorkstation: {
      const std::string server =
          switches.path.empty() ? start.programDirectory : platform::AbsolutePath(switches.path);
      InstallWorkstation(Parent(start), server.c_str(), start.argc - switches.restFrom,
                         start.argv + switches.restFrom);
      exitCode = -1;
      return false;
    }
    case StartAction::kInstallSystem: {
      const std::string path =
          switches.path.empty() ? start.programDirectory : platform::AbsolutePath(switches.path);
      // The caller (a setup script, say) can tell a complete installation from one that
      // was cancelled or left files unwritten.
      exitCode = InstallSystem(Parent(start), path.c_str(), start.argc - switches.restFrom,
                               start.argv + switches.restFrom)
                     ? 0
                     : 1;
      return false;
    }
    case StartAction::kEndQuietly:
      return false;
    case StartAction::kBadSwitch:
      WarningBox(kBadSwitch);
      return false;
  }
  return false;
}

// A conversion read ahead runs for an outside program, which learns from the exit code
// whether its output was written.
bool ConvertsAhead(const Start& start) {
  BatchRequest* request = start.ahead != nullptr ? start.ahead->Request() : nullptr;
  return request != nullptr && request->Execute() == BatchRequest::kConvert;
}

// A frame still hidden shows once its window is in it: the window's menu, bars and size are
// then settled in one layout, and the view's store is made once at its final size instead of
// again at every step.
void OpenFirstWindow(const Start& start) {
  if (start.app == nullptr) return;
  start.app->OpenRequestWindow();
  if (start.showAfterOpen) start.app->ShowMainWindow(start.showState);
}

int RunStart(Start& start) {
  const StartSwitches switches = ParseStartSwitches(start.argc, start.argv);
  if (switches.checksServer) {
    if (IsServerLocked()) return ConvertsAhead(start) ? 1 : 0;
    if (IsServerVersionNewer() && OfferServerUpdate()) return 0;
  }
  bool flag = false;
  if (!GetSettingBool("ZVOpenSave", "OpenSaveFlag", flag)) {
    (void)SetSettingBool("ZVOpenSave", "OpenSaveFlag", true);
  }
  (void)SetSetting("ZVQEL", "LOCAL_PATH", start.programDirectory.c_str());
  FindSystemPath(start);
  RunContext& run = CurrentRun();
  CreateSealUsageLog(run.info.SystemPath.c_str());
  if (start.argc > 1) run.info.UserIndex = 0;
  if (switches.action != StartAction::kBatchRequest && !MakeApplication(start)) return -1;
  CloseLogoWindow();
  int exitCode = 1;
  if (!ActOnSwitches(start, switches, exitCode)) return exitCode;
  CloseLogoWindow();
  LoadServerDictionaries(run.info.DictionaryDirectory.c_str());
  ClearError();
  (void)DocCatalogue::Load(run.info.SystemPath.c_str(), run.info.UserIndex);
  LoadImageFormats(run.info.SystemPath.c_str());
  if (ShowError()) return 1;
  if (run.OutsideCaller) OpenFirstWindow(start);
  if (!start.run && !run.OutsideCaller) return 1;
  return platform::RunMessageLoop();
}

}  // namespace

bool ShowLogoAndInitSystem(int argc, const char* programDirectory) {
  if (!platform::EnsureWindowApplication()) return false;
  if (!platform::HasChineseFace()) {
    WarningBox("請先安裝好TrueType字形");
    return false;
  }
  ClearError();
  if (argc < 2 && !ShowLogoWindow(programDirectory)) PostError(ERR_NO_MEMORY);
  if (ShowError()) return false;
  if (!InitGraphics() || !InitPrinterTable()) {
    ShowError();
    return false;
  }
  InstallExchangeHooks();
  InstallPrintFileChoice();
  InstallWordConversionProgress();
  LoadMailSettings();
  return true;
}

int OwlMain(int argc, const char* const* argv, int showState, RequestAhead* ahead) {
  if (ahead == nullptr) PrepareDocumentRun();
  if (!RegisterDialogResources() || !RegisterMenuResources() || !RegisterIconResources()) {
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    return -1;
  }
  Start start{argc, argv, showState, {}, nullptr, false, ahead};
  char directory[PathSize] = {};
  char name[PathSize] = {};
  DepartPathFilename(argc > 0 ? argv[0] : "", directory, name);
  // Absolute, so that the settings name it from anywhere (a start as build/bin/zvqel32).
  start.programDirectory =
      directory[0] != '\0' ? platform::AbsolutePath(directory) : platform::ProgramDirectory();
  if (!ShowLogoAndInitSystem(argc, start.programDirectory.c_str())) {
    CloseLogoWindow();
    return -1;
  }
  const int result = RunStart(start);
  CloseLogoWindow();
  start.app.reset();
  return result;
}
