// The arrow-head check boxes.
#include "dialogs/ui/LineArrowBoxes.h"

#include "platform/ui/TWindow.h"

// Ties two check boxes to the arrow flags of a line style: one function copies clicks into the
// flags, the other shows the flags. The handlers keep references to `dialog` and `parts`, so both
// must live as long as the handlers can run.
void AttachArrowBoxes(platform::TWindow& dialog, int startId, int endId, LineStyleParts& parts) {
  dialog.Responses.AddCommand(static_cast<unsigned>(startId), [&dialog, startId, &parts] {
    parts.startArrow = dialog.IsDlgButtonChecked(startId) == platform::BF_CHECKED;
  });
  dialog.Responses.AddCommand(static_cast<unsigned>(endId), [&dialog, endId, &parts] {
    parts.endArrow = dialog.IsDlgButtonChecked(endId) == platform::BF_CHECKED;
  });
}

// Needs the window to exist, so the dialogs call it from SetupWindow.
void ShowArrowBoxes(platform::TWindow& dialog, int startId, int endId,
                    const LineStyleParts& parts) {
  dialog.CheckDlgButton(startId, parts.startArrow ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  dialog.CheckDlgButton(endId, parts.endArrow ? platform::BF_CHECKED : platform::BF_UNCHECKED);
}
