// Photoshop files: the header, the colour table, and the composite picture's channel planes.
#include "tools/imgtake32/PsdFile.h"

#include <vector>

#include "base/Error.h"
#include "platform/draw/RasterImage.h"
#include "tools/imgtake32/BigEndianReader.h"
#include "tools/imgtake32/BigEndianWrite.h"
#include "tools/imgtake32/PackBits.h"
#include "tools/imgtake32/ReaderRaster.h"

namespace {

enum PsdMode : std::uint16_t { MODE_BITMAP = 0, MODE_GREY = 1, MODE_INDEXED = 2, MODE_RGB = 3 };
constexpr std::uint16_t kRaw = 0;
constexpr std::uint16_t kPackBits = 1;
constexpr std::uint16_t kMaxChannels = 56;
constexpr std::size_t kColourTableSize = 768;

constexpr std::uint16_t kResolutionInfo = 0x03ED;
constexpr std::uint16_t kPerInch = 1;
constexpr std::uint16_t kInches = 1;

struct PsdHeader {
  platform::Resolution resolution;  // none when the file gives none
  std::uint16_t channels = 0;
  std::uint32_t height = 0;
  std::uint32_t width = 0;
  std::uint16_t depth = 0;
  std::uint16_t mode = 0;
  const std::uint8_t* colours = nullptr;  // 768 bytes of an indexed picture

