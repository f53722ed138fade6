// The GIF reader: screen descriptor and colour tables, extension blocks skipped but for the
// transparent colour a graphic control block names, images decoded from their variable-length
// LZW codes into rows of the raster type.
#include "render/GifFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "render/BaseImage.h"
#include "render/ImagePixels.h"
#include "render/ImageStream.h"

namespace {

constexpr const char* kInterlaced = "不提供讀取交錯GIF檔";
constexpr int kMaxCodes = 4096;
// The extension whose first sub-block names the colour the next image leaves transparent.
constexpr unsigned char kGraphicControl = 0xF9;
// A code of at least two bits stands for at most 4094 pixels: no image can hold more pixels
// than this many per byte of data.
constexpr std::int64_t kMaxPixelsPerByte = 16384;

struct ColourTable {
  int entries = 0;
  unsigned char rgb[256 * 3] = {};
};

bool ReadTable(BaseFileIO& stream, int sizeBits, ColourTable& table) {
  table.entries = 2 << (sizeBits & 7);
  return ReadBytes(stream, table.rgb, table.entries * 3);
}

int TypeForTable(const ColourTable* table) {
  if (table == nullptr) return IMAGE_8BIT;
  return table->entries == 2 ? IMAGE_1BIT : table->entries <= 16 ? IMAGE_4BIT : IMAGE_8BIT;
}

bool SkipSubBlocks(BaseFileIO& stream) {
  for (;;) {
    unsigned char length = 0;
    if (!ReadBytes(stream, &length, 1)) return false;
    if (length == 0) return true;
    if (!NeedBytes(stream, length) || stream.Seek(length, 1) < 0) return false;
  }
}

/// The sub-blocks of a graphic control extension: the transparent colour's index when its
/// flag is set, else -1.
bool ReadGraphicControl(BaseFileIO& stream, int& transparent) {
  transparent = -1;
  unsigned char length = 0;
  if (!ReadBytes(stream, &length, 1)) return false;
  if (length == 0) return true;
  unsigned char block[255];
  if (!ReadBytes(stream, block, length)) return false;
  if (length >= 4 && (block[0] & 1) != 0) transparent = block[3];
  return SkipSubBlocks(stream);
}

/// No target keeps transparency: the transparent colour is the white of the page it lets
/// through, as a picture with alpha is laid on white.
void WhitenTransparent(BaseImage& image, int transparent) {
  int count = 0;
  unsigned char* palette = image.GetPalette(count);
  if (transparent < 0 || transparent >= count) return;
  std::memset(palette + transparent * 3, 255, 3);
}

// Codes packed least-significant bit first across the data sub-blocks, each sub-block taken
// from the stream with one read.
class CodeReader {
 public:
  explicit CodeReader(BaseFileIO& source) : stream(source) {}

  /// The next code of `width` bits; -1 when the data end first.
  int Next(int width) {
    while (bitCount < width) {
      if (at == held && !Refill()) return -1;
      bits |= static_cast<std::uint32_t>(bytes[at++]) << bitCount;
      bitCount += 8;
    }
    const int code = static_cast<int>(bits & ((1u << width) - 1));
    bits >>= width;
    bitCount -= width;
    return code;
  }

  /// After the end code: the rest of its sub-block, then the terminator must follow.
  bool Finish() {
    if (unread > 0 && (!NeedBytes(stream, unread) || stream.Seek(unread, 1) < 0)) return false;
    unsigned char terminator = 0;
    if (!ReadBytes(stream, &terminator, 1)) return false;
    if (terminator == 0) return true;
    PostImageError(ERR_BAD_DATA);
    return false;
  }

 private:
  // The rest of the sub-block, or the next one, as far as the stream holds it: a sub-block
  // cut short still gives its bytes before the end of the data is reported.
  bool Refill() {
    if (unread == 0) {
      unsigned char length = 0;
      if (!ReadBytes(stream, &length, 1) || length == 0) return false;
      unread = length;
    }
    const std::int32_t take = std::min(unread, stream.GetRemaining());
    if (take == 0) return NeedBytes(stream, 1);
    held = std::max(stream.Read(bytes, take), 0);
    at = 0;
    unread -= held;
    return held > 0;
  }

  BaseFileIO& stream;
  unsigned char bytes[255];
  std::int32_t at = 0;
  std::int32_t held = 0;
  std::int32_t unread = 0;  // bytes of the current sub-block still in the stream
  std::uint32_t bits = 0;
  int bitCount = 0;
};

// Fills the rows pixel by pixel, width pixels a row, as many bits a pixel as the raster
// type holds; pixels beyond the last row are dropped.
class PixelSink {
 public:
  explicit PixelSink(BaseImage& target) : image(target) {
    image.GetSize(width, rows);
    mask = image.GetType() == IMAGE_1BIT ? 1 : image.GetType() == IMAGE_4BIT ? 15 : 255;
  }

