// The tool bar on QToolBar: gadgets are actions (buttons, separators) and widgets (controls).
#include "platform/ui/TDockableControlBar.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

#include "platform/ui/EventBridge_p.h"
#include "platform/ui/IconResources_p.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "platform/ui/TStatusBar.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {
namespace {

// The property that marks a gadget's action with its command id.
constexpr char kCommandProperty[] = "zvCommand";
constexpr char kTextProperty[] = "zvTextGadget";

QToolBar* Bar(const TWindow& window) { return qobject_cast<QToolBar*>(ImplOf(window).widget); }

// Shows and clears a button's hint as the mouse enters and leaves it.
class HintFilter : public QObject {
 public:
  HintFilter(TDockableControlBar& bar, int commandId, QObject* parent)
      : QObject(parent), bar_(bar), commandId_(commandId) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Enter) bar_.ShowHint(commandId_);
    if (event->type() == QEvent::Leave) bar_.ShowHint(0);
    return QObject::eventFilter(watched, event);
  }

 private:
  TDockableControlBar& bar_;
  int commandId_;
};

QAction* ActionOf(const QToolBar* bar, int commandId, bool textOnly) {
  if (bar == nullptr) return nullptr;
  for (QAction* action : bar->actions()) {
    if (action->property(kCommandProperty).toInt() == commandId &&
        (!textOnly || action->property(kTextProperty).toBool()))
      return action;
  }
  return nullptr;
}

}  // namespace

TDockableControlBar::TDockableControlBar(TWindow* frame, const char* big5Caption)
    : TWindow(frame, big5Caption) {
  Attr.Style = WS_CHILD | WS_VISIBLE;
}

TDockableControlBar::~TDockableControlBar() = default;

bool TDockableControlBar::PerformCreate() {
  TWindow* frame = GetParent();
  auto* window = frame != nullptr ? qobject_cast<QMainWindow*>(ImplOf(*frame).widget) : nullptr;
  if (window == nullptr) return false;
  auto* bar = new QToolBar(ToQString(ImplOf(*this).title), window);
  bar->setMovable(true);
  bar->setIconSize(QSize(kTextButtonSide, kTextButtonSide));
  ImplOf(*this).Attach(bar, bar);
  ApplyGadgetFont();
  return true;
}

void TDockableControlBar::SetGadgetFontSize(int points) {
  fontPoints_ = points > 0 ? points : 0;
  ApplyGadgetFont();
}

// The bar's children take its font, as the gadgets of a Windows bar draw in the bar's font.
void TDockableControlBar::ApplyGadgetFont() {
  QToolBar* bar = Bar(*this);
  if (bar == nullptr) return;
  if (fontPoints_ == 0) {
    bar->setFont(QFont());  // inherits the frame's again
    return;
  }
  QFont font = bar->font();
  font.setPointSize(fontPoints_);
  bar->setFont(font);
}

void TDockableControlBar::InsertButtonGadget(int commandId) {
  QToolBar* bar = Bar(*this);
  if (bar == nullptr) return;
  QAction* action = bar->addAction(IconOfResource(commandId), QString());
  action->setProperty(kCommandProperty, commandId);
  QObject::connect(action, &QAction::triggered, ImplOf(*this).bridge.get(),
                   [this, commandId] { Clicked(commandId); });
  if (QWidget* button = bar->widgetForAction(action))
    button->installEventFilter(new HintFilter(*this, commandId, button));
}

void TDockableControlBar::InsertTextGadget(int commandId, const char* big5Text) {
  QToolBar* bar = Bar(*this);
  if (bar == nullptr) return;
  auto* button = new QToolButton(bar);
  button->setFixedSize(kTextButtonSide, kTextButtonSide);
  button->setText(ToQString(big5Text != nullptr ? big5Text : ""));
  QAction* action = bar->addWidget(button);
  action->setProperty(kCommandProperty, commandId);
  action->setProperty(kTextProperty, true);
  QObject::connect(button, &QToolButton::clicked, ImplOf(*this).bridge.get(),
                   [this, commandId] { Clicked(commandId); });
}

bool TDockableControlBar::SetGadgetText(int commandId, const char* big5Text) {
  QToolBar* bar = Bar(*this);
  QAction* action = ActionOf(bar, commandId, true);
  auto* button =
      action != nullptr ? qobject_cast<QToolButton*>(bar->widgetForAction(action)) : nullptr;
  if (button == nullptr) return false;
  button->setText(ToQString(big5Text != nullptr ? big5Text : ""));
  return true;
}

std::string TDockableControlBar::GetGadgetText(int commandId) const {
  QToolBar* bar = Bar(*this);
  QAction* action = ActionOf(bar, commandId, true);
  auto* button =
      action != nullptr ? qobject_cast<QToolButton*>(bar->widgetForAction(action)) : nullptr;
  return button != nullptr ? FromQString(button->text()) : std::string();
}

void TDockableControlBar::InsertSeparatorGadget(int width) {
  QToolBar* bar = Bar(*this);
  if (bar == nullptr) return;
  auto* gap = new QWidget(bar);
  gap->setFixedSize(width, width);
  bar->addWidget(gap);
}

bool TDockableControlBar::InsertControlGadget(TWindow& control) {
  QToolBar* bar = Bar(*this);
  if (bar == nullptr || control.GetParent() != this || (!control.IsWindow() && !control.Create()))
    return false;
  // A control keeps the width it was made with (a button its height too), as a gadget of
  // a Windows bar does, rather than the width its contents would like.
  QWidget* widget = ImplOf(control).widget;
  if (control.Attr.W > 0) widget->setFixedWidth(control.Attr.W);
  if (control.Attr.H > 0 && qobject_cast<QAbstractButton*>(widget) != nullptr)
    widget->setFixedHeight(control.Attr.H);
  bar->addWidget(widget);
  return true;
}

void TDockableControlBar::RemoveGadgets() {
  if (QToolBar* bar = Bar(*this)) {
    for (QAction* action : bar->actions()) {
      QWidget* widget = bar->widgetForAction(action);
      bar->removeAction(action);
      // Text buttons and gaps are the bar's own; a control's widget goes with its window.
      if (widget != nullptr && WindowOfWidget(widget) == nullptr) widget->deleteLater();
      action->deleteLater();
    }
  }
  for (TWindow* child : std::vector<TWindow*>(GetChildren())) child->Destroy();
}

int TDockableControlBar::GetGadgetCount() const {
  QToolBar* bar = Bar(*this);
  return bar != nullptr ? static_cast<int>(bar->actions().size()) : 0;
}

std::vector<int> TDockableControlBar::GetGadgetCommands() const {
  std::vector<int> commands;
  if (QToolBar* bar = Bar(*this)) {
    for (QAction* action : bar->actions())
      commands.push_back(action->property(kCommandProperty).toInt());
  }
  return commands;
}

void TDockableControlBar::ShowHint(int commandId) {
  auto* frame = dynamic_cast<TDecoratedMDIFrame*>(GetParent());
  TStatusBar* status = frame != nullptr ? frame->GetStatusBar() : nullptr;
  if (status == nullptr || !hints_) return;
  const std::string hint = commandId != 0 && hintSource_ ? hintSource_(commandId) : std::string();
  status->SetText(hint.c_str());
}

void TDockableControlBar::Clicked(int commandId) {
  if (auto* frame = dynamic_cast<TFrameWindow*>(GetParent()))
    frame->RouteMenuCommand(static_cast<unsigned>(commandId));
}

}  // namespace platform
