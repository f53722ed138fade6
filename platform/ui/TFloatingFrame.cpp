// The floating frame: a frame window with Qt's tool-window decoration.
#include "platform/ui/TFloatingFrame.h"

#include <QWidget>

#include "platform/ui/WindowImpl_p.h"

namespace platform {

TFloatingFrame::TFloatingFrame(TWindow* parent, const char* title, TWindow* client, int x, int y)
    : TFrameWindow(parent, title, client, true) {
  Attr.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE;
  Attr.X = x;
  Attr.Y = y;
}

bool TFloatingFrame::PerformCreate() {
  if (!TFrameWindow::PerformCreate()) return false;
  QWidget* frame = ImplOf(*this).widget;
  frame->setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
  // Shown beside the editor, the frame leaves the activation where it is, so typing goes on
  // in the editor.
  frame->setAttribute(Qt::WA_ShowWithoutActivating);
  if (Attr.X != CW_USEDEFAULT && Attr.Y != CW_USEDEFAULT) frame->move(Attr.X, Attr.Y);
  return true;
}

}  // namespace platform
