#include "preview/PrintableBounds.h"

namespace qelview {

bool ReachesOutsidePrintableArea(const platform::Rect& content, const platform::Rect& area) {
  return content.left < area.left || content.top < area.top || content.right > area.right ||
         content.bottom > area.bottom;
}

}  // namespace qelview
