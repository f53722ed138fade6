// Whether a form's content fits the part of the sheet its printer can print on.
#pragma once

#include "platform/draw/DrawTypes.h"

namespace qelview {

/// True when the content's bounds reach left of or above the printable area's origin, or
/// right of or below its end (page units); content on the area's edge still fits.
bool ReachesOutsidePrintableArea(const platform::Rect& content, const platform::Rect& area);

}  // namespace qelview
