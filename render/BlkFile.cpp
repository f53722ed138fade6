// The BLK reader: int16 width and height, then the rows top first without padding.
#include "render/BlkFile.h"

#include "base/BaseFileIO.h"
#include "render/BaseImage.h"
#include "render/ImageStream.h"

namespace {

constexpr unsigned char kWhiteBlack[6] = {255, 255, 255, 0, 0, 0};

}  // namespace

bool ReadBlkFile(BaseImage& image, BaseFileIO& stream) {
  unsigned char size[4];
  if (!ReadBytes(stream, size, sizeof size)) return false;
  const int width = ShortAt(size);
  const int rows = ShortAt(size + 2);
  // The rows in a few large reads: one a row would cost a disk file a call to the system
  // every few hundred bytes.
  return image.ReadRaster(IMAGE_1BIT, width, rows, 2, kWhiteBlack, stream);
}
