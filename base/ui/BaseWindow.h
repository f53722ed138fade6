// The root of the system's own drawn windows: drawing through the drawing interface, keys as
// key codes with whole Big5 characters, mouse input in client-area coordinates, and named
// interval timers sharing one 500 ms window timer.
#pragma once

#include <cstdint>

#include "base/KeyCode.h"
#include "base/LinkList.h"
#include "platform/ui/TWindow.h"

class GDI;
class SystemTimer;

class BaseWindow : public virtual platform::TWindow {
 public:
  /// Bits of the flags byte.
  enum : std::uint8_t {
    kTimerRunning = 0x01,   ///< the window timer is started
    kLeftCaptured = 0x02,   ///< a left-button press began here and the mouse is captured
    kRightCaptured = 0x04,  ///< the same for the right button
  };
  /// The one platform timer that carries every interval timer of the window.
  static constexpr unsigned kWindowTimerId = 1;
  static constexpr unsigned kWindowTimerMilliseconds = 500;
  /// Popup, visible, caption, system menu, sizing frame, minimise and maximise boxes, clip
  /// children. Derived windows change Attr.Style before Create.
  static constexpr unsigned kDefaultStyle = 0x92CF0000;

  BaseWindow(platform::TWindow* parent, const char* title);

  // The operations the derived windows override, in the order of their slots.
  /// After the platform's pre-processing, keeps Ctrl+Tab for the window (fed as character 9
  /// with key code Ctrl+Tab) instead of letting it move the focus.
  bool PreProcessMsg(const platform::TMessage& msg) override;
  /// Kills every timer, then destroys the window.
  ~BaseWindow() override;
  /// The interval timer `id` is due.
  virtual void TimerExpired(int id);
  /// Draws the content; the drawing interface's device origin is the client area's origin.
  virtual void Draw(GDI& gdi);
  /// Wraps the device in a drawing interface of scale 1 and calls Draw.
  void Paint(platform::DrawDevice& dc, bool erase, const platform::Rect& rect) override;
  /// Starts the window timer when timers were registered before the window existed.
  void SetupWindow() override;
  /// The area drawn on and that mouse positions count from: the client rectangle's origin
  /// and size (never negative) unless a derived window leaves out parts of it.
  virtual void GetClientArea(int& x, int& y, int& width, int& height);
  /// A key: `character` is 0 for a key without a character, a byte, or a whole Big5
  /// character (lead byte * 256 + second byte) with the key code of its second byte.
  virtual void KeyInput(int character, KeyCode keyCode);
  /// A mouse message (WM_*) at a point of the client area, with its MK_* key state.
  virtual void MouseInput(unsigned message, int x, int y, unsigned keyState);
  /// A tool window informs its owner.
  virtual void Notify(int code, const char* text);

  /// Starts timer `id` with a period of `interval` hundredths of a second beginning now;
  /// a timer with that id keeps its place and takes the new interval. False with error 1
  /// posted when the timer cannot be had; the timers are then as before.
  [[nodiscard]] bool SetTimer(int interval, int id);
  /// Removes timer `id` (nothing when there is none); the last one stops the window timer.
  void KillTimer(int id);

  /// The entry of all keyboard input, once per repeat: joins a Big5 lead byte with the next
  /// byte into one character. Tool windows call it to inject keys.
  void FeedKey(int character, int repeat, KeyCode keyCode);
  /// Calls MouseInput with the window point taken to client-area coordinates.
  void DispatchMouse(unsigned message, unsigned keyState, platform::Point point);

  std::uint8_t GetFlags() const { return flags; }
  int GetTimerCount() const { return timers.GetCount(); }

 private:
  void EvTimer();
  void EvKeyDown(const platform::TMessage& msg);
  void EvChar(const platform::TMessage& msg);
  void EvFocus();
  void EvButtonDown(const platform::TMessage& msg, std::uint8_t captureBit);
  void EvButtonUp(const platform::TMessage& msg, std::uint8_t captureBit);
  void EvMouseMove(const platform::TMessage& msg);
  /// False when the move must be suppressed for the button of `captureBit`.
  bool SettleButton(const platform::TMessage& msg, unsigned buttonState, std::uint8_t captureBit);
  [[nodiscard]] bool StartWindowTimer();
  SystemTimer* FindTimer(int id);

  std::uint8_t flags = 0;
  LinkList timers;
};
