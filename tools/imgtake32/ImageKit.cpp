// The converter's image work: files and the clipboard through the decoders and encoders.
#include "tools/imgtake32/ImageKit.h"

#include "base/Error.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "tools/imgtake32/ClipboardImage.h"
#include "tools/imgtake32/ImageDecoder.h"
#include "tools/imgtake32/ImageEncoder.h"

namespace {

// The lower-case text after the last point of the path's file name, for the formats without
// a signature.
std::string ExtensionOf(const std::string& path) {
  const std::string name = PathFileName(path);
  const std::size_t point = name.rfind('.');
  std::string extension = point == std::string::npos ? "" : name.substr(point + 1);
  for (char& c : extension)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return extension;
}

}  // namespace

bool ImageKit::PasteAvailable(bool& available) {
  available = ClipboardHoldsImage();
  return true;
}

bool ImageKit::Paste(ImagePage& page) {
  ImageError error = ImageError::kUnknown;
  return PasteClipboardImage(page.image, page.resolution, error) || Fail(error);
}

bool ImageKit::Copy(ImagePage& page) {
  ImageError error = ImageError::kUnknown;
  return CopyClipboardImage(page.image, page.resolution, error) || Fail(error);
}

bool ImageKit::LoadFile(const std::string& path, ImagePages& pages) {
  ImageError error = ImageError::kUnknown;
  std::size_t faultPage = 0;
  return DecodeImageFile(path, ExtensionOf(path), pages, error, &faultPage) ||
         Fail(error, faultPage);
}

bool ImageKit::Promote(BaseImage& image) {
  ClearError();
  const bool promoted = image.Convert(IMAGE_24BIT, CONVERT_NEAREST, 0, nullptr);
  ClearError();
  return promoted || Fail(ImageError::kNoMemory);
}

bool ImageKit::SaveFile(const std::vector<PageToSave>& pages, const std::string& path,
                        const std::string& extension) {
  ImageError error = ImageError::kUnknown;
  std::string bytes;
  BaseImage& image = *pages.front().image;
  const EncodeSettings settings{extension, jpegQuality, pages.front().resolution};
  const bool bmp = pages.size() == 1 && WritesBmp(pages.front().format, extension);
  const bool tiff = pages.front().format.File() == SAVE_TIFF;
  // Several pages go into one TIFF or IOCA file, one page into a file of any format.
  const bool encoded =
      bmp || tiff ||
      (pages.size() > 1 ? EncodeIocaPages(pages, bytes, error)
                        : EncodeImage(image, pages.front().format, settings, bytes, error));
  if (!encoded) return Fail(error);
  ClearError();
  // BMP and TIFF files are written straight into the new file: no copy of a large picture
  // in memory.
  const auto write = [&](BaseFileIO& stream) {
    return bmp ? WriteBmp(image, stream, settings.resolution)
               : WriteTiffPages(pages, stream, error);
  };
  const bool saved = bmp || tiff ? ReplaceFileContents(path.c_str(), write)
                                 : ReplaceFileContents(path.c_str(), bytes);
  // The one save routine posts what went wrong: nothing could be made beside the target, or
  // writing it failed; a TIFF file that could not be made says why itself.
  const bool created =
      saved || std::string(GetErrorText()) != ErrorMessage(ERR_CREATE_FILE, path.c_str());
  ClearError();
  if (!saved && created && error != ImageError::kUnknown) return Fail(error);
  return saved || Fail(created ? ImageError::kWriteData : ImageError::kCreateFile);
}
