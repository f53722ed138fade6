// The pop-up menu as a QMenu run modally at the pointer; the items' actions carry their ids.
#include "platform/ui/PopupMenu.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <utility>

#include "platform/StateReset.h"
#include "platform/ui/MenuImpl_p.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/TWindow.h"
#include "platform/ui/WindowApplication.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {
namespace {

// Builds a temporary QMenu from the menu's items, runs it until the user chooses or dismisses it,
// and routes the chosen id through the owner before returning it. A hook, when set, answers
// instead, and its answer is routed the same way.
PopupMenuHook gHook;

[[maybe_unused]] const bool kPopupMenuResetRegistered =
    RegisterStateReset("pop-up menu hook", [] { gHook = {}; });

// Only command items and lines: the view's menus have no popups inside.
void FillPopup(QMenu& qmenu, const TMenu& menu) {
  for (const TMenu::Impl::Item& item : ImplOf(menu).items) {
    if (item.separator) {
      qmenu.addSeparator();
    } else if (item.popup) {
      QMenu* sub = qmenu.addMenu(ToQString(item.text));
      // The outer exec also returns actions chosen in a submenu, so one call covers every depth.
      FillPopup(*sub, *item.popup);
    } else {
      QAction* action = qmenu.addAction(ToQString(item.text));
      action->setData(item.id);
      action->setEnabled(item.enabled);
      // Must come before setChecked, which has no effect on an action that is not checkable.
      action->setCheckable(item.checked);
      action->setChecked(item.checked);
    }
  }
}

}  // namespace

unsigned TrackPopupMenu(const TMenu& menu, TWindow& owner, Point client) {
  unsigned chosen = 0;
  // Asked before the window checks, so a hook works without a platform window.
  if (gHook) {
    chosen = gHook(menu, client);
  } else {
    if (!EnsureWindowApplication() || !owner.IsWindow()) return 0;
    QWidget* widget = ImplOf(owner).client;
    if (widget == nullptr) return 0;
    QMenu qmenu(widget);
    FillPopup(qmenu, menu);
    const QPointer<QAction> action = qmenu.exec(widget->mapToGlobal(QPoint(client.x, client.y)));
    if (action != nullptr) chosen = action->data().toUInt();
  }
  // The QMenu is already destroyed here, so the command's handler runs with no menu open.
  if (chosen != 0) owner.RouteCommand(chosen);
  return chosen;
}

void SetPopupMenuHook(PopupMenuHook hook) { gHook = std::move(hook); }

}  // namespace platform
