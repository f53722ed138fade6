// Frame texts laid out for the caret and drawing tests. They give their words ragged lines,
// so the positions they expect follow from the widths and spacings alone.
#pragma once

#include "text/FrameText.h"

namespace frametext_test {

/// The layout every caret and drawing test runs on: the frame's own, from the first word.
inline void LayOut(FrameText& frame) { static_cast<void>(frame.Layout(nullptr, 0)); }

}  // namespace frametext_test
