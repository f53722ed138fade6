// Pictures on the clipboard store as device-independent bitmaps.
#include "tools/imgtake32/ClipboardImage.h"

#include "base/Error.h"
#include "base/Memory.h"
#include "platform/ClipboardStore.h"
#include "render/BmpFile.h"
#include "tools/imgtake32/ImageDecoder.h"
#include "tools/imgtake32/ImageEncoder.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderMin = 40;
constexpr std::uint32_t kBitFields = 3;

std::uint32_t Le(const std::string& bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = size; i-- > 0;)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

void PutLe(std::string& bytes, std::uint32_t value, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

// Where the pixels begin in the bitmap: after its header, its colour masks and its palette.
// False for a header too short or a palette that runs past the bytes.
bool PixelOffset(const std::string& dib, std::uint32_t& offset) {
  if (dib.size() < kInfoHeaderMin) return false;
  const std::uint32_t headerSize = Le(dib, 0, 4);
  const std::uint32_t bits = Le(dib, 14, 2);
  const std::uint32_t compression = Le(dib, 16, 4);
  const std::uint32_t used = Le(dib, 32, 4);
  if (headerSize < kInfoHeaderMin || headerSize > dib.size() || used > 256) return false;
  const std::uint32_t colours = used != 0 ? used : bits <= 8 ? 1U << bits : 0;
  const std::uint32_t masks = headerSize == kInfoHeaderMin && compression == kBitFields ? 12 : 0;
  const std::uint64_t end = std::uint64_t{headerSize} + masks + std::uint64_t{colours} * 4;
  if (end > dib.size()) return false;
  offset = static_cast<std::uint32_t>(end + kFileHeaderSize);
  return true;
}

unsigned DibFormat() { return platform::RegisterClipboardFormat(kClipboardImageFormat); }

}  // namespace

bool ClipboardHoldsImage() { return platform::ClipboardHasFormat(DibFormat()); }

bool PasteClipboardImage(BaseImage& image, platform::Resolution& resolution, ImageError& error) {
  std::string dib;
  std::uint32_t offset = 0;
  if (!platform::ClipboardGet(DibFormat(), dib)) {
    error = ImageError::kClipboardNoImage;
    return false;
  }
  if (!PixelOffset(dib, offset) || dib.size() > 0x7FFFFFFF - kFileHeaderSize) {
    error = ImageError::kBadHeader;
    return false;
  }
  std::string file = "BM";
  PutLe(file, static_cast<std::uint32_t>(dib.size() + kFileHeaderSize), 4);
  PutLe(file, 0, 4);
  PutLe(file, offset, 4);
  file += dib;
  Memory stream;
  const auto size = static_cast<std::int32_t>(file.size());
  ClearError();
  const bool read = stream.Open("c") && stream.Write(file.data(), size) && stream.Open(nullptr) &&
                    ReadBmpFile(image, stream);
  ClearError();
  if (!read) error = ImageError::kReadData;
  resolution = BmpFileResolution(file);
  return read;
}

bool CopyClipboardImage(BaseImage& image, platform::Resolution resolution, ImageError& error) {
  EncodeSettings settings;
  settings.extension = "bmp";
  settings.resolution = resolution;
  std::string bmp;
  if (!EncodeImage(image, SaveFormat{}, settings, bmp, error)) return false;
  if (!platform::ClipboardOpen()) {
    error = ImageError::kClipboardOpen;
    return false;
  }
  const bool put =
      platform::ClipboardPut(DibFormat(), std::string_view(bmp).substr(kFileHeaderSize));
  platform::ClipboardClose();
  if (!put) error = ImageError::kClipboardPut;
  return put;
}
