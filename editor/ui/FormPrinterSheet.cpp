/*
 * Answers questions about a form's printer sheet by passing the form's own settings to the printer
 * table. The functions that take a form each read its settings anew, so nothing is cached and a
 * changed form counts from the next call. The other two work on plain rectangles.
 */
#include "editor/ui/FormPrinterSheet.h"

#include "docfile/QRNFileData.h"
#include "render/GDI.h"
#include "render/PrinterTable.h"

namespace {

// Joins the form's two reads in one object. The member initialisers run before the constructor
// body, so the getters write over zeros.
struct FormPrinterChoice {
  explicit FormPrinterChoice(const QRNFileData& form) {
    form.GetPrinterSettings(printer, chosenPaper, chosenOrientation, bin);
    form.GetPaperSize(sizeCode, width, height, orientation);
  }
  int printer = 0, chosenPaper = 0, chosenOrientation = 0, bin = 0;
  int sizeCode = 0, width = 0, height = 0, orientation = 0;
};

}  // namespace

void PrinterSheetOfForm(const QRNFileData& form, int& width, int& height, int& orientation) {
  const FormPrinterChoice at(form);
  GetPrinterPaperSize(at.printer, at.sizeCode, at.width, at.height, at.orientation, at.chosenPaper,
                      at.chosenOrientation, width, height, orientation);
}

platform::Rect PrintableAreaOfForm(const QRNFileData& form) {
  const FormPrinterChoice at(form);
  int x = 0, y = 0, w = 0, h = 0;
  GetPrintableArea(at.printer, at.chosenPaper, at.chosenOrientation, at.bin, at.sizeCode, at.width,
                   at.height, at.orientation, x, y, w, h);
  // Origin and size become edges: x 50 with width 2000 gives a right edge of 2050.
  return {x, y, x + w, y + h};
}

void PrintOffsetOfForm(const QRNFileData& form, int& dx, int& dy) {
  const FormPrinterChoice at(form);
  GetPrintOffset(at.printer, at.sizeCode, at.width, at.height, at.orientation, at.chosenPaper,
                 at.chosenOrientation, dx, dy);
}

bool ReachesOutsidePrintableArea(const platform::Rect& content, const platform::Rect& area) {
  return content.left < area.left || content.top < area.top || content.right > area.right ||
         content.bottom > area.bottom;
}

void DrawOutline(GDI& gdi, const platform::Rect& rect) {
  // The first corner is repeated as the fifth point, so four passes reading i + 1 close the
  // outline and stay inside the arrays.
  const int xs[] = {rect.left, rect.right, rect.right, rect.left, rect.left};
  const int ys[] = {rect.top, rect.top, rect.bottom, rect.bottom, rect.top};
  for (int i = 0; i < 4; ++i)
    gdi.DrawLine(xs[i], ys[i], xs[i + 1], ys[i + 1], 0, BaseGDI::kSolidPen, 0, nullptr, nullptr);
}
