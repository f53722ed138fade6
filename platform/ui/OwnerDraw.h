// Owner-drawn items of list and combo boxes: the control asks its owner for each item's height
// and has it draw each item, in device pixels on a drawing device, with the item's state. The
// device is fresh for every item, its rectangle cleared to the control's background first.
#pragma once

#include <functional>

#include "platform/draw/DrawDevice.h"

namespace platform {

class TWindow;

/// The state of an item being drawn, Windows' ODS_* bits.
enum OwnerDrawState : unsigned {
  ODS_SELECTED = 0x0001,
  ODS_DISABLED = 0x0004,
  ODS_FOCUS = 0x0010,
  /// The item shown in the closed combo box's field rather than in its list.
  ODS_COMBOBOXEDIT = 0x1000,
};

/// One item to draw: its index (-1 for the empty field of a combo box without a selection),
/// its rectangle on the device and its state.
struct OwnerDrawItem {
  int index = -1;
  Rect rect;
  unsigned state = 0;
};

struct OwnerDraw {
  /// The height of item `index` in pixels.
  std::function<int(int index)> measure;
  std::function<void(DrawDevice& dc, const OwnerDrawItem& item)> draw;
};

/// Makes the items of a list or combo box (a resource control with the option "ownerdraw",
/// or any other) drawn by `ownerDraw`; false when the window is no list or combo box or does
/// not exist yet.
bool SetOwnerDraw(TWindow& control, OwnerDraw ownerDraw);

/// Draws item `index` in `state` into `dc` over `rect` as the control draws it on the screen:
/// the rectangle cleared to white, then the owner's drawing. False when the control is not
/// owner-drawn.
bool PaintOwnerDrawnItem(const TWindow& control, int index, unsigned state, DrawDevice& dc,
                         const Rect& rect);

}  // namespace platform
