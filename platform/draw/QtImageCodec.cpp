// JPEG and PNG through Qt: the caller's rows wrapped in a QImage for the writers, a QImage
// read back into plain rows for the system; truecolour PNG files are read by PngReader.cpp.
#include "platform/draw/QtImageCodec.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/draw/OnWhite.h"
#include "platform/draw/PngReader.h"

namespace platform {
namespace {

QByteArray FormatName(QtImageFormat format) {
  return format == QtImageFormat::kJpeg ? QByteArrayLiteral("jpeg") : QByteArrayLiteral("png");
}

bool StartsWith(std::string_view bytes, std::string_view signature) {
  return bytes.size() >= signature.size() && bytes.substr(0, signature.size()) == signature;
}

// The colours of a colour table laid on white where they are not opaque: the picture keeps its
// indexes.
QList<QRgb> TableOnWhite(const QList<QRgb>& table) {
  QList<QRgb> flat;
  for (const QRgb colour : table) {
    const auto alpha = static_cast<std::uint8_t>(qAlpha(colour));
    flat.append(qRgb(OnWhite(static_cast<std::uint8_t>(qRed(colour)), alpha),
                     OnWhite(static_cast<std::uint8_t>(qGreen(colour)), alpha),
                     OnWhite(static_cast<std::uint8_t>(qBlue(colour)), alpha)));
  }
  return flat;
}

// Pixels with alpha as red, green, blue laid on white.
QImage ColourOnWhite(const QImage& image) {
  const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
  QImage flat(image.size(), QImage::Format_RGB888);
  if (straight.isNull() || flat.isNull()) return {};
  for (int y = 0; y < flat.height(); ++y) {
    const auto* pixel = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
    std::uint8_t* out = flat.scanLine(y);
    for (int x = 0; x < flat.width(); ++x, ++pixel) {
      const auto alpha = static_cast<std::uint8_t>(qAlpha(*pixel));
      *out++ = OnWhite(static_cast<std::uint8_t>(qRed(*pixel)), alpha);
      *out++ = OnWhite(static_cast<std::uint8_t>(qGreen(*pixel)), alpha);
      *out++ = OnWhite(static_cast<std::uint8_t>(qBlue(*pixel)), alpha);
    }
  }
  return flat;
}

QList<QRgb> GreyTable() {
  QList<QRgb> grey;
  for (int i = 0; i < 256; ++i) grey.append(qRgb(i, i, i));
  return grey;
}

// The picture as one of the three depths the system keeps, alpha laid on white.
QImage Normalised(const QImage& image) {
  if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB ||
      image.format() == QImage::Format_Indexed8) {
    QImage indexed = image.format() == QImage::Format_Indexed8
                         ? image
                         : image.convertToFormat(QImage::Format_Mono);
    if (indexed.hasAlphaChannel()) indexed.setColorTable(TableOnWhite(indexed.colorTable()));
    return indexed;
  }
  if (image.format() == QImage::Format_Grayscale8 || image.format() == QImage::Format_Grayscale16)
    return image.convertToFormat(QImage::Format_Grayscale8)
        .convertToFormat(QImage::Format_Indexed8, GreyTable());
  // Opaque 32-bit pixels are unpacked by CopyRows itself: no converted copy of a large page.
  if (image.format() == QImage::Format_RGB32) return image;
  if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB888);
  return ColourOnWhite(image);
}

// One row of opaque 32-bit pixels as red, green, blue bytes.
void UnpackRgb32(const QImage& image, int y, std::uint8_t* out) {
  const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
  const int width = image.width();  // an outside call: not once a pixel
  for (int x = 0; x < width; ++x) {
    *out++ = static_cast<std::uint8_t>(qRed(pixels[x]));
    *out++ = static_cast<std::uint8_t>(qGreen(pixels[x]));
    *out++ = static_cast<std::uint8_t>(qBlue(pixels[x]));
  }
}

// The bytes of a file already in memory, for the PNG reader.
class BytesInMemory : public ByteSource {
 public:
  explicit BytesInMemory(std::string_view file) : bytes(file) {}
  std::size_t Read(void* out, std::size_t count) override {
    const std::size_t read = std::min(count, bytes.size());
    std::memcpy(out, bytes.data(), read);
    bytes.remove_prefix(read);
    return read;
  }

