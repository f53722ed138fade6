// The help, web page and About commands, and reopening a recent file.
#include "shell/ui/QelApp.h"

#include <algorithm>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/OutsidePrograms.h"
#include "base/PathName.h"
#include "base/ProgramVersion.h"
#include "content/ShellFileTypes.h"
#include "dialogs/ui/AboutInfo.h"
#include "platform/FileSystem.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "shell/RecentFileTarget.h"
#include "shell/RunContext.h"

namespace {

constexpr char kHelpFile[] = "Zvqel.hlp";
constexpr char kSamplePage[] = "http://localhost/secretary/demo.htm";

std::string LowerExtension(const std::string& path) {
  const std::string name = PathFileName(path);
  const std::size_t dot = name.rfind('.');
  std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return extension;
}

std::string HelpPath() { return JoinedPath(CurrentRun().info.SystemPath, kHelpFile); }

}  // namespace

bool QelApp::ShowHelpFile(const char* file) {
  if (file == nullptr || *file == '\0') return false;
  std::string path = file;
  // No help viewer of the old kind runs here: a help file is shown as the page of the same
  // name beside it.
  if (LowerExtension(path) == "hlp" && !FileExists(path.c_str())) {
    path = path.substr(0, path.size() - 3) + "html";
  } else if (LowerExtension(path) == "hlp") {
    const std::string page = path.substr(0, path.size() - 3) + "html";
    if (FileExists(page.c_str())) path = page;
  }
  if (!FileExists(path.c_str())) {
    WarningBox("找不到指定的說明檔");
    return false;
  }
  const std::string extension = LowerExtension(path);
  if (extension != "html" && extension != "pdf" && extension != "doc") return false;
  helpUsed_ = RunViewer(extension.c_str(), path.c_str());
  return helpUsed_;
}

bool QelApp::ShowWebPage(const char* address) { return RunViewer("html", address); }

bool QelApp::RunViewer(const char* extension, const char* argument) {
  char open[256] = {};
  char print[256] = {};
  if (!GetShellCommands(extension, open, print) || open[0] == '\0') {
    WarningBox("找不到該說明檔的顯示程式，請另行指定");
    return false;
  }
  // The argument goes to the program as one word whatever it holds.
  const std::vector<std::string> words = ExpandShellCommand(open, argument);
  if (words.empty()) return false;
  ClearError();
  if (!RunProgram(words[0].c_str(), std::vector<std::string>(words.begin() + 1, words.end()))) {
    ClearError();
    WarningBox("找不到顯示程式。");
    return false;
  }
  return true;
}

void QelApp::CmHelpContents() {
  if (CurrentRun().info.SystemPath.empty()) {
    WarningBox(ErrorMessage(ERR_NO_SYSTEM_DIR));
    return;
  }
  (void)ShowHelpFile(HelpPath().c_str());
}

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

void QelApp::CmOpenRecentFile(int index) {
  const RecentFileTarget target = FindRecentFile(recent_.Entry(index));
  switch (target.kind) {
    case RecentFileTarget::Kind::kDocument:
      OpenDocumentWindow(target.type, target.path.c_str(), target.title.c_str(), target.type,
                         target.path.c_str());
      break;
    case RecentFileTarget::Kind::kForm:
      OpenTableWindow(target.type, target.path.c_str(), target.title.c_str(), target.type,
                      target.path.c_str());
      break;
    case RecentFileTarget::Kind::kNotFound:
      WarningBox(target.message.c_str());
      break;
    case RecentFileTarget::Kind::kNothing:
      break;
  }
}

void QelApp::RegisterShellFileTypes() {
  const std::string program = JoinedPath(platform::ProgramDirectory(), "zvqel32");
  RegisterFile("qel", program.c_str(), "Zavon公文文案卷", "/ed %s", nullptr);
  RegisterFile("nod", program.c_str(), "Zavon新公文樣版", nullptr, nullptr);
  RegisterFile("qrn", program.c_str(), "Zavon表格檔", "/ed %s", nullptr);
}

void QelApp::UnregisterShellFileTypes() {
  for (const char* extension : {"qel", "nod", "qrn"}) UnregisterFile(extension);
}
