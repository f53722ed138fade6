// The source file and format of a raster.
#include "render/ImageFile.h"

bool ImageFile::SetSource(int formatIndex, const char* path) {
  format = static_cast<std::uint8_t>(formatIndex);
  hasSource = path != nullptr;
  sourcePath = hasSource ? path : "";
  return true;
}

bool ImageFile::CopyFrom(const ImageFile& other) {
  if (&other == this) return true;
  SetSource(other.format, other.GetSourcePath());
  return BaseImage::CopyFrom(other);
}
