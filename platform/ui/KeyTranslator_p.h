// Internal to platform/ui (includes Qt): Qt's key and input-method events as the key-down
// and character messages Windows sends, and the modifier and button state of the input.
#pragma once

#include <Qt>
#include <vector>

#include "platform/ui/TMessage.h"

class QInputMethodEvent;
class QKeyEvent;

namespace platform {

class KeyTranslator {
 public:
  /// WM_KEYDOWN (WM_SYSKEYDOWN with Alt, or for F10), then the WM_CHAR (WM_SYSCHAR) messages
  /// the key types, one per Big5 byte, as Windows' TranslateMessage makes them. A character
  /// without a Big5 code types nothing; `refused` says there was one.
  static std::vector<TMessage> KeyPress(const QKeyEvent& event, bool& refused);
  /// Only the key-down message of a key press.
  static TMessage KeyDown(const QKeyEvent& event);
  /// The committed text of an input method, as WM_CHAR messages one Big5 byte each. A
  /// character without a Big5 code is left out; `refused` says there was one.
  static std::vector<TMessage> Commit(const QInputMethodEvent& event, bool& refused);

  /// Remembers the state of the latest input for GetKeyState.
  static void NoteInput(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
  /// The same for a key: the buttons stay as the latest mouse input left them.
  static void NoteKeyboard(Qt::KeyboardModifiers modifiers);
  static short KeyState(int virtualKey);
  /// Grows with every key or mouse input noted: idle work counts rounds since the last.
  static unsigned InputSerial();
  /// MK_* flags of a mouse message.
  static unsigned MouseKeyState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
};

}  // namespace platform
