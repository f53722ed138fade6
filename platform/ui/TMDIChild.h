// A document window inside an MDI client: a frame around one client window (the view), with
// its caption, placed and activated inside the client.
#pragma once

#include <memory>

#include "platform/ui/TFrameWindow.h"

namespace platform {

class TMDIClient;

/// Made with new and the client as parent, then Create. The size comes from Attr.W and
/// Attr.H; WS_MAXIMIZE or WS_MINIMIZE in Attr.Style show it so. It becomes the active child
/// when it is made. WM_MDIACTIVATE tells it of activation (see TMDIClient).
class TMDIChild : public TFrameWindow {
 public:
  TMDIChild(TMDIClient& parent, const char* title = nullptr, TWindow* client = nullptr);
  ~TMDIChild() override;

  TMDIClient& GetMDIClient() const { return client_; }
  /// Makes it the active child, in front of the others.
  void BringWindowToTop();
  /// Closes as the close box does: WM_CLOSE, whose default asks CanClose, then destroys.
  void CloseWindow();
  bool IsZoomed() const;
  bool IsIconic() const;

 protected:
  [[nodiscard]] bool PerformCreate() override;
  void SetupWindow() override;

 private:
  struct Watch;
  TMDIClient& client_;
  std::unique_ptr<Watch> watch_;
};

}  // namespace platform
