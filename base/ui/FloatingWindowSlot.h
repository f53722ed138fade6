// The program-wide place of one floating tool window (the symbol palette, the phrase picker,
// the history viewer): the owner it is shown beside and the commands it sends there, its
// frame and the window while it is open, and its placement under a settings section.
#pragma once

#include "base/FloatingPlacement.h"

class FloatingFrame;
class TextWindow;

namespace platform {
class TWindow;
}

class FloatingWindowSlot {
 public:
  /// The placement is kept as MainX, MainY, MainDX and MainDY of the settings section.
  explicit FloatingWindowSlot(const char* section) : section(section) {}

  /// Closes an open window, then keeps the owner and the commands of the windows to come
  /// (null detaches).
  void SetOwner(platform::TWindow* owner, int pickCommand, int secondCommand = -1);
  platform::TWindow* Owner() const { return owner; }
  int PickCommand() const { return pickCommand; }
  int SecondCommand() const { return secondCommand; }

  /// The stored placement values that exist, the screen and the line height.
  FloatingPlacementInput ReadPlacementInput() const;
  /// Sizes the window, puts it in a new frame beside the owner at the placement and creates
  /// both. Without an owner, or when the frame cannot be made, the window is deleted and the
  /// slot stays closed. Deletes a frame left from a close first.
  bool Open(TextWindow* window, const FloatingPlacement& place);
  /// Closes the frame with its window.
  void Close();
  /// Deletes the frame left after a close from the window's own menu.
  void DeleteClosed();
  /// The menu's close: the frame goes now and is deleted by the next call from outside
  /// (not under the window's own handler). Nothing unless the window is the open one.
  void CloseFrom(const TextWindow* window);
  /// The window closes: when it is the open one, stores the frame's position and the
  /// window's size and forgets it. Whether it was the open one.
  bool Closing(const TextWindow* window);
  /// The window is being deleted (with its frame, also by the owner): forgets it.
  void Forget(const TextWindow* window);
  /// Deletes the frame and forgets everything, as at program start.
  void Reset();

  bool IsOpen() const { return window != nullptr; }
  /// The open window, or null.
  template <class Window>
  Window* Get() const {
    return static_cast<Window*>(window);
  }
  /// The frame that holds the window, or null.
  FloatingFrame* Frame() const { return frame; }

  /// A 16-bit number of the section; false when it is not stored.
  bool ReadSetting(const char* key, int& out) const;
  void WriteSetting(const char* key, int value) const;

 private:
  const char* section;
  platform::TWindow* owner = nullptr;
  int pickCommand = -1;
  int secondCommand = -1;
  /// It stays after its window is closed until the next call deletes it.
  FloatingFrame* frame = nullptr;
  /// The window inside that frame, open or closed.
  TextWindow* frameClient = nullptr;
  TextWindow* window = nullptr;
};
