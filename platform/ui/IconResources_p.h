// Internal to platform/ui (includes Qt): the registered icons as Qt icons.
#pragma once

#include <QIcon>

namespace platform {

/// The icon registered under `id`; a null icon when none is.
QIcon IconOfResource(int id);

}  // namespace platform
