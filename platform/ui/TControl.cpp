// Controls: binding to the parent dialog's resource widgets, or making the widget in code.
#include "platform/ui/TControl.h"

#include <QApplication>
#include <QPalette>
#include <cstdio>

#include "platform/ui/ControlFactory_p.h"
#include "platform/ui/WindowCanvas_p.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {
namespace {

Colour FaceColour() {
  const QColor face = QApplication::palette().color(QPalette::Window);
  return Rgb(static_cast<std::uint8_t>(face.red()), static_cast<std::uint8_t>(face.green()),
             static_cast<std::uint8_t>(face.blue()));
}

}  // namespace

TControl::TControl(TWindow* parent, int resourceId) : TWindow(parent), fromResource_(true) {
  Attr.Id = resourceId;
  Attr.Style = WS_CHILD | WS_VISIBLE;
}

TControl::TControl(TWindow* parent, int id, const char* title, int x, int y, int w, int h)
    : TWindow(parent, title), fromResource_(false) {
  Attr.Id = id;
  Attr.Style = WS_CHILD | WS_VISIBLE;
  Attr.X = x;
  Attr.Y = y;
  Attr.W = w;
  Attr.H = h;
}

bool TControl::CanBind(ControlKind kind) const { return kind == ControlKind::Drawn; }

ControlKind TControl::KindMade() const { return ControlKind::Drawn; }

unsigned TControl::OptionsMade() const { return 0; }

void TControl::ConnectWidget() {}

bool TControl::PerformCreate() {
  TWindow* parent = GetParent();
  if (parent == nullptr || !parent->IsWindow()) return false;
  if (!(fromResource_ ? Bind() : Make())) return false;
  Impl& impl = ImplOf(*this);
  if (auto* canvas = dynamic_cast<WindowCanvas*>(impl.client.data())) {
    impl.canvas = canvas;
    impl.background = FaceColour();
    impl.store = std::make_unique<BackingStore>();
    canvas->SetOwner(&impl);
  }
  ConnectWidget();
  return true;
}

bool TControl::Bind() {
  Impl& parent = ImplOf(*GetParent());
  const auto found = parent.resourceControls.find(GetId());
  if (found == parent.resourceControls.end() || !found->second.widget) {
    std::fprintf(stderr, "control %d: not in the dialog's resource\n", GetId());
    return false;
  }
  if (!CanBind(found->second.kind)) {
    std::fprintf(stderr, "control %d: its class cannot stand for the resource's control\n",
                 GetId());
    return false;
  }
  Impl& impl = ImplOf(*this);
  impl.ownsWidget = false;
  if (impl.title.empty()) impl.title = found->second.label;
  impl.Attach(found->second.widget, found->second.widget);
  return true;
}

bool TControl::Make() {
  ControlResource control;
  control.id = GetId();
  control.kind = KindMade();
  control.label = ImplOf(*this).title;
  control.options = OptionsMade();
  QWidget* widget = MakeControlWidget(control, ImplOf(*GetParent()).Container());
  widget->setGeometry(Attr.X, Attr.Y, std::max(0, Attr.W), std::max(0, Attr.H));
  widget->setEnabled((Attr.Style & WS_DISABLED) == 0);
  widget->setVisible((Attr.Style & WS_VISIBLE) != 0);
  ImplOf(*this).Attach(widget, widget);
  return true;
}

}  // namespace platform
