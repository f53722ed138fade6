// A small floating tool frame around a client window (a palette beside the editor): a tool
// window's short caption with a close box, sized to its client, at a screen position. It shows
// without taking the activation from the window that has it.
#pragma once

#include "platform/ui/TFrameWindow.h"

namespace platform {

class TFloatingFrame : public TFrameWindow {
 public:
  TFloatingFrame(TWindow* parent, const char* title, TWindow* client, int x, int y);

 protected:
  [[nodiscard]] bool PerformCreate() override;
};

}  // namespace platform
