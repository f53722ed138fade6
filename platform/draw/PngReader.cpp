// Truecolour PNG files through libpng: the header read, then row by row into the sink, the
// file's bytes read as libpng asks for them. libpng
// reports a failure by a long jump to where setjmp was called, so the functions that call it
// hold no object with a destructor; what they need lives in their callers.
#include "platform/draw/PngReader.h"

#include <png.h>

#include <QImage>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/draw/OnWhite.h"

namespace platform {
namespace {

constexpr std::size_t kSignatureBytes = 8;
constexpr std::size_t kHeaderEnd = 33;  // the signature and the IHDR chunk

void ReadPngBytes(png_structp png, png_bytep out, std::size_t length) {
  auto* source = static_cast<ByteSource*>(png_get_io_ptr(png));
  while (length > 0) {
    const std::size_t read = source->Read(out, length);
    if (read == 0) png_error(png, "cut short");
    out += read;
    length -= read;
  }
}

// libpng's complaints are not printed: the caller reports the failure. Warnings (a colour
// profile libpng thinks wrong) let the picture be read, as Qt's reader lets it.
[[noreturn]] void PngFailed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarned(png_structp, png_const_charp) {}

struct PngReadStructs {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngReadStructs() { png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr); }
};

// The header, with a transparent colour turned into alpha; false when libpng refuses it.
bool ReadPngHeader(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) png_set_tRNS_to_alpha(png);
  png_read_update_info(png, info);
  return true;
}

// Where the rows go as they are read: row y's place, and what is done with it once read.
struct PngRowPlace {
  png_bytep (*place)(void* rows, int y);
  void (*read)(void* rows, int y);
  void* rows;
};

// Every row and the chunks after them; false when the data is cut short or damaged.
bool ReadPngRows(png_structp png, png_infop info, int height, PngRowPlace where) {
  if (setjmp(png_jmpbuf(png))) return false;
  for (int y = 0; y < height; ++y) {
    png_read_row(png, where.place(where.rows, y), nullptr);
    where.read(where.rows, y);
  }
  png_read_end(png, info);
  return true;
}

// The rows of the picture: the sink's, with a row of red, green, blue and alpha to lay on
// white first where the file has alpha.
struct PngRows {
  RasterSink* sink = nullptr;
  int width = 0;
  std::vector<std::uint8_t> withAlpha;

  static png_bytep Place(void* self, int y) {
    auto& rows = *static_cast<PngRows*>(self);
    return rows.withAlpha.empty() ? rows.sink->Row(y) : rows.withAlpha.data();
  }
  static void Read(void* self, int y) {
    auto& rows = *static_cast<PngRows*>(self);
    if (rows.withAlpha.empty()) return;
    std::uint8_t* out = rows.sink->Row(y);
    const std::uint8_t* pixel = rows.withAlpha.data();
    for (int x = 0; x < rows.width; ++x, pixel += 4)
      for (int c = 0; c < 3; ++c) *out++ = OnWhite(pixel[c], pixel[3]);
  }
};

// The picture's own rows, for a caller without a sink.
class OwnRows : public RasterSink {
 public:
  explicit OwnRows(RasterImage& picture) : out(picture) {}
  bool Begin(const RasterImage& shape) override {
    out.bits.resize(static_cast<std::size_t>(shape.rowBytes) * shape.height);
    return true;
  }
  std::uint8_t* Row(int y) override {
    return out.bits.data() + static_cast<std::size_t>(y) * out.rowBytes;
  }

 private:
  RasterImage& out;
};

// The resolution Qt's readers give a picture whose file states none: a new image's.
Resolution UnstatedResolution() {
  const QImage fresh(1, 1, QImage::Format_Mono);
  return {Resolution::FromMetreCount(fresh.dotsPerMeterX()),
          Resolution::FromMetreCount(fresh.dotsPerMeterY())};
}

Resolution PngResolution(png_structp png, png_infop info) {
  png_uint_32 x = 0;
  png_uint_32 y = 0;
  int unit = PNG_RESOLUTION_UNKNOWN;
  if (png_get_pHYs(png, info, &x, &y, &unit) == 0 || unit != PNG_RESOLUTION_METER)
    return UnstatedResolution();
  return {Resolution::FromMetreCount(static_cast<int>(std::min<png_uint_32>(x, INT32_MAX))),
          Resolution::FromMetreCount(static_cast<int>(std::min<png_uint_32>(y, INT32_MAX)))};
}

}  // namespace

bool IsPlainTruecolourPng(std::string_view bytes) {
  if (bytes.size() < kHeaderEnd || bytes.substr(0, kSignatureBytes) != "\x89PNG\r\n\x1A\n" ||
      bytes.substr(12, 4) != "IHDR")
    return false;
  const auto depth = static_cast<std::uint8_t>(bytes[24]);
  const auto colourType = static_cast<std::uint8_t>(bytes[25]);
  const auto interlace = static_cast<std::uint8_t>(bytes[28]);
  return depth == 8 && (colourType == PNG_COLOR_TYPE_RGB || colourType == PNG_COLOR_TYPE_RGBA) &&
         interlace == PNG_INTERLACE_NONE;
}

DecodeFault DecodeTruecolourPng(ByteSource& source, RasterImage& out, RasterSink* sink) {
  PngReadStructs structs;
  structs.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFailed, PngWarned);
  if (structs.png != nullptr) structs.info = png_create_info_struct(structs.png);
  if (structs.info == nullptr) return DecodeFault::kMemory;
  png_set_read_fn(structs.png, &source, ReadPngBytes);
  if (!ReadPngHeader(structs.png, structs.info)) return DecodeFault::kHeader;
  const png_uint_32 width = png_get_image_width(structs.png, structs.info);
  const png_uint_32 height = png_get_image_height(structs.png, structs.info);
  if (!AcceptableSize(width, height)) return DecodeFault::kSize;
  const int colourType = png_get_color_type(structs.png, structs.info);
  if (png_get_bit_depth(structs.png, structs.info) != 8 ||
      (colourType != PNG_COLOR_TYPE_RGB && colourType != PNG_COLOR_TYPE_RGB_ALPHA) ||
      png_get_interlace_type(structs.png, structs.info) != PNG_INTERLACE_NONE)
    return DecodeFault::kHeader;
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.bitsPerPixel = 24;
  out.rowBytes = out.width * 3;
  out.palette.clear();
  out.resolution = PngResolution(structs.png, structs.info);
  OwnRows own(out);
  PngRows rows{sink != nullptr ? sink : &own, out.width, {}};
  if (!rows.sink->Begin(out)) return DecodeFault::kMemory;
  if (png_get_channels(structs.png, structs.info) == 4)
    rows.withAlpha.resize(static_cast<std::size_t>(out.width) * 4);
  const PngRowPlace where{&PngRows::Place, &PngRows::Read, &rows};
  return ReadPngRows(structs.png, structs.info, out.height, where) ? DecodeFault::kNone
                                                                   : DecodeFault::kData;
}

}  // namespace platform
