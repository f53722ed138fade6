// The list of the arrange dialog: an item dragged with the mouse moves live to the item under
// the mouse, or to the end when the mouse is below the items.
#pragma once

#include <string>

#include "platform/ui/TDragList.h"

class StringDragList : public platform::TDragList {
 public:
  StringDragList(platform::TWindow* parent, int resourceId);

 protected:
  bool BeginDrag(int item, platform::Point point) override;
  void Dragging(int item, platform::Point point) override;
  void Dropped(int item, platform::Point point) override;

 private:
  void MoveDragged(int item, platform::Point point);

  int dragged_ = -1;
  std::string draggedText_;
};
