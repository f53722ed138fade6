// Immediate drawing into the backing store, copied to the screen when done.
#include "platform/ui/TClientDC.h"

#include "platform/ui/BackingStore.h"
#include "platform/ui/WindowCanvas_p.h"
#include "platform/ui/WindowImpl_p.h"

namespace platform {
namespace {

// The device of a window that has no store: it has no pixels, so it draws nothing.
BackingStore& NoStore() {
  static BackingStore* store = new BackingStore;
  return *store;
}

}  // namespace

TClientDC::TClientDC(TWindow& window) : window_(window) {
  BackingStore* store = ImplOf(window).store.get();
  device_ = store != nullptr ? store : &NoStore();
  static_cast<BackingStore*>(device_)->ResetState();
  static_cast<void>(static_cast<BackingStore*>(device_)->TakeDrawnArea());
}

TClientDC::~TClientDC() {
  TWindow::Impl& impl = ImplOf(window_);
  if (impl.store == nullptr) return;
  const Rect drawn = impl.store->TakeDrawnArea();
  impl.store->ResetState();
  // Only what was drawn, with the next paint: the areas that change in one event show in one.
  if (impl.canvas && impl.canvas->isVisible() && drawn.right > drawn.left) {
    impl.canvas->update(
        QRect(drawn.left, drawn.top, drawn.right - drawn.left, drawn.bottom - drawn.top));
  }
}

}  // namespace platform