 private:
  std::string_view bytes;
};

// The picture's size, depth and row length; red, green, blue bytes for 32-bit pixels.
void Shape(const QImage& image, RasterImage& out) {
  out.width = image.width();
  out.height = image.height();
  out.bitsPerPixel = image.format() == QImage::Format_RGB32 ? 24 : image.depth();
  out.rowBytes = (out.width * out.bitsPerPixel + 7) / 8;
  out.palette.clear();
  for (QRgb colour : image.colorTable())
    out.palette.push_back(Rgb(static_cast<std::uint8_t>(qRed(colour)),
                              static_cast<std::uint8_t>(qGreen(colour)),
                              static_cast<std::uint8_t>(qBlue(colour))));
  out.resolution = {Resolution::FromMetreCount(image.dotsPerMeterX()),
                    Resolution::FromMetreCount(image.dotsPerMeterY())};
}

void CopyRow(const QImage& image, int y, std::size_t rowBytes, std::uint8_t* row) {
  if (image.format() == QImage::Format_RGB32) {
    UnpackRgb32(image, y, row);
  } else {
    std::memcpy(row, image.constScanLine(y), rowBytes);
  }
}

// The big-endian 16-bit value at `at`; the caller checks that the bytes hold it.
int U16At(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) << 8 | static_cast<unsigned char>(bytes[at + 1]);
}

// The resolution of a JPEG file's JFIF header, in dots per inch or per centimetre, into
// `resolution`; left as it is for a file without one or of no unit. Qt gives only whole
// counts per metre, cutting off the part of one that 150 dpi is.
void ReadJfifResolution(std::string_view bytes, Resolution& resolution) {
  if (bytes.size() < 18 || !StartsWith(bytes, "\xFF\xD8\xFF\xE0") ||
      bytes.substr(6, 5) != std::string_view("JFIF\0", 5))
    return;
  const double x = U16At(bytes, 14);
  const double y = U16At(bytes, 16);
  if (bytes[13] == 1) resolution = Resolution::OfFile(x, y);
  if (bytes[13] == 2)
    resolution = Resolution::OfFile(Resolution::FromCentimetres(x), Resolution::FromCentimetres(y));
}

// The rows into the sink, or into the picture's own bits.
bool CopyRows(const QImage& image, std::string_view bytes, RasterImage& out, RasterSink* sink) {
  Shape(image, out);
  ReadJfifResolution(bytes, out.resolution);
  if (sink != nullptr && !sink->Begin(out)) return false;
  const auto rowBytes = static_cast<std::size_t>(out.rowBytes);
  if (sink == nullptr) out.bits.resize(rowBytes * out.height);
  for (int y = 0; y < out.height; ++y)
    CopyRow(image, y, rowBytes, sink != nullptr ? sink->Row(y) : out.bits.data() + rowBytes * y);
  return true;
}

// The reader's format name of the bytes; empty for none that is read here.
QByteArray ReaderFormat(std::string_view bytes) {
  if (StartsWith(bytes, "\xFF\xD8\xFF")) return QByteArrayLiteral("jpeg");
  if (StartsWith(bytes, "\x89PNG\r\n\x1A\n")) return QByteArrayLiteral("png");
  if (StartsWith(bytes, "BM")) return QByteArrayLiteral("bmp");
  return {};
}

// The largest count of JPEG's header, of dots per inch or per centimetre.
constexpr long kLargestJfifCount = 65535;

// The resolution as counts per metre, which PNG holds as they are. Qt's JPEG writer gives
// JFIF's dots per centimetre where both counts are whole hundreds, else the nearest dots per
// inch, each a count of 16 bits: a resolution beyond that many dots per inch goes per
// centimetre, at most the largest count, rather than wrapping round.
void SetResolution(QImage& image, Resolution resolution, QtImageFormat format) {
  int x = Resolution::MetreCount(resolution.x);
  int y = Resolution::MetreCount(resolution.y);
  const bool beyondInches =
      std::max(std::lround(resolution.x), std::lround(resolution.y)) > kLargestJfifCount;
  if (format == QtImageFormat::kJpeg && beyondInches) {
    const auto perCentimetre = [](int perMetre) {
      return static_cast<int>(std::clamp(std::lround(perMetre / 100.0), 1L, kLargestJfifCount) *
                              100);
    };
    x = perCentimetre(x);
    y = perCentimetre(y);
  }
  image.setDotsPerMeterX(x);
  image.setDotsPerMeterY(y);
}

