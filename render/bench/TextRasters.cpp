#include "render/bench/TextRasters.h"

#include <memory>

#include "base/Memory.h"
#include "platform/print/FakeCatalogue.h"
#include "platform/print/PrinterCatalogue.h"
#include "platform/print/PrinterDevice.h"
#include "render/BaseImage.h"
#include "render/ImageGDI.h"
#include "render/PrintGDI.h"
#include "render/PrinterTable.h"
#include "render/ZVGDI.h"
#include "render/bench/TextPageDrawing.h"
#include "render/bench/TextPages.h"

namespace {

constexpr int kDpi = 300;

/// The printers of the run: no queues, only the file printer writing into `path`.
int FilePrinter(const std::string& path) {
  platform::SetPrinterCatalogue(std::make_unique<platform::FakeCatalogue>());
  ResetPrinterTable();
  platform::SetPrintFileHook(
      [path](std::string_view, const platform::PrintFileContext&) { return path; });
  return GetPrinterCount() - 1;
}

bool PrintPage(PrintGDI& output, const textbench::TextPage& page, bool first) {
  Memory record;
  ZVGDI recorder;
  if (!recorder.Open(&record)) return false;
  textbench::DrawPage(recorder, page, textbench::Fonts::One);
  return recorder.Close() && (first || output.StartPage()) && output.OpenPageFile(&record) &&
         output.PlayAll() && output.EndPage();
}

/// Whether a row in the first line of text has a dark pixel.
bool HasInk(const BaseImage& image) {
  int width = 0;
  int rows = 0;
  image.GetSize(width, rows);
  const int y = textbench::kMargin * kDpi / 254 + 20;
  if (image.GetType() != IMAGE_8BIT || y >= rows) return false;
  const unsigned char* row = image.GetRows()[y];
  for (int x = 0; x < width; ++x)
    if (row[x] < 128) return true;
  return false;
}

}  // namespace

int WriteTextPagesPdf(const std::string& path) {
  textbench::Faces();
  PageSettings settings;
  settings.printer = FilePrinter(path);
  PrintGDI output;
  if (!output.StartDoc("text pages", settings, 1)) return 1;
  bool first = true;
  for (const textbench::TextPage& page : textbench::TextPages()) {
    if (!PrintPage(output, page, first)) return 1;
    first = false;
  }
  return output.EndDoc() ? 0 : 1;
}

int RasterTextPages() {
  textbench::Faces();
  // One page image and one raster for all pages, as a preview or an image output uses them.
  ImageGDI gdi;
  BaseImage image;
  for (const textbench::TextPage& page : textbench::TextPages()) {
    if (!gdi.Setup(0, nullptr, kDpi, kDpi, ImageGDI::kGrey, 0, 0, textbench::kPageWidth,
                   textbench::kPageHeight))
      return 1;
    textbench::DrawPage(gdi, page, textbench::Fonts::One);
    if (!gdi.Finish(&image) || !HasInk(image)) return 1;
  }
  return 0;
}
