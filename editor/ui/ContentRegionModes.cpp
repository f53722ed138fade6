// The modes that act on the whole page or on the content inside a dragged box: clipboard,
// moving, sizing, arranged copies and the zoom box; placing and another page are the views' own.
#include "editor/ui/ContentRegionModes.h"

#include <algorithm>
#include <cstdint>

#include "base/Error.h"
#include "base/ui/InputPositionDialog.h"
#include "base/ui/IntegerInput.h"
#include "content/BaseGraph.h"
#include "content/DocData.h"
#include "content/OleObjectList.h"
#include "content/Table.h"
#include "content/TableHLine.h"
#include "content/TableVLine.h"
#include "dialogs/ui/ArrangeParamInput.h"
#include "docfile/QRNFileData.h"
#include "editor/ArrangePlan.h"
#include "editor/CommandIds.h"
#include "editor/MouseModeTable.h"
#include "editor/SizingFactors.h"
#include "editor/ui/ContentAdjustModes.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/FixedBoxPuller.h"
#include "editor/ui/FormPrinterSheet.h"
#include "editor/ui/MoveBoxPuller.h"
#include "editor/ui/ScaleBoxPuller.h"
#include "platform/MessageBox.h"
#include "render/GraphFileList.h"
#include "render/ImageData.h"
#include "render/ImageList.h"
#include "render/PrinterTable.h"
#include "render/ZVFile.h"
#include "text/OleObject.h"

namespace {

// Both questions warn that so strong a shrink brings errors when the content is enlarged again
// later. SizePage asks this one and SizeRegion the next, each only when SizingFactorsFor sets
// asksShrink.
constexpr const char* kPageShrinkQuestion =
    "整頁縮小的比例太大，會造成將來再放大時有誤差，\n是否仍要縮小？";
constexpr const char* kRegionShrinkQuestion =
    "區域縮小的比例太大，會造成將來再放大時有誤差，\n是否仍要縮小？";

// True only for OK; any other answer is a refusal. The callers ask before RecordUndo, so a refusal
// leaves neither a change nor an undo step behind.
bool AskToGoOn(const char* question) {
  return platform::ShowMessageBox(
             question, "注意", platform::MB_OKCANCEL | platform::MB_ICONQUESTION) == platform::IDOK;
}

}  // namespace

