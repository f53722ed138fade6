// Windows bitmap files: the reader of the 12- and 40-byte header forms with their run-length
// codings, and the writer of uncompressed files.
#include "render/BmpFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "platform/draw/Resolution.h"
#include "render/BaseImage.h"
#include "render/ImagePixels.h"
#include "render/ImageStream.h"

namespace {

constexpr const char* kBadBitCount = "影像檔格式不對";
constexpr const char* kZeroSize = "影像大小為零";
constexpr int kFileHeaderSize = 14;

struct BmpHeader {
  std::int32_t size = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;  // negative: rows stored top first
  int bits = 0;
  std::int32_t compression = 0;
  std::int32_t colours = 0;  // palette entries stored; 0 for all that the bit count allows
};

// The information header that follows the file header: 12 bytes (16-bit sizes) or 40.
bool ReadInfoHeader(BaseFileIO& stream, BmpHeader& header) {
  unsigned char bytes[40];
  if (!ReadBytes(stream, bytes, 4)) return false;
  header.size = LongAt(bytes);
  if (header.size == 12) {
    if (!ReadBytes(stream, bytes + 4, 8)) return false;
    header.width = ShortAt(bytes + 4);
    header.height = ShortAt(bytes + 6);
    header.bits = ShortAt(bytes + 10);
    return true;
  }
  if (header.size == 40) {
    if (!ReadBytes(stream, bytes + 4, 36)) return false;
    header.width = LongAt(bytes + 4);
    header.height = LongAt(bytes + 8);
    header.bits = ShortAt(bytes + 14);
    header.compression = LongAt(bytes + 16);
    header.colours = LongAt(bytes + 32);
    return true;
  }
  PostImageError(ERR_BAD_FORMAT);
  return false;
}

bool CompressionFits(const BmpHeader& header) {
  return header.compression == 0 || (header.compression == 1 && header.bits == 8) ||
         (header.compression == 2 && header.bits == 4);
}

// Reads the palette (blue, green, red, and a fourth byte after a 40-byte header) as red,
// green, blue, then moves to the pixel data. `entries` receives the entries read.
bool ReadPalette(BaseFileIO& stream, const BmpHeader& header, std::int32_t start,
                 std::int64_t pixelOffset, unsigned char* palette, int& entries) {
  const int full = header.bits <= 8 ? 1 << header.bits : 0;
  entries = full;
  if (full > 0 && header.colours != 0) {
    if (header.colours < 0 || header.colours > full) {
      PostImageError(ERR_BAD_DATA);
      return false;
    }
    entries = header.colours;
  }
  const int entrySize = header.size == 12 ? 3 : 4;
  const std::int64_t paletteStart = kFileHeaderSize + header.size;
  if (pixelOffset != 0) {
    if (pixelOffset < paletteStart) {
      PostImageError(ERR_BAD_DATA);
      return false;
    }
    // Pixel data that begin before the palette's end cut the palette short.
    entries =
        static_cast<int>(std::min<std::int64_t>(entries, (pixelOffset - paletteStart) / entrySize));
  }
  unsigned char raw[256 * 4];
  if (!ReadBytes(stream, raw, entries * entrySize)) return false;
  for (int i = 0; i < entries; ++i) {
    palette[i * 3] = raw[i * entrySize + 2];
    palette[i * 3 + 1] = raw[i * entrySize + 1];
    palette[i * 3 + 2] = raw[i * entrySize];
  }
  if (pixelOffset == 0) return true;
  const std::int64_t skip = start + pixelOffset - stream.Tell();
  return NeedBytes(stream, skip) &&
         stream.Seek(static_cast<std::int32_t>(start + pixelOffset), 0) >= 0;
}

bool ReadPlainRows(BaseImage& image, BaseFileIO& stream, bool bottomUp, std::int64_t stride) {
  int width = 0;
  int rows = 0;
  image.GetSize(width, rows);
  const int rowBytes = image.GetRowBytes();
  for (int i = 0; i < rows; ++i) {
    unsigned char* row = image.GetRows()[bottomUp ? rows - 1 - i : i];
    if (stream.Read(row, rowBytes) != rowBytes) return false;
    if (i + 1 < rows && stride > rowBytes &&
        stream.Seek(static_cast<std::int32_t>(stride - rowBytes), 1) < 0)
      return false;
  }
  return true;
}

// The run-length codings: pairs (count, value) of runs, escapes for the end of a row, the
// end of the picture, a move, and literal groups padded to an even byte count.
class RleReader {
 public:
  RleReader(BaseImage& target, BaseFileIO& source, bool bottomUpRows, bool nibbles)
      : image(target), stream(source), bottomUp(bottomUpRows), rle4(nibbles) {
    image.GetSize(width, rows);
    // Writers may code a row's padding too: pixels up to the 4-byte row end are accepted
    // and dropped.
    paddedWidth = rle4 ? (width + 7) / 8 * 8 : (width + 3) / 4 * 4;
  }

