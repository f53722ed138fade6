// The push button and the click that check boxes and radio buttons share.
#include "platform/ui/TButton.h"

#include <QAbstractButton>

#include "platform/ui/EventBridge_p.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {

TButton::TButton(TWindow* parent, int resourceId) : TControl(parent, resourceId) {}

TButton::TButton(TWindow* parent, int id, const char* text, int x, int y, int w, int h,
                 bool isDefault)
    : TControl(parent, id, text, x, y, w, h) {
  if (isDefault) Attr.Style |= BS_DEFPUSHBUTTON;
}

void TButton::Click() {
  if (auto* button = qobject_cast<QAbstractButton*>(ImplOf(*this).client)) button->click();
}

bool TButton::CanBind(ControlKind kind) const { return kind == ControlKind::Button; }

ControlKind TButton::KindMade() const { return ControlKind::Button; }

unsigned TButton::OptionsMade() const {
  return (Attr.Style & BS_DEFPUSHBUTTON) != 0 ? unsigned{kOptionDefault} : 0u;
}

void TButton::ConnectWidget() {
  auto* button = qobject_cast<QAbstractButton*>(ImplOf(*this).client);
  if (button == nullptr) return;
  QObject::connect(button, &QAbstractButton::clicked, ImplOf(*this).bridge.get(), [this] {
    Clicked();
    ImplOf(*this).NotifyParent(BN_CLICKED);
  });
}

void TButton::Clicked() {}

}  // namespace platform
