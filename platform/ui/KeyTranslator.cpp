// Qt keys to Windows virtual keys and set-1 scan codes (a US keyboard's), and the
// characters Windows would type for them.
#include "platform/ui/KeyTranslator_p.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <cstring>
#include <iterator>
#include <string>

#include "platform/Big5.h"
#include "platform/StateReset.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/WindowMessages.h"

namespace platform {
namespace {

struct KeyInfo {
  unsigned vk = 0;
  unsigned scan = 0;
  bool extended = false;
};

struct KeyEntry {
  int qtKey;
  KeyInfo info;
};

constexpr KeyEntry kKeys[] = {
    {Qt::Key_Escape, {VK_ESCAPE, 1, false}},
    {Qt::Key_Tab, {VK_TAB, 15, false}},
    {Qt::Key_Backtab, {VK_TAB, 15, false}},
    {Qt::Key_Backspace, {VK_BACK, 14, false}},
    {Qt::Key_Return, {VK_RETURN, 28, false}},
    {Qt::Key_Enter, {VK_RETURN, 28, true}},
    {Qt::Key_Space, {VK_SPACE, 57, false}},
    {Qt::Key_Insert, {VK_INSERT, 82, true}},
    {Qt::Key_Delete, {VK_DELETE, 83, true}},
    {Qt::Key_Home, {VK_HOME, 71, true}},
    {Qt::Key_End, {VK_END, 79, true}},
    {Qt::Key_PageUp, {VK_PRIOR, 73, true}},
    {Qt::Key_PageDown, {VK_NEXT, 81, true}},
    {Qt::Key_Left, {VK_LEFT, 75, true}},
    {Qt::Key_Up, {VK_UP, 72, true}},
    {Qt::Key_Right, {VK_RIGHT, 77, true}},
    {Qt::Key_Down, {VK_DOWN, 80, true}},
    {Qt::Key_Clear, {VK_CLEAR, 76, false}},
    {Qt::Key_Pause, {VK_PAUSE, 69, false}},
    {Qt::Key_Print, {VK_SNAPSHOT, 55, true}},
    {Qt::Key_Shift, {VK_SHIFT, 42, false}},
    {Qt::Key_Control, {VK_CONTROL, 29, false}},
    {Qt::Key_Alt, {VK_MENU, 56, false}},
    {Qt::Key_Meta, {VK_LWIN, 91, true}},
    {Qt::Key_Super_L, {VK_LWIN, 91, true}},
    {Qt::Key_Super_R, {VK_RWIN, 92, true}},
    {Qt::Key_Menu, {VK_APPS, 93, true}},
    {Qt::Key_CapsLock, {VK_CAPITAL, 58, false}},
    {Qt::Key_NumLock, {VK_NUMLOCK, 69, true}},
    {Qt::Key_ScrollLock, {VK_SCROLL, 70, false}},
    // Punctuation, shifted or not, by the key that carries it.
    {Qt::Key_Minus, {VK_OEM_MINUS, 12, false}},
    {Qt::Key_Underscore, {VK_OEM_MINUS, 12, false}},
    {Qt::Key_Equal, {VK_OEM_PLUS, 13, false}},
    {Qt::Key_Plus, {VK_OEM_PLUS, 13, false}},
    {Qt::Key_BracketLeft, {VK_OEM_4, 26, false}},
    {Qt::Key_BraceLeft, {VK_OEM_4, 26, false}},
    {Qt::Key_BracketRight, {VK_OEM_6, 27, false}},
    {Qt::Key_BraceRight, {VK_OEM_6, 27, false}},
    {Qt::Key_Semicolon, {VK_OEM_1, 39, false}},
    {Qt::Key_Colon, {VK_OEM_1, 39, false}},
    {Qt::Key_Apostrophe, {VK_OEM_7, 40, false}},
    {Qt::Key_QuoteDbl, {VK_OEM_7, 40, false}},
    {Qt::Key_QuoteLeft, {VK_OEM_3, 41, false}},
    {Qt::Key_AsciiTilde, {VK_OEM_3, 41, false}},
    {Qt::Key_Backslash, {VK_OEM_5, 43, false}},
    {Qt::Key_Bar, {VK_OEM_5, 43, false}},
    {Qt::Key_Comma, {VK_OEM_COMMA, 51, false}},
    {Qt::Key_Less, {VK_OEM_COMMA, 51, false}},
    {Qt::Key_Period, {VK_OEM_PERIOD, 52, false}},
    {Qt::Key_Greater, {VK_OEM_PERIOD, 52, false}},
    {Qt::Key_Slash, {VK_OEM_2, 53, false}},
    {Qt::Key_Question, {VK_OEM_2, 53, false}},
    // The shifted digit row.
    {Qt::Key_Exclam, {'1', 2, false}},
    {Qt::Key_At, {'2', 3, false}},
    {Qt::Key_NumberSign, {'3', 4, false}},
    {Qt::Key_Dollar, {'4', 5, false}},
    {Qt::Key_Percent, {'5', 6, false}},
    {Qt::Key_AsciiCircum, {'6', 7, false}},
    {Qt::Key_Ampersand, {'7', 8, false}},
    {Qt::Key_Asterisk, {'8', 9, false}},
    {Qt::Key_ParenLeft, {'9', 10, false}},
    {Qt::Key_ParenRight, {'0', 11, false}},
};

// Keys of the numeric keypad (Qt marks them with the keypad modifier).
constexpr KeyEntry kKeypadKeys[] = {
    {Qt::Key_Asterisk, {VK_MULTIPLY, 55, false}}, {Qt::Key_Plus, {VK_ADD, 78, false}},
    {Qt::Key_Minus, {VK_SUBTRACT, 74, false}},    {Qt::Key_Period, {VK_DECIMAL, 83, false}},
    {Qt::Key_Comma, {VK_DECIMAL, 83, false}},     {Qt::Key_Slash, {VK_DIVIDE, 53, true}},
    {Qt::Key_Enter, {VK_RETURN, 28, true}},
};

constexpr unsigned kKeypadDigitScan[10] = {82, 79, 80, 81, 75, 76, 77, 71, 72, 73};
constexpr char kLetterRows[] = "QWERTYUIOP\0\0\0\0ASDFGHJKL\0\0\0\0\0ZXCVBNM";
constexpr unsigned kFirstLetterScan = 16;

unsigned LetterScan(int letter) {
  const char* at =
      static_cast<const char*>(std::memchr(kLetterRows, letter, sizeof kLetterRows - 1));
  return at != nullptr ? kFirstLetterScan + static_cast<unsigned>(at - kLetterRows) : 0;
}

const KeyInfo* FindKey(const KeyEntry* table, std::size_t count, int key) {
  for (std::size_t i = 0; i < count; ++i) {
    if (table[i].qtKey == key) return &table[i].info;
  }
  return nullptr;
}

KeyInfo Keypad(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    const int digit = key - Qt::Key_0;
    return {VK_NUMPAD0 + static_cast<unsigned>(digit), kKeypadDigitScan[digit], false};
  }
  if (const KeyInfo* info = FindKey(kKeypadKeys, std::size(kKeypadKeys), key)) return *info;
  // Navigation keys of the keypad (Num Lock off) share the grey keys' codes, not extended.
  if (const KeyInfo* info = FindKey(kKeys, std::size(kKeys), key)) {
    return {info->vk, info->scan, false};
  }
  return {};
}

KeyInfo Identify(const QKeyEvent& event) {
  const int key = event.key();
  if (event.modifiers() & Qt::KeypadModifier) return Keypad(key);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    return {static_cast<unsigned>(key), LetterScan(key), false};
  }
  if (key >= Qt::Key_1 && key <= Qt::Key_9) {
    return {static_cast<unsigned>(key), static_cast<unsigned>(key - Qt::Key_1 + 2), false};
  }
  if (key == Qt::Key_0) return {'0', 11, false};
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
    const unsigned n = static_cast<unsigned>(key - Qt::Key_F1);
    return {VK_F1 + n, n < 10 ? 59 + n : 87 + (n - 10), false};
  }
  if (key >= Qt::Key_F13 && key <= Qt::Key_F24) {
    return {VK_F1 + static_cast<unsigned>(key - Qt::Key_F1), 0, false};
  }
  if (const KeyInfo* info = FindKey(kKeys, std::size(kKeys), key)) return *info;
  return {};
}

