// The bitmap view of a raster: depth, rows and palette as the platform reads them.
#include "render/ImageBitmap.h"

#include <algorithm>

#include "render/ImagePixels.h"

ImageBitmap::ImageBitmap(BaseImage& image) {
  if (image.GetRows() == nullptr) return;
  if (image.GetType() == IMAGE_4BIT_PLANAR) {
    if (packed.CopyFrom(image) && packed.Convert(IMAGE_4BIT, CONVERT_NEAREST, 0, nullptr)) {
      View(packed);
    }
    return;
  }
  // The rows are lent, not copied: the order is exchanged in place and back.
  if (image.GetType() == IMAGE_24BIT) {
    image.SwapRedBlue();
    swapped = &image;
  }
  View(image);
}

ImageBitmap::~ImageBitmap() {
  if (swapped != nullptr) swapped->SwapRedBlue();
}

void ImageBitmap::View(const BaseImage& raster) {
  platform::Bitmap view;
  raster.GetSize(view.width, view.height);
  view.bitsPerPixel = PixelBitsFor(raster.GetType());
  view.rowBytes = raster.GetRowBytes();
  view.rows = raster.GetRows();
  if (raster.GetType() != IMAGE_24BIT) {
    int count = 0;
    const unsigned char* palette = raster.GetPalette(count);
    view.paletteSize = std::clamp(count, 0, 256);
    for (int i = 0; i < view.paletteSize; ++i) {
      colours[i] = platform::Rgb(palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]);
    }
    view.palette = colours;
  }
  bitmap = view;
}
