/*
 * Turns File New, Open and Close into windows, drives the client's timer and remembers the
 * directories last used. New and Open both start in PickKind, which yields a row index into
 * NewKinds or OpenKinds. Open then passes through ChooseFile, which may change that row, and both
 * end in OpenFileOfKind, which gives the application the row's code and an output path. Timer
 * messages go to timer_, which calls back through the small host methods at the end.
 */
#include "shell/ui/QelMDIClient.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "base/StringList.h"
#include "base/ui/FileDescriptionSelector.h"
#include "base/ui/PickFromList.h"
#include "base/ui/PlatformFileDialogs.h"
#include "editor/ui/EnableCommand.h"
#include "input/InputAidSettings.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/TCommandEnabler.h"
#include "platform/ui/TMDIChild.h"
#include "platform/ui/TPickListDialog.h"
#include "platform/ui/WindowMessages.h"
#include "shell/RunContext.h"
#include "shell/ServerUpkeep.h"
#include "shell/ui/QelApp.h"
#include "users/OnlinePresence.h"

namespace {

constexpr unsigned kCmFileNew = 1101;
constexpr unsigned kCmFileOpen = 1110;
constexpr unsigned kCmFileClose = 1111;
constexpr std::size_t kDirectoryBytes = 255;
constexpr int kFormType = 100;
constexpr int kDosDocumentType = 9;

// One row of a pick list. The code, not the row number, decides which window opens and how the
// file is read and saved.
struct Kind {
  const char* name;
  int code;
  const char* filter;  ///< the desktop dialog's description and pattern
  const char* type;    ///< the system's own dialog's type text
};

// The filter and type texts stay empty because a new document never reaches the file dialog. Codes
// at or below 0 are document kinds handed on to OpenDocumentWindow unchanged.
const std::vector<Kind>& NewKinds() {
  static const std::vector<Kind> kinds = {
      {"打一份新公文", 0, "", ""},          {"畫一張新表格", kFormType, "", ""},
      {"繕打立委質詢院答復文", -1, "", ""}, {"繕打立委質詢部答復文", -2, "", ""},
      {"繕打立委質詢關係文書", -3, "", ""}, {"獎懲令稿", -4, "", ""},
      {"獎懲建議稿", -5, "", ""},           {"派令稿", -6, "", ""},
      {"派免建議稿", -7, "", ""},
  };
  return kinds;
}

// The row order serves the pick list, the desktop filter and the type list alike, so an index from
// any of them names the same row here.
const std::vector<Kind>& OpenKinds() {
  static const std::vector<Kind> kinds = {
      {"公文文案卷", 0, "公文文案卷 (*.qel)|*.qel", "公文文案卷 (*.qel)"},
      {"公文用紙表格", kFormType, "表格(*.qrn)|*.qrn", "表格 (*.qrn;*.odt)"},
      {"新公文樣版", EditorHost::kTemplateType, "新公文樣版 (*.nod)|*.nod", "新公文樣版 (*.nod)"},
      {"公文文字檔", 1, "公文文字檔 (*.txt)|*.txt", "公文文字檔 (*.txt)"},
      {"一般文字檔", 5, "一般文字檔 (*.txt)|*.txt", "一般文字檔 (*.txt)"},
      {"Microsoft Word 95/97", 13, "Microsoft Word 95/97 (*.doc)|*.doc",
       "Microsoft Word 95/97 (*.doc)"},
      {"研考會交換檔", 2, "研考交換檔 (*.edi)|*.edi", "研考會交換檔 (*.edi)"},
      {"TCA公文管理公開交換檔", 3, "TCA公文管理公開交換檔 (*.ofm)|*.ofm",
       "TCA公文管理公開交換檔 (*.ofm)"},
      {"ZavonSGML交換檔", 4, "ZavonSGML交換檔 (*.di)|*.di", "ZavonSGML交換檔 (*.di)"},
      {"凌群SGML交換檔", 7, "凌群SGML交換檔 (*.di)|*.di", "凌群SGML交換檔 (*.di)"},
      {"TolvarSGML交換檔", 8, "TolvarSGML交換檔 (*.di)|*.di", "TolvarSGML交換檔 (*.di)"},
      {"ZavonDOS版公文文案卷", kDosDocumentType, "ZavonDOS版公文文案卷 (*.ofd)|*.ofd",
       "ZavonDOS版公文文案卷 (*.ofd)"},
      {"行政院研考會XML交換檔", 12, "研考XML交換檔(*.di)|*.di", "研考會XML交換檔(*.di)"},
      {"電子交換失敗清單", 13, "電子交換失敗清單(*.odm)|*.odm", "電子交換失敗清單(*.odm)"},
  };
  return kinds;
}

std::string WithExtension(const std::string& path, const char* extension) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t dot = path.rfind('.');
  // A dot counts only after the last slash: "memo.ofd" becomes "memo.qel", while "d.1/memo" keeps
  // its directory's dot and becomes "d.1/memo.qel".
  const std::string base = dot != std::string::npos && (slash == std::string::npos || dot > slash)
                               ? path.substr(0, dot)
                               : path;
  return base + "." + extension;
}

}  // namespace