  bool Run() {
    for (;;) {
      unsigned char pair[2];
      if (!ReadBytes(stream, pair, 2)) return false;
      if (pair[0] > 0) {
        if (!Fits(pair[0])) return false;
        for (int i = 0; i < pair[0]; ++i)
          Put(rle4 ? (i & 1 ? pair[1] & 15 : pair[1] >> 4) : pair[1]);
        continue;
      }
      switch (pair[1]) {
        case 0:
          x = 0;
          y = std::min(y + 1, rows);
          break;
        case 1:
          return true;
        case 2:
          if (!ReadBytes(stream, pair, 2)) return false;
          // A move past the image only makes later pixels fail; the position stays bounded.
          x = std::min(x + pair[0], paddedWidth);
          y = std::min(y + pair[1], rows);
          break;
        default:
          if (!Literal(pair[1])) return false;
          break;
      }
    }
  }

 private:
  bool Fits(int count) {
    if (y < rows && x + count <= paddedWidth) return true;
    PostImageError(ERR_BAD_DATA);
    return false;
  }

  void Put(int value) {
    unsigned char* row = image.GetRows()[bottomUp ? rows - 1 - y : y];
    if (x < width) SetPixel(row, image.GetType(), image.GetRowBytes(), x, value);
    ++x;
  }

  bool Literal(int count) {
    const int bytes = rle4 ? (count + 1) / 2 : count;
    unsigned char literal[256];
    if (!Fits(count) || !ReadBytes(stream, literal, bytes + (bytes & 1))) return false;
    for (int i = 0; i < count; ++i)
      Put(rle4 ? (literal[i / 2] >> (i & 1 ? 0 : 4)) & 15 : literal[i]);
    return true;
  }

