// Another program's copy on the desktop's clipboard, for the tests of the programs that read
// it (which never include Qt themselves). Under Qt's offscreen platform the application's own
// clipboard stands for the desktop's: what is put there without our mark is another
// program's copy, as an X program's would be.
#pragma once

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdint>
#include <string>

#include "platform/draw/GuiApplication_p.h"

namespace platform::test {

/// Another program copies plain text (UTF-8).
inline void CopyTextElsewhere(const std::string& utf8) {
  if (EnsureGuiApplication()) QGuiApplication::clipboard()->setText(QString::fromStdString(utf8));
}

/// Another program copies a picture of `width` x `height` pixels, its left half `leftArgb`
/// and its right half `rightArgb` (0xAARRGGBB, so that transparency can be given).
inline void CopyPictureElsewhere(int width, int height, std::uint32_t leftArgb,
                                 std::uint32_t rightArgb) {
  if (!EnsureGuiApplication()) return;
  QImage picture(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.setPixel(x, y, x < width / 2 ? leftArgb : rightArgb);
  }
  QGuiApplication::clipboard()->setImage(picture);
}

/// The program that owned the desktop's clipboard ends: the clipboard holds nothing.
inline void DesktopClipboardOwnerEnds() {
  if (EnsureGuiApplication()) QGuiApplication::clipboard()->clear();
}

/// The desktop clipboard's plain text, UTF-8.
inline std::string DesktopClipboardText() {
  if (!EnsureGuiApplication()) return {};
  return QGuiApplication::clipboard()->text().toStdString();
}

/// The colour (0xRRGGBB) of a pixel of a picture file; 0xFFFFFFFF when it cannot be read.
inline std::uint32_t PictureFilePixel(const std::string& path, int x, int y) {
  const QImage picture(QString::fromStdString(path));
  if (picture.isNull() || !picture.valid(x, y)) return 0xFFFFFFFF;
  return picture.pixel(x, y) & 0xFFFFFF;
}

}  // namespace platform::test
