// Key codes: one 16-bit value for every key the system's windows receive, and its display name.
#pragma once

#include <cstdint>

/// Bits 0-11 the key (a character code 0-255, or kVirtualKey plus a virtual-key code for a key
/// that produces no character), and at most one of the modifier bits. 0 means "no key".
using KeyCode = std::uint16_t;

constexpr KeyCode kVirtualKey = 0x0800;
constexpr KeyCode kShiftKey = 0x1000;
constexpr KeyCode kCtrlKey = 0x2000;
constexpr KeyCode kAltKey = 0x4000;

/// The navigation keys that move a caret through a text.
constexpr KeyCode kEndKey = kVirtualKey | 0x23;
constexpr KeyCode kHomeKey = kVirtualKey | 0x24;
constexpr KeyCode kLeftKey = kVirtualKey | 0x25;
constexpr KeyCode kUpKey = kVirtualKey | 0x26;
constexpr KeyCode kRightKey = kVirtualKey | 0x27;
constexpr KeyCode kDownKey = kVirtualKey | 0x28;

/// The editing keys of a text's key table.
constexpr KeyCode kBackspaceKey = 8;
constexpr KeyCode kTabKey = 9;
constexpr KeyCode kEnterKey = 13;
constexpr KeyCode kEscKey = 27;
constexpr KeyCode kPageUpKey = kVirtualKey | 0x21;
constexpr KeyCode kPageDownKey = kVirtualKey | 0x22;
constexpr KeyCode kInsKey = kVirtualKey | 0x2D;
constexpr KeyCode kDelKey = kVirtualKey | 0x2E;

/// The key code of a key (a character or kVirtualKey plus a virtual-key code) pressed with the
/// given modifiers; scanCode is the key's set-1 scan code. Letters come out upper case, Ctrl's
/// control characters as the printable key; two or more modifiers, the Alt key itself and Alt
/// with a navigation key give 0.
KeyCode ComposeKeyCode(bool alt, bool ctrl, bool shift, unsigned key, unsigned scanCode);

/// The key code of a key message of the window layer (defined in base/ui, which only
/// programs with windows link). For a key-down message `wParam` is the virtual key, else the
/// character; `keyFlags` is the high word of the message's LParam (scan code in the low byte,
/// the Alt context bit 0x2000). Shift and Ctrl are read from the state of the input being
/// handled. Enter's key-down keeps its character 13, so Alt+Enter is the character 13.
KeyCode KeyCodeFromMessage(unsigned wParam, unsigned keyFlags, bool isKeyDown);

/// Whether a key message waits to be handled (defined in base/ui); it stays waiting. Long
/// redrawing asks it to give way to typing.
bool IsKeyPending();

/// "Ctrl+End", "Shift+A", "F12": the modifier prefix and the key's name, in one buffer of this
/// module that the next call overwrites.
const char* KeyCodeName(KeyCode code);

/// The code with its letter upper-cased and its modifiers kept.
KeyCode NormalizeKeyCode(KeyCode code);

/// Whether the exchange writers must replace the character by '?'. No character is.
bool IsUnsupportedCharacter(unsigned character);
