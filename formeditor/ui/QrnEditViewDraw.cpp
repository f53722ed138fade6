// The form drawn into any drawing interface: on the screen with the caret cell's outline,
// into the printer and the page recorder in black where the settings ask for it, moved by
// the printer's offset and with the file name printed when the print dialog asked for it.
#include <memory>
#include <string>

#include "content/TableFrame.h"
#include "content/TableList.h"
#include "editor/ui/FormPrinterSheet.h"
#include "formeditor/PrintedFileName.h"
#include "formeditor/ui/QrnEditView.h"
#include "render/GDI.h"
#include "render/PrinterTable.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"

namespace {

/// The cell the printed file name goes into, when the form has one.
constexpr char kFileNameCell[] = "文案卷檔名";
/// Line alignment and character size of the printed file name.
constexpr int kFileNameAlignment = 2;
constexpr int kFileNameSize = 25;

}  // namespace

void QrnEditView::Draw(GDI& gdi) {
  FontData* previous = gdi.SetFontData(GetContentFonts());
  gdi.SetCodeConversion(form.GetFootnoteType(), form.GetDisplayType());
  // The preview draws as the printer will, only what the printer can print.
  const bool previewOnScreen = printPreview && gdi.IsScreen();
  if (previewOnScreen) {
    gdi.SetScreen(false);
    const platform::Rect area = PrintableAreaOfForm(form);
    gdi.SetClip(area.left, area.top, area.right - 1, area.bottom - 1);
  }
  int dx = 0, dy = 0;
  if (!gdi.IsScreen()) {
    gdi.SetMonoLines(settings.colorBlack);
    gdi.SetMonoText(settings.wordColorBlack);
    PrintOffset(dx, dy);
  }
  form.DrawPaper(gdi, dx, dy);
  if (!gdi.IsScreen() && printFileNameOption == 1) DrawFileName(gdi, dx, dy);
  if (gdi.IsScreen() && Caret().text != nullptr && Caret().InCellText())
    static_cast<FrameText*>(Caret().text)->DrawFrameOutline(gdi);
  if (gdi.IsScreen()) DrawPickNumbers(gdi);
  if (gdi.IsScreen() && MouseTools().cellPickActive && GetMode() == kSetOrders)
    form.GetTables().DrawFieldNumbers(gdi);
  if (previewOnScreen) {
    gdi.ResetClip();
    gdi.SetScreen(true);
  }
  gdi.SetFontData(previous);
}

void QrnEditView::PrintOffset(int& dx, int& dy) const { PrintOffsetOfForm(form, dx, dy); }

void QrnEditView::DrawFileName(GDI& gdi, int dx, int dy) {
  const std::string text =
      PrintedFileName(filePath, displayName, {settings.printExternName, settings.printNamePath});
  TableFrame* cell = form.GetTables().FindCellByName(kFileNameCell, true);
  std::unique_ptr<FrameText> mark(DrawFieldFrame(cell, text.c_str(), kFileNameAlignment));
  if (mark == nullptr) return;
  if (cell == nullptr) {
    // Below the content, across the rest of the page, in small plain characters.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 0, height = 0;
    form.GetBounds(x1, y1, x2, y2);
    GetPageSize(width, height);
    mark->SetRect(x1 + 10, y2 + 20, width - 50, height);
    for (std::int32_t i = 0; i < mark->GetCount(); ++i) {
      BaseWord* word = mark->At(i);
      word->SetSize(kFileNameSize);
      word->SetScale(100);
      word->SetStyle(0);
      word->SetRotation(0);
    }
    mark->InvalidateFrom(0);
  }
  const std::int32_t last = mark->GetCount() - 1;
  if (last < 0) return;
  mark->Layout(GetContentFonts(), 0);
  mark->Draw(gdi, dx, dy, 0, last, false);
}
