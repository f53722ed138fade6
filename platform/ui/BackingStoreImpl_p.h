// Internal to platform/ui (includes Qt): the image behind a backing store.
#pragma once

#include <QImage>

#include "platform/ui/BackingStore.h"

namespace platform {

struct BackingStore::Impl {
  QImage image;   ///< carries the pixel ratio: its painters draw in window pixels
  QImage previous;  ///< while a resize takes the pixels that stay
  int width = 0;  ///< window pixels
  int height = 0;
  int dpi = 96;
};

inline BackingStore::Impl& ImplOf(const BackingStore& store) { return *store.impl_; }

}  // namespace platform
