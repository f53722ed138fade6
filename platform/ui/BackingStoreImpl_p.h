// Internal to platform/ui (includes Qt): the image behind a backing store.
#pragma once

#include <QImage>

#include "platform/ui/BackingStore.h"

namespace platform {

struct BackingStore::Impl {
  QImage image;
  int dpi = 96;
};

inline BackingStore::Impl& ImplOf(const BackingStore& store) { return *store.impl_; }

}  // namespace platform
