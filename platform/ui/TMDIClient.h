// The client window of an MDI frame: the area where the MDI children (the document windows)
// live, with the active child, the list of children, and their arrangement. It answers the
// window menu's commands itself.
#pragma once

#include <vector>

#include "platform/ui/TWindow.h"

namespace platform {

class TMDIChild;

/// The window menu's commands.
enum MdiCommand : unsigned {
  CM_CASCADECHILDREN = 24361,
  CM_TILECHILDREN = 24362,
  CM_TILECHILDRENHORIZ = 24363,
  CM_ARRANGEICONS = 24364,
  CM_CLOSECHILDREN = 24365,
};

/// Its children are TMDIChild windows made with it as their parent. Activation is told to
/// the children with WM_MDIACTIVATE: when another child becomes active, and when the active
/// one closes (to the next child, or with no child activated when it was the last). A child
/// whose window closes while the client lives is deleted when the message loop comes back
/// to it.
class TMDIClient : public TWindow {
 public:
  TMDIClient();
  ~TMDIClient() override;

  /// The active child; null when there is none.
  TMDIChild* GetActiveMDIChild() const { return active_; }
  /// The children that have their windows, in the order they were made.
  std::vector<TMDIChild*> GetMDIChildren() const;

  void CascadeChildren();
  /// Side by side in a grid; `oneAboveAnother`: full-width windows one above another.
  void TileChildren(bool oneAboveAnother = false);
  /// Lines up the minimised children along the bottom.
  void ArrangeIcons();
  /// Asks every child CanClose; when all agree, closes them all. False when one refuses.
  bool CloseChildren();

 protected:
  [[nodiscard]] bool PerformCreate() override;
  /// Stops telling activation: the children go with the client. Overrides call it.
  void CleanupWindow() override;

 private:
  friend class TMDIChild;
  /// What Qt says is active now; a moment with none while children live is not taken.
  void NoteActivation();
  /// A child's window went: the next child becomes active, or none.
  void NoteChildGone(TMDIChild& child);
  /// The child is being deleted: it hears nothing more.
  void Forget(TMDIChild& child);
  void Switch(TMDIChild* now);

  TMDIChild* active_ = nullptr;
  bool watching_ = false;
};

}  // namespace platform
