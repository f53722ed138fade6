// The base of every window of the system: a platform window with a response table, a backing
// store that painting draws into, timers, scroll bars, and child windows found by their ids.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw/DrawDevice.h"
#include "platform/ui/TMessage.h"
#include "platform/ui/TResponseTable.h"
#include "platform/ui/TWindowAttr.h"
#include "platform/ui/WindowCursor.h"
#include "platform/ui/WindowMessages.h"

namespace platform {

class BackingStore;
class TCommandEnabler;

/// A window object lives apart from its platform window: it is made first, Create makes the
/// platform window, Destroy removes it again, and the object may be deleted after.
/// A window owns its child window objects (create them with new) and deletes them with
/// itself. Input, timers and notifications arrive as messages through the response table;
/// a message without an entry gets the platform's own handling.
class TWindow {
 public:
  /// A window with `parent` (null for none) and a Big5 title.
  explicit TWindow(TWindow* parent, const char* title = nullptr);
  virtual ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  TWindowAttr Attr;
  TResponseTable Responses;

  // Life.
  /// Makes the platform window, then runs SetupWindow (which makes the children). False
  /// when it cannot be made (a dialog without its resource, a parent without a window).
  [[nodiscard]] bool Create();
  /// Runs CleanupWindow, stops the timers and removes the platform window with its
  /// children's; the objects stay.
  void Destroy();
  /// Whether the platform window exists.
  bool IsWindow() const;

  TWindow* GetParent() const;
  int GetId() const { return Attr.Id; }
  /// The child window object with the control id; null when there is none.
  TWindow* ChildWithId(int id) const;
  const std::vector<TWindow*>& GetChildren() const;

  // Operations the derived windows override.
  /// After the platform window is made: makes the child windows. Overrides call it first.
  virtual void SetupWindow();
  /// Before the platform window goes.
  virtual void CleanupWindow();
  /// Asked before a window closes; the default asks the children.
  virtual bool CanClose();
  /// Draws the window into `dc` (the backing store, clipped to `rect`); `erase` says the
  /// rectangle was cleared to the background first.
  virtual void Paint(DrawDevice& dc, bool erase, const Rect& rect);
  /// Offered every key-down aimed at this window or a window inside it before it is
  /// dispatched, innermost window first; true consumes it. A key that an inner window's
  /// control leaves unhandled goes on to the outer window and is offered again there, so
  /// the answer must depend on the message alone.
  virtual bool PreProcessMsg(const TMessage& msg);
  /// Called when the program has nothing else to do; true asks for more idle calls. The
  /// default passes the call to the children.
  virtual bool IdleAction(long idleCount);

  // Messages.
  /// Dispatches a message through the response table at once.
  TResult SendMessage(unsigned message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);
  /// Inside a handler of a message that came from the platform (input, focus, closing): runs
  /// the platform's own handling of it now. Without the call a handled message gets none.
  void DefaultProcessing();
  /// Routes a command as a menu does: this window's table, then its parents' up to the top.
  /// False when nobody takes it.
  bool RouteCommand(unsigned id);
  /// Runs the enabler of a command along the same route; without an enabler the command is
  /// enabled when a window of the route takes it.
  void RouteCommandEnable(TCommandEnabler& enabler);

  // Showing and placing.
  void Show(int showCode);
  bool IsWindowVisible() const;
  void EnableWindow(bool enable);
  bool IsWindowEnabled() const;
  /// Places the window; a top-level window's rectangle as GetWindowRect gives it.
  void MoveWindow(int x, int y, int width, int height, bool repaint = false);
  /// The window's rectangle, frame included: in screen coordinates for a top-level window,
  /// in its parent's client coordinates for a child.
  Rect GetWindowRect() const;
  /// The client area: (0, 0) to its width and height.
  Rect GetClientRect() const;
  Point ClientToScreen(Point point) const;
  Point ScreenToClient(Point point) const;
  unsigned GetStyle() const;
  /// Takes effect at once for WS_VISIBLE, WS_DISABLED, WS_HSCROLL and WS_VSCROLL.
  void SetStyle(unsigned style);
  /// The smallest size the user can drag the window to (inside its frame), which the
  /// layouts of its parents keep too; nothing before Create.
  void SetMinimumTrackingSize(int width, int height);

