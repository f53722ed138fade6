// 傳送 of a file manager: the method picked from a menu, then mail or the typing room (or a
// kind's own method), each over the selected entries that passed their password checks.
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/SelectionFileOps.h"
#include "base/StringUtil.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/ListBox.h"
#include "base/ui/Prompts.h"
#include "dispatch/EMailer.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/TMenu.h"
#include "shell/ManagerMessage.h"
#include "shell/MapiDocumentTexts.h"
#include "shell/ui/FileManagerWindow.h"

// The menu opens below the 傳送 button; while it is open the dialog cannot close.
unsigned FileManagerWindow::PickSendMethod() {
  platform::TMenu menu;
  menu.AppendItem(kSendMenuTitle, "傳送方式");
  menu.AppendSeparator();
  const std::vector<const char*> texts = SendMethodTexts();
  unsigned id = kSendMapi;
  for (const char* text : texts) menu.AppendItem(id++, text);
  platform::Point at{0, 0};
  if (platform::TWindow* button = GetDlgItem(ids_.send)) {
    const platform::Rect rect = button->GetWindowRect();
    at = ScreenToClient({rect.left, rect.bottom});
  }
  closable_ = false;
  const unsigned chosen = platform::TrackPopupMenu(menu, *this, at);
  closable_ = true;
  return chosen >= kSendMapi && chosen < kSendMapi + texts.size() ? chosen : 0;
}

FileManagerCore::Selection FileManagerWindow::PassedSelection(bool& anyPrivate) {
  anyPrivate = false;
  FileManagerCore::Selection passed;
  for (const int line : list_->GetSelIndexes()) {
    const std::string entry = list_->GetString(line);
    std::string path;
    bool isPrivate = false;
    if (!core_->LocateEntry(entry, path) ||
        !core_->CheckPassword(path.c_str(), entry, &isPrivate)) {
      list_->SetSel(line, false);
      continue;
    }
    anyPrivate = anyPrivate || isPrivate;
    passed.push_back(entry);
  }
  return passed;
}

void FileManagerWindow::Send() {
  if (!core_->CheckSelection(Selected())) return;
  const unsigned method = PickSendMethod();
  if (method == 0) return;
  bool anyPrivate = false;
  const FileManagerCore::Selection passed = PassedSelection(anyPrivate);
  if (passed.empty()) return;
  SendBy(method, passed, anyPrivate);
}

std::vector<const char*> FileManagerWindow::SendMethodTexts() const {
  return {"MAPI界面", "繕打室目錄"};
}

void FileManagerWindow::SendBy(unsigned method, const FileManagerCore::Selection& passed,
                               bool anyPrivate) {
  if (method == kSendMapi) SendByMail(passed);
  if (method == kSendTypingRoom) CopyFiles(passed, anyPrivate);
}

// --- mail ---------------------------------------------------------------------------------------

void FileManagerWindow::SendByMail(const FileManagerCore::Selection& selected) {
  if (!IsMapiAvailable()) {
    WarningBox("找不到符合MAPI界面的通訊程式");
    return;
  }
  std::vector<std::string> paths;
  std::vector<std::string> titles;
  for (const std::string& entry : selected) {
    std::string path;
    if (!core_->LocateEntry(entry, path)) continue;
    paths.push_back(path);
    titles.push_back(FileManagerCore::EntryText(entry));
  }
  MapiDocumentTexts texts;
  if (!texts.Build(paths, titles)) {
    WarningBox("最多一次只能傳送128個檔案");
    return;
  }
  EMailer mailer;
  CheckMapiResult(mailer.SendDocuments(0, "\n", texts.paths.c_str(), texts.titles.c_str()));
}

// --- the typing room ----------------------------------------------------------------------------

void FileManagerWindow::CopyFiles(const FileManagerCore::Selection& selected, bool privatePresent) {
  char chosen[PathSize];
  StrCopyBounded(typingRoom_.find('@') == std::string::npos ? typingRoom_.c_str() : "", chosen,
                 PathSize);
  if (!SelectDirectory(this, chosen, "選擇繕打室目錄")) return;
  if (IsSameDirectory(chosen, core_->GetDirectories().c_str())) {
    WarningBox(ManagerMessage(texts_.typingRoomRefused, core_->GetKindName()).c_str());
    return;
  }
  if (privatePresent && AskOkCancel(this, "傳送前是否先解除私人文案卷的保密措施？", true)) {
    CopyWithoutPrivacy(selected, chosen);
    return;
  }
  // Never the manager's directory (refused above), so these are plain copies.
  core_->CopyTo(selected, chosen, {});
}

// Each copy is the loaded file saved anew without its private bit; its password stays.
void FileManagerWindow::CopyWithoutPrivacy(const FileManagerCore::Selection& selected,
                                           const char* target) {
  ManagedFile& scratch = core_->GetManagedFile();
  for (const std::string& entry : selected) {
    const std::string text = FileManagerCore::EntryText(entry);
    std::string source;
    if (!core_->LocateEntry(entry, source) || !scratch.ReadWhole(source.c_str())) {
      ClearError();
      WarningBox(ManagerMessage("%s〔%s〕無法載入", core_->GetKindName(), text).c_str());
      continue;
    }
    scratch.SetAttributes(scratch.GetAttributes() & ~ManagedFile::kPrivate);
    std::string path;
    if (!TypingRoomTarget(text, target, source, path)) continue;
    ClearError();
    if (!scratch.Save(path.c_str())) ShowError();
    scratch.Clear();
  }
}

// A file of the same title (or file name) in the typing room is replaced only when the
// clerk agrees, asked by its name and the title it holds; otherwise the copy takes the
// source's file name in the first directory, which is asked about the same way.
bool FileManagerWindow::TypingRoomTarget(const std::string& entry, const char* chosen,
                                         const std::string& source, std::string& target) {
  char path[PathSize];
  if (!ChooseCopyTarget(entry.c_str(), core_->UsesInternalName(), PathFileName(source).c_str(),
                        core_->GetPattern().c_str(), chosen, path))
    return false;
  target = path;
  return true;
}