QList<QRgb> TableOf(const RasterView& picture, int entries) {
  QList<QRgb> table(entries, qRgb(0, 0, 0));
  const int given = std::min(entries, static_cast<int>(picture.palette.size()));
  for (int i = 0; i < given; ++i) {
    const Colour c = picture.palette[static_cast<std::size_t>(i)];
    table[i] = qRgb(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
  }
  return table;
}

// The picture as an image over its own rows, which the writers only read; four bits a pixel,
// which Qt has no image of, as a copy of eight.
QImage Wrapped(const RasterView& picture) {
  auto* bits = const_cast<uchar*>(picture.bits);
  const int w = picture.width;
  const int h = picture.height;
  QImage image;
  switch (picture.bitsPerPixel) {
    case 24:
      return QImage(bits, w, h, picture.rowBytes, QImage::Format_RGB888);
    case 8:
      image = QImage(bits, w, h, picture.rowBytes, QImage::Format_Indexed8);
      break;
    case 1:
      image = QImage(bits, w, h, picture.rowBytes, QImage::Format_Mono);
      break;
    default:
      image = QImage(w, h, QImage::Format_Indexed8);
      for (int y = 0; y < h && !image.isNull(); ++y) {
        const std::uint8_t* row = picture.Row(y);
        uchar* out = image.scanLine(y);
        for (int x = 0; x < w; ++x) out[x] = x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0x0F;
      }
      break;
  }
  if (!image.isNull())
    image.setColorTable(TableOf(picture, 1 << std::min(picture.bitsPerPixel, 8)));
  return image;
}

}  // namespace

bool IsQtImage(std::string_view bytes) { return !ReaderFormat(bytes).isEmpty(); }

bool EncodeQtImage(const RasterView& picture, QtImageFormat format, int quality,
                   Resolution resolution, std::string& bytes) {
  bytes.clear();
  if (!picture.Valid()) return false;
  QImage image = Wrapped(picture);
  if (image.isNull()) return false;
  if (resolution.Given()) SetResolution(image, resolution, format);
  QByteArray encoded;
  QBuffer buffer(&encoded);
  if (!buffer.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&buffer, FormatName(format));
  if (format == QtImageFormat::kJpeg) writer.setQuality(quality);
  if (!writer.write(image)) return false;
  bytes.assign(encoded.constData(), static_cast<std::size_t>(encoded.size()));
  return true;
}

DecodeFault DecodeQtImage(std::string_view bytes, RasterImage& out, RasterSink* sink) {
  if (!IsQtImage(bytes)) return DecodeFault::kHeader;
  if (IsPlainTruecolourPng(bytes)) {
    BytesInMemory source(bytes);
    return DecodeTruecolourPng(source, out, sink);
  }
  const QByteArray data =
      QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer;
  buffer.setData(data);
  if (!buffer.open(QIODevice::ReadOnly)) return DecodeFault::kMemory;
  QImageReader reader(&buffer, ReaderFormat(bytes));
  const QSize size = reader.size();
  if (!size.isValid()) return DecodeFault::kHeader;
  if (!AcceptableSize(size.width(), size.height())) return DecodeFault::kSize;
  // Qt's own limit would refuse large pages that the size check above lets through.
  reader.setAllocationLimit(0);
  QImage image;
  // The header was read: what fails now is the data.
  if (!reader.read(&image)) return DecodeFault::kData;
  const QImage normal = Normalised(image);
  if (normal.isNull()) return DecodeFault::kMemory;
  const bool copied = CopyRows(normal, bytes, out, sink);
  return copied ? DecodeFault::kNone : DecodeFault::kMemory;
}

}  // namespace platform
