/*
 * Forwards to the global namesake; without the leading `::` it would call itself endlessly.
 */
#include "preview/PrintableBounds.h"

#include "editor/ui/FormPrinterSheet.h"

namespace qelview {

bool ReachesOutsidePrintableArea(const platform::Rect& content, const platform::Rect& area) {
  return ::ReachesOutsidePrintableArea(content, area);
}

}  // namespace qelview
