// Writing a picture as the bytes of an image file of a save format.
#pragma once

#include <string>
#include <vector>

#include "platform/draw/RasterImage.h"
#include "render/BaseImage.h"
#include "tools/imgtake32/ImageError.h"
#include "tools/imgtake32/SaveFormat.h"

struct EncodeSettings {
  std::string extension;  ///< the target's, lower case: the format of SAVE_BY_EXTENSION
  int quality = 75;       ///< JPEG
  /// The picture's; none writes no resolution where the format allows it.
  platform::Resolution resolution;
};

/// A page to write: its picture, the format chosen for its depth and its resolution (none
/// writes none where the format allows it).
struct PageToSave {
  BaseImage* image = nullptr;
  SaveFormat format;
  platform::Resolution resolution;
};

/// Whether the format is BMP (written through WriteBmp rather than EncodeImage).
bool WritesBmp(const SaveFormat& format, const std::string& extension);
/// The picture as a BMP file into the stream (96 dpi when no resolution is given).
bool WriteBmp(BaseImage& image, BaseFileIO& stream, platform::Resolution resolution);

/// The file's bytes of a format other than TIFF (WriteTiffPages writes those); false with the
/// reason in `error` (kUnsupportedOutput for a format not written here, kCannotSaveAs for a
/// picture the format cannot hold).
bool EncodeImage(BaseImage& image, const SaveFormat& format, const EncodeSettings& settings,
                 std::string& bytes, ImageError& error);

/// The pages as one TIFF file written into the stream (of a file replaced whole), in order,
/// each in the compression of its own format; false with the reason in `error`
/// (kCannotSaveAs for a format that is not TIFF or a picture its compression cannot hold,
/// kWriteData when the stream fails).
bool WriteTiffPages(const std::vector<PageToSave>& pages, BaseFileIO& stream, ImageError& error);

/// The pages as one IOCA file, image segments one after another; false with the reason in
/// `error` (kCannotSaveAs for a format that is not IOCA or a picture it cannot hold).
bool EncodeIocaPages(const std::vector<PageToSave>& pages, std::string& bytes, ImageError& error);
