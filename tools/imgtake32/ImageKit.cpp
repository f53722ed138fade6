// The converter's image work: files and the clipboard through the decoders and encoders.
#include "tools/imgtake32/ImageKit.h"

#include <new>

#include "base/Error.h"
#include "base/ReplaceFileContents.h"
#include "platform/FileIO.h"
#include "tools/imgtake32/ClipboardImage.h"
#include "tools/imgtake32/ImageDecoder.h"
#include "tools/imgtake32/ImageEncoder.h"

namespace {

// The lower-case text after the path's last point, for the formats without a signature.
std::string ExtensionOf(const std::string& path) {
  const std::size_t point = path.rfind('.');
  std::string extension = point == std::string::npos ? "" : path.substr(point + 1);
  for (char& c : extension)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return extension;
}

// The whole file; kOpenFile, kReadData or kNoMemory when it cannot be had.
bool ReadWholeFile(const std::string& path, std::string& bytes, ImageError& error) {
  const int handle = platform::OpenFile(path, platform::kOpenRead);
  if (handle < 0) {
    error = ImageError::kOpenFile;
    return false;
  }
  const std::int64_t length = platform::FileLength(handle);
  bool read = length >= 0;
  error = ImageError::kReadData;
  try {
    if (read) bytes.resize(static_cast<std::size_t>(length));
    read = read && platform::ReadFile(handle, bytes.data(), length) == length;
  } catch (const std::bad_alloc&) {
    error = ImageError::kNoMemory;
    read = false;
  }
  return platform::CloseFile(handle) && read;
}

}  // namespace

bool ImageKit::PasteAvailable(bool& available) {
  available = ClipboardHoldsImage();
  return true;
}

bool ImageKit::Paste(BaseImage& image) {
  ImageError error = ImageError::kUnknown;
  resolution = 0;
  return PasteClipboardImage(image, error) || Fail(error);
}

bool ImageKit::Copy(BaseImage& image) {
  ImageError error = ImageError::kUnknown;
  return CopyClipboardImage(image, error) || Fail(error);
}

bool ImageKit::LoadFile(const std::string& path, BaseImage& image) {
  ImageError error = ImageError::kUnknown;
  std::string bytes;
  return (ReadWholeFile(path, bytes, error) &&
          DecodeImage(bytes, ExtensionOf(path), image, resolution, error)) ||
         Fail(error);
}

bool ImageKit::Promote(BaseImage& image) {
  ClearError();
  const bool promoted = image.Convert(IMAGE_24BIT, CONVERT_NEAREST, 0, nullptr);
  ClearError();
  return promoted || Fail(ImageError::kNoMemory);
}

bool ImageKit::SaveFile(BaseImage& image, const std::string& path, const SaveFormat& format,
                        const std::string& extension) {
  ImageError error = ImageError::kUnknown;
  std::string bytes;
  const EncodeSettings settings{extension, jpegQuality, resolution};
  if (!EncodeImage(image, format, settings, bytes, error)) return Fail(error);
  ClearError();
  const bool saved = ReplaceFileContents(path.c_str(), bytes);
  // The one save routine posts what went wrong: nothing could be made beside the target, or
  // writing it failed.
  const bool created =
      saved || std::string(GetErrorText()) != ErrorMessage(ERR_CREATE_FILE, path.c_str());
  ClearError();
  return saved || Fail(created ? ImageError::kWriteData : ImageError::kCreateFile);
}
