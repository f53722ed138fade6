// The up-down control: asks its parent, then moves its position.
#include "platform/ui/TUpDown.h"

#include <algorithm>

#include "platform/ui/EventBridge_p.h"
#include "platform/ui/UpDownWidget_p.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {

TUpDown::TUpDown(TWindow* parent, int resourceId) : TControl(parent, resourceId) {}

void TUpDown::SetRange(int lower, int upper) {
  lower_ = lower;
  upper_ = upper;
  SetPos(pos_);
}

void TUpDown::GetRange(int& lower, int& upper) const {
  lower = lower_;
  upper = upper_;
}

int TUpDown::SetPos(int pos) {
  const int previous = pos_;
  pos_ = std::clamp(pos, std::min(lower_, upper_), std::max(lower_, upper_));
  return previous;
}

void TUpDown::Step(int direction) {
  const int delta = upper_ >= lower_ ? direction : -direction;
  TUpDownNotify notify{GetId(), UDN_DELTAPOS, pos_, delta};
  TResult refused = 0;
  const QPointer<QObject> alive(ImplOf(*this).bridge.get());
  ImplOf(*this).NotifyParent(UDN_DELTAPOS, reinterpret_cast<std::intptr_t>(&notify), &refused);
  // The parent may have closed the dialog in its handler.
  if (alive && refused == 0) SetPos(pos_ + notify.Delta);
}

bool TUpDown::CanBind(ControlKind kind) const { return kind == ControlKind::UpDown; }

ControlKind TUpDown::KindMade() const { return ControlKind::UpDown; }

void TUpDown::ConnectWidget() {
  if (auto* widget = dynamic_cast<UpDownWidget*>(ImplOf(*this).client.data())) {
    // The window lets go of the widget (and its bridge goes) before the window goes.
    const QPointer<QObject> bound(ImplOf(*this).bridge.get());
    widget->SetOnStep([this, bound](int direction) {
      if (bound) Step(direction);
    });
  }
}

}  // namespace platform
