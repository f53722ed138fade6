/*
 * Settles whether a command is enabled, the && skipping the mask when the wish is false.
 */
#include "editor/ui/EnableCommand.h"

#include "platform/ui/TCommandEnabler.h"
#include "shell/MenuControl.h"

void EnableCommand(platform::TCommandEnabler& enabler, bool wish) {
  enabler.Enable(wish && IsCommandAllowed(static_cast<int>(enabler.GetId())));
}