// Needs at least one point in xs and ys. contentChanged is written only where an action returns a
// result; cancelled dialogs, the print offset and the zoom leave the caller's value as it was.
void ContentRegionModes::FinishPageDrag(int count, const int* xs, const int* ys,
                                        bool& contentChanged) {
  MouseToolState& tools = view.MouseTools();
  const int mode = tools.mode;
  const int x0 = xs[0], y0 = ys[0];
  // A press without a drag gives one point; the second then falls on the first, so every
  // displacement is 0 and the move methods do nothing.
  const int x1 = count > 1 ? xs[1] : x0, y1 = count > 1 ? ys[1] : y0;
  // Box modes need sorted edges, while moves need the signed difference. A drag from (300, 200) to
  // (100, 250) gives the box 100, 200, 300, 250 but a move of -200, 50.
  const int left = std::min(x0, x1), top = std::min(y0, y1);
  const int right = std::max(x0, x1), bottom = std::max(y0, y1);
  int box[4] = {};
  using mouse_mode::Finish;
  switch (mouse_mode::Find(mode).finish) {
    case Finish::PlacePending:
      contentChanged = view.PlacePendingElement(x1, y1);
      return;
    case Finish::PlaceContent:
      contentChanged = view.PlacePendingContent(x1 - x0, y1 - y0);
      return;
    case Finish::CutOrCopyBox:
      contentChanged = CutOrCopyRegion(left, top, right, bottom);
      return;
    case Finish::MovePage:
      // With a print preview sheet the same drag shifts the stored printing offset instead of the
      // content, so contentChanged is not touched.
      if (view.PrintPreviewSheet() != nullptr)
        static_cast<void>(MovePrintOffset(x1 - x0, y1 - y0));  // the content stays as it is
      else
        contentChanged = MovePageContent(x1 - x0, y1 - y0);
      return;
    case Finish::SizePage: {
      // The dialog starts with the present size and changes both numbers in place. The top-left
      // corner stays: a region from 100 to 700 with 900 typed as its width ends at 1000, and
      // SizePage is told not to move.
      std::int32_t width = tools.region[2] - tools.region[0],
                   height = tools.region[3] - tools.region[1];
      if (!InputPosition(&view, width, height, "整頁水平寬度：", "整頁垂直長度：",
                         "請輸入整頁要縮放的尺寸：", "輸入整頁尺寸"))
        return;
      contentChanged = SizePage(tools.region[0], tools.region[1], tools.region[0] + width,
                                tools.region[1] + height, false);
      return;
    }
    case Finish::ScalePage:
      // The new box exists only in the scaling tracker. With another tracker, or none, the cast
      // gives null and the page stays as it is.
      if (auto* scaler = dynamic_cast<ScaleBoxPuller*>(view.GetActivePuller())) {
        scaler->GetBoxEdges(box[0], box[1], box[2], box[3]);
        contentChanged = SizePage(box[0], box[1], box[2], box[3], true);
      }
      return;
    case Finish::ArrangeCopies:
      contentChanged = ArrangeCopies();
      return;
    case Finish::SizeRegion: {
      // The drag is narrowed to the content it holds, so the dialog offers the size of the content
      // and not that of the dragged box.
      if (!ContentInBox(left, top, right, bottom, box)) return;
      std::int32_t width = box[2] - box[0], height = box[3] - box[1];
      if (!InputPosition(&view, width, height, "區域水平寬度：", "區域垂直長度：",
                         "請輸入指定區域的資料尺寸：", "輸入區域資料尺寸"))
        return;
      contentChanged = SizeRegion(box, box[0], box[1], box[0] + width, box[1] + height, false);
      return;
    }
    case Finish::ArrangeRegion:
      // The box goes straight into tools.region because ArrangeCopies reads its source from there.
      if (!ContentInBox(left, top, right, bottom, tools.region)) return;
      contentChanged = ArrangeCopies();
      return;
    case Finish::RegionToPage:
      contentChanged = view.MoveRegionToPage(left, top, right, bottom);
      return;
    case Finish::ZoomToBox:
      // The zoom box serves one drag: the view returns to text editing at once, and the content is
      // not marked as changed.
      view.ZoomToRect(left, top, right, bottom);
      view.SetMode(ContentEditView::kTextEditing);
      return;
    default:
      return;
  }
}

// --- the clipboard, the whole page
// -------------------------------------------------------------------

bool ContentRegionModes::CutOrCopyRegion(int left, int top, int right, int bottom) {
  // Copying comes first in both modes, and a cut deletes only after the clipboard has taken the
  // content. A plain copy returns false since the page is unchanged.
  MouseToolState& tools = view.MouseTools();
  DocData* page = view.GetPageContent();
  if (page == nullptr) return false;
  ClearError();
  if (!page->CopySelectionToClipboard(left, top, right, bottom)) {
    static_cast<void>(ShowError());
    return false;
  }
  if (tools.mode != cmd::kCut) return false;
  // Text editing ends before the deletion, so the caret does not stay in a text that DeleteInRect
  // may remove.
  view.LeaveTextEditing();
  view.RecordUndo(cmd::kCut);
  page->DeleteInRect(left, top, right, bottom);
  return true;
}

bool ContentRegionModes::MovePageContent(int dx, int dy) {
  DocData* page = view.GetPageContent();
  // Checked before RecordUndo, so a click without a drag, or a move of an empty page, adds no undo
  // step.
  if ((dx == 0 && dy == 0) || page == nullptr || !page->HasContent()) return false;
  view.RecordUndo(ContentEditView::kPrintPreviewMove);
  page->MoveBy(dx, dy, view.GetContentFonts());
  return true;
}

// Reads the stored offset, adds the drag to it and writes the sum back: an offset of 5 moved by 12
// is stored as 17. There is no undo record because the page content is not touched.
bool ContentRegionModes::MovePrintOffset(int dx, int dy) {
  QRNFileData* paper = view.PrintPreviewSheet();
  if ((dx == 0 && dy == 0) || paper == nullptr) return false;
  int printer = 0, chosenPaper = 0, chosenOrientation = 0, bin = 0;
  int sizeCode = 0, width = 0, height = 0, orientation = 0;
  paper->GetPrinterSettings(printer, chosenPaper, chosenOrientation, bin);
  paper->GetPaperSize(sizeCode, width, height, orientation);
  int x = 0, y = 0;
  // The offset is looked up by printer, paper and orientation together. Reading and writing must
  // pass the same values, or the sum would land under another setting.
  GetPrintOffset(printer, sizeCode, width, height, orientation, chosenPaper, chosenOrientation, x,
                 y);
  const bool stored = SetPrintOffset(printer, sizeCode, width, height, orientation, chosenPaper,
                                     chosenOrientation, x + dx, y + dy);
  if (!stored) static_cast<void>(ShowError());
  view.InvalidatePage(0, 0, ContentEditView::kWholeView, ContentEditView::kWholeView);
  return stored;
}

