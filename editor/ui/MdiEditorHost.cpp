/*
 * Runs the shared part of an MDI application: it stands as the views' host from construction until
 * the frame closes. Requests about a view are passed to the child that holds it. While ShowInChild
 * is still opening that child the lookup can fail, so a close request is noted and carried out
 * afterwards. Recent files go from a caption into the list, then into the menu, and come back as
 * commands that pick an opener by kind.
 */
#include "editor/ui/MdiEditorHost.h"

#include <cstdio>

#include "base/Error.h"
#include "base/PathName.h"
#include "base/ui/Prompts.h"
#include "editor/ui/FrameMenuItems.h"
#include "editor/ui/ViewMDIChild.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/TResponseTable.h"
#include "render/PrintJobManager.h"
#include "shell/HelpViewer.h"
#include "shell/RecentFileTarget.h"
#include "shell/RunContext.h"

namespace {

// The status field that shows the print queue.
constexpr int kQueueField = 3;

}  // namespace

MdiEditorHost::MdiEditorHost() {
  recent_.Load();
  previousHost_ = EditorHost::Install(this);
}

MdiEditorHost::~MdiEditorHost() { CloseFrame(); }

// Runs once: the flag turns the base destructor's call into a no-op after a derived destructor has
// already closed the frame.
void MdiEditorHost::CloseFrame() {
  if (frameClosed_) return;
  frameClosed_ = true;
  // The earlier host goes back before the windows are destroyed, so this object is no longer the
  // installed host while they go.
  EditorHost::Install(previousHost_);
  if (frame_ != nullptr) {
    frame_->Destroy();
    delete frame_;
    frame_ = nullptr;
  }
}

bool MdiEditorHost::ShowHelpFile(const char* file) {
  const bool shown = OpenHelpFile(file);
  // Once true it stays true; a later failed attempt does not clear it.
  helpUsed_ = shown || helpUsed_;
  return shown;
}

void MdiEditorHost::ShowSystemHelp(const char* fileName) {
  const std::string& system = CurrentRun().info.SystemPath;
  if (system.empty()) {
    WarningBox(ErrorMessage(ERR_NO_SYSTEM_DIR));
    return;
  }
  (void)ShowHelpFile(JoinedPath(system, fileName).c_str());
}

bool MdiEditorHost::UpdatePrintQueueStatus() {
  std::string text;
  const bool more = queueStatus_.Step(text);
  // Empty text means there is nothing new to show, so the field keeps its last text.
  if (!text.empty()) SetStatusText(kQueueField, text.c_str());
  return more;
}

bool MdiEditorHost::DropPrintQueue() {
  const long jobs = PrintQueue().Count();
  if (jobs > 0) {
    char text[200];
    std::snprintf(text, sizeof text, "列印緩衝區中還有%ld頁文件尚未印完，\n是否確定要結束程式？",
                  jobs);
    // Refusing returns before the Clear below, so the waiting jobs survive.
    if (!AskOkCancel(frame_, text, false)) return false;
  }
  PrintQueue().Clear();
  return true;
}

void MdiEditorHost::RememberRecentFile(const char* caption, int type) {
  if (CurrentRun().OutsideCaller || caption == nullptr) return;
  // When the list reports false, the menu is not rebuilt.
  if (!recent_.Remember(caption, type)) return;
  if (frame_ != nullptr && frame_->GetMenu() != nullptr) {
    PreProcessMenu(*frame_->GetMenu());
    frame_->DrawMenuBar();
  }
}

void MdiEditorHost::AddRecentFileCommands(platform::TResponseTable& table) {
  for (int i = 0; i < RecentFileList::kEntries; ++i) {
    // The index is captured by value, so each command keeps its own entry; this object must
    // outlive the table's handlers.
    table.AddCommand(static_cast<unsigned>(RecentFileList::kFirstCommand + i),
                     [this, i] { CmOpenRecentFile(i); });
  }
}

void MdiEditorHost::CmOpenRecentFile(int index) {
  const RecentFileTarget target = FindRecentFile(recent_.Entry(index), recent_.Type(index));
  switch (target.kind) {
    case RecentFileTarget::Kind::kDocument:
      OpenRecentDocument(target);
      break;
    case RecentFileTarget::Kind::kForm:
      OpenRecentForm(target);
      break;
    case RecentFileTarget::Kind::kNotFound:
      WarningBox(target.message.c_str());
      break;
    case RecentFileTarget::Kind::kNothing:
      break;
  }
}

bool MdiEditorHost::GetMenuText(int commandId, std::string& text) const {
  if (frame_ == nullptr || frame_->GetMenu() == nullptr) return false;
  return FindMenuItemText(*frame_->GetMenu(), commandId, text);
}

ViewMDIChild* MdiEditorHost::ChildOfView(const platform::TWindow& view) const {
  return FindMDIChildOfView(ChildClient(), view);
}

void MdiEditorHost::SetChildCaption(platform::TWindow& view, const char* caption) {
  // While the child is being made its opener gives it the caption afterwards.
  if (ViewMDIChild* child = ChildOfView(view)) child->SetCaption(caption);
}

void MdiEditorHost::CloseView(platform::TWindow& view) {
  if (ViewMDIChild* child = ChildOfView(view)) {
    child->CloseLater();
  } else {
    // No child holds the view yet, so ShowInChild picks this up once Open succeeds.
    closeAfterCreate_ = &view;
  }
}

bool MdiEditorHost::ShowInChild(platform::TWindow& view, int icon) {
  ViewMDIChild* child = MakeChild(view);
  // Drops any request left from before, so only one made during Open counts. The pointer is just
  // compared, never followed.
  closeAfterCreate_ = nullptr;
  if (!child->Open(icon)) return false;
  if (closeAfterCreate_ == &view) child->CloseLater();
  closeAfterCreate_ = nullptr;
  return true;
}
