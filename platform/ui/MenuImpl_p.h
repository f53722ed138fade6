// Internal to platform/ui (includes Qt): the items of a menu and the Qt actions showing them.
#pragma once

#include <QAction>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/TMenu.h"

namespace platform {

class TFrameWindow;

struct TMenu::Impl {
  struct Item {
    unsigned id = 0;
    std::string text;  ///< Big5
    bool separator = false;
    bool enabled = true;
    bool checked = false;
    std::unique_ptr<TMenu> popup;
    QPointer<QAction> action;
  };

  std::vector<Item> items;

  /// Puts the items into a menu bar or a Qt menu: commands go to `frame`, and each popup
  /// runs its items' enablers before it opens.
  void Fill(QWidget* menu, TFrameWindow& frame);
  /// Runs the enablers of this popup's command items and shows their decisions.
  void RunEnablers(TFrameWindow& frame);
  const Item* FindCommand(unsigned id) const;
};

inline TMenu::Impl& ImplOf(const TMenu& menu) { return *menu.impl_; }

}  // namespace platform
