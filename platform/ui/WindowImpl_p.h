// Internal to platform/ui (includes Qt): the Qt side of a window, shared by the window, its
// event bridge, its canvas and the controls and dialogs built on it.
#pragma once

#include <QPointer>
#include <QRegion>
#include <QScrollBar>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/BackingStore.h"
#include "platform/ui/DialogResource.h"
#include "platform/ui/TWindow.h"

class QEvent;

namespace platform {

class EventBridge;
class WindowCanvas;

struct TWindow::Impl {
  Impl(TWindow& self, TWindow* parent);
  ~Impl();

  /// The platform event whose message is being dispatched, for DefaultProcessing.
  struct PlatformEvent {
    QObject* target = nullptr;
    QEvent* event = nullptr;
    bool defaultDone = false;
    /// Our own handling where the platform's is not Windows' (closing a window).
    std::function<void()> defaultAction;
  };

  /// One of the window's own scroll bars and the position the window set.
  struct Bar {
    QPointer<QScrollBar> widget;
    int min = 0;
    int max = 100;
    int pos = 0;
  };

  /// A control that a dialog's resource made, waiting for its window object.
  struct ResourceControl {
    QPointer<QWidget> widget;
    ControlKind kind = ControlKind::Static;
    std::string label;  ///< Big5
    int groupId = -1;   ///< the id of the group box around it; -1: none
  };

  TWindow& self;
  TWindow* parent;
  std::vector<TWindow*> children;
  std::string title;

  QPointer<QWidget> widget;       ///< the outer widget: top-level window, child, control
  QPointer<QWidget> client;       ///< where input arrives and client coordinates start
  QPointer<WindowCanvas> canvas;  ///< drawn windows: the client, painted from the store
  std::array<Bar, 2> bars;        ///< SB_HORZ, SB_VERT
  std::unique_ptr<BackingStore> store;
  QRegion invalid;
  bool eraseInvalid = false;
  Colour background = 0xFFFFFF;
  std::unique_ptr<EventBridge> bridge;
  bool ownsWidget = true;     ///< false for controls that a dialog's resource made
  bool programmatic = false;  ///< set while our own calls change a control
  bool childFailed = false;   ///< a child could not be made during SetupWindow
  PlatformEvent* current = nullptr;
  std::map<int, ResourceControl> resourceControls;  ///< dialogs: by control id

  /// Where the children's widgets go.
  QWidget* Container() const;
  /// Binds the window to its widgets: events flow to the response table from now on.
  void Attach(QWidget* outer, QWidget* inputTarget);
  /// Lets go of the widgets: no more events; the outer widget goes when it is ours.
  void Detach();
  /// Dispatches through the response table; `handled` says whether an entry took it.
  TResult Dispatch(const TMessage& msg, bool& handled);
  /// A notification from the child control `id` to this window: the notify entry, else a
  /// click's command entry. False when nothing took it.
  bool ChildNotify(int id, unsigned code, std::intptr_t lParam = 0, TResult* result = nullptr);
  /// Tells the parent about this control.
  bool NotifyParent(unsigned code, std::intptr_t lParam = 0, TResult* result = nullptr);

  /// Drawn windows: paints what is invalid into the backing store; the area painted.
  QRect Validate();
  /// Drawn windows: the store takes the canvas's size, all of it to be painted.
  void ResizeStore(int width, int height);
  /// Drawn windows: the canvas got a new size (WM_SIZE).
  void ClientResized(int width, int height);
  /// Drawn windows: makes the canvas, its store and the scroll bars inside `outer`.
  void MakeCanvas(QWidget* outer);
  void ApplyScrollBarStyle();
  /// A user action on a scroll bar (QAbstractSlider::SliderAction).
  void ScrollAction(int kind, int action);
};

/// The Qt side of a window, for platform's own code and tests.
inline TWindow::Impl& ImplOf(const TWindow& window) { return *window.impl_; }

/// The window bound to a widget (null when none).
TWindow* WindowOfWidget(const QWidget* widget);
/// The top-level widget that a new top-level window should stay above (its parent's).
QWidget* OwnerWidget(const TWindow* parent);
/// Qt's cursor for a shape.
Qt::CursorShape QtCursorShape(WindowCursor shape);

}  // namespace platform
