// The two arrow-head check boxes of the line dialogs, which follow the working arrows.
#pragma once

#include "dialogs/LineStyleValue.h"

namespace platform {
class TWindow;
}

/// A click on either box sets its arrow in `parts` to the box's new state.
void AttachArrowBoxes(platform::TWindow& dialog, int startId, int endId, LineStyleParts& parts);
/// Ticks the boxes of the arrows set in `parts`.
void ShowArrowBoxes(platform::TWindow& dialog, int startId, int endId, const LineStyleParts& parts);
