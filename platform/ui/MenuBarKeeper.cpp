// The menu bars a frame took down while a command ran, kept until no command runs.
#include "platform/ui/MenuBarKeeper_p.h"

#include <utility>

#include "platform/ui/TMenu.h"

namespace platform {
namespace {

// The menu model of a retired bar, deleted with the bar: its popups' enablers refer to it.
class MenuModelHolder : public QObject {
 public:
  MenuModelHolder(QObject* bar, std::unique_ptr<TMenu> menu)
      : QObject(bar), menu_(std::move(menu)) {}

 private:
  std::unique_ptr<TMenu> menu_;
};

}  // namespace

MenuBarKeeper::Running::Running(std::shared_ptr<MenuBarKeeper> keeper)
    : keeper_(std::move(keeper)) {
  ++keeper_->running_;
}

MenuBarKeeper::Running::~Running() {
  if (--keeper_->running_ == 0) keeper_->Release();
}

MenuBarKeeper::~MenuBarKeeper() { Release(); }

void MenuBarKeeper::Retire(QMenuBar* bar, std::unique_ptr<TMenu> menu) {
  if (bar == nullptr) return;
  // Without a parent the bar also leaves its frame's layout, which would otherwise delete it
  // when the next bar is set.
  bar->hide();
  bar->setParent(nullptr);
  if (menu != nullptr) new MenuModelHolder(bar, std::move(menu));
  retired_.emplace_back(bar);
  if (running_ == 0) Release();
}

void MenuBarKeeper::Release() {
  for (const QPointer<QMenuBar>& bar : retired_) {
    if (bar) bar->deleteLater();
  }
  retired_.clear();
}

}  // namespace platform