// tools.region must already hold the page's present box: the factors compare its size with the new
// one, and the shift is measured from its corner.
bool ContentRegionModes::SizePage(int left, int top, int right, int bottom, bool move) {
  MouseToolState& tools = view.MouseTools();
  DocData* page = view.GetPageContent();
  if (page == nullptr) return false;
  const SizingFactors f =
      SizingFactorsFor(tools.region[2] - tools.region[0], tools.region[3] - tools.region[1],
                       right - left, bottom - top);
  if (f.asksShrink && !AskToGoOn(kPageShrinkQuestion)) return false;
  view.RecordUndo(static_cast<unsigned>(tools.mode));
  FontData* fonts = view.GetContentFonts();
  // A dragged box can have a new corner, so the content is shifted before it is scaled. A corner
  // going from (100, 100) to (120, 90) moves it by 20, -10. Typed sizes keep the corner and skip
  // this.
  if (move) page->MoveBy(left - tools.region[0], top - tools.region[1], fonts);
  page->Scale(f.fx, f.fy, fonts);
  return true;
}

// --- regions
// ---------------------------------------------------------------------------------------

bool ContentRegionModes::ContentInBox(int left, int top, int right, int bottom, int out[4]) {
  // GetBoundsInRect works on a local copy, so `out` keeps its old values when the result is false.
  // Callers rely on this when they pass tools.region itself.
  DocData* page = view.GetPageContent();
  if (page == nullptr) return false;
  int box[4] = {left, top, right, bottom};
  if (!page->GetBoundsInRect(box[0], box[1], box[2], box[3])) return false;
  std::copy(box, box + 4, out);
  return true;
}

// regionSelected separates the two drags. While it is false, the drag only chooses the region and
// changes no content; once it is true, the drag acts on the region kept in tools.region.
void ContentRegionModes::FinishRegionDrag(int count, const int* xs, const int* ys,
                                          bool& contentChanged) {
  MouseToolState& tools = view.MouseTools();
  const int x1 = count > 1 ? xs[1] : xs[0], y1 = count > 1 ? ys[1] : ys[0];
  if (!tools.regionSelected) {
    // The first drag chooses the region, shrunk to the content inside it.
    if (!ContentInBox(std::min(xs[0], x1), std::min(ys[0], y1), std::max(xs[0], x1),
                      std::max(ys[0], y1), tools.region)) {
      // Nothing lies in the box, so regionSelected stays false and the next drag chooses afresh.
      view.DeleteTracker();
      return;
    }
    tools.regionSelected = true;
    // The fixed box shows the narrowed region rather than the dragged one. Its edges are in page
    // coordinates, but SetTracker takes the point in device coordinates.
    view.SetTracker(new FixedBoxPuller(&view, tools.region[0], tools.region[1], tools.region[2],
                                       tools.region[3]),
                    view.ToDeviceX(x1), view.ToDeviceY(y1));
    return;
  }
  // Moving and copying need only the drag's displacement; scaling takes the finished edges from
  // its tracker, which may have moved the corner too.
  if (tools.mode == cmd::kMoveRegion) {
    contentChanged = MoveRegion(x1 - xs[0], y1 - ys[0]);
  } else if (tools.mode == cmd::kCopyRegion) {
    contentChanged = CopyRegion(x1 - xs[0], y1 - ys[0]);
  } else if (auto* scaler = dynamic_cast<ScaleBoxPuller*>(view.GetActivePuller())) {
    int box[4] = {};
    scaler->GetBoxEdges(box[0], box[1], box[2], box[3]);
    contentChanged = SizeRegion(tools.region, box[0], box[1], box[2], box[3], true);
  }
  view.DeleteTracker();  // the region stays chosen for a double click until the next press
}

