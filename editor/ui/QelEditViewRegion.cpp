// What the document view alone has of the page and region modes: the waiting elements placed
// on the current page, a region moved to another page, and the paper print preview offsets.
#include <cstdint>

#include "base/Error.h"
#include "base/ui/IntegerInput.h"
#include "content/DocData.h"
#include "content/OleObjectList.h"
#include "docfile/QRNPaper.h"
#include "editor/ui/QelEditView.h"
#include "render/GraphFileList.h"
#include "render/ImageData.h"
#include "render/ImageList.h"
#include "render/ZVFile.h"
#include "text/OleObject.h"

namespace {

/// An element that could not be placed: its error shown and the element deleted.
template <typename Element>
void DropUnplaced(Element*& element) {
  if (!HasError()) SetErrorCode(ERR_NO_MEMORY);
  static_cast<void>(ShowError());
  delete element;
  element = nullptr;
}

}  // namespace

// --- placing -------------------------------------------------------------------------------------

bool QelEditView::PlacePendingElement(int x, int y) {
  const int mode = currentMode;
  DocData* page = document.GetOrAddPageGraphics(currentPage);
  bool placed = false;
  if (page != nullptr) {
    ClearError();
    if (mode == 1401 && pendingImage != nullptr) {
      Object* record = OpenAddRecord(mode);
      pendingImage->SetPosition(x, y);
      placed = page->GetPictureLayer().Append(pendingImage);
      if (!placed) CancelAddRecord(record);
    } else if (mode == 1402 && pendingGraphFile != nullptr) {
      Object* record = OpenAddRecord(mode);
      pendingGraphFile->SetPosition(x, y);
      placed = page->GetGraphFiles().Append(pendingGraphFile);
      if (!placed) CancelAddRecord(record);
    } else if (mode == 1410 && pendingOle != nullptr) {
      Object* record = OpenAddRecord(mode);
      pendingOle->UpdateExtent();
      pendingOle->SetPosition(x, y);
      placed = page->GetOleObjects().Add(pendingOle);
      if (placed) pendingOle->SetChanged();  // noticed by the objects' change check
      if (!placed) CancelAddRecord(record);
    }
  }
  if (placed) {
    pendingImage = nullptr;
    pendingGraphFile = nullptr;
    pendingOle = nullptr;
  } else {
    if (mode == 1401) DropUnplaced(pendingImage);
    if (mode == 1402) DropUnplaced(pendingGraphFile);
    if (mode == 1410) DropUnplaced(pendingOle);
  }
  SetMode(kTextEditing);
  return placed && mode != 1410;
}

bool QelEditView::PlacePendingContent(int dx, int dy) {
  DocData* content = pendingContent.content;
  DocData* page = document.GetOrAddPageGraphics(currentPage);
  bool placed = false;
  if (content != nullptr && page != nullptr) {
    ClearError();
    RecordUndo(1742);  // the whole document, as it was before the paste
    placed = page->AppendCopyOf(*content, dx, dy, GetContentFonts());
    if (!placed) {
      if (!HasError()) SetErrorCode(ERR_NO_MEMORY);
      static_cast<void>(ShowError());
    }
  }
  pendingContent.Reset();
  SetMode(kTextEditing);
  return placed;
}

bool QelEditView::MoveRegionToPage(int left, int top, int right, int bottom) {
  int box[4] = {};
  if (!ContentInBox(left, top, right, bottom, box)) return false;
  std::int32_t target = currentPage;
  if (!InputInteger(this, target, 1, 30000, "移至第", "頁", "移動指定區域資料到某頁") ||
      target == currentPage)
    return false;
  DocData* targetPage = document.GetOrAddPageGraphics(target);
  DocData* page = GetPageContent();
  if (targetPage == nullptr || page == nullptr) return false;
  RecordUndo(1860, target);
  ClearError();
  if (page->CopyRegion(box[0], box[1], box[2], box[3], 0, 0, GetContentFonts(), targetPage,
                       false)) {
    page->DeleteInRect(box[0], box[1], box[2], box[3]);
  } else {
    if (!HasError()) SetErrorCode(ERR_NO_MEMORY);
    static_cast<void>(ShowError());
  }
  return true;
}

QRNFileData* QelEditView::PrintPreviewSheet() {
  return printPreview ? PaperToDraw(currentPage, true) : nullptr;
}
