// The application's commands and enablers in the frame's response table.
#include "editor/CommandIds.h"
#include "shell/ui/QelApp.h"

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/OutsidePrograms.h"
#include "base/PathName.h"
#include "base/ReplaceQuestion.h"
#include "base/Settings.h"
#include "base/ui/DirectoryInputEditor.h"
#include "base/ui/Prompts.h"
#include "dialogs/ui/SetStylesType.h"
#include "dialogs/ui/StringListManager.h"
#include "dispatch/PublishedDocument.h"
#include "docfile/DocCatalogue.h"
#include "docfile/ui/BakDataWindow.h"
#include "editor/ui/EditPunctuationKeys.h"
#include "editor/ui/EnableCommand.h"
#include "exchange/ui/BuildLtdIDDatabase.h"
#include "input/ui/DictionInputWindow.h"
#include "input/ui/SymbolPaletteWindow.h"
#include "platform/FileSystem.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/PostedMessage.h"
#include "platform/ui/TCommandEnabler.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "platform/ui/WindowMessages.h"
#include "shell/RunContext.h"
#include "shell/ui/QelMDIChild.h"
#include "shell/ui/QelMDIClient.h"
#include "shell/ui/StartLoaders.h"
#include "users/Login.h"
#include "users/LoginResult.h"
#include "users/OnlinePresence.h"
#include "users/ui/LoginWindows.h"
#include "users/ui/QELUserManager.h"
#include "users/ui/QELUserModifier.h"
#include "users/ui/SystemInfoModifier.h"

namespace {

// Connects the frame's command numbers to the work behind them. SetupResponseTable is the entry:
// it registers handlers as lambdas over this object and calls the Find methods for the user
// commands, the enablers, the control bars and the file managers. Handlers read the run context
// when the command arrives, not when the table is filled. Those that change the user write the
// result to the run context first and then refresh what depends on it, such as the client's
// directories. Picked symbols and texts go to the active document's view instead.
constexpr int kFirstSymbol = 2372;
constexpr int kCmExit = 1170;

// Shows the warning itself, so a caller just stops on false without a message of its own.
bool HasSystemPath() {
  if (!CurrentRun().info.SystemPath.empty()) return true;
  WarningBox(ErrorMessage(ERR_NO_SYSTEM_DIR));
  return false;
}

// Compares for equality, not for a minimum level: Rights({0, 1}) holds for rights 0 and 1, while a
// user with 2 fails it.
bool Rights(std::initializer_list<int> allowed) {
  const int rights = CurrentRun().UserRights;
  for (int r : allowed) {
    if (r == rights) return true;
  }
  return false;
}

}  // namespace

// Needs frame_ to be set already; InitMainWindow calls it between making the frame object and
// creating its window.
void QelApp::SetupResponseTable() {
  platform::TResponseTable& table = frame_->Responses;
  table.AddMessage(platform::WM_ACTIVATE, [this](const platform::TMessage& msg) {
    if (msg.WParam == platform::WA_ACTIVE) ActivateActiveView();
  });
  table.AddCommand(kCmExit, [this] { CmExit(); });
  AddRecentFileCommands(table);
  for (int n = 0; n < SymbolSet::kSymbols; ++n) {
    // Symbol n answers to command 2372 + n, so 2375 stands for symbol 3. n is captured by value
    // because the loop variable is gone by the time the command comes.
    table.AddCommand(kFirstSymbol + n, [this, n] { CmSymbol(n); });
  }
  for (unsigned command :
       {cmd::kPhrasePick, cmd::kFieldHistoryRestore, cmd::kSwitchDictionary, cmd::kSymbolPick}) {
    table.AddCommand(command, [this, command] { CmFloatingPick(command); });
  }
  table.AddCommand(2201, [this] { CmHelpContents(); });
  table.AddCommand(2210, [this] { CmHelpOnHelp(); });
  table.AddCommand(2211, [this] { CmInterpellationSample(); });
  table.AddCommand(2220, [this] { CmAbout(); });
  FindUserCommands();
  FindEnablers();
  FindControlBarCommands();
  FindFileManagerCommands();
}

