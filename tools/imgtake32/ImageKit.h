// The image work of the converter behind one small interface: each operation returns whether
// it worked, and a failure leaves its reason in the kit's error list, read afterwards.
#pragma once

#include <string>
#include <vector>

#include "platform/draw/RasterImage.h"
#include "render/BaseImage.h"
#include "tools/imgtake32/ImageEncoder.h"
#include "tools/imgtake32/ImageError.h"
#include "tools/imgtake32/ImagePage.h"
#include "tools/imgtake32/SaveFormat.h"

class ImageKit {
 public:
  /// The quality of later JPEG saves, 1-100.
  void SetQuality(int quality) { jpegQuality = quality; }

  void ErrorClear() { errors.clear(); }
  /// The number of pending errors.
  int ErrorCheck() const { return static_cast<int>(errors.size()); }
  ImageError ErrorGet(int index) const { return errors.at(static_cast<std::size_t>(index)); }

  /// Whether the clipboard holds a picture.
  bool PasteAvailable(bool& available);
  bool Paste(BaseImage& image);
  /// Puts the picture on the clipboard beside what it holds.
  bool Copy(BaseImage& image);

  /// Reads every page of the file, each with its resolution; its format is told by its bytes.
  bool LoadFile(const std::string& path, ImagePages& pages);
  /// Red, green and blue bytes for every pixel.
  bool Promote(BaseImage& image);
  /// Replaces (or makes) the file with the pages (at least one), each in its format: one page
  /// in a file of any format, several only in a TIFF file. A failure leaves an existing file
  /// as it was.
  bool SaveFile(const std::vector<PageToSave>& pages, const std::string& path,
                const std::string& extension);

 private:
  bool Fail(ImageError error) {
    errors.push_back(error);
    return false;
  }

  std::vector<ImageError> errors;
  int jpegQuality = 75;
};
