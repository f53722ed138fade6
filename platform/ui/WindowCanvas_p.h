// Internal to platform/ui (includes Qt): the client area of a drawn window, which shows the
// window's backing store and paints what is invalid into it first.
#pragma once

#include <QWidget>

#include "platform/ui/TWindow.h"

namespace platform {

class WindowCanvas final : public QWidget {
 public:
  explicit WindowCanvas(QWidget* parent);

  /// The window whose store this canvas shows; null once the window let go of it.
  void SetOwner(TWindow::Impl* owner) { owner_ = owner; }

  /// Where the window's caret is, answered to the input method; with the focus here, the
  /// input method hears of a change at once.
  void SetCursorRect(const QRect& rect);
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  /// Tab reaches the window as a key, as in a Windows window; no focus move.
  bool focusNextPrevChild(bool next) override;

 private:
  TWindow::Impl* owner_ = nullptr;
  QRect cursorRect_;  ///< invalid until the window places its caret
};

}  // namespace platform
