#include "shell/ui/tests/WindowEvents.h"

#include "platform/ui/tests/UiTestSupport.h"

namespace apptest {

void SendActivation(const platform::TWindow& window, bool active) {
  platform::test::SendWindowEvent(window,
                                  active ? QEvent::WindowActivate : QEvent::WindowDeactivate);
}

class ShownWindowCount::Filter : public platform::test::ShownWindowFilter {};

ShownWindowCount::ShownWindowCount() : filter_(std::make_unique<Filter>()) {}
ShownWindowCount::~ShownWindowCount() = default;
int ShownWindowCount::Count() const { return filter_->count; }

}  // namespace apptest
