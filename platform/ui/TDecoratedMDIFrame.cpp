// The decorated MDI frame: menus from the resource table, the status bar on QMainWindow,
// and commands sent to the active child.
#include "platform/ui/TDecoratedMDIFrame.h"

#include <QMainWindow>

#include "platform/ui/MenuResourceTable.h"
#include "platform/ui/StatusBarImpl_p.h"
#include "platform/ui/TMDIChild.h"
#include "platform/ui/TMDIClient.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/TStatusBar.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {

TDecoratedMDIFrame::TDecoratedMDIFrame(const char* title, int menuResId, TMDIClient& client)
    : TFrameWindow(nullptr, title, &client) {
  if (menuResId != 0) AssignMenu(menuResId);
}

TDecoratedMDIFrame::~TDecoratedMDIFrame() = default;

TMDIClient* TDecoratedMDIFrame::GetClientWindow() const {
  return static_cast<TMDIClient*>(TFrameWindow::GetClientWindow());
}

bool TDecoratedMDIFrame::AssignMenu(int menuResId) {
  const MenuResource* resource = MenuResourceTable::Find(menuResId);
  if (resource == nullptr) return false;
  std::unique_ptr<TMenu> menu = resource->MakeMenu();
  if (menuHook_) menuHook_(*menu);
  SetAccelerators(resource->MakeAccelerators());
  TFrameWindow::AssignMenu(std::move(menu));
  return true;
}

void TDecoratedMDIFrame::InsertStatusBar(std::unique_ptr<TStatusBar> bar) {
  statusBar_ = std::move(bar);
  auto* frame = qobject_cast<QMainWindow*>(ImplOf(*this).widget);
  if (frame != nullptr && statusBar_ != nullptr) ImplOf(*statusBar_).Build(*frame);
}

TWindow* TDecoratedMDIFrame::GetCommandTarget() const {
  if (TMDIChild* child = GetClientWindow()->GetActiveMDIChild()) return child->GetCommandTarget();
  return TFrameWindow::GetCommandTarget();
}

bool TDecoratedMDIFrame::PerformCreate() {
  if (!TFrameWindow::PerformCreate()) return false;
  auto* frame = qobject_cast<QMainWindow*>(ImplOf(*this).widget);
  if (statusBar_ != nullptr) ImplOf(*statusBar_).Build(*frame);
  return true;
}

}  // namespace platform
