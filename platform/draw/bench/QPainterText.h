// Text drawn by Qt's own painter on an image, as a Qt program draws a page: a QFont of
// families in order of preference and drawText a line at a time. The peer of the benchmarks
// that draw text through the drawing interface.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Big5.h"
#include "platform/draw/GuiApplication_p.h"

namespace platform::bench {

class QPainterText {
 public:
  /// A white page of `width` x `height` pixels.
  QPainterText(int width, int height) {
    EnsureGuiApplication();
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(Qt::white);
    painter_.begin(&image_);
    painter_.setPen(Qt::black);
  }
  ~QPainterText() { painter_.end(); }
  QPainterText(const QPainterText&) = delete;
  QPainterText& operator=(const QPainterText&) = delete;

  /// Makes a font and returns its number for SetFont: the first of the families that has a
  /// character draws it. Glyphs are drawn unsmoothed and unhinted, as the drawing interface
  /// draws them on images.
  int AddFont(const std::vector<std::string>& families, int pixelSize, bool bold) {
    fonts_.push_back(MakeFont(families, pixelSize, bold));
    return static_cast<int>(fonts_.size()) - 1;
  }

  /// The font AddFont makes, for a painter of another device.
  static QFont MakeFont(const std::vector<std::string>& families, int pixelSize, bool bold) {
    QStringList names;
    for (const std::string& family : families) names << QString::fromStdString(family);
    QFont font;
    font.setFamilies(names);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
  }

  void SetFont(int font) {
    painter_.setFont(fonts_[static_cast<std::size_t>(font)]);
    ascent_ = fonts_[static_cast<std::size_t>(font)].pixelSize() * 0.8;
  }

  /// Big5 text with the top of its line at (x, y).
  void DrawText(int x, int y, std::string_view big5) {
    painter_.drawText(QPointF(x, y + ascent_), QString::fromStdString(Big5ToUtf8(big5)));
  }

  /// Pixels that are not white.
  long InkPixels() const {
    long count = 0;
    for (int y = 0; y < image_.height(); ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
      for (int x = 0; x < image_.width(); ++x) count += (row[x] & 0xFFFFFF) != 0xFFFFFF;
    }
    return count;
  }

 private:
  QImage image_;
  QPainter painter_;
  std::vector<QFont> fonts_;
  double ascent_ = 0;
};

}  // namespace platform::bench
