// The JPEG writer: the bitmap read into a Qt image, then written by Qt's "jpeg" plugin.
#include "platform/draw/JpegWriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

#include "platform/draw/BitmapReader_p.h"
#include "platform/draw/Resolution.h"

namespace platform {

bool EncodeJpeg(const Bitmap& bitmap, int dpi, std::string& bytes) {
  bytes.clear();
  const BitmapReader reader(bitmap);
  QImage image = reader.Whole();
  if (image.isNull()) return false;
  if (dpi > 0) {
    const int perMetre = Resolution::MetreCount(dpi);
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
  }
  QByteArray encoded;
  QBuffer buffer(&encoded);
  if (!buffer.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&buffer, QByteArrayLiteral("jpeg"));
  if (!writer.write(image)) return false;
  bytes.assign(encoded.constData(), static_cast<std::size_t>(encoded.size()));
  return true;
}

}  // namespace platform