void ContentRegionModes::TakeUpRegion(int x, int y) {
  MouseToolState& tools = view.MouseTools();
  // Needs an active puller. The old tracker is fed the press point until AddPoint returns true,
  // and only then is it deleted and replaced.
  while (!view.GetActivePuller()->AddPoint(x, y)) {
  }
  view.DeleteTracker();
  Puller* tracker = nullptr;
  // Copying shares the move box with moving, since both end in a displacement. Only scaling needs
  // the edges that ScaleBoxPuller gives to FinishRegionDrag.
  if (tools.mode == cmd::kScaleRegion)
    tracker = new ScaleBoxPuller(&view, tools.region[0], tools.region[1], tools.region[2],
                                 tools.region[3], x, y);
  else
    tracker = new MoveBoxPuller(&view, tools.region[0], tools.region[1], tools.region[2],
                                tools.region[3], x, y);
  view.SetTracker(tracker, x, y);
}

bool ContentRegionModes::MoveRegion(int dx, int dy) {
  MouseToolState& tools = view.MouseTools();
  DocData* page = view.GetPageContent();
  if ((dx == 0 && dy == 0) || page == nullptr) return false;
  view.RecordUndo(cmd::kMoveRegion);
  page->MoveInRect(tools.region[0], tools.region[1], tools.region[2], tools.region[3], dx, dy,
                   view.GetContentFonts());
  return true;
}

bool ContentRegionModes::CopyRegion(int dx, int dy) {
  MouseToolState& tools = view.MouseTools();
  DocData* page = view.GetPageContent();
  if ((dx == 0 && dy == 0) || page == nullptr) return false;
  view.RecordUndo(cmd::kCopyRegion);
  ClearError();
  // A failed copy is shown to the user, yet the result stays true because the undo step has
  // already been recorded.
  if (!page->CopyRegion(tools.region[0], tools.region[1], tools.region[2], tools.region[3], dx, dy,
                        view.GetContentFonts(), nullptr, false))
    static_cast<void>(ShowError());
  return true;
}

// `box` is the source and the other edges are the target. The typed size passes the box just
// measured, the second drag passes tools.region, so the source is not read from the tool state
// here.
bool ContentRegionModes::SizeRegion(const int box[4], int left, int top, int right, int bottom,
                                    bool move) {
  MouseToolState& tools = view.MouseTools();
  DocData* page = view.GetPageContent();
  if (page == nullptr) return false;
  const SizingFactors f =
      SizingFactorsFor(box[2] - box[0], box[3] - box[1], right - left, bottom - top);
  if (f.asksShrink && !AskToGoOn(kRegionShrinkQuestion)) return false;
  view.RecordUndo(static_cast<unsigned>(tools.mode));
  // Scaling and shift go in one call, because the source box must still select the content at its
  // old place. Without `move` both shifts are 0.
  page->ScaleInRect(box[0], box[1], box[2], box[3], f.fx, f.fy, move ? left - box[0] : 0,
                    move ? top - box[1] : 0, view.GetContentFonts());
  return true;
}

bool ContentRegionModes::ArrangeCopies() {
  MouseToolState& tools = view.MouseTools();
  DocData* page = view.GetPageContent();
  if (page == nullptr) return false;
  ArrangePlan plan;
  // A cancelled dialog and an empty plan both end here, before any question or undo record.
  if (!RunArrangeParamInput(&view, &plan.across, &plan.down, &plan.gapAcross, &plan.gapDown) ||
      plan.IsEmpty())
    return false;
  int pageWidth = 0, pageHeight = 0;
  view.GetPageSize(pageWidth, pageHeight);
  // Copies running off the paper are allowed, but only after the user agrees.
  if (!plan.Fits(tools.region[0], tools.region[1], tools.region[2], tools.region[3], pageWidth,
                 pageHeight) &&
      !AskToGoOn("排列複製結果將會超出紙張，\n是否確定繼續執行"))
    return false;
  view.RecordUndo(static_cast<unsigned>(tools.mode));
  ClearError();
  // Each copy is taken from the original region, not from the copy before it, and one undo step
  // covers them all. The first failure stops the loop; copies already made stay, so the result is
  // still true.
  for (const auto& [dx, dy] :
       plan.Offsets(tools.region[2] - tools.region[0], tools.region[3] - tools.region[1])) {
    if (!page->CopyRegion(tools.region[0], tools.region[1], tools.region[2], tools.region[3], dx,
                          dy, view.GetContentFonts(), nullptr, false)) {
      static_cast<void>(ShowError());
      break;
    }
  }
  return true;
}

