// The tab control on QTabBar.
#include "platform/ui/TTab.h"

#include <QTabBar>

#include "platform/ui/EventBridge_p.h"
#include "platform/ui/ProgrammaticChange_p.h"
#include "platform/ui/QtText_p.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {
namespace {

QTabBar* Tabs(const TWindow::Impl& impl) { return qobject_cast<QTabBar*>(impl.client); }

}  // namespace

TTab::TTab(TWindow* parent, int resourceId) : TControl(parent, resourceId) {}

TTab::TTab(TWindow* parent, int id, int x, int y, int w, int h)
    : TControl(parent, id, nullptr, x, y, w, h) {}

int TTab::Add(const char* big5Label) {
  QTabBar* tabs = Tabs(ImplOf(*this));
  if (tabs == nullptr) return -1;
  const ProgrammaticChange change(ImplOf(*this));
  return tabs->addTab(ToQString(big5Label != nullptr ? big5Label : ""));
}

int TTab::GetCount() const {
  const QTabBar* tabs = Tabs(ImplOf(*this));
  return tabs != nullptr ? tabs->count() : 0;
}

std::string TTab::GetItemText(int index) const {
  const QTabBar* tabs = Tabs(ImplOf(*this));
  if (tabs == nullptr || index < 0 || index >= tabs->count()) return {};
  return FromQString(tabs->tabText(index));
}

int TTab::GetSel() const {
  const QTabBar* tabs = Tabs(ImplOf(*this));
  return tabs != nullptr ? tabs->currentIndex() : -1;
}

int TTab::SetSel(int index) {
  QTabBar* tabs = Tabs(ImplOf(*this));
  if (tabs == nullptr || index < 0 || index >= tabs->count()) return -1;
  const int previous = tabs->currentIndex();
  const ProgrammaticChange change(ImplOf(*this));
  tabs->setCurrentIndex(index);
  return previous;
}

bool TTab::CanBind(ControlKind kind) const { return kind == ControlKind::Tab; }

ControlKind TTab::KindMade() const { return ControlKind::Tab; }

void TTab::ConnectWidget() {
  QTabBar* tabs = Tabs(ImplOf(*this));
  if (tabs == nullptr) return;
  QObject::connect(tabs, &QTabBar::currentChanged, ImplOf(*this).bridge.get(), [this] {
    if (!ImplOf(*this).programmatic) ImplOf(*this).NotifyParent(TCN_SELCHANGE);
  });
}

}  // namespace platform
