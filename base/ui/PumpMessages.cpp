// The message pump of long operations, on the window layer's.
#include "base/ui/PumpMessages.h"

#include "platform/ui/MessageLoop.h"

void PumpMessages() { platform::PumpMessages(); }
