// QuickDraw version 2 pictures: the opcodes before the first pixel map are stepped over, the
// pixel map is read; writing gives the header opcodes, one pixel map and the end.
#include "tools/imgtake32/PictFile.h"

#include <vector>

#include "base/Error.h"
#include "platform/draw/RasterImage.h"
#include "tools/imgtake32/BigEndianReader.h"
#include "tools/imgtake32/BigEndianWrite.h"
#include "tools/imgtake32/PackBits.h"
#include "tools/imgtake32/ReaderRaster.h"

namespace {

constexpr std::size_t kFileHeader = 512;
constexpr std::size_t kFirstOpcode = kFileHeader + 2 + 8 + 4;  // size, frame, version opcode
constexpr std::uint16_t kOpClip = 0x0001;
constexpr std::uint16_t kOpDefHilite = 0x001E;
constexpr std::uint16_t kOpHeader = 0x0C00;
constexpr std::uint16_t kOpLongComment = 0x00A1;
constexpr std::uint16_t kOpBitsRect = 0x0090;
constexpr std::uint16_t kOpPackBitsRect = 0x0098;
constexpr std::uint16_t kOpDirectBitsRect = 0x009A;
constexpr std::uint16_t kOpEnd = 0x00FF;
constexpr std::uint32_t kResolution72 = 0x00480000;
constexpr std::uint16_t kExtendedVersion = 0xFFFE;  // of the header opcode: it gives a resolution

// Opcodes of fixed data length that may come before the pixels; -1 for others.
int FixedLength(std::uint16_t op) {
  switch (op) {
    case 0x0000:
    case 0x001E:
      return 0;  // nop, default highlight
    case 0x0004:
      return 2;  // text face (a byte, padded)
    case 0x0003:
    case 0x0005:
    case 0x0008:
    case 0x000D:
    case 0x0015:
    case 0x0016:
    case 0x00A0:
      return 2;
    case 0x0006:
    case 0x0007:
    case 0x000B:
    case 0x000C:
    case 0x000E:
    case 0x000F:
      return 4;
    case 0x001A:
    case 0x001B:
    case 0x001D:
    case 0x001F:
      return 6;
    case 0x0002:
    case 0x0009:
    case 0x000A:
    case 0x0010:
      return 8;
    case 0x0C00:
      return 24;
    default:
      return -1;
  }
}

struct PixMap {
  platform::Resolution resolution;  // a pixel map's own; a bitmap has none
  bool direct = false;
  bool indexedMap = false;  // a pixel map rather than a one-bit bitmap
  std::size_t rowBytes = 0;
  int width = 0;
  int height = 0;
  std::uint16_t packType = 0;
  std::uint16_t pixelSize = 1;
  std::uint16_t components = 1;
  unsigned char palette[256 * 3] = {};
  int colours = 0;
};

bool ReadColourTable(BigEndianReader& in, PixMap& map) {
  in.Skip(4);
  const std::uint16_t flags = in.U16();
  const std::uint32_t count = in.U16() + 1U;
  if (!in.Ok() || count > 256) return false;
  map.colours = 256;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint16_t value = in.U16();
    const std::uint32_t index = flags & 0x8000 ? i : value & 0xFF;
    for (int c = 0; c < 3; ++c)
      map.palette[index * 3 + c] = static_cast<unsigned char>(in.U16() >> 8);
  }
  return in.Ok();
}

bool ReadPixMapHeader(BigEndianReader& in, std::uint16_t op, PixMap& map, ImageError& error) {
  map.direct = op == kOpDirectBitsRect || op == kOpDirectBitsRect + 1;
  if (map.direct) in.Skip(4);  // base address
  const std::uint16_t rowWord = in.U16();
  map.indexedMap = (rowWord & 0x8000) != 0;
  map.rowBytes = rowWord & 0x3FFF;
  const std::int16_t top = in.S16();
  const std::int16_t left = in.S16();
  map.height = in.S16() - top;
  map.width = in.S16() - left;
  if (map.indexedMap) {
    in.Skip(2);
    map.packType = in.U16();
    in.Skip(4);  // pack size
    const std::uint32_t across = in.U32();
    const std::uint32_t down = in.U32();
    map.resolution = platform::Resolution::OfFile(platform::Resolution::FromFixed(across),
                                                  platform::Resolution::FromFixed(down));
    in.Skip(2);  // pixel type
    map.pixelSize = in.U16();
    map.components = in.U16();
    in.Skip(14);
  }
  error = ImageError::kBadHeader;
  if (!in.Ok() || !platform::AcceptableSize(map.width, map.height)) {
    if (in.Ok()) error = ImageError::kBadSize;
    return false;
  }
  const bool indexedDepth =
      map.pixelSize == 1 || map.pixelSize == 2 || map.pixelSize == 4 || map.pixelSize == 8;
  const bool directDepth = map.pixelSize == 32 && (map.components == 3 || map.components == 4);
  if (map.direct ? !directDepth : !indexedDepth || (map.indexedMap && !ReadColourTable(in, map))) {
    error = ImageError::kBadFormat;
    return false;
  }
  if (!map.indexedMap) {
    map.colours = 2;
    map.palette[0] = map.palette[1] = map.palette[2] = 255;  // a clear bit is white
  }
  in.Skip(18);                         // source and destination rectangles, transfer mode
  if (op & 1) in.Skip(in.U16() - 2U);  // the mask region
  return in.Ok() && map.width <= BaseImage::kMaxSide && map.height <= BaseImage::kMaxSide;
}

