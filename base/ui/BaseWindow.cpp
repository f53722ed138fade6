// The base window: timers multiplexed on one window timer, painting through the drawing
// interface, the keyboard entry that joins Big5 bytes, and mouse capture and dispatch.
#include "base/ui/BaseWindow.h"

#include <algorithm>
#include <new>
#include <vector>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/SystemTimer.h"
#include "platform/StateReset.h"
#include "platform/ui/KeyState.h"
#include "render/GDI.h"

using platform::TMessage;

namespace {

constexpr unsigned kScanCodeMask = 0xFF;
constexpr unsigned kTabScanCode = 15;
constexpr unsigned kEnterScanCode = 28;
constexpr unsigned kNumLockScanCode = 69;
constexpr unsigned kScrollLockScanCode = 70;
constexpr unsigned kLastCharacterScanCode = 58;
/// The page window of the drawing interface that Paint makes: far beyond any window.
constexpr int kPaintPageExtent = 20000;

/// The Big5 lead byte waiting for its second byte, 0 for none. One for the program: the
/// keyboard reaches one window at a time, and a change of focus drops it (EvFocus).
int gPendingLead = 0;

[[maybe_unused]] const bool kBaseWindowResetRegistered =
    platform::RegisterStateReset("pending lead byte", [] { gPendingLead = 0; });

bool IsCtrlDown() { return platform::GetKeyState(platform::VK_CONTROL) < 0; }

// With Ctrl held, the keys whose character Ctrl suppresses or that have none come as keys;
// the others are left to become character messages.
bool FeedsCtrlKeyDown(unsigned scanCode) {
  return (scanCode >= 2 && scanCode <= 13) || scanCode == kTabScanCode ||
         (scanCode >= 39 && scanCode <= 41) || (scanCode >= 51 && scanCode <= 53) || scanCode >= 59;
}

bool FeedsKeyDown(unsigned keyFlags, bool ctrl) {
  const unsigned scanCode = keyFlags & kScanCodeMask;
  if (ctrl) return FeedsCtrlKeyDown(scanCode);
  if (scanCode > kLastCharacterScanCode) return true;
  return scanCode == kEnterScanCode && (keyFlags & platform::KF_ALTDOWN) != 0;
}

}  // namespace

BaseWindow::BaseWindow(platform::TWindow* parent, const char* title) {
  Init(parent, title);
  Attr.Style = kDefaultStyle;
  using namespace platform;
  Responses.AddMessage(WM_TIMER, [this](const TMessage&) { EvTimer(); });
  for (unsigned message : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}) {
    Responses.AddMessage(message,
                         [this](const TMessage& msg) { EvButtonDown(msg, kLeftCaptured); });
  }
  for (unsigned message : {WM_RBUTTONDOWN, WM_RBUTTONDBLCLK}) {
    Responses.AddMessage(message,
                         [this](const TMessage& msg) { EvButtonDown(msg, kRightCaptured); });
  }
  Responses.AddMessage(WM_LBUTTONUP,
                       [this](const TMessage& msg) { EvButtonUp(msg, kLeftCaptured); });
  Responses.AddMessage(WM_RBUTTONUP,
                       [this](const TMessage& msg) { EvButtonUp(msg, kRightCaptured); });
  Responses.AddMessage(WM_MOUSEMOVE, [this](const TMessage& msg) { EvMouseMove(msg); });
  for (unsigned message : {WM_KEYDOWN, WM_SYSKEYDOWN}) {
    Responses.AddMessage(message, [this](const TMessage& msg) { EvKeyDown(msg); });
  }
  for (unsigned message : {WM_CHAR, WM_SYSCHAR}) {
    Responses.AddMessage(message, [this](const TMessage& msg) { EvChar(msg); });
  }
  for (unsigned message : {WM_SETFOCUS, WM_KILLFOCUS}) {
    Responses.AddMessage(message, [this](const TMessage&) { EvFocus(); });
  }
}