bool IsAlt(Qt::KeyboardModifiers mods) { return (mods & Qt::AltModifier) != 0; }
bool IsCtrl(Qt::KeyboardModifiers mods) { return (mods & Qt::ControlModifier) != 0; }

std::intptr_t KeyLParam(const QKeyEvent& event, const KeyInfo& info) {
  unsigned flags = info.scan & 0xFF;
  if (info.extended) flags |= KF_EXTENDED;
  if (IsAlt(event.modifiers())) flags |= KF_ALTDOWN;
  if (event.isAutoRepeat()) flags |= KF_REPEAT;
  const int repeat = event.count() > 0 ? event.count() : 1;
  return MakeLParam(repeat, static_cast<int>(flags));
}

// The character Windows types with Ctrl held: control characters for letters and a few
// keys; none for the rest.
int CtrlCharacter(const KeyInfo& info) {
  if (info.vk >= 'A' && info.vk <= 'Z') return static_cast<int>(info.vk - 'A' + 1);
  switch (info.vk) {
    case VK_OEM_4:
      return 27;
    case VK_OEM_5:
      return 28;
    case VK_OEM_6:
      return 29;
    case VK_RETURN:
      return 10;
    case VK_BACK:
      return 127;
    case VK_SPACE:
      return ' ';
    case VK_ESCAPE:
      return 27;
    default:
      return -1;
  }
}

// Keys whose character Windows fixes, whatever text the desktop attaches.
int FixedCharacter(const KeyInfo& info) {
  switch (info.vk) {
    case VK_BACK:
      return 8;
    case VK_TAB:
      return 9;
    case VK_RETURN:
      return 13;
    case VK_ESCAPE:
      return 27;
    case VK_DELETE:
      return -1;
    default:
      return 0;
  }
}

