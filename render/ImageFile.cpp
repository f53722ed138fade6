// The source file and format of a raster, loading it from there and writing it in a listed
// format.
#include "render/ImageFile.h"

#include <cstring>

#include "base/Error.h"
#include "base/File.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "platform/FileSystem.h"
#include "platform/draw/JpegWriter.h"
#include "render/BlkFile.h"
#include "render/BmpFile.h"
#include "render/GifFile.h"
#include "render/ImageBitmap.h"
#include "render/ImageFormats.h"
#include "render/PcxFile.h"
#include "render/RunImageConverter.h"
#include "render/ZviFile.h"

namespace {

constexpr const char* kImageNoun = "影像";
constexpr std::int32_t kCopyPiece = 16384;

using ImageReader = bool (*)(BaseImage&, BaseFileIO&);

// The reader of the formats read here; null for the others.
ImageReader ReaderFor(const char* extension) {
  static const struct {
    const char* extension;
    ImageReader reader;
  } kReaders[] = {{"bmp", &ReadBmpFile},
                  {"pcx", &ReadPcxFile},
                  {"gif", &ReadGifFile},
                  {"zvi", &ReadZviFile},
                  {"blk", &ReadBlkFile}};
  for (const auto& entry : kReaders) {
    if (std::strcmp(entry.extension, extension) == 0) return entry.reader;
  }
  return nullptr;
}

// Formats read here even when the conversion program could read them (PCX is not one).
bool ReadWithoutConverter(const char* extension) {
  for (const char* own : {"bmp", "gif", "zvi", "blk"}) {
    if (std::strcmp(own, extension) == 0) return true;
  }
  return false;
}

// Formats written here, by the platform's JPEG writer, rather than by the conversion program.
bool WrittenAsJpeg(const char* extension) {
  return std::strcmp(extension, "jpg") == 0 || std::strcmp(extension, "jpeg") == 0;
}

const char* ExtensionOf(int formatIndex) {
  const char* extension = ImageFormatExtension(formatIndex);
  return extension != nullptr ? extension : "bmp";
}

// A new empty file of that extension in the private temporary directory.
bool MakeTempFile(const char* extension, std::string& path) {
  if (platform::CreateUniqueFile("", "zv", std::string(".") + extension, path)) return true;
  PostError(ERR_CREATE_FILE, "");
  return false;
}

void DeleteTempFile(const std::string& path) {
  // Best effort: a file left behind lies in the private temporary directory.
  if (!path.empty()) static_cast<void>(platform::DeleteFile(path));
}

// Copies the whole file at `path` to the stream.
bool CopyFileTo(const std::string& path, BaseFileIO& stream) {
  File file(path.c_str());
  if (!file.Open("r")) return false;
  char buffer[kCopyPiece];
  // Reading past the end would post an error: read exactly what the file holds.
  std::int32_t left = file.GetSize();
  bool copied = left >= 0;
  while (copied && left > 0) {
    const std::int32_t piece = left < kCopyPiece ? left : kCopyPiece;
    copied = file.Read(buffer, piece) == piece && stream.Write(buffer, piece);
    left -= piece;
  }
  return file.Close() && copied;
}

}  // namespace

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

bool ImageFile::LoadFromSource() {
  const char* extension = ExtensionOf(format);
  std::string path = sourcePath;
  std::string temp;
  if (!ReadWithoutConverter(extension) && !ImageConverterPath().empty()) {
    if (!MakeTempFile("bmp", temp)) return false;
    if (!RunImageConverter(sourcePath.c_str(), temp.c_str())) {
      DeleteTempFile(temp);
      return false;
    }
    extension = "bmp";
    path = temp;
  }
  File file(path.c_str());
  bool loaded = file.Open("r");
  if (loaded) {
    const ImageReader reader = ReaderFor(extension);
    if (reader == nullptr) PostError(ERR_BAD_FORMAT, kImageNoun);
    loaded = reader != nullptr && reader(*this, file);
    loaded = file.Close() && loaded;
  }
  DeleteTempFile(temp);
  return loaded;
}

bool ImageFile::WriteJpeg(int dpi, const char* target) {
  std::string bytes;
  const ImageBitmap view(*this);
  if (view.Get() == nullptr || !platform::EncodeJpeg(*view.Get(), dpi, bytes)) {
    PostError(ERR_WRITE, target);
    return false;
  }
  return ReplaceFileContents(target, bytes);
}

bool ImageFile::WriteToFile(int dpi, const char* path, int formatIndex) {
  const char* extension = ExtensionOf(formatIndex == -1 ? format : formatIndex);
  const char* target = path != nullptr ? path : GetSourcePath();
  if (target == nullptr) {
    PostError(ERR_CREATE_FILE, "");
    return false;
  }
  const auto writeBmp = [this, dpi](BaseFileIO& stream) {
    return WriteBmpFile(*this, stream, dpi);
  };
  if (std::strcmp(extension, "bmp") == 0) return ReplaceFileContents(target, writeBmp);
  if (WrittenAsJpeg(extension)) return WriteJpeg(dpi, target);
  if (ImageConverterPath().empty()) {
    PostError(ERR_BAD_FORMAT, kImageNoun);
    return false;
  }
  // The raster goes to the converter as a temporary BMP, which it converts into a temporary
  // file of the target's format; that replaces the target only after the converter's "ok".
  std::string bmp;
  if (!MakeTempFile("bmp", bmp)) return false;
  File file(bmp.c_str());
  bool written = file.Open("cd");
  written = written && WriteBmpFile(*this, file, dpi);
  written = file.Close() && written;
  std::string converted;
  written = written && MakeTempFile(extension, converted) &&
            RunImageConverter(bmp.c_str(), converted.c_str()) &&
            ReplaceFileContents(
                target, [&converted](BaseFileIO& stream) { return CopyFileTo(converted, stream); });
  DeleteTempFile(bmp);
  DeleteTempFile(converted);
  return written;
}
