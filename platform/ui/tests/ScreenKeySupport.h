// Keys as a keyboard sends them through the X server (on the xcb platform only): the server
// hands the window a key event, which takes Qt's whole road to the window, its input method
// included. For the measures of what a user waits for after a key.
#pragma once

#include <xcb/xcb.h>

#include <QtGui/qguiapplication_platform.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>

#include "platform/ui/tests/UiTestSupport.h"

namespace platform::test {

class ScreenKeys {
 public:
  /// Keys for `window`'s top-level window; Valid() false off the xcb platform.
  explicit ScreenKeys(const TWindow& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || ClientWidget(window) == nullptr) return;
    connection_ = x11->connection();
    target_ = static_cast<xcb_window_t>(ClientWidget(window)->window()->winId());
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  }

  bool Valid() const { return connection_ != nullptr; }

  /// Presses and releases the key that types `letter` (a lower-case ASCII letter); false
  /// when the keyboard has none.
  bool Type(char letter) {
    const xcb_keycode_t code = KeyCodeOf(static_cast<xcb_keysym_t>(letter));
    if (code == 0) return false;
    for (const std::uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
      xcb_key_press_event_t event{};
      event.response_type = type;
      event.detail = code;
      event.time = XCB_CURRENT_TIME;
      event.root = root_;
      event.event = target_;
      event.child = XCB_NONE;
      event.same_screen = 1;
      xcb_send_event(connection_, 0, target_,
                     type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
                     reinterpret_cast<const char*>(&event));
    }
    xcb_flush(connection_);
    return true;
  }

  /// Returns once the X server has done all that the program asked of it so far (the
  /// pictures it was sent among it): a round trip on the program's own connection.
  void Sync() {
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  }

 private:
  xcb_keycode_t KeyCodeOf(xcb_keysym_t symbol) {
    if (codes_[symbol & 0x7F] != 0) return codes_[symbol & 0x7F];
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
        connection_,
        xcb_get_keyboard_mapping(connection_, setup->min_keycode, static_cast<std::uint8_t>(count)),
        nullptr);
    if (map == nullptr) return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map);
    for (int i = 0; i < count * map->keysyms_per_keycode; ++i) {
      if (symbols[i] == symbol) {
        codes_[symbol & 0x7F] =
            static_cast<xcb_keycode_t>(setup->min_keycode + i / map->keysyms_per_keycode);
        break;
      }
    }
    std::free(map);
    return codes_[symbol & 0x7F];
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t target_ = 0;
  xcb_window_t root_ = 0;
  xcb_keycode_t codes_[128] = {};
};

}  // namespace platform::test
