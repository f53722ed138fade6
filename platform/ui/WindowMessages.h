// The Windows numbers that the window layer speaks in: message ids, mouse key-state flags,
// virtual keys, scroll codes, control notifications, window and control styles, show codes.
#pragma once

namespace platform {

// Messages (TMessage::Message).
enum WindowMessage : unsigned {
  WM_SIZE = 0x0005,  ///< WParam SIZE_*, LParam client width | height << 16
  /// To a top-level window the desktop activated (WParam WA_ACTIVE) or deactivated
  /// (WA_INACTIVE).
  WM_ACTIVATE = 0x0006,
  WM_SETFOCUS = 0x0007,
  WM_KILLFOCUS = 0x0008,
  WM_CLOSE = 0x0010,       ///< default: CanClose, then Destroy (a dialog: IDCANCEL)
  WM_NOTIFY = 0x004E,      ///< WParam control id, LParam points to the notification record
  WM_KEYDOWN = 0x0100,     ///< WParam virtual key, LParam key flags as Windows packs them
  WM_CHAR = 0x0102,        ///< WParam one byte of Big5 text, LParam as WM_KEYDOWN's
  WM_SYSKEYDOWN = 0x0104,  ///< a key-down with Alt held (context bit set)
  WM_SYSCHAR = 0x0106,
  WM_COMMAND = 0x0111,  ///< WParam id | notification code << 16
  WM_TIMER = 0x0113,    ///< WParam timer id
  WM_HSCROLL = 0x0114,  ///< WParam SB_* code | thumb position << 16
  WM_VSCROLL = 0x0115,
  /// To an MDI child activated or deactivated: WParam the child deactivated, LParam the
  /// child activated (TWindow pointers; null for none). Sent to both.
  WM_MDIACTIVATE = 0x0222,
  WM_MOUSEMOVE = 0x0200,  ///< WParam MK_* flags, LParam client x | y << 16 (signed words)
  WM_LBUTTONDOWN = 0x0201,
  WM_LBUTTONUP = 0x0202,
  WM_LBUTTONDBLCLK = 0x0203,
  WM_RBUTTONDOWN = 0x0204,
  WM_RBUTTONUP = 0x0205,
  WM_RBUTTONDBLCLK = 0x0206,
  WM_MBUTTONDOWN = 0x0207,
  WM_MBUTTONUP = 0x0208,
  WM_MBUTTONDBLCLK = 0x0209,
  WM_USER = 0x0400,
};

// WM_ACTIVATE states.
enum ActivateState : unsigned { WA_INACTIVE = 0, WA_ACTIVE = 1 };

// WM_SIZE kinds.
enum SizeKind : unsigned { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2 };

// Key flags in the high word of a key message's LParam (the low byte is the scan code).
enum KeyFlag : unsigned {
  KF_EXTENDED = 0x0100,  ///< a key of the extended set (grey cursor keys, right Ctrl...)
  KF_ALTDOWN = 0x2000,   ///< the context bit: Alt is held
  KF_REPEAT = 0x4000,    ///< the key was down already (auto-repeat)
};

// Mouse key-state flags (WParam of mouse messages).
enum MouseKeyState : unsigned {
  MK_LBUTTON = 0x01,
  MK_RBUTTON = 0x02,
  MK_SHIFT = 0x04,
  MK_CONTROL = 0x08,
  MK_MBUTTON = 0x10,
};

// Virtual keys. Letters and digits are their upper-case ASCII codes.
enum VirtualKey : unsigned {
  VK_LBUTTON = 0x01,
  VK_RBUTTON = 0x02,
  VK_MBUTTON = 0x04,
  VK_BACK = 0x08,
  VK_TAB = 0x09,
  VK_CLEAR = 0x0C,
  VK_RETURN = 0x0D,
  VK_SHIFT = 0x10,
  VK_CONTROL = 0x11,
  VK_MENU = 0x12,
  VK_PAUSE = 0x13,
  VK_CAPITAL = 0x14,
  VK_ESCAPE = 0x1B,
  VK_SPACE = 0x20,
  VK_PRIOR = 0x21,
  VK_NEXT = 0x22,
  VK_END = 0x23,
  VK_HOME = 0x24,
  VK_LEFT = 0x25,
  VK_UP = 0x26,
  VK_RIGHT = 0x27,
  VK_DOWN = 0x28,
  VK_SNAPSHOT = 0x2C,
  VK_INSERT = 0x2D,
  VK_DELETE = 0x2E,
  VK_LWIN = 0x5B,
  VK_RWIN = 0x5C,
  VK_APPS = 0x5D,
  VK_NUMPAD0 = 0x60,
  VK_MULTIPLY = 0x6A,
  VK_ADD = 0x6B,
  VK_SUBTRACT = 0x6D,
  VK_DECIMAL = 0x6E,
  VK_DIVIDE = 0x6F,
  VK_F1 = 0x70,
  VK_F12 = 0x7B,
  VK_F24 = 0x87,
  VK_NUMLOCK = 0x90,
  VK_SCROLL = 0x91,
  VK_OEM_1 = 0xBA,       ///< ; :
  VK_OEM_PLUS = 0xBB,    ///< = +
  VK_OEM_COMMA = 0xBC,   ///< , <
  VK_OEM_MINUS = 0xBD,   ///< - _
  VK_OEM_PERIOD = 0xBE,  ///< . >
  VK_OEM_2 = 0xBF,       ///< / ?
  VK_OEM_3 = 0xC0,       ///< ` ~
  VK_OEM_4 = 0xDB,       ///< [ {
  VK_OEM_5 = 0xDC,       ///< \ |
  VK_OEM_6 = 0xDD,       ///< ] }
  VK_OEM_7 = 0xDE,       ///< ' "
};

// Scroll bars and scroll codes.
enum ScrollBarKind : int { SB_HORZ = 0, SB_VERT = 1 };
enum ScrollCode : unsigned {
  SB_LINEUP = 0,
  SB_LINEDOWN = 1,
  SB_PAGEUP = 2,
  SB_PAGEDOWN = 3,
  SB_THUMBPOSITION = 4,
  SB_THUMBTRACK = 5,
  SB_TOP = 6,
  SB_BOTTOM = 7,
  SB_ENDSCROLL = 8,
};

// Control notification codes (high word of WM_COMMAND's WParam; WM_NOTIFY's record code).
enum ControlNotification : unsigned {
  BN_CLICKED = 0,
  LBN_SELCHANGE = 1,
  LBN_DBLCLK = 2,
  CBN_SELCHANGE = 1,
  CBN_EDITCHANGE = 5,
  EN_SETFOCUS = 0x0100,
  EN_KILLFOCUS = 0x0200,
  EN_CHANGE = 0x0300,
  UDN_DELTAPOS = 0xFFFFFD2E,  ///< WM_NOTIFY; LParam points to a TUpDownNotify
  /// The user chose another tab; WM_COMMAND, as the list and combo notifications.
  TCN_SELCHANGE = 0xFDD9,
};

// Button check states.
enum ButtonState : int { BF_UNCHECKED = 0, BF_CHECKED = 1, BF_INDETERMINATE = 2 };

// Window styles (TWindowAttr::Style). Only these are acted on.
enum WindowStyle : unsigned {
  WS_POPUP = 0x80000000,
  WS_CHILD = 0x40000000,
  WS_MINIMIZE = 0x20000000,
  WS_VISIBLE = 0x10000000,
  WS_DISABLED = 0x08000000,
  WS_CLIPSIBLINGS = 0x04000000,
  WS_CLIPCHILDREN = 0x02000000,
  WS_MAXIMIZE = 0x01000000,
  WS_CAPTION = 0x00C00000,
  WS_BORDER = 0x00800000,
  WS_VSCROLL = 0x00200000,
  WS_HSCROLL = 0x00100000,
  WS_SYSMENU = 0x00080000,
  WS_THICKFRAME = 0x00040000,
  WS_MINIMIZEBOX = 0x00020000,
  WS_MAXIMIZEBOX = 0x00010000,
  WS_OVERLAPPEDWINDOW = 0x00CF0000,
};

// Control styles for controls made in code.
enum ControlStyle : unsigned {
  BS_DEFPUSHBUTTON = 0x0001,
  ES_READONLY = 0x0800,
  ES_PASSWORD = 0x0020,
  LBS_MULTIPLESEL = 0x0008,
  LBS_EXTENDEDSEL = 0x0800,
  CBS_DROPDOWN = 0x0002,      ///< an edit field with the list
  CBS_DROPDOWNLIST = 0x0003,  ///< a list only
};

// Menu item states (TMenu::GetMenuState).
enum MenuFlag : unsigned {
  MF_GRAYED = 0x0001,
  MF_CHECKED = 0x0008,
  MF_POPUP = 0x0010,
  MF_SEPARATOR = 0x0800,
};

// Show codes (TWindow::Show).
enum ShowCode : int {
  SW_HIDE = 0,
  SW_SHOWNORMAL = 1,
  SW_SHOWMINIMIZED = 2,
  SW_SHOWMAXIMIZED = 3,
  SW_SHOWNOACTIVATE = 4,
  SW_SHOW = 5,
  SW_MINIMIZE = 6,
  SW_RESTORE = 9,
};

/// CW_USEDEFAULT for a position or size: the platform chooses.
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

}  // namespace platform
