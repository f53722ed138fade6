// Helpers of the window-layer tests: the application, a window that records its messages,
// and the Qt widgets behind a window, to send them events as the desktop would. The window
// tests outside platform/ reach Qt's events, widgets and desktop services only through here.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/ui/TWindow.h"
#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform::test {

/// The widget where a window's input arrives (the canvas of a drawn window).
inline QWidget* ClientWidget(const TWindow& window) { return ImplOf(window).client; }
inline QWidget* OuterWidget(const TWindow& window) { return ImplOf(window).widget; }
/// A window event of the desktop (activation, deactivation, ...) sent to the window itself.
inline void SendWindowEvent(const TWindow& window, QEvent::Type type) {
  QEvent event(type);
  QCoreApplication::sendEvent(OuterWidget(window), &event);
}

/// A top-level drawn window that records every message of the kinds it is asked to.
class RecordingWindow : public TWindow {
 public:
  explicit RecordingWindow(std::vector<unsigned> kinds, TWindow* parent = nullptr)
      : TWindow(parent, "Recording") {
    Attr.Style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    Attr.X = 10;
    Attr.Y = 10;
    Attr.W = 120;
    Attr.H = 80;
    for (const unsigned kind : kinds) {
      Responses.AddMessage(kind, [this](const TMessage& msg) { messages.push_back(msg); });
    }
  }

  std::vector<TMessage> messages;
};

/// Counts the top-level widgets (frames, dialogs, boxes) that show while it lives, whoever
/// shows them.
class ShownWindowFilter : public QObject {
 public:
  ShownWindowFilter() { qApp->installEventFilter(this); }
  ~ShownWindowFilter() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* object, QEvent* event) override {
    const auto* widget = qobject_cast<QWidget*>(object);
    if (event->type() == QEvent::Show && widget != nullptr && widget->isWindow()) ++count;
    return false;
  }

  int count = 0;
};

/// Makes the application before each test, offscreen.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(EnsureWindowApplication()); }
};

}  // namespace platform::test
