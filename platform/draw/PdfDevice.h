// A drawing device that prints into a PDF file: documents of pages, each with its own size.
#pragma once

#include <memory>
#include <string_view>

#include "platform/draw/PainterDevice.h"

namespace platform {

/// Coordinates are dots at the device's resolution from the top-left corner of the page.
/// Drawing outside a page (before StartPage or after EndPage) draws nothing; the drawing
/// state stays from page to page.
class PdfDevice final : public PainterDevice {
 public:
  /// A non-positive resolution is taken as 600 dots per inch.
  explicit PdfDevice(int dpi = 600);
  /// An unfinished document is abandoned as by AbortDocument.
  ~PdfDevice() override;

  /// Not a raster device; the size is that of the current page (0 x 0 before the first).
  DeviceCaps Caps() const override;

  /// Starts a document that EndDocument writes to `big5Path` with the title `big5Title`.
  /// False when a document is already started or the file cannot be created.
  [[nodiscard]] bool StartDocument(std::string_view big5Path, std::string_view big5Title);
  /// Starts a page of `size` dots. False outside a document, inside a page, or for a size
  /// that is not positive.
  [[nodiscard]] bool StartPage(Size size);
  [[nodiscard]] bool EndPage();
  /// Ends an open page and writes the file, replacing an older one in one step. False
  /// when no document was started, the document has no page (nothing is written), or the
  /// file cannot be written.
  [[nodiscard]] bool EndDocument();
  /// Abandons the document: nothing is written and an older file stays as it was.
  void AbortDocument();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