bool BaseWindow::PreProcessMsg(const TMessage& msg) {
  if (TWindow::PreProcessMsg(msg)) return true;
  if (msg.Message != platform::WM_KEYDOWN || msg.WParam != platform::VK_TAB) return false;
  if (GetFocus() != this || !IsCtrlDown()) return false;
  if ((msg.KeyFlags() & kScanCodeMask) == kTabScanCode) FeedKey('\t', 1, kCtrlKey | '\t');
  return true;
}

BaseWindow::~BaseWindow() {
  while (auto* timer = static_cast<SystemTimer*>(timers.First())) KillTimer(timer->GetId());
  Destroy();
}

void BaseWindow::TimerExpired(int /*id*/) {}

void BaseWindow::Draw(GDI& /*gdi*/) {}

void BaseWindow::Paint(platform::DrawDevice& dc, bool erase, const platform::Rect& rect) {
  GDI gdi(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, kPaintPageExtent, kPaintPageExtent);
  TWindow::Paint(dc, erase, rect);
  gdi.SetDC(&dc);
  int x, y, width, height;
  GetClientArea(x, y, width, height);
  gdi.BaseGDI::SetOrigin(x, y);
  Draw(gdi);
}

void BaseWindow::SetupWindow() {
  TWindow::SetupWindow();
  // A window made again after Destroy has lost its platform timer.
  flags &= ~kTimerRunning;
  if (!timers.IsEmpty() && !StartWindowTimer()) PostError(ERR_NO_MEMORY);
}

void BaseWindow::GetClientArea(int& x, int& y, int& width, int& height) {
  const platform::Rect client = GetClientRect();
  x = client.left;
  y = client.top;
  width = std::max(0, client.right - client.left);
  height = std::max(0, client.bottom - client.top);
}

void BaseWindow::KeyInput(int /*character*/, KeyCode /*keyCode*/) {}

void BaseWindow::MouseInput(unsigned /*message*/, int /*x*/, int /*y*/, unsigned /*keyState*/) {}

void BaseWindow::Notify(int /*code*/, const char* /*text*/) {}

