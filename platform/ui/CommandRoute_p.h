// Internal to platform/ui: a command and its enabler taken along a route of windows, the
// first window whose response table answers taking it.
#pragma once

#include <vector>

namespace platform {

class TCommandEnabler;
class TWindow;

/// The window and its parents up to the top, innermost first.
std::vector<TWindow*> SelfAndParents(TWindow* window);
/// Runs the first handler of the command on the route; false when no window takes it.
bool RouteCommandAlong(const std::vector<TWindow*>& route, unsigned id);
/// Runs the first enabler of the command on the route that decides; without one the command
/// is enabled when a window of the route takes it.
void RouteCommandEnableAlong(const std::vector<TWindow*>& route, TCommandEnabler& enabler);

}  // namespace platform
