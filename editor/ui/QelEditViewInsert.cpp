// What the shared inserts ask of the document view (its directory, who may seal, the seal and
// signature log), and the typing-room copy.
#include <cstdio>
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceQuestion.h"
#include "base/ui/DirectorySelector.h"
#include "editor/CommandIds.h"
#include "editor/ui/QelEditView.h"
#include "platform/MessageBox.h"
#include "users/SealUsageLog.h"

namespace {

constexpr char kInsertAttention[] = "注意";
constexpr int kPrivate = 1;  // the document's attribute bit of a private document

}  // namespace

// --- what the shared inserts ask of the document view -----------------------------------------

std::string QelEditView::DocumentDirectory() const {
  if (documentPath.empty()) return {};
  char directory[PathSize] = {}, name[PathSize] = {};
  DepartPathFilename(documentPath.c_str(), directory, name);
  return directory;
}

bool QelEditView::MaySeal() const { return openMode == kModeNormal || openMode == kModeSignImages; }

void QelEditView::SealUsed() { LogSealUse(document.GetName(), request.userName.c_str()); }

void QelEditView::SignatureUsed() { LogSignatureUse(document.GetName(), request.userName.c_str()); }

// --- the typing room ---------------------------------------------------------------------------

void QelEditView::CmSendToTypingRoom() {
  if (documentPath.empty()) return;
  // The file on disk is what is sent: an edited document that could not be saved stops
  // here rather than send its older state.
  if (modified && !SaveBeforeSending()) return;
  char directory[PathSize] = {};
  FirstDirectory(request.typingRoomDirectories.c_str(), directory);
  if (directory[0] == '\0') {
    std::snprintf(directory, sizeof directory, "%s", request.typingRoomDirectories.c_str());
  }
  if (!SelectDirectory(this, directory, "選擇繕打室目錄")) return;
  if (IsSameDirectory(directory, DocumentDirectory().c_str())) return;
  const bool isPrivate = (document.GetAttributes() & kPrivate) != 0;
  const bool unprotect =
      !isPrivate ||
      platform::ShowMessageBox("傳送前是否先解除私人文案卷的保密措施？", kInsertAttention,
                               platform::MB_OKCANCEL | platform::MB_ICONQUESTION) == platform::IDOK;
  const std::string target = JoinedPath(directory, PathFileName(documentPath));
  // The typing room's file of that name may hold another document: asked by its name and
  // the title it holds.
  if (!MayReplace(target, std::string())) return;
  if (unprotect) {
    SendUnprotectedCopy(target);
  } else if (!CopyFileTo(documentPath.c_str(), target.c_str())) {
    ClearError();
    char text[PathSize + 64];
    std::snprintf(text, sizeof text, "檔案[%s]無法送到繕打室", titleText.c_str());
    WarningBox(text);
  }
}

bool QelEditView::SaveBeforeSending() {
  // The view's own save (the previous version kept, the file replaced whole): when it fails
  // the older file on disk must not be sent.
  return PerformSave();
}

void QelEditView::SendUnprotectedCopy(const std::string& target) {
  // Only the copy loses the private bit: the open document keeps it, so that its next save
  // still protects it.
  const int attributes = document.GetAttributes();
  document.SetAttributes(attributes & ~kPrivate);
  const bool saved = document.Save(target.c_str(), settings.savePaperData, embedFonts, false, true);
  document.SetAttributes(attributes);
  if (!saved) ShowError();
}

void QelEditView::FindInsertCommands() {
  FindObjectInsertCommands();
  Responses.AddCommand(cmd::kSendToTypingRoom, [this] { CmSendToTypingRoom(); });
}