QelMDIClient::QelMDIClient(QelApp& app) : app_(app) { SetupResponseTable(); }

QelMDIClient::~QelMDIClient() {
  // Without a window there is no timer to stop.
  if (IsWindow()) (void)KillTimer(kTimerId);
}

// The flag is tested first, so while the kind list is open the base class is not even asked.
bool QelMDIClient::CanClose() { return canCloseAllowed_ && TMDIClient::CanClose(); }

// Null is taken as empty, and a longer path is cut to 255 bytes. An empty value makes
// GetDocumentDirectory fall back to the user's own directory.
void QelMDIClient::SetDocumentDirectory(const char* directory) {
  documentDirectory_ =
      std::string(directory != nullptr ? directory : "").substr(0, kDirectoryBytes);
}

void QelMDIClient::SetTableDirectory(const char* directory) {
  tableDirectory_ = std::string(directory != nullptr ? directory : "").substr(0, kDirectoryBytes);
}

std::string QelMDIClient::GetDocumentDirectory() const {
  return documentDirectory_.empty() ? CurrentRun().UserDocumentDirectory : documentDirectory_;
}

std::string QelMDIClient::GetTableDirectory() const {
  return tableDirectory_.empty() ? CurrentRun().UserTableDirectory : tableDirectory_;
}

void QelMDIClient::SetupWindow() {
  TMDIClient::SetupWindow();
  // Without the timer timer_ would never tick, so the program says so and ends its message loop
  // with code 1.
  if (!SetTimer(kTimerId, kTimerMilliseconds)) {
    WarningBox("無法建立定時裝置");
    platform::QuitMessageLoop(1);
  }
}

void QelMDIClient::SetupResponseTable() {
  Responses.AddMessage(platform::WM_TIMER, [this](const platform::TMessage& msg) {
    // Ticks of other timers on this window are ignored.
    if (msg.WParam == kTimerId) timer_.Tick(*this);
  });
  Responses.AddCommand(kCmFileOpen, [this] { OpenOrNewDocument(false); });
  Responses.AddCommand(kCmFileNew, [this] { OpenOrNewDocument(true); });
  Responses.AddCommand(kCmFileClose, [this] { CmFileClose(); });
  Responses.AddCommandEnable(kCmFileNew, [](platform::TCommandEnabler& ce) {
    // Read each time the menu asks, so a change of user shows at once. Rights other than 0 and 1
    // grey out File New; Open and Close stay enabled for everyone.
    const int rights = CurrentRun().UserRights;
    EnableCommand(ce, rights == 0 || rights == 1);
  });
  for (unsigned id : {kCmFileOpen, kCmFileClose}) {
    Responses.AddCommandEnable(id, [](platform::TCommandEnabler& ce) { EnableCommand(ce, true); });
  }
}

void QelMDIClient::CmFileClose() {
  if (platform::TMDIChild* child = GetActiveMDIChild()) child->CloseWindow();
}

bool QelMDIClient::PickKind(bool isNew, int& index) {
  std::vector<std::string> names;
  // Names are added in table order, so the list's result is directly the row index.
  for (const Kind& kind : isNew ? NewKinds() : OpenKinds()) names.emplace_back(kind.name);
  platform::TPickListDialog list(this, names, 0, IDD_PICK_LIST, IDC_PICK_LIST, "文件種類");
  // The program must not close under the open list.
  canCloseAllowed_ = false;
  const int answer = list.Execute();
  canCloseAllowed_ = true;
  // OK with nothing selected gives a negative result and counts as cancelled; index is then left
  // as it was.
  if (answer != platform::IDOK || list.GetResult() < 0) return false;
  index = list.GetResult();
  return true;
}