void QelApp::FindUserCommands() {
  platform::TResponseTable& table = frame_->Responses;
  table.AddCommand(1151, [this] { CmChangeUser(); });
  table.AddCommand(1152, [this] { CmUserSettings(); });
  table.AddCommand(1153, [this] {
    if (HasSystemPath()) RunQELUserManager(frame_, CurrentRun().info.SystemPath.c_str());
  });
  table.AddCommand(1154, [this] { CmSystemInfo(); });
  table.AddCommand(1165, [this] {
    if (HasSystemPath()) BuildLtdIDDatabase(frame_, CurrentRun().info.SystemPath.c_str());
  });
  table.AddCommand(1166, [this] {
    if (HasSystemPath()) (void)BackupUserDatabase("請輸入要將使用者資料庫備份的目錄。");
  });
  table.AddCommand(1167, [this] { CmUninstall(); });
  table.AddCommand(1142, [this] { CmConvertDosForms(); });
  table.AddCommand(1149, [this] { CmTemplateUpdate(); });
  // The outside caller is tested first, so such a run ignores the command silently instead of
  // warning about a missing system directory.
  table.AddCommand(1161, [this] {
    if (!CurrentRun().OutsideCaller && HasSystemPath()) RunSignatureSetup(frame_);
  });
  table.AddCommand(1162, [this] { CmDocumentNatures(); });
  table.AddCommand(2002, [this] { (void)EditPunctuationKeys(frame_); });
  table.AddCommand(2003, [this] {
    const StaticInfo& info = CurrentRun().info;
    if (HasSystemPath()) RunSetStylesType(frame_, info.SystemPath.c_str(), info.UserIndex);
  });
}

void QelApp::FindEnablers() {
  platform::TResponseTable& table = frame_->Responses;
  for (unsigned id : {1137u, 1138u, 1143u, 1139u, 1140u, 1160u, 1142u, 1149u, 1162u}) {
    // The rights are looked up whenever the enabler runs, so the menu follows a change of user
    // without the table being filled again.
    table.AddCommandEnable(id, [](platform::TCommandEnabler& ce) {
      EnableCommand(ce, Rights({0, 1}));
    });
  }
  for (unsigned id : {1153u, 1154u, 1165u, 1166u, 1167u}) {
    table.AddCommandEnable(id,
                           [](platform::TCommandEnabler& ce) { EnableCommand(ce, Rights({1})); });
  }
  // Enabled for whatever rights the user has; a handler that needs the system directory still
  // checks for it when it runs.
  for (unsigned id : {2211u, 1161u, 1151u, 1152u, 2001u, 2002u, 2003u}) {
    table.AddCommandEnable(id, [](platform::TCommandEnabler& ce) { EnableCommand(ce, true); });
  }
}

void QelApp::CmExit() {
  // The document last handed to the send programs is no longer theirs to find.
  WithdrawDocumentName();
  // Posted, not sent: this handler, and ForceExit which ends here too, returns before the close
  // question is asked, and CanClose may still refuse.
  if (frame_ != nullptr) platform::PostMessage(*frame_, platform::WM_CLOSE);
}

void QelApp::CmSymbol(int n) {
  QelMDIChild* child = GetActiveChild();
  const std::string symbol = symbols_.Symbol(n);
  // Goes out under the same command as a pick from the symbol palette, so the view needs one way
  // of taking both. An empty place in the row sends nothing.
  if (child != nullptr && !symbol.empty()) child->NotifyView(cmd::kSymbolPick, symbol.c_str());
}

void QelApp::CmFloatingPick(unsigned command) {
  QelMDIChild* child = GetActiveChild();
  if (child == nullptr) return;
  // The command carries no text of its own. It is fetched from the floating window concerned, and
  // a null there means that the view is not notified; switching the dictionary has no text and
  // passes null on purpose.
  switch (command) {
    case cmd::kFieldHistoryRestore:
      if (const char* text = BakDataWindow::TakeRestoreText()) child->NotifyView(command, text);
      break;
    case cmd::kSwitchDictionary:
      child->NotifyView(command, nullptr);
      break;
    case cmd::kSymbolPick:
      if (const char* text = GetSpecialCodeWindowPick()) child->NotifyView(command, text);
      break;
    case cmd::kPhrasePick:
      if (const char* text = GetDictionInputPick()) child->NotifyView(command, text);
      break;
    default:
      break;
  }
}

void QelApp::CmChangeUser() {
  if (!HasSystemPath()) return;
  RunContext& run = CurrentRun();
  // Taken before StoreSignIn replaces the user. The old online mark is cleared only once the new
  // choice has succeeded, so a cancelled choice leaves the run and the mark as they were.
  const std::int32_t previous = run.info.UserIndex;
  // The choice reads only the user's part: the system directory and its agency stay those
  // of the run, as the sign-in found them.
  LoginResult result;
  result.systemPath = run.info.SystemPath;
  result.agencyName = run.info.LtdName;
  result.agencyCode = run.info.LtdId;
  result.agencyAddress = run.info.LtdAddress;
  if (!LoginSelectUser(MakeLoginPrompts(frame_), run.info.SystemPath.c_str(), result)) return;
  if (previous >= 0) (void)ClearUserOnline(run.info.SystemPath.c_str(), previous);
  StoreSignIn(result);
  LoadSignatureSettings();
  TakeUserDirectories();
}

