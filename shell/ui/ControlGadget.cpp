// The control gadget of a text button.
#include "shell/ui/ControlGadget.h"

#include "platform/ui/TDockableControlBar.h"
#include "shell/ui/TGlyphButtonAsGadget.h"

ControlGadget::ControlGadget(platform::TDockableControlBar& bar, int id, const char* big5Text) {
  auto* button = new TGlyphButtonAsGadget(&bar, id, big5Text);
  if (bar.InsertControlGadget(*button)) {
    button_ = button;
  } else {
    delete button;
  }
}

void ControlGadget::SetText(const char* big5Text) {
  if (button_ == nullptr) return;
  button_->SetWindowText(big5Text);
  button_->Invalidate();
}

std::string ControlGadget::GetText() const {
  return button_ != nullptr ? button_->GetWindowText() : std::string();
}
