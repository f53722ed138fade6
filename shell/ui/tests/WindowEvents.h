// The desktop's window events for the application's tests, kept in a source of their own
// since Qt's headers do not compile in the tests' Big5 sources.
#pragma once

namespace platform {
class TWindow;
}

namespace apptest {

/// The desktop activating (or deactivating) a top-level window.
void SendActivation(const platform::TWindow& window, bool active);

}  // namespace apptest
