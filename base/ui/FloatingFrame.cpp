// The floating tool frame: the platform's floating frame with a sizing border and no system
// menu or minimise and maximise boxes.
#include "base/ui/FloatingFrame.h"

#include <string>

namespace {

std::string TitleOf(const platform::TWindow* client) {
  return client != nullptr ? client->GetWindowText() : std::string();
}

}  // namespace

FloatingFrame::FloatingFrame(platform::TWindow* parent, platform::TWindow* client, int x, int y)
    : TFloatingFrame(parent, TitleOf(client).c_str(), client, x, y) {
  using namespace platform;
  Attr.Style &= ~(WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  Attr.Style |= WS_CLIPCHILDREN | WS_VISIBLE | WS_BORDER | WS_THICKFRAME;
  Attr.X = x;
  Attr.Y = y;
}

void FloatingFrame::DeleteClosed(FloatingFrame*& frame) {
  if (frame == nullptr || frame->IsWindow()) return;
  Delete(frame);
}

// The pointer is cleared before the delete: the client's destructor may look at it.
void FloatingFrame::Delete(FloatingFrame*& frame) {
  FloatingFrame* deleted = frame;
  frame = nullptr;
  delete deleted;
}
