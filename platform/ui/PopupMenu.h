// A pop-up menu tracked at a point of a window: the user chooses an item or nothing, and the
// chosen command goes along the owner's command route, as a menu bar's commands do.
#pragma once

#include <functional>

#include "platform/draw/DrawTypes.h"

namespace platform {

class TMenu;
class TWindow;

/// Shows `menu` at the owner's client point and waits for the choice; the chosen command is
/// routed from `owner` (TWindow::RouteCommand). The command id, or 0 when nothing was chosen.
unsigned TrackPopupMenu(const TMenu& menu, TWindow& owner, Point client);

/// Tests: answers every pop-up menu in place of the user with the command id to choose (0
/// chooses nothing); the menu is never shown. An empty hook shows menus again.
using PopupMenuHook = std::function<unsigned(const TMenu& menu, Point client)>;
void SetPopupMenuHook(PopupMenuHook hook);

}  // namespace platform
