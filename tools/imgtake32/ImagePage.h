// A picture as the converter holds it, page by page: a TIFF file of several pages (a received
// fax) gives one page each, every other source one.
#pragma once

#include <memory>
#include <vector>

#include "platform/draw/Resolution.h"
#include "render/BaseImage.h"

struct ImagePage {
  BaseImage image;
  platform::Resolution resolution;  ///< none when the source gives none
};

/// The pages in order.
using ImagePages = std::vector<std::unique_ptr<ImagePage>>;

/// A new empty page after the others.
inline ImagePage& AddPage(ImagePages& pages) {
  return *pages.emplace_back(std::make_unique<ImagePage>());
}
