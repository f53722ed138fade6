// Qt's own image readers on the bytes of an image file: an outside check for the tests of the
// system's image readers and writers, which include no Qt themselves.
#pragma once

#include <QByteArray>
#include <QImage>
#include <string>

#include "platform/draw/DrawTypes.h"
#include "testsupport/draw/PdfPages.h"

namespace platform::test {

/// The picture Qt reads from `bytes` as `format` ("BMP", "GIF", ...); an empty image when Qt
/// cannot read it.
inline Image ReadImageWithQt(const std::string& bytes, const char* format) {
  const QImage read =
      QImage::fromData(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), format);
  Image image;
  if (read.isNull()) return image;
  image.width = read.width();
  image.height = read.height();
  for (int y = 0; y < read.height(); ++y)
    for (int x = 0; x < read.width(); ++x) {
      const QRgb c = read.pixel(x, y);
      image.pixels.push_back(Rgb(qRed(c), qGreen(c), qBlue(c)));
    }
  return image;
}

}  // namespace platform::test
