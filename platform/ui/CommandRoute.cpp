// Commands and enablers along a route of windows.
#include "platform/ui/CommandRoute_p.h"

#include "platform/ui/TCommandEnabler.h"
#include "platform/ui/TWindow.h"

namespace platform {

// Builds a route by following parents outwards from a window, then offers a command or its enabler
// to each window's response table in route order. A null window gives an empty route, which takes
// nothing.
std::vector<TWindow*> SelfAndParents(TWindow* window) {
  std::vector<TWindow*> route;
  for (; window != nullptr; window = window->GetParent()) route.push_back(window);
  return route;
}

bool RouteCommandAlong(const std::vector<TWindow*>& route, unsigned id) {
  for (TWindow* window : route) {
    if (auto command = window->Responses.FindCommand(id)) {
      command();
      return true;
    }
  }
  return false;
}

void RouteCommandEnableAlong(const std::vector<TWindow*>& route, TCommandEnabler& enabler) {
  bool taken = false;
  for (TWindow* window : route) {
    if (auto enable = window->Responses.FindCommandEnable(enabler.GetId())) {
      enable(enabler);
      if (enabler.WasHandled()) return;
    }
    // Reached also when an enabler ran without deciding; a command handler anywhere on the route
    // then enables the command.
    taken = taken || window->Responses.FindCommand(enabler.GetId()) != nullptr;
  }
  enabler.SetDefaultEnabled(taken);
}

}  // namespace platform
