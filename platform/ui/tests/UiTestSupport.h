// Helpers of the window-layer tests: the application, a window that records its messages,
// and the Qt widgets behind a window, to send them events as the desktop would. The window
// tests outside platform/ reach Qt's events, widgets and desktop services only through here.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFileDialog>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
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

/// Clicks the item `index` of a list box with the left button, as the mouse does: the press
/// selects it; `twice` goes on with the double click.
inline void ClickListItem(const TWindow& list, int index, bool twice) {
  QPointer<QListWidget> widget = qobject_cast<QListWidget*>(ClientWidget(list));
  ASSERT_NE(widget, nullptr);
  ASSERT_NE(widget->item(index), nullptr) << index;
  widget->scrollToItem(widget->item(index));
  const QPointF at = widget->visualItemRect(widget->item(index)).center();
  const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
    if (widget.isNull()) return;  // the click closed its dialog
    QMouseEvent event(type, at, widget->viewport()->mapToGlobal(at), Qt::LeftButton, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget->viewport(), &event);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  if (!twice) return;
  send(QEvent::MouseButtonDblClick, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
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

/// Answers the desktop's file dialogs that show while it lives, in turn, as a clerk does: a
/// name (UTF-8) typed into the name field and confirmed, or an empty name for Cancel. Notes
/// where each dialog opened and what its name field held then. A dialog beyond the answers is
/// cancelled.
class FileDialogAnswers {
 public:
  struct Shown {
    std::string folder;  ///< UTF-8, absolute
    std::string typed;   ///< the name field's first text, UTF-8
  };

  explicit FileDialogAnswers(std::vector<std::string> names) : names_(std::move(names)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] { AnswerShowing(); });
    poll_.start(10);
  }

  std::vector<Shown> shown;

 private:
  void AnswerShowing() {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog == answered_.data() || !dialog->isVisible()) return;
    answered_ = dialog;
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    shown.push_back({dialog->directory().absolutePath().toStdString(),
                     field != nullptr ? field->text().toStdString() : std::string()});
    const std::size_t turn = shown.size() - 1;
    if (turn >= names_.size() || names_[turn].empty() || field == nullptr) {
      dialog->reject();
      return;
    }
    field->setText(QString::fromStdString(names_[turn]));
    static_cast<QDialog*>(dialog)->accept();  // the dialog's own, as its Save or Open button
  }

  std::vector<std::string> names_;
  QTimer poll_;
  QPointer<QFileDialog> answered_;
};

/// Makes the application before each test, offscreen.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(EnsureWindowApplication()); }
};

}  // namespace platform::test