void QelApp::CmUserSettings() {
  if (!HasSystemPath()) return;
  const StaticInfo& info = CurrentRun().info;
  UserDetails details;
  RunQELUserModifier(frame_, info.SystemPath.c_str(), info.UserIndex, nullptr, nullptr, true,
                     details);
  // Comes before the two refreshes: TakeUserDirectories reads the run context and would otherwise
  // hand the client the directories from before the change.
  StoreUserDetails(details);
  ReloadDictionaries();
  TakeUserDirectories();
}

void QelApp::CmSystemInfo() {
  if (!HasSystemPath()) return;
  RunContext& run = CurrentRun();
  (void)RunSystemInfoModifier(frame_, run.info.SystemPath.c_str(), false, nullptr, nullptr, nullptr,
                              true, nullptr);
  UserSystemInfo system;
  // The load gets a copy of the path, so the run's own system directory stays as it is whatever
  // the call does with its argument. The information is read again even if the dialog changed
  // nothing, which keeps the run in step with what is stored.
  std::string path = run.info.SystemPath;
  if (LoadSystemInfo(MakeLoginPrompts(frame_), path, system)) {
    run.info.LtdName = system.agencyName;
    run.info.LtdId = system.agencyCode;
    run.info.LtdAddress = system.address;
    for (std::size_t i = 0; i < system.issuingWords.size(); ++i) {
      // Written by index, so IssueWords must have at least as many places as the loaded list has
      // entries.
      run.info.IssueWords[i] = system.issuingWords[i];
    }
  }
  ClearError();
}

void QelApp::CmTemplateUpdate() {
  const StaticInfo& info = CurrentRun().info;
  const std::string program = JoinedPath(info.SystemPath, "qrnupd.exe");
  if (!FileExists(program.c_str())) {
    WarningBox("找不到公文樣版更新程式(qrnupd.exe)");
    return;
  }
  (void)RunAndWait(program.c_str(), {info.LtdName, info.UserUnit, info.UserName});
}

void QelApp::CmDocumentNatures() {
  if (!HasSystemPath()) return;
  static constexpr std::int32_t kFixedNatures = 5;
  if (!RunStringListManager(frame_, DocCatalogue::GetNatures(), "公文性質", kFixedNatures)) return;
  // Drops an error left from earlier, so that ShowError below speaks for the save alone.
  ClearError();
  const StaticInfo& info = CurrentRun().info;
  (void)DocCatalogue::Save(info.SystemPath.c_str(), info.UserIndex);
  ShowError();
}

void QelApp::CmUninstall() {
  if (!HasSystemPath()) return;
  int copied = 0;
  // A failed copy (-1) asks for a directory again, a cancelled one (0) gives up the whole command,
  // and only a finished copy (1) goes on to unregister the file types and end the run.
  do {
    copied = BackupUserDatabase("系統將刪除您的使用者資料庫，\n請輸入欲備份使用者資料庫的目錄。");
    if (copied == 0) return;
  } while (copied < 0);
  UnregisterShellFileTypes();
  platform::QuitMessageLoop(1);
}

// Refusing to replace an existing file counts as cancelling and returns 0, so CmUninstall then
// stops instead of asking again.
int QelApp::BackupUserDatabase(const char* question) {
  char directory[256] = {};
  if (!InputDirectory(frame_, directory, question)) return 0;
  const std::string source = CurrentRun().info.SystemPath + "/data/zvqel.cfg";
  const std::string data = std::string(directory) + "/data";
  // A chosen directory that has a data subdirectory gets the copy in there, matching the source's
  // layout: with D:/keep the target is D:/keep/data/zvqel.cfg if D:/keep/data exists, otherwise
  // D:/keep/zvqel.cfg.
  const std::string target =
      (IsDirectory(data.c_str()) ? data : std::string(directory)) + "/zvqel.cfg";
  // A database kept there before is another day's (or another installation's) users.
  if (!MayReplace(target, std::string())) return 0;
  ClearError();
  (void)CopyFileTo(source.c_str(), target.c_str());
  return ShowError() ? -1 : 1;
}

void QelApp::TakeUserDirectories() {
  // Before InitMainWindow there is no client to update, and nothing is lost: InitMainWindow sets
  // the same two directories from the run context itself.
  if (client_ == nullptr) return;
  const RunContext& run = CurrentRun();
  client_->SetDocumentDirectory(run.UserDocumentDirectory.c_str());
  client_->SetTableDirectory(run.UserTableDirectory.c_str());
}
