// Internal to platform/ui (includes Qt): the texts of a status bar and the Qt widgets
// showing them.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QStatusBar>
#include <string>
#include <vector>

#include "platform/ui/TStatusBar.h"

class QMainWindow;

namespace platform {

struct TStatusBar::Impl {
  struct Field {
    int widthInChars = 0;
    std::string text;  ///< Big5
    QPointer<QLabel> label;
  };

  std::vector<Field> fields;
  std::string message;  ///< Big5
  QPointer<QLabel> messageLabel;

  /// Makes the bar's widgets at the bottom of `frame`, showing the texts set so far.
  void Build(QMainWindow& frame);
};

inline TStatusBar::Impl& ImplOf(const TStatusBar& bar) { return *bar.impl_; }

}  // namespace platform
