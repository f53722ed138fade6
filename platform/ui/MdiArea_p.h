// Internal to platform/ui (includes Qt): the Qt widgets behind the MDI client and children.
#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>

namespace platform {

class TMDIChild;
class TMDIClient;

/// The area of a client with its window; null without.
QMdiArea* AreaOf(const TMDIClient& client);
/// The child whose window `sub` is; null when none (any more).
TMDIChild* ChildOf(const QMdiSubWindow* sub);

}  // namespace platform
