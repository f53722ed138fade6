// The PDF device: QPdfWriter into a QSaveFile, so the file appears only when complete.
#include "platform/draw/PdfDevice.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSizeF>
#include <QString>

#include <string>

#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "platform/draw/GuiApplication_p.h"
#include "platform/draw/PainterEngine_p.h"

namespace platform {

// Turns a sequence of pages into one PDF by pointing the inherited painter engine at a writer
// whose output goes to a temporary file. A document is open while `writer` exists, and `pages`
// decides whether a page begins painting or continues it. The engine must stop before the writer
// is destroyed, and the writer must go before its file; both ways of ending a document keep this
// order.
struct PdfDevice::Impl {
  int dpi = 600;
  std::unique_ptr<QSaveFile> file;
  std::unique_ptr<QPdfWriter> writer;
  Size page;
  bool pageOpen = false;
  int pages = 0;
};

PdfDevice::PdfDevice(int dpi)
    : PainterDevice(PaintSurface::Vector), impl_(std::make_unique<Impl>()) {
  EnsureGuiApplication();
  if (dpi > 0) impl_->dpi = dpi;
}

PdfDevice::~PdfDevice() { AbortDocument(); }

DeviceCaps PdfDevice::Caps() const {
  return {impl_->dpi, impl_->dpi, false, impl_->page.width, impl_->page.height};
}

bool PdfDevice::StartDocument(std::string_view big5Path, std::string_view big5Title) {
  if (impl_->writer) return false;
  const std::string path = NativePath(big5Path);
  if (path.empty()) return false;
  // Held locally until it opens, so a failure leaves no half-started document behind.
  auto file = std::make_unique<QSaveFile>(QString::fromStdString(path));
  if (!file->open(QIODevice::WriteOnly)) return false;
  impl_->writer = std::make_unique<QPdfWriter>(file.get());
  impl_->file = std::move(file);
  impl_->writer->setResolution(impl_->dpi);
  impl_->writer->setPageMargins(QMarginsF(0, 0, 0, 0));
  impl_->writer->setTitle(QString::fromStdString(Big5ToUtf8(big5Title)));
  impl_->pages = 0;
  impl_->page = {};
  return true;
}

bool PdfDevice::StartPage(Size size) {
  if (!impl_->writer || impl_->pageOpen || size.width <= 0 || size.height <= 0) return false;
  // Points are 1/72 inch: at 600 dpi, 4960 dots become 4960 * 72 / 600 = 595.2 points.
  const double toPoints = 72.0 / impl_->dpi;
  const QPageSize pageSize(QSizeF(size.width * toPoints, size.height * toPoints), QPageSize::Point,
                           QString(), QPageSize::ExactMatch);
  if (!impl_->writer->setPageSize(pageSize)) return false;
  // The writer supplies the first page itself when painting begins; calling newPage here would
  // leave a blank one in front.
  if (impl_->pages == 0) {
    if (!Engine().Begin(impl_->writer.get())) return false;
  } else {
    if (!impl_->writer->newPage()) return false;
    Engine().ReapplyClip();
    Engine().SetDrawing(true);
  }
  impl_->page = size;
  impl_->pageOpen = true;
  // Counted only once opened, so if the first page fails EndDocument still sees 0 and abandons the
  // file.
  ++impl_->pages;
  return true;
}

bool PdfDevice::EndPage() {
  if (!impl_->pageOpen) return false;
  Engine().SetDrawing(false);
  impl_->pageOpen = false;
  return true;
}

bool PdfDevice::EndDocument() {
  if (!impl_->writer) return false;
  if (impl_->pageOpen) static_cast<void>(EndPage());
  if (impl_->pages == 0) {
    AbortDocument();
    return false;
  }
  Engine().End();
  impl_->writer.reset();
  // Commit renames the temporary file over the target, and fails if an earlier write did.
  const bool written = impl_->file->commit();
  impl_->file.reset();
  return written;
}

// Also runs from the destructor with nothing started, so each step has to accept that.
void PdfDevice::AbortDocument() {
  Engine().End();
  impl_->writer.reset();
  if (impl_->file) impl_->file->cancelWriting();
  impl_->file.reset();
  impl_->pageOpen = false;
}

}  // namespace platform