bool BaseWindow::SetTimer(int interval, int id) {
  if (SystemTimer* existing = FindTimer(id)) {
    existing->Restart(interval);
    return true;
  }
  auto* timer = new (std::nothrow) SystemTimer(id, interval);
  if (timer == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  if (!timers.Append(timer)) {
    delete timer;
    return false;
  }
  if (IsWindow() && (flags & kTimerRunning) == 0 && !StartWindowTimer()) {
    timers.Remove(timer);
    delete timer;
    PostError(ERR_NO_MEMORY);
    return false;
  }
  return true;
}

void BaseWindow::KillTimer(int id) {
  SystemTimer* timer = FindTimer(id);
  if (timer == nullptr) return;
  timers.Remove(timer);
  delete timer;
  if (timers.IsEmpty() && (flags & kTimerRunning) != 0) {
    TWindow::KillTimer(kWindowTimerId);
    flags &= ~kTimerRunning;
  }
}

void BaseWindow::FeedKey(int character, int repeat, KeyCode keyCode) {
  for (int i = 0; i < repeat; ++i) {
    int delivered = character;
    if (gPendingLead != 0) {
      delivered = gPendingLead * 256 + (character & 0xFF);
      gPendingLead = 0;
    } else if (character <= 0xFF && Big5View::IsLeadByte(static_cast<unsigned char>(character))) {
      gPendingLead = character & 0xFF;
      continue;
    }
    KeyInput(delivered, keyCode);
  }
}

void BaseWindow::DispatchMouse(unsigned message, unsigned keyState, platform::Point point) {
  int x, y, width, height;
  GetClientArea(x, y, width, height);
  MouseInput(message, point.x - x, point.y - y, keyState);
}

// Timers are visited by id, so that a callback may kill or set timers (its own included)
// without a due timer being skipped or a killed one being touched.
void BaseWindow::EvTimer() {
  std::vector<int> ids;
  for (Object* timer = timers.First(); timer != nullptr; timer = timers.Next(timer)) {
    ids.push_back(static_cast<SystemTimer*>(timer)->GetId());
  }
  for (int id : ids) {
    SystemTimer* timer = FindTimer(id);
    if (timer != nullptr && timer->IsDue()) TimerExpired(id);
  }
}

void BaseWindow::EvKeyDown(const TMessage& msg) {
  const unsigned keyFlags = msg.KeyFlags();
  const unsigned scanCode = keyFlags & kScanCodeMask;
  if (scanCode == kNumLockScanCode || scanCode == kScrollLockScanCode ||
      !FeedsKeyDown(keyFlags, IsCtrlDown())) {
    DefaultProcessing();
    return;
  }
  FeedKey(0, static_cast<int>(msg.RepeatCount()),
          KeyCodeFromMessage(static_cast<unsigned>(msg.WParam), keyFlags, true));
}

void BaseWindow::EvChar(const TMessage& msg) {
  FeedKey(static_cast<int>(msg.WParam & 0xFF), static_cast<int>(msg.RepeatCount()),
          KeyCodeFromMessage(static_cast<unsigned>(msg.WParam), msg.KeyFlags(), false));
}

// A lead byte typed before the focus moved belongs to no character of the new window.
void BaseWindow::EvFocus() {
  gPendingLead = 0;
  DefaultProcessing();
}

void BaseWindow::EvButtonDown(const TMessage& msg, std::uint8_t captureBit) {
  const bool doubleClick =
      msg.Message == platform::WM_LBUTTONDBLCLK || msg.Message == platform::WM_RBUTTONDBLCLK;
  if (!doubleClick) DefaultProcessing();
  flags |= captureBit;
  SetCapture();
  DispatchMouse(msg.Message, static_cast<unsigned>(msg.WParam), msg.MousePoint());
}

void BaseWindow::EvButtonUp(const TMessage& msg, std::uint8_t captureBit) {
  if ((flags & captureBit) == 0) return;
  flags &= ~captureBit;
  ReleaseCapture();
  DispatchMouse(msg.Message, static_cast<unsigned>(msg.WParam), msg.MousePoint());
}

void BaseWindow::EvMouseMove(const TMessage& msg) {
  const bool leftOk = SettleButton(msg, platform::MK_LBUTTON, kLeftCaptured);
  const bool rightOk = SettleButton(msg, platform::MK_RBUTTON, kRightCaptured);
  if (!leftOk || !rightOk) return;
  DispatchMouse(platform::WM_MOUSEMOVE, static_cast<unsigned>(msg.WParam), msg.MousePoint());
}

// A press that began over another window gives no moves here until it is released; a
// release this window did not see is handled here, at the move that shows it.
bool BaseWindow::SettleButton(const TMessage& msg, unsigned buttonState, std::uint8_t captureBit) {
  const bool down = (msg.WParam & buttonState) != 0;
  const bool captured = (flags & captureBit) != 0;
  if (down && !captured) return false;
  if (!down && captured) {
    const unsigned up =
        captureBit == kLeftCaptured ? platform::WM_LBUTTONUP : platform::WM_RBUTTONUP;
    EvButtonUp(TMessage{up, msg.WParam, msg.LParam}, captureBit);
  }
  return true;
}

bool BaseWindow::StartWindowTimer() {
  if (!TWindow::SetTimer(kWindowTimerId, kWindowTimerMilliseconds)) return false;
  flags |= kTimerRunning;
  return true;
}

SystemTimer* BaseWindow::FindTimer(int id) {
  for (Object* timer = timers.First(); timer != nullptr; timer = timers.Next(timer)) {
    if (static_cast<SystemTimer*>(timer)->GetId() == id) return static_cast<SystemTimer*>(timer);
  }
  return nullptr;
}