  // The channels the picture is made of (the others, such as alpha, are skipped).
  std::uint16_t Used() const { return mode == MODE_RGB ? 3 : 1; }
  std::size_t PlaneRowBytes() const { return depth == 1 ? (width + 7) / 8 : width; }
  int Type() const {
    return mode == MODE_RGB ? IMAGE_24BIT : mode == MODE_BITMAP ? IMAGE_1BIT : IMAGE_8BIT;
  }
};

bool ReadHeader(BigEndianReader& in, PsdHeader& header, ImageError& error) {
  const std::uint8_t* signature = in.Bytes(4);
  const std::uint16_t version = in.U16();
  in.Skip(6);
  header.channels = in.U16();
  header.height = in.U32();
  header.width = in.U32();
  header.depth = in.U16();
  header.mode = in.U16();
  const bool bitmap = header.mode == MODE_BITMAP && header.depth == 1;
  const bool bytes = header.mode != MODE_BITMAP && header.mode <= MODE_RGB && header.depth == 8;
  if (!in.Ok() || std::string_view(reinterpret_cast<const char*>(signature), 4) != "8BPS" ||
      version != 1 || header.channels < header.Used() || header.channels > kMaxChannels) {
    error = ImageError::kBadHeader;
    return false;
  }
  if (!bitmap && !bytes) {
    error = ImageError::kBadFormat;
    return false;
  }
  if (!platform::AcceptableSize(header.width, header.height) ||
      header.width > BaseImage::kMaxSide || header.height > BaseImage::kMaxSide ||
      !RasterFits(header.Type(), static_cast<int>(header.width), static_cast<int>(header.height))) {
    error = ImageError::kBadSize;
    return false;
  }
  return true;
}

// The resolution that the image resources give (ResolutionInfo: dots per inch across and
// down in fixed point, whatever unit they are shown in); none when they give none.
platform::Resolution ResourceResolution(std::string_view resources) {
  BigEndianReader in(resources);
  while (in.Left() >= 12) {
    const std::uint8_t* signature = in.Bytes(4);
    const std::uint16_t id = in.U16();
    const std::uint8_t nameLength = in.U8();
    in.Skip(nameLength + (nameLength % 2 == 0 ? 1U : 0U));  // the name, padded to even
    const std::uint32_t size = in.U32();
    const std::uint8_t* bytes = in.Bytes(size);
    if (!in.Ok() || std::string_view(reinterpret_cast<const char*>(signature), 4) != "8BIM") break;
    in.Skip(size % 2);  // the data, padded to even
    if (id != kResolutionInfo || size < 16) continue;
    BigEndianReader info(std::string_view(reinterpret_cast<const char*>(bytes), size));
    const std::uint32_t across = info.U32();
    info.Skip(4);
    const std::uint32_t down = info.U32();
    return platform::Resolution::OfFile(platform::Resolution::FromFixed(across),
                                        platform::Resolution::FromFixed(down));
  }
  return {};
}

// The colour table, the image resources and the layers, up to the composite picture.
bool ReadSections(BigEndianReader& in, PsdHeader& header, ImageError& error) {
  const std::uint32_t colourBytes = in.U32();
  header.colours = in.Bytes(colourBytes);
  const std::uint32_t resourceBytes = in.U32();
  const std::uint8_t* resources = in.Bytes(resourceBytes);
  if (resources != nullptr)
    header.resolution = ResourceResolution(
        std::string_view(reinterpret_cast<const char*>(resources), resourceBytes));
  in.Skip(in.U32());
  const bool read = in.Ok() && (header.mode != MODE_INDEXED || colourBytes == kColourTableSize);
  if (!read) error = ImageError::kBadHeader;
  return read;
}

void TableOf(const PsdHeader& header, unsigned char* palette, int& count) {
  count = header.mode == MODE_BITMAP ? 2 : 256;
  for (int i = 0; i < count; ++i) {
    for (int c = 0; c < 3; ++c) {
      unsigned char value = static_cast<unsigned char>(i);
      if (header.mode == MODE_BITMAP) value = i == 0 ? 255 : 0;  // a set bit is black
      if (header.mode == MODE_INDEXED) value = header.colours[c * 256 + i];
      palette[i * 3 + c] = value;
    }
  }
}

// One row of channel plane `channel` into the image: red, green or blue of each pixel, or the
// row itself.
void PutPlaneRow(const PsdHeader& header, std::size_t channel, std::size_t y,
                 const std::uint8_t* row, BaseImage& image) {
  std::uint8_t* out = image.GetRows()[y];
  if (header.mode != MODE_RGB) {
    std::copy(row, row + header.PlaneRowBytes(), out);
    return;
  }
  for (std::size_t x = 0; x < header.width; ++x) out[x * 3 + channel] = row[x];
}

// The byte counts of the used rows of a PackBits picture, checked against the data there:
// every row must be able to fill its bytes (PackBits gives at most 128 bytes for two), and
// all of them must be in the file.
std::size_t CountAt(const std::uint8_t* counts, std::size_t row) {
  return static_cast<std::size_t>(counts[row * 2]) << 8 | counts[row * 2 + 1];
}

bool CountsFit(const std::uint8_t* counts, std::size_t rows, std::size_t rowBytes,
               std::size_t left) {
  const std::size_t least = (rowBytes + 127) / 128 * 2;
  std::size_t total = 0;
  for (std::size_t row = 0; row < rows; ++row) {
    const std::size_t count = CountAt(counts, row);
    if (count < least) return false;
    total += count;
  }
  return total <= left;
}

// The next stored row: raw bytes in place, or PackBits (`counts` given) unpacked into
// `unpacked`; null when it is cut short or broken.
const std::uint8_t* NextRow(BigEndianReader& in, const std::uint8_t* counts, std::size_t row,
                            std::vector<std::uint8_t>& unpacked) {
  if (counts == nullptr) return in.Bytes(unpacked.size());
  const std::size_t count = CountAt(counts, row);
  const std::uint8_t* packed = in.Bytes(count);
  const bool read =
      packed != nullptr && UnpackBits(packed, count, unpacked.data(), unpacked.size());
  return read ? unpacked.data() : nullptr;
}

// The rows of every used channel, one plane after another, into the image; the image is made
// only once the file is known to hold the data of every row.
bool ReadPlanes(BigEndianReader& in, const PsdHeader& header, BaseImage& image, ImageError& error) {
  const std::size_t rowBytes = header.PlaneRowBytes();
  const std::size_t rows = static_cast<std::size_t>(header.height) * header.Used();
  const std::uint16_t compression = in.U16();
  error = ImageError::kReadData;
  if (compression != kRaw && compression != kPackBits) {
    error = ImageError::kUnsupportedFileCompression;
    return false;
  }
  const std::size_t allRows = static_cast<std::size_t>(header.height) * header.channels;
  const std::uint8_t* counts = compression == kPackBits ? in.Bytes(allRows * 2) : nullptr;
  const bool present = compression == kRaw
                           ? in.Left() / rowBytes >= rows
                           : counts != nullptr && CountsFit(counts, rows, rowBytes, in.Left());
  unsigned char palette[256 * 3] = {};
  int colours = 0;
  if (header.mode != MODE_RGB) TableOf(header, palette, colours);
  if (!present || !StartRaster(image, header.Type(), static_cast<int>(header.width),
                               static_cast<int>(header.height), colours, palette, error))
    return false;
  std::vector<std::uint8_t> unpacked(rowBytes);
  for (std::size_t row = 0; row < rows; ++row) {
    const std::uint8_t* data = NextRow(in, counts, row, unpacked);
    if (data == nullptr) {
      error = ImageError::kReadData;
      return false;
    }
    PutPlaneRow(header, row / header.height, row % header.height, data, image);
  }
  SettlePalette(image, palette);
  return true;
}

int Brightness(const unsigned char* rgb) { return rgb[0] * 299 + rgb[1] * 587 + rgb[2] * 114; }

// One channel plane's rows as PackBits, their byte counts going to `counts`.
void PackPlane(const std::vector<std::uint8_t>& plane, std::size_t rowBytes, std::size_t height,
               std::string& counts, std::string& data) {
  for (std::size_t y = 0; y < height; ++y) {
    const std::size_t before = data.size();
    PackBits(plane.data() + y * rowBytes, rowBytes, data);
    PutU16(counts, static_cast<std::uint32_t>(data.size() - before));
  }
}

// The picture's channel planes: bitmap bits with black set, indexes, or red, green, blue.
std::vector<std::vector<std::uint8_t>> Planes(const BaseImage& image, PsdMode mode) {
  int width = 0;
  int height = 0;
  image.GetSize(width, height);
  const std::size_t rowBytes = mode == MODE_BITMAP ? (width + 7) / 8 : width;
  std::vector<std::vector<std::uint8_t>> planes(mode == MODE_RGB ? 3 : 1,
                                                std::vector<std::uint8_t>(rowBytes * height));
  int count = 0;
  const unsigned char* palette = image.GetPalette(count);
  const bool invert = mode == MODE_BITMAP && Brightness(palette + 3) > Brightness(palette);
  for (int y = 0; y < height; ++y) {
    const unsigned char* row = image.GetRows()[y];
    for (std::size_t x = 0; x < rowBytes; ++x) {
      for (std::size_t c = 0; c < planes.size(); ++c) {
        const std::uint8_t value = mode == MODE_RGB ? row[x * 3 + c] : row[x];
        planes[c][y * rowBytes + x] = invert ? static_cast<std::uint8_t>(~value) : value;
      }
    }
  }
  return planes;
}

// The image resource that gives the resolution, shown in inches; none for none.
std::string ResolutionResource(platform::Resolution resolution) {
  std::string resource;
  if (!resolution.Given()) return resource;
  resource = "8BIM";
  PutU16(resource, kResolutionInfo);
  PutU16(resource, 0);  // no name, padded to even
  PutU32(resource, 16);
  for (const double dotsPerInch : {resolution.x, resolution.y}) {
    PutU32(resource, platform::Resolution::FixedCount(dotsPerInch));
    PutU16(resource, kPerInch);
    PutU16(resource, kInches);
  }
  return resource;
}

}  // namespace