  void Put(int value) {
    if (y >= rows) return;
    SetPixel(image.GetRows()[y], image.GetType(), image.GetRowBytes(), x, value & mask);
    if (++x == width) {
      x = 0;
      ++y;
    }
  }

 private:
  BaseImage& image;
  int width = 0;
  int rows = 0;
  int mask = 0;
  int x = 0;
  int y = 0;
};

struct LzwTable {
  std::uint16_t prefix[kMaxCodes];
  std::uint8_t suffix[kMaxCodes];
  std::uint8_t stack[kMaxCodes + 1];
};

bool BadData() {
  PostImageError(ERR_BAD_DATA);
  return false;
}

bool DecodeImage(BaseImage& image, BaseFileIO& stream) {
  unsigned char minimum = 0;
  if (!ReadBytes(stream, &minimum, 1)) return false;
  if (minimum < 1 || minimum > 11) return BadData();
  std::unique_ptr<LzwTable> table(new (std::nothrow) LzwTable);
  if (!table) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  PixelSink sink(image);
  CodeReader reader(stream);
  const int clear = 1 << minimum;
  const int end = clear + 1;
  int next = clear + 2;
  int width = minimum + 1;
  int previous = -1;
  for (;;) {
    const int code = reader.Next(width);
    if (code < 0) return BadData();
    if (code == clear) {
      next = clear + 2;
      width = minimum + 1;
      previous = -1;
      continue;
    }
    if (code == end) return reader.Finish();
    if (previous < 0) {
      // A stream without its leading clear code starts here just as well.
      if (code >= clear) return BadData();
      sink.Put(code);
      previous = code;
      continue;
    }
    if (code > next || (code == next && next >= kMaxCodes)) return BadData();
    // The string of the code (of the previous code when it is the entry being made),
    // collected backwards.
    int length = 0;
    int walk = code == next ? previous : code;
    while (walk > end) {
      table->stack[length++] = table->suffix[walk];
      walk = table->prefix[walk];
    }
    const int root = walk;
    sink.Put(root);
    while (length > 0) sink.Put(table->stack[--length]);
    if (code == next) sink.Put(root);
    if (next < kMaxCodes) {
      table->prefix[next] = static_cast<std::uint16_t>(previous);
      table->suffix[next] = static_cast<std::uint8_t>(root);
      if (++next >= (1 << width) && width < 12) ++width;
    }
    previous = code;
  }
}

bool ReadImage(BaseImage& image, BaseFileIO& stream, const ColourTable* global, int transparent) {
  unsigned char descriptor[9];
  if (!ReadBytes(stream, descriptor, sizeof descriptor)) return false;
  const int width = descriptor[4] | descriptor[5] << 8;
  const int rows = descriptor[6] | descriptor[7] << 8;
  const int flags = descriptor[8];
  if (flags & 0x40) {
    PostErrorText(kInterlaced);
    return false;
  }
  ColourTable local;
  const ColourTable* table = global;
  if (flags & 0x80) {
    if (!ReadTable(stream, flags, local)) return false;
    table = &local;
  }
  const int type = TypeForTable(table);
  if (!BaseImage::CheckRaster(type, width, rows)) return false;
  if (std::int64_t{width} * rows > stream.GetRemaining() * kMaxPixelsPerByte) return BadData();
  if (!image.Create(type, width, rows, nullptr, table != nullptr ? table->entries : 0,
                    table != nullptr ? table->rgb : nullptr))
    return false;
  WhitenTransparent(image, transparent);
  return DecodeImage(image, stream);
}

}  // namespace

bool ReadGifFile(BaseImage& image, BaseFileIO& stream) {
  unsigned char head[7];
  if (!ReadBytes(stream, head, 6)) return false;
  if (std::memcmp(head, "GIF87a", 6) != 0 && std::memcmp(head, "GIF89a", 6) != 0) {
    PostImageError(ERR_BAD_FORMAT);
    return false;
  }
  ColourTable global;
  if (!ReadBytes(stream, head, 7)) return false;
  const bool hasGlobal = (head[4] & 0x80) != 0;
  if (hasGlobal && !ReadTable(stream, head[4], global)) return false;
  int transparent = -1;  // of the next image
  for (;;) {
    unsigned char kind = 0;
    if (!ReadBytes(stream, &kind, 1)) return false;
    switch (kind) {
      case ';':
        return true;
      case '!':
        if (!ReadBytes(stream, &kind, 1)) return false;
        if (kind == kGraphicControl ? !ReadGraphicControl(stream, transparent)
                                    : !SkipSubBlocks(stream))
          return false;
        break;
      case ',':
        if (!ReadImage(image, stream, hasGlobal ? &global : nullptr, transparent)) return false;
        transparent = -1;
        break;
      default:
        return BadData();
    }
  }
}
