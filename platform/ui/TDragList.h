// A list box whose items the user drags with the left button: the list tells its own
// virtual functions when a drag begins on an item, while the mouse moves, and when it is
// released, with the item under the mouse.
#pragma once

#include <memory>

#include "platform/ui/TListBox.h"

namespace platform {

class TDragList : public TListBox {
 public:
  TDragList(TWindow* parent, int resourceId);
  ~TDragList() override;

  /// The item at a point of the list's client area; -1 when none is there.
  int ItemFromPoint(Point point) const;
  /// An item's rectangle in the client area; empty for a bad index.
  Rect GetItemRect(int index) const;
  /// Whether a point lies inside the list's client area.
  bool ContainsPoint(Point point) const;

  /// The left button pressed, moved and released at points of the client area, as the user's
  /// mouse would; the desktop's mouse comes the same way.
  void PressAt(Point point);
  void MoveTo(Point point);
  void ReleaseAt(Point point);

 protected:
  /// A press on `item` (-1: not on an item); true starts a drag.
  virtual bool BeginDrag(int item, Point point);
  /// The mouse moved during a drag; `item` is the item under it or -1.
  virtual void Dragging(int item, Point point);
  /// The button was released during a drag.
  virtual void Dropped(int item, Point point);

  void ConnectWidget() override;

 private:
  class Filter;
  std::unique_ptr<Filter> filter_;
  bool dragging_ = false;
};

}  // namespace platform