bool QelMDIClient::ChooseFile(int& index, std::string& path, std::string& title) {
  const std::vector<Kind>& kinds = OpenKinds();
  const int code = kinds[static_cast<std::size_t>(index)].code;
  char transfer[PathSize] = {};
  (void)GetSetting("ZVQEL", "TransDirectory", transfer, PathSize);
  // Templates and forms start in the table directory, and code 0 in the document directory. The
  // other kinds start in TransDirectory, or in the document directory while that setting is empty:
  // code 5 with "D:/in" stored starts in D:/in.
  std::string start = code == EditorHost::kTemplateType || code == kFormType ? GetTableDirectory()
                      : code == 0 || transfer[0] == '\0' ? GetDocumentDirectory()
                                                         : std::string(transfer);
  char name[PathSize] = {};
  char chosenTitle[DocumentTitleSize] = {};
  char directory[PathSize] = {};
  std::snprintf(directory, sizeof directory, "%s", start.c_str());
  int chosen = index;
  bool ok = false;
  // The flag chooses between the desktop's dialog, which wants one filter string, and the system's
  // own, which wants a list of types. Both fill the same buffers and chosen.
  if (GetOpenSaveFlag()) {
    std::string filter;
    for (const Kind& kind : kinds) {
      // Each row already holds "description|pattern", so joining rows with another bar gives the
      // alternating pairs the dialog expects.
      if (!filter.empty()) filter += '|';
      filter += kind.filter;
    }
    ok = SelectFileToOpen(this, name, chosenTitle, directory, filter.c_str(), index, &chosen);
  } else {
    StringList types;
    for (const Kind& kind : kinds) (void)types.Add(kind.type);
    ok = SelectDocumentFile(this, name, chosenTitle, directory, types, index, &chosen, true);
  }
  if (!ok) return false;
  // The user may switch the type inside the dialog. A value outside the table is ignored and the
  // row picked earlier stands.
  if (chosen >= 0 && chosen < static_cast<int>(kinds.size())) index = chosen;
  path = JoinedPath(directory, name);
  title = chosenTitle;
  if (!FileExists(path.c_str())) {
    WarningBox(ErrorMessage(ERR_FILE_NOT_FOUND, path.c_str()));
    return false;
  }
  // Looked up again because the row may have changed: starting from code 0 and switching to a text
  // file of code 5 stores the directory as TransDirectory and leaves the document directory alone.
  // Nothing is remembered unless the file exists.
  const int finalCode = kinds[static_cast<std::size_t>(index)].code;
  if (finalCode == 0) {
    SetDocumentDirectory(directory);
  } else if (finalCode == EditorHost::kTemplateType || finalCode == kFormType) {
    SetTableDirectory(directory);
  } else {
    (void)SetSetting("ZVQEL", "TransDirectory", directory);
  }
  return true;
}

void QelMDIClient::OpenOrNewDocument(bool isNew) {
  int index = 0;
  if (!PickKind(isNew, index)) return;
  std::string path;
  std::string title;
  if (!isNew && !ChooseFile(index, path, title)) return;
  // The index is only meaningful in the table PickKind showed, so isNew has to choose the same one
  // here.
  const int code = (isNew ? NewKinds() : OpenKinds())[static_cast<std::size_t>(index)].code;
  OpenFileOfKind(code, path, title);
}

void QelMDIClient::OpenFileOfKind(int code, const std::string& path, const std::string& title) {
  if (code == kFormType) {
    // The output always gets the form extension, so "a.odt" is saved as "a.qrn". An empty path
    // must stay empty, or WithExtension would make ".qrn" of it.
    const std::string output = path.empty() ? std::string() : WithExtension(path, "qrn");
    app_.OpenTableWindow(kFormType, path.c_str(), title.c_str(), kFormType, output.c_str());
    return;
  }
  // A document is normally saved in its own format under its own path. Only code 9 differs:
  // "a.ofd" is read as 9 but saved as format 0 in "a.qel", so the source file is not overwritten.
  int outFormat = code;
  std::string output = path;
  if (code == kDosDocumentType) {
    outFormat = 0;
    if (!path.empty()) output = WithExtension(path, "qel");
  }
  app_.OpenDocumentWindow(code, path.c_str(), title.c_str(), outFormat, output.c_str());
}

bool QelMDIClient::StampUserActivity() {
  const StaticInfo& info = CurrentRun().info;
  // With no user or no system path there is nothing to stamp, and that counts as success.
  if (info.UserIndex < 0 || info.SystemPath.empty()) return true;
  return MarkUserOnline(info.SystemPath.c_str(), info.UserIndex);
}

void QelMDIClient::UpdatePrintQueueStatus() { (void)app_.UpdatePrintQueueStatus(); }

void QelMDIClient::EnableIdleWork(bool enable) { app_.EnableIdleWork(enable); }

// The leading :: is needed: without it the method would call itself.
bool QelMDIClient::IsServerLockPresent() { return ::IsServerLockPresent(); }

void QelMDIClient::ShowClosingNotice() { ShowServerClosingNotice(); }

void QelMDIClient::ForceExit() { app_.ForceExit(); }
