// The arrange dialog's drag list.
#include "base/ui/StringDragList.h"

StringDragList::StringDragList(platform::TWindow* parent, int resourceId)
    : TDragList(parent, resourceId) {}

bool StringDragList::BeginDrag(int item, platform::Point) {
  if (item < 0) return false;
  dragged_ = item;
  draggedText_ = GetString(item);
  return true;
}

void StringDragList::Dragging(int item, platform::Point point) { MoveDragged(item, point); }

void StringDragList::Dropped(int item, platform::Point point) { MoveDragged(item, point); }

void StringDragList::MoveDragged(int item, platform::Point point) {
  if (dragged_ < 0 || !ContainsPoint(point)) return;
  const int target = item >= 0 ? item : GetCount() - 1;
  if (target == dragged_ || target < 0) return;
  DeleteString(dragged_);
  InsertString(draggedText_.c_str(), target);
  SetSelIndex(target);
  dragged_ = target;
}
