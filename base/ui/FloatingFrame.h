// The small floating tool frame, with a short caption and a close box, in which a text window
// or palette is shown beside the editor.
#pragma once

#include "platform/ui/TFloatingFrame.h"

class FloatingFrame : public platform::TFloatingFrame {
 public:
  /// A frame around `client` captioned with the client's title, sized to the client, at the
  /// screen position (x, y).
  FloatingFrame(platform::TWindow* parent, platform::TWindow* client, int x, int y);

  /// Deletes the frame and forgets it when its window is gone (closed from its own menu,
  /// which could not delete it under its own handler). Nothing for null.
  static void DeleteClosed(FloatingFrame*& frame);
  /// Deletes the frame, with its client, and forgets it. Nothing for null.
  static void Delete(FloatingFrame*& frame);
};
