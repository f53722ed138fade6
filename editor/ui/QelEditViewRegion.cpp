// What the document view alone has of the page and region modes: a region moved to another
// page, the paper print preview offsets, and the wording of the question before an object
// shrinks.
#include <cstdint>

#include "base/Error.h"
#include "base/ui/IntegerInput.h"
#include "content/DocData.h"
#include "docfile/QRNPaper.h"
#include "editor/CommandIds.h"
#include "editor/ui/QelEditView.h"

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
  RecordUndo(cmd::kRegionToPage, target);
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

const char* QelEditView::ObjectShrinkQuestion() const {
  return "圖表縮小的比例太大，會造成將來再放大時資料有誤差，\n是否仍要縮小？";
}