// The raster the picture is read into.
int RasterType(const PixMap& map) { return map.direct ? IMAGE_24BIT : IMAGE_8BIT; }

// How a row's bytes hold its pixels once unpacked: bits of palette indexes; four bytes a pixel
// (a pad byte, red, green, blue); red, green, blue; or a plane of each component.
enum class RowLayout { kIndexes, kPadded, kTriplets, kPlanes };

RowLayout LayoutOf(const PixMap& map) {
  if (!map.direct) return RowLayout::kIndexes;
  if (map.rowBytes < 8) return RowLayout::kPadded;  // short rows are stored as they are held
  if (map.packType == 2) return RowLayout::kTriplets;
  if (map.packType == 4 || map.packType == 0) return RowLayout::kPlanes;
  return RowLayout::kPadded;
}

// The bytes of an unpacked row that its pixels take.
std::size_t PixelBytes(const PixMap& map) {
  const auto width = static_cast<std::size_t>(map.width);
  switch (LayoutOf(map)) {
    case RowLayout::kIndexes:
      return (width * map.pixelSize + 7) / 8;
    case RowLayout::kPadded:
      return width * 4;
    case RowLayout::kTriplets:
      return width * 3;
    case RowLayout::kPlanes:
      break;
  }
  return width * map.components;
}

// The bytes one row holds once unpacked.
std::size_t UnpackedRowBytes(const PixMap& map) {
  const RowLayout layout = LayoutOf(map);
  return layout == RowLayout::kIndexes || layout == RowLayout::kPadded ? map.rowBytes
                                                                       : PixelBytes(map);
}

// The fewest bytes a stored row of `size` unpacked bytes can take: PackBits gives at most
// 128 bytes for two.
std::size_t LeastStoredRowBytes(std::size_t size, bool packed, bool wordCounts) {
  return packed ? (wordCounts ? 2 : 1) + (size + 127) / 128 * 2 : size;
}

bool ReadRow(BigEndianReader& in, bool packed, bool wordCounts, std::uint8_t* row,
             std::size_t size) {
  if (!packed) {
    const std::uint8_t* raw = in.Bytes(size);
    if (raw != nullptr) std::copy(raw, raw + size, row);
    return raw != nullptr;
  }
  const std::size_t count = wordCounts ? in.U16() : in.U8();
  const std::uint8_t* data = in.Bytes(count);
  return data != nullptr && UnpackBits(data, count, row, size);
}

// A row's pixels as palette indexes or red, green, blue bytes.
void ConvertRow(const PixMap& map, const std::uint8_t* row, std::uint8_t* out) {
  const int w = map.width;
  const RowLayout layout = LayoutOf(map);
  const std::size_t skip = map.components == 4 ? 1 : 0;  // alpha first
  for (int x = 0; x < w; ++x) {
    if (layout == RowLayout::kIndexes) {
      const int bit = x * map.pixelSize;
      out[x] = static_cast<std::uint8_t>(row[bit / 8] >> (8 - map.pixelSize - bit % 8) &
                                         ((1 << map.pixelSize) - 1));
      continue;
    }
    for (int c = 0; c < 3; ++c) {
      out[x * 3 + c] = layout == RowLayout::kPlanes     ? row[(c + skip) * w + x]
                       : layout == RowLayout::kTriplets ? row[x * 3 + c]
                                                        : row[x * 4 + 1 + c];
    }
  }
}

