// The PC Paintbrush reader: the 128-byte header, the run-length coded scan lines and their
// planes.
#include "render/PcxFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "render/BaseImage.h"
#include "render/ImageStream.h"

namespace {

constexpr int kHeaderSize = 128;
constexpr int kEndPaletteSize = 769;  // the marker byte 12 and 256 triples
constexpr unsigned char kBlackWhite[6] = {0, 0, 0, 255, 255, 255};

struct PcxLayout {
  int bits = 0;
  int planes = 0;
  int width = 0;
  int rows = 0;
  int bytesPerLine = 0;
  int type = -1;
  int planeBytes = 0;  // the bytes of each plane that hold the image's pixels
};

int TypeFor(int bits, int planes) {
  if (bits == 1 && planes == 1) return IMAGE_1BIT;
  if (bits == 1 && planes == 4) return IMAGE_4BIT_PLANAR;
  if (bits == 4 && planes == 1) return IMAGE_4BIT;
  if (bits == 8 && planes == 1) return IMAGE_8BIT;
  if (bits == 8 && planes == 3) return IMAGE_24BIT;
  return -1;
}

bool ReadLayout(const unsigned char* header, PcxLayout& layout) {
  if (header[0] != 10 || header[2] != 1) {
    PostImageError(ERR_BAD_FORMAT);
    return false;
  }
  layout.bits = header[3];
  layout.planes = header[65];
  layout.type = TypeFor(layout.bits, layout.planes);
  if (layout.type < 0) {
    PostImageError(ERR_BAD_FORMAT);
    return false;
  }
  const int xmin = ShortAt(header + 4);
  const int ymin = ShortAt(header + 6);
  const int xmax = ShortAt(header + 8);
  const int ymax = ShortAt(header + 10);
  layout.bytesPerLine = ShortAt(header + 66);
  if (xmax < xmin || ymax < ymin) {
    PostImageError(ERR_BAD_DATA);
    return false;
  }
  layout.width = xmax - xmin + 1;
  layout.rows = ymax - ymin + 1;
  layout.planeBytes = layout.bits == 1   ? (layout.width + 7) / 8
                      : layout.bits == 4 ? (layout.width + 1) / 2
                                         : layout.width;
  if (layout.bytesPerLine < layout.planeBytes) {
    PostImageError(ERR_BAD_DATA);
    return false;
  }
  return BaseImage::CheckRaster(layout.type, layout.width, layout.rows);
}

// The 256-colour palette behind the pixel data; the stream returns to where it was.
bool ReadEndPalette(BaseFileIO& stream, unsigned char* palette) {
  const std::int32_t back = stream.Tell();
  unsigned char block[kEndPaletteSize];
  if (!NeedBytes(stream, kEndPaletteSize) || stream.Seek(-kEndPaletteSize, 2) < 0 ||
      stream.Read(block, kEndPaletteSize) != kEndPaletteSize)
    return false;
  if (block[0] != 12) {
    PostImageError(ERR_BAD_FORMAT);
    return false;
  }
  std::memcpy(palette, block + 1, 256 * 3);
  return stream.Seek(back, 0) >= 0;
}

// The coded scan lines, taken from the stream a piece at a time. What was taken beyond the
// last byte used goes back at the end, so that the stream stands where reading byte by byte
// would have left it.
class CodedBytes {
 public:
  explicit CodedBytes(BaseFileIO& source) : stream(source) {}
  CodedBytes(const CodedBytes&) = delete;
  CodedBytes& operator=(const CodedBytes&) = delete;
  // A stream that refuses the move back has failed, and says so itself.
  ~CodedBytes() {
    if (held > at) static_cast<void>(stream.Seek(at - held, 1));
  }

  /// The next byte; false (ERR_READ posted) at the end of the data.
  bool Next(unsigned char& byte) {
    if (at == held && !Refill()) return false;
    byte = bytes[at++];
    return true;
  }

 private:
  bool Refill() {
    const std::int32_t take = std::min<std::int32_t>(sizeof bytes, stream.GetRemaining());
    if (take == 0) return NeedBytes(stream, 1);
    held = std::max(stream.Read(bytes, take), 0);
    at = 0;
    return held > 0;
  }

  BaseFileIO& stream;
  unsigned char bytes[4096];
  std::int32_t at = 0;
  std::int32_t held = 0;
};

// One scan line of all planes: a byte of 193 or more repeats the next byte (its low six
// bits) times; any other byte stands for itself.
bool DecodeLine(CodedBytes& coded, unsigned char* line, int length) {
  int filled = 0;
  while (filled < length) {
    unsigned char byte = 0;
    if (!coded.Next(byte)) return false;
    if (byte < 193) {
      line[filled++] = byte;
      continue;
    }
    const int run = byte & 63;
    unsigned char value = 0;
    if (!coded.Next(value)) return false;
    if (filled + run > length) {
      PostImageError(ERR_BAD_DATA);
      return false;
    }
    std::memset(line + filled, value, static_cast<std::size_t>(run));
    filled += run;
  }
  return true;
}

void StoreLine(const PcxLayout& layout, const unsigned char* line, unsigned char* row) {
  if (layout.type == IMAGE_24BIT) {
    for (int x = 0; x < layout.width; ++x)
      for (int k = 0; k < 3; ++k) row[x * 3 + k] = line[k * layout.bytesPerLine + x];
    return;
  }
  // Planar rows keep the planes one after the other, each of planeBytes bytes.
  for (int k = 0; k < layout.planes; ++k)
    std::memcpy(row + k * layout.planeBytes, line + k * layout.bytesPerLine,
                static_cast<std::size_t>(layout.planeBytes));
}

}  // namespace

bool ReadPcxFile(BaseImage& image, BaseFileIO& stream) {
  unsigned char header[kHeaderSize];
  PcxLayout layout;
  if (!ReadBytes(stream, header, kHeaderSize) || !ReadLayout(header, layout)) return false;
  unsigned char palette[256 * 3] = {};
  int count = 16;
  if (layout.type == IMAGE_1BIT) {
    std::memcpy(palette, kBlackWhite, sizeof kBlackWhite);
  } else if (layout.type == IMAGE_8BIT) {
    if (!ReadEndPalette(stream, palette)) return false;
    count = 256;
  } else {
    std::memcpy(palette, header + 16, 48);
  }
  // A run of two bytes gives at most 63: a file too short for its size is refused before
  // anything is allocated.
  const int lineLength = layout.bytesPerLine * layout.planes;
  if (!NeedBytes(stream, (std::int64_t{lineLength} * layout.rows + 31) / 32)) return false;
  std::unique_ptr<unsigned char[]> line(
      new (std::nothrow) unsigned char[static_cast<std::size_t>(lineLength)]);
  if (!line) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  if (!image.Create(layout.type, layout.width, layout.rows, nullptr, count, palette)) return false;
  CodedBytes coded(stream);
  for (int y = 0; y < layout.rows; ++y) {
    if (!DecodeLine(coded, line.get(), lineLength)) return false;
    StoreLine(layout, line.get(), image.GetRows()[y]);
  }
  return true;
}
