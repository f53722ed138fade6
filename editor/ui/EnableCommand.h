// The last step of every command enabler of the editors and the application: the enabler's
// wish, then the outside caller's menu-control mask.
#pragma once

namespace platform {
class TCommandEnabler;
}

/// Enables the enabler's command when `wish` holds and the run's menu-control mask allows
/// the command; disables it otherwise. A false wish never consults the mask.
void EnableCommand(platform::TCommandEnabler& enabler, bool wish);
