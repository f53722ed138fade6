// The desktop's window events for the application's tests, kept in a source of their own
// since Qt's headers do not compile in the tests' Big5 sources.
#pragma once

#include <memory>

namespace platform {
class TWindow;
}

namespace apptest {

/// The desktop activating (or deactivating) a top-level window.
void SendActivation(const platform::TWindow& window, bool active);

/// Counts the windows that show on the screen (frames, dialogs, boxes) while it lives,
/// whoever shows them: a test of a start that must show nothing looks here.
class ShownWindowCount {
 public:
  ShownWindowCount();
  ~ShownWindowCount();
  ShownWindowCount(const ShownWindowCount&) = delete;
  ShownWindowCount& operator=(const ShownWindowCount&) = delete;

  int Count() const;

 private:
  class Filter;
  std::unique_ptr<Filter> filter_;
};

}  // namespace apptest
