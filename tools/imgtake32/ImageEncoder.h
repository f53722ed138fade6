// Writing a picture as the bytes of an image file of a save format.
#pragma once

#include <string>

#include "render/BaseImage.h"
#include "tools/imgtake32/ImageError.h"
#include "tools/imgtake32/SaveFormat.h"

struct EncodeSettings {
  std::string extension;  ///< the target's, lower case: the format of SAVE_BY_EXTENSION
  int quality = 75;       ///< JPEG
  int dpi = 0;            ///< 0 writes no resolution where the format allows it
};

/// Whether the format is BMP (written through WriteBmp rather than EncodeImage).
bool WritesBmp(const SaveFormat& format, const std::string& extension);
/// The picture as a BMP file into the stream (96 dpi when `dpi` is 0).
bool WriteBmp(BaseImage& image, BaseFileIO& stream, int dpi);

/// The file's bytes; false with the reason in `error` (kUnsupportedOutput for a format not
/// written here, kCannotSaveAs for a picture the format cannot hold).
bool EncodeImage(BaseImage& image, const SaveFormat& format, const EncodeSettings& settings,
                 std::string& bytes, ImageError& error);
