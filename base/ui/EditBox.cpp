// The edit box's selection kept across visits of the focus.
#include "base/ui/EditBox.h"

#include "platform/ui/TMessage.h"
#include "platform/ui/WindowMessages.h"

using platform::TMessage;

EditBox::EditBox(platform::TWindow* parent, int resourceId, unsigned textLimit)
    : platform::TEdit(parent, resourceId, textLimit) {
  Responses.AddMessage(platform::WM_SETFOCUS, [this](const TMessage&) { FocusGained(); });
  Responses.AddMessage(platform::WM_KILLFOCUS, [this](const TMessage&) { FocusLost(); });
  Responses.AddMessage(platform::WM_LBUTTONDOWN, [this](const TMessage&) { ButtonDown(); });
  Responses.AddMessage(platform::WM_LBUTTONUP, [this](const TMessage&) { ButtonUp(); });
  for (const unsigned key : {platform::WM_KEYDOWN, platform::WM_CHAR}) {
    Responses.AddMessage(key, [this](const TMessage&) {
      focusJustGained = false;
      DefaultProcessing();
    });
  }
}

void EditBox::FocusGained() {
  DefaultProcessing();
  if (focused) return;
  focused = true;
  focusJustGained = true;
  RestoreSelection();
}

void EditBox::FocusLost() {
  focused = false;
  focusJustGained = false;
  GetSelection(savedStart, savedEnd);
  DefaultProcessing();
}

void EditBox::ButtonDown() {
  focusedBeforeClick = focused && !focusJustGained;
  focusJustGained = false;
  DefaultProcessing();
}

void EditBox::ButtonUp() {
  DefaultProcessing();
  if (focusedBeforeClick) return;
  int start = 0;
  int end = 0;
  GetSelection(start, end);
  if (start == end) RestoreSelection();
}

void EditBox::RestoreSelection() {
  if (savedStart == kNoSelection && savedEnd == kNoSelection) {
    SetSelection(0, kWholeText);
  } else if (savedStart < savedEnd) {
    SetSelection(savedStart, savedEnd);
  }
}
