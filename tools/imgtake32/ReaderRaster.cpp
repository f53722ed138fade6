// Rasters filled in place by the picture readers.
#include "tools/imgtake32/ReaderRaster.h"

#include <algorithm>

#include "base/Error.h"

bool RasterFits(int type, int width, int height) {
  const bool fits = BaseImage::CheckRaster(type, width, height);
  ClearError();  // the reader's own error says why
  return fits;
}

bool StartRaster(BaseImage& image, int type, int width, int height, int colours,
                 const unsigned char* palette, ImageError& error) {
  if (!RasterFits(type, width, height)) {
    error = ImageError::kBadSize;
    return false;
  }
  ClearError();
  const bool made =
      image.Create(type, width, height, nullptr, type == IMAGE_8BIT ? 1 : colours, palette);
  ClearError();
  if (!made) error = ImageError::kNoMemory;
  return made;
}

void SettlePalette(BaseImage& image, const unsigned char* palette) {
  if (image.GetType() != IMAGE_8BIT) return;
  int width = 0;
  int height = 0;
  image.GetSize(width, height);
  int highest = 0;
  for (int y = 0; y < height; ++y) {
    const unsigned char* row = image.GetRows()[y];
    highest = std::max(highest, static_cast<int>(*std::max_element(row, row + width)));
  }
  // The raster holds the first entry of the same palette: a conversion to more entries of it
  // only extends the palette, the pixels staying as they are.
  ClearError();
  if (highest > 0)
    static_cast<void>(image.Convert(IMAGE_8BIT, CONVERT_NEAREST, highest + 1, palette));
  ClearError();
}
