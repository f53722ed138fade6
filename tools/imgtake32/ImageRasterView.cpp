// The raster view of a page: its rows, one block, lent with their palette.
#include "tools/imgtake32/ImageRasterView.h"

#include <algorithm>

#include "base/Error.h"
#include "render/ImagePixels.h"

ImageRasterView::ImageRasterView(const BaseImage& image) {
  if (image.GetRows() == nullptr) return;
  if (image.GetType() != IMAGE_4BIT_PLANAR) {
    View(image);
    return;
  }
  ClearError();
  if (packed.CopyFrom(image) && packed.Convert(IMAGE_4BIT, CONVERT_NEAREST, 0, nullptr))
    View(packed);
  ClearError();  // the caller's error says why
}

// The raster's rows lie one after another in one block (ImageRows).
void ImageRasterView::View(const BaseImage& raster) {
  platform::RasterView lent;
  raster.GetSize(lent.width, lent.height);
  lent.bitsPerPixel = PixelBitsFor(raster.GetType());
  lent.rowBytes = raster.GetRowBytes();
  lent.bits = raster.GetRows()[0];
  if (raster.GetType() != IMAGE_24BIT) {
    int count = 0;
    const unsigned char* palette = raster.GetPalette(count);
    for (int i = 0; i < std::clamp(count, 0, 256); ++i)
      lent.palette.push_back(platform::Rgb(palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]));
  }
  view = std::move(lent);
}
