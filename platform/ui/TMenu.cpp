// Menus: the item model, its Qt actions, and the enablers run before a popup opens.
#include "platform/ui/TMenu.h"

#include <QMenu>

#include "platform/ui/MenuImpl_p.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/TCommandEnabler.h"
#include "platform/ui/TFrameWindow.h"
#include "platform/ui/WindowMessages.h"

namespace platform {
namespace {

void Show(const TMenu::Impl::Item& item) {
  if (!item.action) return;
  item.action->setText(ToQString(item.text));
  item.action->setEnabled(item.enabled);
  // Only a checked item shows a mark, as on Windows.
  item.action->setCheckable(item.checked);
  item.action->setChecked(item.checked);
}

}  // namespace

TMenu::TMenu() : impl_(std::make_unique<Impl>()) {}

TMenu::~TMenu() = default;

void TMenu::AppendItem(unsigned id, const char* big5Text) {
  Impl::Item item;
  item.id = id;
  item.text = big5Text != nullptr ? big5Text : "";
  impl_->items.push_back(std::move(item));
}

void TMenu::AppendSeparator() {
  Impl::Item item;
  item.separator = true;
  impl_->items.push_back(std::move(item));
}

void TMenu::AppendPopup(const char* big5Text, std::unique_ptr<TMenu> popup) {
  Impl::Item item;
  item.text = big5Text != nullptr ? big5Text : "";
  item.popup = std::move(popup);
  impl_->items.push_back(std::move(item));
}

bool TMenu::DeleteMenu(unsigned id) {
  std::vector<Impl::Item>& items = impl_->items;
  for (auto item = items.begin(); item != items.end(); ++item) {
    if (item->popup) {
      if (item->popup->DeleteMenu(id)) return true;
    } else if (!item->separator && item->id == id) {
      delete item->action.data();  // off the shown menu at once
      items.erase(item);
      return true;
    }
  }
  return false;
}

int TMenu::GetMenuItemCount() const { return static_cast<int>(impl_->items.size()); }

int TMenu::GetMenuItemID(int pos) const {
  if (pos < 0 || pos >= GetMenuItemCount()) return -1;
  const Impl::Item& item = impl_->items[static_cast<std::size_t>(pos)];
  if (item.popup) return -1;
  return item.separator ? 0 : static_cast<int>(item.id);
}

TMenu* TMenu::GetSubMenu(int pos) const {
  if (pos < 0 || pos >= GetMenuItemCount()) return nullptr;
  return impl_->items[static_cast<std::size_t>(pos)].popup.get();
}

std::string TMenu::GetMenuString(int pos) const {
  if (pos < 0 || pos >= GetMenuItemCount()) return {};
  return impl_->items[static_cast<std::size_t>(pos)].text;
}

unsigned TMenu::GetMenuState(unsigned id) const {
  const Impl::Item* item = impl_->FindCommand(id);
  if (item == nullptr) return 0xFFFFFFFF;
  return (item->enabled ? 0u : unsigned{MF_GRAYED}) | (item->checked ? unsigned{MF_CHECKED} : 0u);
}

void TMenu::CheckMenuItem(unsigned id, bool checked) {
  auto* item = const_cast<Impl::Item*>(impl_->FindCommand(id));
  if (item == nullptr) return;
  item->checked = checked;
  if (item->action != nullptr) Show(*item);
}

const TMenu::Impl::Item* TMenu::Impl::FindCommand(unsigned id) const {
  for (const Item& item : items) {
    if (item.popup) {
      if (const Item* found = ImplOf(*item.popup).FindCommand(id)) return found;
    } else if (!item.separator && item.id == id) {
      return &item;
    }
  }
  return nullptr;
}

void TMenu::Impl::Fill(QWidget* menu, TFrameWindow& frame) {
  for (Item& item : items) {
    if (item.separator) {
      auto* line = new QAction(menu);
      line->setSeparator(true);
      menu->addAction(line);
    } else if (item.popup) {
      auto* popup = new QMenu(ToQString(item.text), menu);
      Impl& sub = ImplOf(*item.popup);
      QObject::connect(popup, &QMenu::aboutToShow, popup,
                       [&sub, &frame] { sub.RunEnablers(frame); });
      sub.Fill(popup, frame);
      menu->addAction(popup->menuAction());
    } else {
      auto* action = new QAction(menu);
      const unsigned id = item.id;
      QObject::connect(action, &QAction::triggered, action,
                       [&frame, id] { frame.RouteMenuCommand(id); });
      menu->addAction(action);
      item.action = action;
      Show(item);
    }
  }
}

void TMenu::Impl::RunEnablers(TFrameWindow& frame) {
  for (Item& item : items) {
    if (item.separator || item.popup) continue;
    TCommandEnabler enabler(item.id);
    frame.RouteMenuCommandEnable(enabler);
    item.enabled = enabler.GetEnabled();
    if (enabler.GetCheck()) item.checked = *enabler.GetCheck() == BF_CHECKED;
    if (enabler.GetText()) item.text = *enabler.GetText();
    Show(item);
  }
}

}  // namespace platform
