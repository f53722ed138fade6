// GetKeyState from the state of the latest input the windows received.
#include "platform/ui/KeyState.h"

#include "platform/ui/KeyTranslator_p.h"

namespace platform {

short GetKeyState(int virtualKey) { return KeyTranslator::KeyState(virtualKey); }

}  // namespace platform
