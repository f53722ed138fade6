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

  /// Loads the raster from the source file by the source's format (a format of another
  /// extension than bmp, gif, zvi or blk goes through the conversion program when there is
  /// one, by way of a temporary BMP file that is deleted afterwards).
  bool LoadFromSource();
  /// Writes the raster at that resolution as a file of a listed format: `formatIndex` -1 is
  /// the source's format, a null path the source path, an index not in the list BMP. BMP
  /// and JPEG (extension jpg or jpeg) are written here, the other formats by the conversion
  /// program. The target is replaced only by a complete file: a failed write or conversion
  /// leaves it as it was.
  bool WriteToFile(int dpi, const char* path, int formatIndex);

 private:
  bool WriteJpeg(int dpi, const char* target);

  std::uint8_t format = kNoFormat;
  bool hasSource = false;
  std::string sourcePath;
};