  BaseImage& image;
  BaseFileIO& stream;
  const bool bottomUp;
  const bool rle4;
  int width = 0;
  int paddedWidth = 0;
  int rows = 0;
  int x = 0;
  int y = 0;
};

void PutLong(unsigned char* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

bool WritePalette(const BaseImage& image, BaseFileIO& stream) {
  static constexpr int kEntries[5] = {2, 16, 16, 256, 0};
  int count = 0;
  const unsigned char* palette = image.GetPalette(count);
  unsigned char raw[256 * 4] = {};
  const int entries = kEntries[image.GetType()];
  for (int i = 0; i < std::min(entries, count); ++i) {
    raw[i * 4] = palette[i * 3 + 2];
    raw[i * 4 + 1] = palette[i * 3 + 1];
    raw[i * 4 + 2] = palette[i * 3];
  }
  return entries == 0 || stream.Write(raw, entries * 4);
}

bool WriteRows(const BaseImage& image, BaseFileIO& stream, int stride) {
  std::unique_ptr<unsigned char[]> line(
      new (std::nothrow) unsigned char[static_cast<std::size_t>(stride)]());
  if (!line) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  int width = 0;
  int rows = 0;
  image.GetSize(width, rows);
  // Colour rows are stored blue, green, red: each is turned while copied, never the whole
  // image in place, which costs two more passes over a page of tens of megabytes.
  const bool colour = image.GetType() == IMAGE_24BIT;
  bool written = true;
  for (int y = rows - 1; written && y >= 0; --y) {
    const unsigned char* row = image.GetRows()[y];
    if (colour) {
      for (int x = 0; x < width; ++x) {
        line[3 * x] = row[3 * x + 2];
        line[3 * x + 1] = row[3 * x + 1];
        line[3 * x + 2] = row[3 * x];
      }
    } else {
      std::memcpy(line.get(), row, static_cast<std::size_t>(image.GetRowBytes()));
    }
    written = stream.Write(line.get(), stride);
  }
  return written;
}

}  // namespace

bool ReadBmpFile(BaseImage& image, BaseFileIO& stream) {
  const std::int32_t start = stream.Tell();
  unsigned char fileHeader[kFileHeaderSize];
  if (!ReadBytes(stream, fileHeader, kFileHeaderSize)) return false;
  if (fileHeader[0] != 'B' || fileHeader[1] != 'M') {
    PostImageError(ERR_BAD_FORMAT);
    return false;
  }
  BmpHeader header;
  if (!ReadInfoHeader(stream, header)) return false;
  const int type = TypeForPixelBits(header.bits);
  if (type < 0) {
    PostErrorText(kBadBitCount);
    return false;
  }
  if (!CompressionFits(header)) {
    PostImageError(ERR_BAD_FORMAT);
    return false;
  }
  const std::int64_t rows64 = header.height < 0 ? -std::int64_t{header.height} : header.height;
  const int rows = static_cast<int>(std::min<std::int64_t>(rows64, INT32_MAX));
  if (!BaseImage::CheckRaster(type, header.width, rows)) return false;

  unsigned char palette[256 * 3] = {};
  int entries = 0;
  const std::uint32_t pixelOffset = static_cast<std::uint32_t>(LongAt(fileHeader + 10));
  if (!ReadPalette(stream, header, start, pixelOffset, palette, entries)) return false;

  const std::int64_t stride = (std::int64_t{header.width} * header.bits + 31) / 32 * 4;
  const int rowBytes = RowBytesFor(type, header.width);
  if (header.compression == 0 && !NeedBytes(stream, (rows - 1) * stride + rowBytes)) return false;
  const int count = type == IMAGE_1BIT ? 2 : entries > 0 ? entries : 1 << std::min(header.bits, 8);
  if (!image.Create(type, header.width, rows, nullptr, count, palette)) return false;

  const bool bottomUp = header.height > 0;
  const bool read = header.compression == 0
                        ? ReadPlainRows(image, stream, bottomUp, stride)
                        : RleReader(image, stream, bottomUp, header.compression == 2).Run();
  if (read) image.SwapRedBlue();
  return read;
}

bool WriteBmpFile(BaseImage& image, BaseFileIO& stream, int dpi) {
  return WriteBmpFile(image, stream, dpi, dpi);
}

bool WriteBmpFile(BaseImage& image, BaseFileIO& stream, double dpiX, double dpiY) {
  if (image.GetRows() == nullptr) {
    PostErrorText(kZeroSize);
    return false;
  }
  if (image.GetType() == IMAGE_4BIT_PLANAR &&
      !image.Convert(IMAGE_4BIT, CONVERT_NEAREST, 0, nullptr))
    return false;
  static constexpr int kBits[5] = {1, 4, 4, 8, 24};
  int width = 0;
  int rows = 0;
  image.GetSize(width, rows);
  const int stride = (image.GetRowBytes() + 3) / 4 * 4;
  const std::int32_t start = stream.Tell();
  unsigned char fileHeader[kFileHeaderSize] = {};
  bool written = stream.Write(fileHeader, kFileHeaderSize) && stream.WriteLong(40) &&
                 stream.WriteLong(width) && stream.WriteLong(rows) && stream.WriteShort(1) &&
                 stream.WriteShort(static_cast<std::int16_t>(kBits[image.GetType()])) &&
                 stream.WriteLong(0) && stream.WriteLong(stride * rows) &&
                 stream.WriteLong(platform::Resolution::MetreCount(dpiX)) &&
                 stream.WriteLong(platform::Resolution::MetreCount(dpiY)) && stream.WriteLong(0) &&
                 stream.WriteLong(0) && WritePalette(image, stream);
  const std::int32_t pixelOffset = stream.Tell() - start;
  written = written && WriteRows(image, stream, stride);
  const std::int32_t end = stream.Tell();
  fileHeader[0] = 'B';
  fileHeader[1] = 'M';
  PutLong(fileHeader + 2, static_cast<std::uint32_t>(end - start));
  PutLong(fileHeader + 10, static_cast<std::uint32_t>(pixelOffset));
  return written && stream.Seek(start, 0) >= 0 && stream.Write(fileHeader, kFileHeaderSize) &&
         stream.Seek(end, 0) >= 0;
}
