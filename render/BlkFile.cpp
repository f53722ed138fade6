// The BLK reader: int16 width and height, then the rows top first without padding.
#include "render/BlkFile.h"

#include <cstdint>

#include "base/BaseFileIO.h"
#include "render/BaseImage.h"
#include "render/ImagePixels.h"
#include "render/ImageStream.h"

namespace {

constexpr unsigned char kWhiteBlack[6] = {255, 255, 255, 0, 0, 0};

}  // namespace

bool ReadBlkFile(BaseImage& image, BaseFileIO& stream) {
  unsigned char size[4];
  if (!ReadBytes(stream, size, sizeof size)) return false;
  const int width = ShortAt(size);
  const int rows = ShortAt(size + 2);
  const int rowBytes = RowBytesFor(IMAGE_1BIT, width);
  if (!BaseImage::CheckRaster(IMAGE_1BIT, width, rows) ||
      !NeedBytes(stream, std::int64_t{rowBytes} * rows) ||
      !image.Create(IMAGE_1BIT, width, rows, nullptr, 2, kWhiteBlack))
    return false;
  for (int y = 0; y < rows; ++y)
    if (stream.Read(image.GetRows()[y], rowBytes) != rowBytes) return false;
  return true;
}
