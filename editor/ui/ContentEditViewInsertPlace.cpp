// What waits for the mouse: an image, graphic file or object read in without a caret text, and
// pasted page content. The first move picks it up, the release places it on the page; a
// cancel or a print run drops it.
#include "base/Error.h"
#include "content/DocData.h"
#include "content/OleObjectList.h"
#include "editor/CommandIds.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/ContentObjectInserts.h"
#include "editor/ui/MoveBoxPuller.h"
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

bool ContentEditView::PickUpPendingElement(int x, int y) {
  int box[4] = {};
  const int mode = ObjectInserts().PendingElementBox(box);
  if (mode == 0) return false;
  SetTracker(new MoveBoxPuller(this, box[0], box[1], box[2], box[3], x, y), x, y);
  SetMode(mode);
  return true;
}

bool ContentEditView::PlacePendingElement(int x, int y) {
  const int mode = tools.mode;
  DocData* page = GetOrAddPageContent();
  bool placed = false;
  if (page != nullptr) {
    ClearError();
    if (mode == cmd::kReadImage && ObjectInserts().pendingImage != nullptr) {
      Object* record = OpenAddRecord(mode);
      ObjectInserts().pendingImage->SetPosition(x, y);
      placed = page->GetPictureLayer().Append(ObjectInserts().pendingImage);
      if (!placed) CancelAddRecord(record);
    } else if (mode == cmd::kReadGraphicFile && ObjectInserts().pendingGraphFile != nullptr) {
      Object* record = OpenAddRecord(mode);
      ObjectInserts().pendingGraphFile->SetPosition(x, y);
      placed = page->GetGraphFiles().Append(ObjectInserts().pendingGraphFile);
      if (!placed) CancelAddRecord(record);
    } else if (mode == cmd::kInsertObject && ObjectInserts().pendingOle != nullptr) {
      Object* record = OpenAddRecord(mode);
      ObjectInserts().pendingOle->UpdateExtent();
      ObjectInserts().pendingOle->SetPosition(x, y);
      placed = page->GetOleObjects().Add(ObjectInserts().pendingOle);
      if (placed) ObjectInserts().pendingOle->SetChanged();  // noticed by the objects' change check
      if (!placed) CancelAddRecord(record);
    }
  }
  if (placed) {
    ObjectInserts().pendingImage = nullptr;
    ObjectInserts().pendingGraphFile = nullptr;
    ObjectInserts().pendingOle = nullptr;
  } else {
    if (mode == cmd::kReadImage) DropUnplaced(ObjectInserts().pendingImage);
    if (mode == cmd::kReadGraphicFile) DropUnplaced(ObjectInserts().pendingGraphFile);
    if (mode == cmd::kInsertObject) DropUnplaced(ObjectInserts().pendingOle);
  }
  SetMode(kTextEditing);
  return placed && mode != cmd::kInsertObject;
}

bool ContentEditView::PlacePendingContent(int dx, int dy) {
  DocData* content = GetPendingContent();
  DocData* page = GetOrAddPageContent();
  bool placed = false;
  if (content != nullptr && page != nullptr) {
    ClearError();
    RecordUndo(cmd::kPaste);  // the whole content, as it was before the paste
    placed = page->AppendCopyOf(*content, dx, dy, GetContentFonts());
    if (!placed) {
      if (!HasError()) SetErrorCode(ERR_NO_MEMORY);
      static_cast<void>(ShowError());
    }
  }
  DropPendingContent();
  SetMode(kTextEditing);
  return placed;
}
