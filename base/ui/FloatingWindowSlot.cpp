// The program-wide place of one floating tool window.
#include "base/ui/FloatingWindowSlot.h"

#include <cstdint>

#include "base/Settings.h"
#include "base/ui/FloatingFrame.h"
#include "base/ui/TextWindow.h"
#include "platform/ui/WindowApplication.h"

void FloatingWindowSlot::SetOwner(platform::TWindow* newOwner, int newPick, int newSecond) {
  Close();
  owner = newOwner;
  pickCommand = newPick;
  secondCommand = newSecond;
}

FloatingPlacementInput FloatingWindowSlot::ReadPlacementInput() const {
  FloatingPlacementInput in;
  in.hasX = ReadSetting("MainX", in.x);
  in.hasY = ReadSetting("MainY", in.y);
  in.hasWidth = ReadSetting("MainDX", in.width);
  in.hasHeight = ReadSetting("MainDY", in.height);
  const platform::Size screen = platform::ScreenSize();
  in.screenWidth = screen.width;
  in.screenHeight = screen.height;
  in.fontHeight = TextWindow::LineHeight();
  return in;
}

bool FloatingWindowSlot::Open(TextWindow* newWindow, const FloatingPlacement& place) {
  DeleteClosed();
  if (owner == nullptr || frame != nullptr) {
    delete newWindow;
    return false;
  }
  newWindow->Attr.W = place.width;
  newWindow->Attr.H = place.height;
  // The frame takes the window as its child and deletes it with itself.
  frame = new FloatingFrame(owner, newWindow, place.x, place.y);
  frameClient = newWindow;
  window = newWindow;
  if (frame->Create()) return true;
  window = nullptr;
  FloatingFrame::Delete(frame);
  frameClient = nullptr;
  return false;
}

void FloatingWindowSlot::Close() {
  if (frame != nullptr) frame->Destroy();
  DeleteClosed();
}

void FloatingWindowSlot::DeleteClosed() { FloatingFrame::DeleteClosed(frame); }

void FloatingWindowSlot::CloseFrom(const TextWindow* closing) {
  if (window == closing && frame != nullptr) frame->Destroy();
}

bool FloatingWindowSlot::Closing(const TextWindow* closing) {
  if (window != closing || closing == nullptr) return false;
  if (frame != nullptr && frame->IsWindow()) {
    const platform::Rect outer = frame->GetWindowRect();
    const platform::Rect own = closing->GetWindowRect();
    WriteSetting("MainX", outer.left);
    WriteSetting("MainY", outer.top);
    WriteSetting("MainDX", own.right - own.left);
    WriteSetting("MainDY", own.bottom - own.top);
  }
  window = nullptr;
  return true;
}

void FloatingWindowSlot::Forget(const TextWindow* deleted) {
  if (window == deleted) window = nullptr;
  if (frameClient == deleted) {
    frame = nullptr;
    frameClient = nullptr;
  }
}

void FloatingWindowSlot::Reset() {
  FloatingFrame::Delete(frame);
  owner = nullptr;
  pickCommand = -1;
  secondCommand = -1;
  frameClient = nullptr;
  window = nullptr;
}

bool FloatingWindowSlot::ReadSetting(const char* key, int& out) const {
  std::int16_t value = 0;
  if (!GetSettingInt(section, key, value)) return false;
  out = value;
  return true;
}

void FloatingWindowSlot::WriteSetting(const char* key, int value) const {
  static_cast<void>(SetSettingInt(section, key, static_cast<std::int16_t>(value)));
}