// The text of a key event without one (synthesised events, Alt combinations).
QString DerivedText(const QKeyEvent& event, const KeyInfo& info) {
  const bool shift = (event.modifiers() & Qt::ShiftModifier) != 0;
  if (info.vk >= 'A' && info.vk <= 'Z') {
    return QString(QChar(static_cast<char16_t>(shift ? info.vk : info.vk + ('a' - 'A'))));
  }
  if (info.vk >= '0' && info.vk <= '9' && !shift)
    return QString(QChar(static_cast<char16_t>(info.vk)));
  if (info.vk == VK_SPACE) return QStringLiteral(" ");
  return {};
}

// Appends the Big5 bytes of `text`, lead byte first. A character without a Big5 code (one
// beyond U+FFFF included) is left out rather than typed as '?': true when one was.
bool AppendBytes(std::vector<TMessage>& out, unsigned message, const QString& text,
                 std::intptr_t lParam) {
  bool refused = false;
  for (const char32_t ch : text.toUcs4()) {
    if (ch < 0x20 || ch == 0x7F) continue;
    const std::uint16_t code = UnicodeToBig5(ch);
    if (code == 0) {
      refused = true;
      continue;
    }
    if (code > 0xFF)
      out.push_back(TMessage{message, static_cast<std::uintptr_t>(code >> 8), lParam});
    out.push_back(TMessage{message, static_cast<std::uintptr_t>(code & 0xFF), lParam});
  }
  return refused;
}

struct InputState {
  Qt::KeyboardModifiers modifiers;
  Qt::MouseButtons buttons;
  unsigned serial = 0;
};

InputState& LatestInput() {
  static InputState state;
  return state;
}

[[maybe_unused]] const bool kKeyTranslatorResetRegistered =
    RegisterStateReset("latest input", [] { LatestInput() = InputState{}; });

}  // namespace

TMessage KeyTranslator::KeyDown(const QKeyEvent& event) {
  const KeyInfo info = Identify(event);
  const Qt::KeyboardModifiers mods = event.modifiers();
  const bool sys = (IsAlt(mods) && !IsCtrl(mods)) || (info.vk == VK_F1 + 9 && !IsCtrl(mods));
  return TMessage{sys ? WM_SYSKEYDOWN : WM_KEYDOWN, info.vk, KeyLParam(event, info)};
}

std::vector<TMessage> KeyTranslator::KeyPress(const QKeyEvent& event, bool& refused) {
  refused = false;
  std::vector<TMessage> out{KeyDown(event)};
  const KeyInfo info = Identify(event);
  const Qt::KeyboardModifiers mods = event.modifiers();
  const std::intptr_t lParam = out.front().LParam;
  const bool sys = IsAlt(mods) && !IsCtrl(mods);
  const unsigned charMessage = sys ? WM_SYSCHAR : WM_CHAR;
  if (IsCtrl(mods) && !IsAlt(mods)) {
    const int ch = CtrlCharacter(info);
    if (ch >= 0) out.push_back(TMessage{WM_CHAR, static_cast<std::uintptr_t>(ch), lParam});
    return out;
  }
  const int fixed = FixedCharacter(info);
  if (fixed != 0) {
    if (fixed > 0) out.push_back(TMessage{charMessage, static_cast<std::uintptr_t>(fixed), lParam});
    return out;
  }
  const QString text = event.text().isEmpty() ? DerivedText(event, info) : event.text();
  refused = AppendBytes(out, charMessage, text, lParam);
  return out;
}

std::vector<TMessage> KeyTranslator::Commit(const QInputMethodEvent& event, bool& refused) {
  std::vector<TMessage> out;
  refused = AppendBytes(out, WM_CHAR, event.commitString(), MakeLParam(1, 0));
  return out;
}

void KeyTranslator::NoteInput(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  InputState& state = LatestInput();
  state = InputState{modifiers, buttons, state.serial + 1};
}

void KeyTranslator::NoteKeyboard(Qt::KeyboardModifiers modifiers) {
  NoteInput(modifiers, LatestInput().buttons);
}

unsigned KeyTranslator::InputSerial() { return LatestInput().serial; }

short KeyTranslator::KeyState(int virtualKey) {
  const InputState& state = LatestInput();
  bool down = false;
  switch (virtualKey) {
    case VK_SHIFT:
      down = (state.modifiers & Qt::ShiftModifier) != 0;
      break;
    case VK_CONTROL:
      down = (state.modifiers & Qt::ControlModifier) != 0;
      break;
    case VK_MENU:
      down = (state.modifiers & Qt::AltModifier) != 0;
      break;
    case VK_LBUTTON:
      down = (state.buttons & Qt::LeftButton) != 0;
      break;
    case VK_RBUTTON:
      down = (state.buttons & Qt::RightButton) != 0;
      break;
    case VK_MBUTTON:
      down = (state.buttons & Qt::MiddleButton) != 0;
      break;
    default:
      break;
  }
  return down ? static_cast<short>(0x8000) : 0;
}

unsigned KeyTranslator::MouseKeyState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  unsigned flags = 0;
  if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
  if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
  if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

}  // namespace platform
