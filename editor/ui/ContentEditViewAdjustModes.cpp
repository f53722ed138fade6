// The view's side of its adjustment modes (ContentAdjustModes.cpp): the shrink question a view
// may word as its own.
#include <memory>

#include "editor/ui/ContentAdjustModes.h"
#include "editor/ui/ContentEditView.h"

ContentAdjustModes& ContentEditView::AdjustModes() {
  if (!adjustModes) adjustModes = std::make_unique<ContentAdjustModes>(*this);
  return *adjustModes;
}

const char* ContentEditView::ObjectShrinkQuestion() const {
  return "圖表縮小的比例太大，會造成將來再放大時有誤差，\n是否仍要縮小？";
}
