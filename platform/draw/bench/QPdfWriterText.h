// Text written into a PDF file by Qt's own writer, as a Qt program prints a page: QPdfWriter,
// a QPainter on it and drawText a line at a time. The peer of the benchmarks that draw text
// into the PDF device through the drawing interface.
#pragma once

#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <string>
#include <string_view>

#include "platform/Big5.h"
#include "platform/draw/GuiApplication_p.h"
#include "platform/draw/bench/QPainterText.h"

namespace platform::bench {

class QPdfWriterText {
 public:
  /// A document written into `path` at `dpi` dots per inch, pages of `width` x `height`
  /// dots without margins, as the PDF device makes them.
  QPdfWriterText(const std::string& path, int dpi, int width, int height)
      : writer_(QString::fromStdString(path)) {
    EnsureGuiApplication();
    writer_.setResolution(dpi);
    writer_.setPageMargins(QMarginsF(0, 0, 0, 0));
    const double toPoints = 72.0 / dpi;
    writer_.setPageSize(QPageSize(QSizeF(width * toPoints, height * toPoints), QPageSize::Point,
                                  QString(), QPageSize::ExactMatch));
  }
  QPdfWriterText(const QPdfWriterText&) = delete;
  QPdfWriterText& operator=(const QPdfWriterText&) = delete;

  /// Starts the first page, or the next one.
  bool StartPage() {
    if (painter_.isActive()) return writer_.newPage();
    if (!painter_.begin(&writer_)) return false;
    painter_.setPen(Qt::black);
    return true;
  }

  /// The font of the lines that follow (QPainterText::MakeFont).
  void SetFont(const QFont& font) {
    painter_.setFont(font);
    ascent_ = font.pixelSize() * 0.8;
  }

  /// Big5 text with the top of its line at (x, y).
  void DrawText(int x, int y, std::string_view big5) {
    painter_.drawText(QPointF(x, y + ascent_), QString::fromStdString(Big5ToUtf8(big5)));
  }

  /// Ends the document: the file is written.
  bool Finish() { return painter_.end(); }

 private:
  QPdfWriter writer_;
  QPainter painter_;
  double ascent_ = 0;
};

}  // namespace platform::bench
