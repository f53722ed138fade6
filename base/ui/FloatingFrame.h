// The small floating tool frame, with a short caption and a close box, in which a text window
// or palette is shown beside the editor.
#pragma once

#include "platform/ui/TFloatingFrame.h"

class FloatingFrame : public platform::TFloatingFrame {
 public:
  /// A frame around `client` captioned with the client's title, sized to the client, at the
  /// screen position (x, y).
  FloatingFrame(platform::TWindow* parent, platform::TWindow* client, int x, int y);
};
