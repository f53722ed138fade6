// JPEG and PNG through Qt: the bitmap read into a QImage for the writers, a QImage read back
// into plain rows for the system.
#include "platform/draw/QtImageCodec.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <cstring>

#include "platform/draw/BitmapReader_p.h"

namespace platform {
namespace {

QByteArray FormatName(QtImageFormat format) {
  return format == QtImageFormat::kJpeg ? QByteArrayLiteral("jpeg") : QByteArrayLiteral("png");
}

bool StartsWith(std::string_view bytes, std::string_view signature) {
  return bytes.size() >= signature.size() && bytes.substr(0, signature.size()) == signature;
}

// The picture as one of the three depths the system keeps.
QImage Normalised(const QImage& image) {
  if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB)
    return image.convertToFormat(QImage::Format_Mono);
  if (image.format() == QImage::Format_Indexed8) return image;
  if (image.format() == QImage::Format_Grayscale8)
    return image.convertToFormat(QImage::Format_Indexed8, [] {
      QList<QRgb> grey;
      for (int i = 0; i < 256; ++i) grey.append(qRgb(i, i, i));
      return grey;
    }());
  // Opaque 32-bit pixels are unpacked by CopyRows itself: no converted copy of a large page.
  if (image.format() == QImage::Format_RGB32) return image;
  if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB888);
  QImage flat(image.size(), QImage::Format_RGB888);
  flat.fill(Qt::white);
  QPainter painter(&flat);
  painter.drawImage(0, 0, image);
  painter.end();
  return flat;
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

// The rows into the sink, or into the picture's own bits.
bool CopyRows(const QImage& image, RasterImage& out, RasterSink* sink) {
  Shape(image, out);
  if (sink != nullptr && !sink->Begin(out)) return false;
  const auto rowBytes = static_cast<std::size_t>(out.rowBytes);
  if (sink == nullptr) out.bits.resize(rowBytes * out.height);
  for (int y = 0; y < out.height; ++y)
    CopyRow(image, y, rowBytes, sink != nullptr ? sink->Row(y) : out.bits.data() + rowBytes * y);
  return true;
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

// The reader's format name of the bytes; empty for none that is read here.
QByteArray ReaderFormat(std::string_view bytes) {
  if (StartsWith(bytes, "\xFF\xD8\xFF")) return QByteArrayLiteral("jpeg");
  if (StartsWith(bytes, "\x89PNG\r\n\x1A\n")) return QByteArrayLiteral("png");
  if (StartsWith(bytes, "BM")) return QByteArrayLiteral("bmp");
  return {};
}

}  // namespace

bool IsQtImage(std::string_view bytes) { return !ReaderFormat(bytes).isEmpty(); }

bool EncodeQtImage(const Bitmap& bitmap, QtImageFormat format, int quality, Resolution resolution,
                   std::string& bytes) {
  bytes.clear();
  const BitmapReader reader(bitmap);
  QImage image = reader.Whole();
  if (image.isNull()) return false;
  if (resolution.Given()) {
    // A count per metre is what PNG holds; Qt's JPEG writer gives JFIF's dots per centimetre
    // where both counts are whole hundreds, else the nearest dots per inch.
    image.setDotsPerMeterX(Resolution::MetreCount(resolution.x));
    image.setDotsPerMeterY(Resolution::MetreCount(resolution.y));
  }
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
  const bool copied = CopyRows(normal, out, sink);
  ReadJfifResolution(bytes, out.resolution);
  return copied ? DecodeFault::kNone : DecodeFault::kMemory;
}

}  // namespace platform
