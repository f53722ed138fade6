// The image work of the converter behind one small interface: each operation returns whether
// it worked, and a failure leaves its reason in the kit's error list, read afterwards.
#pragma once

#include <cstddef>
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
  ImageError ErrorGet(int index) const { return errors.at(static_cast<std::size_t>(index)).error; }
  /// The page (from 1) of a source of several pages that the error was found on; 0 for none.
  std::size_t ErrorPage(int index) const { return errors.at(static_cast<std::size_t>(index)).page; }

  /// Whether the clipboard holds a picture.
  bool PasteAvailable(bool& available);
  /// The clipboard's picture as a page, with its resolution.
  bool Paste(ImagePage& page);
  /// Puts the page's picture on the clipboard beside what it holds, at its resolution.
  bool Copy(ImagePage& page);

  /// Reads every page of the file, each with its resolution; its format is told by its bytes.
  /// An error found on a page of a file of several names the page.
  bool LoadFile(const std::string& path, ImagePages& pages);
  /// Red, green and blue bytes for every pixel.
  bool Promote(BaseImage& image);
  /// Replaces (or makes) the file with the pages (at least one), each in its format: one page
  /// in a file of any format, several only in a TIFF or IOCA file. A failure leaves an
  /// existing file as it was.
  bool SaveFile(const std::vector<PageToSave>& pages, const std::string& path,
                const std::string& extension);

 private:
  bool Fail(ImageError error, std::size_t page = 0) {
    errors.push_back({error, page});
    return false;
  }

  struct PendingError {
    ImageError error;
    std::size_t page;
  };
  std::vector<PendingError> errors;
  int jpegQuality = 75;
};