// The rows into the image, each row checked against the bytes it holds; the image is made
// only once the file holds enough bytes for every row.
bool ReadPixels(BigEndianReader& in, std::uint16_t op, const PixMap& map, bool wordCounts,
                BaseImage& image, ImageError& error) {
  const bool packed = op != kOpBitsRect && op != kOpBitsRect + 1 && map.rowBytes >= 8;
  const std::size_t rowSize = UnpackedRowBytes(map);
  error = ImageError::kReadData;
  if (in.Left() / LeastStoredRowBytes(rowSize, packed, wordCounts) <
      static_cast<std::size_t>(map.height))
    return false;
  if (!StartRaster(image, RasterType(map), map.width, map.height, map.colours, map.palette, error))
    return false;
  std::vector<std::uint8_t> row(rowSize);
  error = ImageError::kReadData;
  for (int y = 0; y < map.height; ++y) {
    if (!ReadRow(in, packed, wordCounts, row.data(), rowSize)) return false;
    ConvertRow(map, row.data(), image.GetRows()[y]);
  }
  SettlePalette(image, map.palette);
  return true;
}

// The resolution of the header opcode's data, which gives one in its extended form only.
platform::Resolution HeaderResolution(BigEndianReader in) {
  if (in.U16() != kExtendedVersion) return {};
  in.Skip(2);
  const std::uint32_t across = in.U32();
  const std::uint32_t down = in.U32();
  if (!in.Ok()) return {};
  return platform::Resolution::OfFile(platform::Resolution::FromFixed(across),
                                      platform::Resolution::FromFixed(down));
}

// Steps over the opcodes before the first pixel map; its opcode, or 0 when there is none. The
// header opcode's resolution, when it gives one, goes to `resolution`.
std::uint16_t FindPixMap(BigEndianReader& in, platform::Resolution& resolution) {
  while (in.Ok()) {
    if (in.Position() % 2 != 0) in.Skip(1);
    const std::uint16_t op = in.U16();
    if (op >= kOpBitsRect && op <= kOpDirectBitsRect + 1 && op != 0x0092 && op != 0x0093 &&
        op != 0x0094 && op != 0x0095 && op != 0x0096 && op != 0x0097)
      return op;
    if (op == kOpEnd) return 0;
    const int length = FixedLength(op);
    if (op == kOpHeader) resolution = HeaderResolution(in);
    if (op == kOpClip) {
      in.Skip(in.U16() - 2U);
    } else if (op == kOpLongComment) {
      in.Skip(2);
      in.Skip(in.U16());
    } else if (length >= 0) {
      in.Skip(static_cast<std::size_t>(length));
    } else {
      return 0;
    }
  }
  return 0;
}

void PutRect(std::string& out, int height, int width) {
  PutU16(out, 0);
  PutU16(out, 0);
  PutU16(out, static_cast<std::uint32_t>(height));
  PutU16(out, static_cast<std::uint32_t>(width));
}

// The resolution's counts, 72 dots per inch where none is given.
void PutResolution(std::string& out, platform::Resolution resolution) {
  PutU32(out, resolution.Given() ? platform::Resolution::FixedCount(resolution.x) : kResolution72);
  PutU32(out, resolution.Given() ? platform::Resolution::FixedCount(resolution.y) : kResolution72);
}

void PutPixMap(std::string& out, std::size_t rowBytes, int height, int width, bool direct,
               platform::Resolution resolution) {
  PutU16(out, static_cast<std::uint32_t>(rowBytes) | 0x8000);
  PutRect(out, height, width);
  PutU16(out, 0);               // version
  PutU16(out, direct ? 4 : 0);  // pack type
  PutU32(out, 0);               // pack size
  PutResolution(out, resolution);
  PutU16(out, direct ? 16 : 0);  // pixel type
  PutU16(out, direct ? 32 : 8);  // pixel size
  PutU16(out, direct ? 3 : 1);   // components
  PutU16(out, 8);                // component size
  PutU32(out, 0);
  PutU32(out, 0);
  PutU32(out, 0);
}

void PutRow(std::string& out, const std::vector<std::uint8_t>& row, std::size_t rowBytes) {
  if (rowBytes < 8) {
    out.append(reinterpret_cast<const char*>(row.data()), row.size());
    return;
  }
  std::string packed;
  PackBits(row.data(), row.size(), packed);
  if (rowBytes > 250) {
    PutU16(out, static_cast<std::uint32_t>(packed.size()));
  } else {
    out.push_back(static_cast<char>(packed.size()));
  }
  out += packed;
}

void PutPixels(std::string& out, const BaseImage& image, bool direct, std::size_t rowBytes) {
  int width = 0;
  int height = 0;
  image.GetSize(width, height);
  std::vector<std::uint8_t> row(direct ? width * std::size_t{3} : rowBytes);
  for (int y = 0; y < height; ++y) {
    const unsigned char* source = image.GetRows()[y];
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < (direct ? 3 : 1); ++c)
        row[static_cast<std::size_t>(c * width + x)] = direct ? source[x * 3 + c] : source[x];
    }
    // Short direct rows are stored unpacked, a pad byte before each pixel.
    if (direct && rowBytes < 8) {
      std::vector<std::uint8_t> plain;
      for (int x = 0; x < width; ++x)
        plain.insert(plain.end(), {0, row[x], row[width + x], row[2 * width + x]});
      row = plain;
    }
    PutRow(out, row, rowBytes);
  }
}

}  // namespace