// --- exact values by a double click
// ---------------------------------------------------------------

void ContentRegionModes::DoubleClickValues(bool& contentChanged) {
  // Rulings and the printing offset have their own dialogs and return early. The other modes find
  // a present corner, ask for a new one and pass the difference to the method that carries out the
  // move or copy.
  MouseToolState& tools = view.MouseTools();
  ViewSelection& selection = view.Selection();
  ContentAdjustModes& adjust = view.AdjustModes();
  const int mode = tools.mode;
  int left = 0, top = 0, right = 0, bottom = 0;
  if (mode == cmd::kMoveLine && selection.piece == nullptr &&
      (selection.hLine != nullptr || selection.vLine != nullptr)) {
    BaseTableHVLine* ruling = selection.hLine != nullptr
                                  ? static_cast<BaseTableHVLine*>(selection.hLine)
                                  : static_cast<BaseTableHVLine*>(selection.vLine);
    int low = 0, high = 0;
    // The table gives the limits for this ruling, and the input gets them as the range of the
    // typed position.
    ruling->GetTable()->GetLineLimits(ruling, low, high);
    std::int32_t position = ruling->GetPosition();
    const char* label = selection.hLine != nullptr ? "距上邊界（Ｙ）：" : "距左邊界（Ｘ）：";
    if (!InputCentimetres(&view, position, low, high, label)) return;
    // A horizontal ruling moves only in y and a vertical one only in x. From 500 to a typed 620,
    // the move is (0, 120) or (120, 0).
    const int delta = position - ruling->GetPosition();
    contentChanged = adjust.MoveSelectedLine(selection.hLine != nullptr ? 0 : delta,
                                             selection.hLine != nullptr ? delta : 0);
    return;
  }
  if (mode == ContentEditView::kPrintPreviewMove && view.PrintPreviewSheet() != nullptr) {
    PrintOffsetOfForm(*view.PrintPreviewSheet(), left, top);
    std::int32_t x = left, y = top;
    if (!InputPosition(&view, x, y, "資料向右偏移：", "資料向下偏移：", nullptr,
                       "設定列印資料偏移量", true))
      return;
    // MovePrintOffset adds to what is stored, so only the difference is passed: with 30 shown and
    // 45 typed, it gets 15.
    static_cast<void>(MovePrintOffset(x - left, y - top));  // the content stays as it is
    return;
  }
  // The others ask for the new top-left corner of what they move.
  if (mode == cmd::kMoveLine && selection.piece != nullptr) {
    selection.piece->GetBounds(left, top, right, bottom);
  } else if ((mode == ContentEditView::kMoveObject || mode == cmd::kCopyObject) &&
             adjust.SelectedObject() != nullptr) {
    const ViewRect box = adjust.SelectedObjectRect();
    left = box.left;
    top = box.top;
  } else if (mode == ContentEditView::kPrintPreviewMove) {
    // Without a preview sheet this mode moves the content itself, so a page without content asks
    // nothing.
    DocData* page = view.GetPageContent();
    if (page == nullptr || !page->HasContent()) return;
    page->GetBounds(left, top, right, bottom);
  } else if ((mode == cmd::kMoveRegion || mode == cmd::kCopyRegion) && tools.regionSelected) {
    left = tools.region[0];
    top = tools.region[1];
  } else {
    return;
  }
  std::int32_t x = left, y = top;
  if (!InputPosition(&view, x, y)) return;
  // left and top still hold the old corner. Modes that were not handled have already returned, and
  // at most one of the tests below matches.
  const int dx = x - left, dy = y - top;
  if (mode == cmd::kMoveLine) contentChanged = adjust.MoveSelectedLine(dx, dy);
  if (mode == ContentEditView::kMoveObject) contentChanged = adjust.MoveSelectedObject(dx, dy);
  if (mode == cmd::kCopyObject) contentChanged = adjust.CopySelectedObject(dx, dy);
  if (mode == ContentEditView::kPrintPreviewMove) contentChanged = MovePageContent(dx, dy);
  if (mode == cmd::kMoveRegion) contentChanged = MoveRegion(dx, dy);
  if (mode == cmd::kCopyRegion) contentChanged = CopyRegion(dx, dy);
}
