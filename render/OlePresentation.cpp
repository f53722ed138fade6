// The first presentation stream of a storage: its clipboard format, an optional target
// device, the aspect and size fields, then the data, which for a bitmap is a packed DIB
// (information header, palette, rows) read through the BMP reader.
#include "render/OlePresentation.h"

#include <cstdint>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "render/BmpFile.h"
#include "render/CompoundFile.h"
#include "render/ImageStream.h"

namespace {

constexpr char16_t kPresentationStream[] = u"\u0002OlePres000";
constexpr std::uint32_t kStandardFormat = 0xFFFFFFFF;
constexpr std::uint32_t kStandardFormatToo = 0xFFFFFFFE;
constexpr std::size_t kBmpFileHeader = 14;
/// The clipboard format of a device-independent bitmap, the only presentation drawn here.
constexpr std::uint32_t kClipboardDib = 8;

// A cursor over the stream's bytes that refuses to step past the end.
class Fields {
 public:
  explicit Fields(const std::vector<unsigned char>& bytes) : bytes(bytes) {}
  bool Take(std::uint32_t& value) {
    if (bytes.size() - at < 4) return false;
    value = static_cast<std::uint32_t>(LongAt(bytes.data() + at));
    at += 4;
    return true;
  }
  bool Skip(std::uint64_t n) {
    if (bytes.size() - at < n) return false;
    at += static_cast<std::size_t>(n);
    return true;
  }
  std::size_t Position() const { return at; }
  std::size_t Left() const { return bytes.size() - at; }

 private:
  const std::vector<unsigned char>& bytes;
  std::size_t at = 0;
};

// The offset and size of the bitmap inside the presentation stream; false for another
// format or fields that leave the stream.
bool FindDib(const std::vector<unsigned char>& stream, std::size_t& offset, std::size_t& size) {
  Fields fields(stream);
  std::uint32_t marker = 0;
  std::uint32_t format = 0;
  if (!fields.Take(marker) || (marker != kStandardFormat && marker != kStandardFormatToo) ||
      !fields.Take(format) || format != kClipboardDib) {
    return false;
  }
  // The target device's size counts its own four bytes; 4 alone means none.
  std::uint32_t deviceSize = 0;
  if (!fields.Take(deviceSize) || deviceSize < 4 || !fields.Skip(deviceSize - 4)) return false;
  std::uint32_t ignored = 0;
  for (int i = 0; i < 6; ++i) {  // aspect, index, advise flags, reserved, width, height
    if (!fields.Take(ignored)) return false;
  }
  std::uint32_t dataSize = 0;
  if (!fields.Take(dataSize) || dataSize > fields.Left()) return false;
  offset = fields.Position();
  size = dataSize;
  return true;
}

// A BMP file made of a file header before the packed bitmap: with no pixel offset the rows
// follow the palette, as they do in a packed bitmap.
bool ReadDib(const unsigned char* dib, std::size_t size, BaseImage& image) {
  if (size > static_cast<std::size_t>(INT32_MAX) - kBmpFileHeader) return false;
  const auto total = static_cast<std::uint32_t>(size + kBmpFileHeader);
  const unsigned char header[kBmpFileHeader] = {'B',
                                                'M',
                                                static_cast<unsigned char>(total),
                                                static_cast<unsigned char>(total >> 8),
                                                static_cast<unsigned char>(total >> 16),
                                                static_cast<unsigned char>(total >> 24),
                                                0,
                                                0,
                                                0,
                                                0,
                                                0,
                                                0,
                                                0,
                                                0};
  Memory file;
  if (!file.Open("c") || !file.Write(header, kBmpFileHeader) ||
      !file.Write(dib, static_cast<std::int32_t>(size)) || !file.Close() || !file.Open("r")) {
    return false;
  }
  return ReadBmpFile(image, file);
}

}  // namespace

bool ReadOlePresentation(const unsigned char* storage, std::size_t size, BaseImage& image) {
  CompoundFile file;
  if (!file.Open(storage, size)) return false;
  const int index = file.FindChild(0, kPresentationStream);
  std::vector<unsigned char> stream;
  std::size_t offset = 0;
  std::size_t dibSize = 0;
  if (index < 0 || !file.ReadStream(index, stream) || !FindDib(stream, offset, dibSize)) {
    return false;
  }
  const bool pending = HasError();
  const bool read = ReadDib(stream.data() + offset, dibSize, image);
  if (!read && !pending) ClearError();
  return read;
}
