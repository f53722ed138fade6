// Making the system's rasters from decoded pictures' shapes.
#include "tools/imgtake32/PageSink.h"

#include <algorithm>

#include "base/Error.h"
#include "render/ImagePixels.h"

bool ImageFromShape(const platform::RasterImage& shape, const unsigned char* const* rows,
                    BaseImage& image, ImageError& error) {
  if (!platform::AcceptableSize(shape.width, shape.height) || shape.width > BaseImage::kMaxSide ||
      shape.height > BaseImage::kMaxSide) {
    error = ImageError::kBadSize;
    return false;
  }
  unsigned char palette[256 * 3] = {};
  const int count = static_cast<int>(std::min<std::size_t>(shape.palette.size(), 256));
  for (int i = 0; i < count; ++i) {
    const platform::Colour colour = shape.palette[static_cast<std::size_t>(i)];
    palette[i * 3] = static_cast<unsigned char>(colour);
    palette[i * 3 + 1] = static_cast<unsigned char>(colour >> 8);
    palette[i * 3 + 2] = static_cast<unsigned char>(colour >> 16);
  }
  // Palette indexes of 1, 4 or 8 bits keep their depth; anything else is colour.
  const int depth = TypeForPixelBits(shape.bitsPerPixel);
  const int type = depth < 0 ? IMAGE_24BIT : depth;
  // A decoder that writes the rows writes every byte of them: they are not cleared first.
  const bool filled = rows == nullptr && RowBytesFor(type, shape.width) == shape.rowBytes;
  ClearError();
  const bool made =
      (filled ? image.CreateToFill(type, shape.width, shape.height, count, palette)
              : image.Create(type, shape.width, shape.height, rows, count, palette)) &&
      image.GetRowBytes() >= shape.rowBytes;
  ClearError();
  if (!made) error = ImageError::kNoMemory;
  return made;
}

bool PageSink::Begin(const platform::RasterImage& shape) {
  ImagePage& page = AddPage(pages);
  page.resolution = shape.resolution;
  return ImageFromShape(shape, nullptr, page.image, error);
}
