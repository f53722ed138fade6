#include "shell/HelpViewer.h"

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/OutsidePrograms.h"
#include "base/PathName.h"
#include "content/ShellFileTypes.h"

namespace {

std::string HelpViewerExtension(const std::string& path) {
  const std::string name = PathFileName(path);
  const std::size_t dot = name.rfind('.');
  std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return extension;
}

// The program registered to open the extension's files, started on the argument.
bool RunHelpViewer(const char* extension, const char* argument) {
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

}  // namespace

bool OpenHelpFile(const char* file) {
  if (file == nullptr || *file == '\0') return false;
  std::string path = file;
  // No help viewer of the old kind runs here: a help file is shown as the page of the same
  // name beside it.
  if (HelpViewerExtension(path) == "hlp") {
    const std::string page = path.substr(0, path.size() - 3) + "html";
    if (!FileExists(path.c_str()) || FileExists(page.c_str())) path = page;
  }
  if (!FileExists(path.c_str())) {
    WarningBox("找不到指定的說明檔");
    return false;
  }
  const std::string extension = HelpViewerExtension(path);
  if (extension != "html" && extension != "pdf" && extension != "doc") return false;
  return RunHelpViewer(extension.c_str(), path.c_str());
}

bool OpenWebPage(const char* address) { return RunHelpViewer("html", address); }