bool IsPsdFile(std::string_view bytes) { return bytes.substr(0, 4) == "8BPS"; }

bool ReadPsdFile(std::string_view bytes, BaseImage& image, platform::Resolution& resolution,
                 ImageError& error) {
  BigEndianReader in(bytes);
  PsdHeader header;
  const bool read = ReadHeader(in, header, error) && ReadSections(in, header, error) &&
                    ReadPlanes(in, header, image, error);
  resolution = header.resolution;
  return read;
}

bool WritePsdFile(BaseImage& image, platform::Resolution resolution, std::string& bytes,
                  ImageError& error) {
  ClearError();
  const bool packed = image.GetType() == IMAGE_1BIT || image.GetType() == IMAGE_8BIT ||
                      image.GetType() == IMAGE_24BIT ||
                      image.Convert(IMAGE_8BIT, CONVERT_NEAREST, 0, nullptr);
  ClearError();
  int width = 0;
  int height = 0;
  image.GetSize(width, height);
  if (!packed || width <= 0 || height <= 0) {
    error = ImageError::kCannotSaveAs;
    return false;
  }
  const PsdMode mode = image.GetType() == IMAGE_1BIT   ? MODE_BITMAP
                       : image.GetType() == IMAGE_8BIT ? MODE_INDEXED
                                                       : MODE_RGB;
  const auto planes = Planes(image, mode);
  bytes = "8BPS";
  PutU16(bytes, 1);
  bytes.append(6, '\0');
  PutU16(bytes, static_cast<std::uint32_t>(planes.size()));
  PutU32(bytes, static_cast<std::uint32_t>(height));
  PutU32(bytes, static_cast<std::uint32_t>(width));
  PutU16(bytes, mode == MODE_BITMAP ? 1 : 8);
  PutU16(bytes, mode);
  PutU32(bytes, mode == MODE_INDEXED ? kColourTableSize : 0);
  int count = 0;
  const unsigned char* palette = image.GetPalette(count);
  for (int c = 0; c < 3 && mode == MODE_INDEXED; ++c)
    for (int i = 0; i < 256; ++i)
      bytes.push_back(static_cast<char>(i < count ? palette[i * 3 + c] : 0));
  const std::string resources = ResolutionResource(resolution);
  PutU32(bytes, static_cast<std::uint32_t>(resources.size()));
  bytes += resources;
  PutU32(bytes, 0);  // no layers
  PutU16(bytes, kPackBits);
  std::string counts;
  std::string data;
  const std::size_t rowBytes = mode == MODE_BITMAP ? (width + 7) / 8 : width;
  for (const auto& plane : planes) PackPlane(plane, rowBytes, height, counts, data);
  bytes += counts + data;
  return true;
}