bool IsPictFile(std::string_view bytes) {
  return bytes.size() > kFirstOpcode &&
         bytes.substr(kFileHeader + 10, 4) == std::string_view("\x00\x11\x02\xFF", 4);
}

bool ReadPictFile(std::string_view bytes, BaseImage& image, platform::Resolution& resolution,
                  ImageError& error) {
  BigEndianReader in(bytes, kFirstOpcode);
  resolution = {};
  const std::uint16_t op = FindPixMap(in, resolution);
  PixMap map;
  error = ImageError::kNoImageInFile;
  if (op == 0 || !ReadPixMapHeader(in, op, map, error)) return false;
  if (map.indexedMap) resolution = map.resolution;
  // A row too short for its width, or a picture beyond the raster's bound, is refused before
  // any pixel is read.
  if (UnpackedRowBytes(map) < PixelBytes(map) ||
      !RasterFits(RasterType(map), map.width, map.height)) {
    error = ImageError::kBadSize;
    return false;
  }
  // Row byte counts are words for rows of more than 250 bytes. Some writers measure a direct
  // row by its unpacked components rather than its stored bytes: such pictures are read too.
  const BigEndianReader pixels = in;
  if (ReadPixels(in, op, map, map.rowBytes > 250, image, error)) return true;
  const bool otherCounts = map.direct && (UnpackedRowBytes(map) > 250) != (map.rowBytes > 250);
  in = pixels;
  return otherCounts && error == ImageError::kReadData &&
         ReadPixels(in, op, map, map.rowBytes <= 250, image, error);
}

bool WritePictFile(BaseImage& image, platform::Resolution resolution, std::string& bytes,
                   ImageError& error) {
  ClearError();
  const int type = image.GetType();
  const bool indexed = type == IMAGE_8BIT ||
                       ((type == IMAGE_1BIT || type == IMAGE_4BIT || type == IMAGE_4BIT_PLANAR) &&
                        image.Convert(IMAGE_8BIT, CONVERT_NEAREST, 0, nullptr));
  ClearError();
  int width = 0;
  int height = 0;
  image.GetSize(width, height);
  if ((!indexed && type != IMAGE_24BIT) || width <= 0 || height <= 0) {
    error = ImageError::kCannotSaveAs;
    return false;
  }
  const bool direct = !indexed;
  const std::size_t rowBytes = direct ? width * std::size_t{4} : (width + 1) / 2 * std::size_t{2};
  bytes.assign(kFileHeader, '\0');
  PutU16(bytes, 0);  // the size, filled in at the end
  PutRect(bytes, height, width);
  PutU16(bytes, 0x0011);
  PutU16(bytes, 0x02FF);
  PutU16(bytes, kOpHeader);
  PutU16(bytes, kExtendedVersion);
  PutU16(bytes, 0);
  PutResolution(bytes, resolution);
  PutRect(bytes, height, width);
  PutU32(bytes, 0);
  PutU16(bytes, kOpDefHilite);
  PutU16(bytes, kOpClip);
  PutU16(bytes, 10);
  PutRect(bytes, height, width);
  PutU16(bytes, direct ? kOpDirectBitsRect : kOpPackBitsRect);
  if (direct) PutU32(bytes, 0x000000FF);
  PutPixMap(bytes, rowBytes, height, width, direct, resolution);
  if (!direct) {
    int count = 0;
    const unsigned char* palette = image.GetPalette(count);
    PutU32(bytes, 0);
    PutU16(bytes, 0);
    PutU16(bytes, static_cast<std::uint32_t>(count > 0 ? count - 1 : 0));
    for (int i = 0; i < std::max(count, 1); ++i) {
      PutU16(bytes, static_cast<std::uint32_t>(i));
      for (int c = 0; c < 3; ++c) PutU16(bytes, palette[i * 3 + c] * 257U);
    }
  }
  PutRect(bytes, height, width);
  PutRect(bytes, height, width);
  PutU16(bytes, 0);  // source copy
  PutPixels(bytes, image, direct, rowBytes);
  if (bytes.size() % 2 != 0) bytes.push_back('\0');
  PutU16(bytes, kOpEnd);
  const std::size_t size = bytes.size() - kFileHeader;
  bytes[kFileHeader] = static_cast<char>(size >> 8 & 0xFF);
  bytes[kFileHeader + 1] = static_cast<char>(size & 0xFF);
  return true;
}
