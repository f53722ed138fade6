// The help, web page and About commands, and reopening a recent file.
#include "shell/ui/QelApp.h"

#include <algorithm>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/ProgramVersion.h"
#include "content/ShellFileTypes.h"
#include "dialogs/ui/AboutInfo.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "shell/HelpViewer.h"
#include "shell/RecentFileTarget.h"
#include "shell/RunContext.h"
#include "shell/ui/QelMDIClient.h"

namespace {

constexpr char kHelpFile[] = "Zvqel.hlp";
constexpr char kSamplePage[] = "http://localhost/secretary/demo.htm";

}  // namespace

bool QelApp::ShowWebPage(const char* address) { return OpenWebPage(address); }

void QelApp::CmHelpContents() { ShowSystemHelp(kHelpFile); }

void QelApp::CmHelpOnHelp() { CmHelpContents(); }

void QelApp::CmInterpellationSample() {
  if (CurrentRun().info.SystemPath.empty()) {
    WarningBox(ErrorMessage(ERR_NO_SYSTEM_DIR));
    return;
  }
  (void)ShowWebPage(kSamplePage);
}

void QelApp::CmAbout() {
  const StaticInfo& info = CurrentRun().info;
  const std::string version = std::string(ProgramVersion) + " 版";
  RunAboutInfo(frame_, info.SystemPath.c_str(), ProductCaption, version.c_str(),
               info.LtdName.c_str(), info.UserUnit.c_str(), info.UserName.c_str());
}

// Through File Open's own opening, so that a file only an import reads is read through the
// same import again and saved where that import saves.
void QelApp::OpenRecentDocument(const RecentFileTarget& target) {
  if (client_ != nullptr) client_->OpenFileOfKind(target.type, target.path, target.title);
}

void QelApp::OpenRecentForm(const RecentFileTarget& target) {
  OpenTableWindow(target.type, target.path.c_str(), target.title.c_str(), target.type,
                  target.path.c_str());
}

void QelApp::RegisterShellFileTypes() {
  // Opened with the file alone, as a double-click on the desktop opens them: signed in, in
  // the user's rights. "/ed" prints without asking and closes, so it is the print command.
  RegisterProgramFileTypes("zvqel32", {{"qel", "Zavon公文文案卷", nullptr, "/ed %s"},
                                       {"nod", "Zavon新公文樣版", nullptr, nullptr},
                                       {"qrn", "Zavon表格檔", nullptr, "/ed %s"}});
}

void QelApp::UnregisterShellFileTypes() {
  for (const char* extension : {"qel", "nod", "qrn"}) UnregisterFile(extension);
}
