// A raster that remembers the file it was loaded from and that file's format.
#pragma once

#include <cstdint>
#include <string>

#include "render/BaseImage.h"

class ImageFile : public BaseImage {
 public:
  /// The format index of an image that came from no listed format.
  static constexpr int kNoFormat = 255;

  ImageFile() = default;
  ~ImageFile() override = default;

  /// Stores the format index and a copy of the path; a null path clears the source.
  bool SetSource(int formatIndex, const char* path);
  /// Null when the image came from no file.
  const char* GetSourcePath() const { return hasSource ? sourcePath.c_str() : nullptr; }
  int GetFormatIndex() const { return format; }

  /// The source, then the raster.
  bool CopyFrom(const ImageFile& other);

 private:
  std::uint8_t format = kNoFormat;
  bool hasSource = false;
  std::string sourcePath;
};