  // Texts (Big5): a top-level window's caption, a control's text.
  void SetCaption(const char* big5Title);
  void SetWindowText(const char* big5Text);
  std::string GetWindowText() const;
  /// Copies at most size - 1 bytes, cut on a character boundary, and a zero; the length.
  int GetWindowText(char* buffer, int size) const;
  int GetWindowTextLength() const;
  /// Whether the text has a Big5 form: false when what was typed or pasted into a control
  /// holds a character Big5 lacks, which GetWindowText gives as '?'.
  bool WindowTextConverts() const;

  // Focus, mouse capture, cursor.
  void SetFocus();
  /// The window that has the keyboard focus; null when it is none of ours.
  static TWindow* GetFocus();
  /// Mouse messages keep coming to this window while a button is held, wherever the mouse
  /// goes, until ReleaseCapture.
  void SetCapture();
  void ReleaseCapture();
  static TWindow* GetCapture();
  void SetCursor(WindowCursor shape);
  /// Drawn windows: where the caret is, in client coordinates, so that the input method
  /// opens its candidate window beside it; the window sets it whenever its caret moves.
  void SetInputMethodRect(const Rect& rect);

  // Painting.
  /// Marks the client area for painting; `erase` clears it to the background first.
  void Invalidate(bool erase = true);
  void InvalidateRect(const Rect& rect, bool erase = true);
  /// Paints what is marked now, into the backing store and onto the screen.
  void UpdateWindow();
  /// The backing store of a drawn window (null for controls of the platform and before
  /// Create): what the screen shows of the client area.
  const BackingStore* GetBackingStore() const;

  // Timers: WM_TIMER with the id every `milliseconds`, taken from the program's clock.
  /// Starts or restarts a timer; false when the window does not exist.
  [[nodiscard]] bool SetTimer(unsigned id, unsigned milliseconds);
  /// Stops a timer, also from inside its own WM_TIMER; false when there was none.
  bool KillTimer(unsigned id);

  // The window's own scroll bars (WS_HSCROLL, WS_VSCROLL): WM_HSCROLL and WM_VSCROLL tell
  // what the user did; the position moves only when the window sets it.
  void SetScrollRange(int bar, int min, int max, bool redraw = true);
  void GetScrollRange(int bar, int& min, int& max) const;
  /// Returns the previous position; the position is kept within the range.
  int SetScrollPos(int bar, int pos, bool redraw = true);
  int GetScrollPos(int bar) const;

  // Child controls by id.
  TWindow* GetDlgItem(int id) const { return ChildWithId(id); }
  void SetDlgItemText(int id, const char* big5Text);
  std::string GetDlgItemText(int id) const;
  int GetDlgItemText(int id, char* buffer, int size) const;
  /// BF_CHECKED, BF_UNCHECKED or BF_INDETERMINATE on a check box or radio button.
  void CheckDlgButton(int id, int state);
  int IsDlgButtonChecked(int id) const;
  /// Checks `checkId` and unchecks the other buttons with ids from `firstId` to `lastId`.
  void CheckRadioButton(int firstId, int lastId, int checkId);

  /// The Qt side; defined inside platform/ui only (WindowImpl_p.h, which gives platform's own
  /// code and tests the way to it).
  struct Impl;

 protected:
  /// For a class that holds TWindow as a virtual base: the most derived class need not
  /// name TWindow's constructor; the class calls Init from its own constructor.
  TWindow();
  /// Sets the parent (null for none) and the Big5 title of a window made with TWindow().
  void Init(TWindow* parent, const char* title);

  /// Makes the platform window. The default makes a drawn window: a top-level one, or a
  /// child inside the parent's client area when the style has WS_CHILD.
  [[nodiscard]] virtual bool PerformCreate();

 private:
  friend Impl& ImplOf(const TWindow& window);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
