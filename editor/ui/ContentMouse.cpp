// The mouse messages of the page-content view: the dispatch by mode, the press and its hit,
// the release that ends a tracker, the cancel, the cell and ruling picks, the right button.
#include "editor/ui/ContentMouse.h"

#include <cstring>
#include <string>

#include "base/Error.h"
#include "base/ListNode.h"
#include "content/DocData.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableHLine.h"
#include "content/TableList.h"
#include "content/TableVLine.h"
#include "editor/CommandIds.h"
#include "editor/MouseModeTable.h"
#include "editor/PressHit.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/ContentRepeat.h"
#include "editor/ui/ContentShapeModes.h"
#include "editor/ui/ContentTableModes.h"
#include "editor/ui/EditorHost.h"
#include "editor/ui/LinePuller.h"
#include "platform/ui/DragCursor.h"
#include "platform/ui/WindowMessages.h"
#include "text/BaseTextStream.h"
#include "text/OleObject.h"

using mouse_mode::Hit;
using mouse_mode::Start;

namespace {

// These have the values of MK_LBUTTON and MK_RBUTTON in the key state that Windows sends with
// mouse messages. Both bits set (0x0003) is the two-button press that cancels.
constexpr unsigned kLeftHeld = 0x0001;
constexpr unsigned kRightHeld = 0x0002;
// Size of the point arrays in LButtonUp; a tracker that hands over more points is cut to this
// many.
constexpr int kMaxPoints = 10;

}  // namespace

// Presses, left releases and double clicks only report through the two flags what they did. The
// relayout, the modified mark and the repaint then follow once, in FinishMessage, so a new handler
// has to set its flag to get them.
void ContentMouse::Input(unsigned message, int x, int y, unsigned keyState) {
  // A move with no button held does not count as user input here.
  if ((keyState & (kLeftHeld | kRightHeld)) != 0) EditorHost::Current().NoteUserInput();
  bool textMoved = false;
  bool contentChanged = false;
  bool released = false;
  switch (message) {
    case platform::WM_MOUSEMOVE:
      MouseMove(x, y, keyState);
      break;
    case platform::WM_LBUTTONDOWN:
      LButtonDown(x, y, keyState, textMoved, contentChanged);
      break;
    case platform::WM_LBUTTONUP:
      LButtonUp(x, y, keyState, textMoved, contentChanged);
      released = true;
      break;
    case platform::WM_LBUTTONDBLCLK:
      if (view.tools.mode == cmd::kResizeInnerFrame)
        contentChanged = view.TableModes().MoveRulingByValue();
      else
        view.DoubleClickOther(textMoved, contentChanged);
      break;
    case platform::WM_RBUTTONDOWN:
      RButtonDown(x, y, keyState);
      break;
    case platform::WM_RBUTTONUP:
      RButtonUp(x, y);
      released = true;
      break;
    default:
      // Other messages skip the common end, so they cause no repaint and no check of the OLE
      // objects.
      return;
  }
  FinishMessage(released, textMoved, contentChanged);
}

// The text relayout comes first, so that the repaint and the caret for a content change work on
// the settled text. The pending block is looked at after every handled message, plain moves too;
// the OLE check runs only after a release or a content change.
void ContentMouse::FinishMessage(bool released, bool textMoved, bool contentChanged) {
  if (textMoved) {
    view.RelayoutAfterTextMove();
    if (view.caretPlace.text != nullptr) view.ShowCaret(false);
  }
  if (contentChanged) {
    view.MarkModified();
    view.InvalidatePage(0, 0, ContentEditView::kWholeView, ContentEditView::kWholeView);
    if (view.caretPlace.text != nullptr) view.ShowCaret(false);
    if (!view.IsBackgroundEdit()) view.DeleteEmptyCells();
  }
  // A block whose words went no longer marks anything.
  if (view.pendingBlock.text != nullptr && !view.pendingBlock.text->HasSelection())
    view.UnmarkBlock();
  // Moves and presses that changed nothing stop here, which keeps the walk over the page's OLE
  // objects out of every mouse move.
  if (!released && !contentChanged) return;
  RepaintChangedOleObjects();
  // An emptied field text still holds the caret, so the caret is drawn again.
  if (view.caretPlace.text != nullptr && view.caretPlace.InFieldText() &&
      view.caretPlace.text->GetCount() == 0)
    view.ShowCaret(false);
}

// Each changed object marks the view modified and repaints just its own rectangle, not the whole
// page. A view without page content has nothing to check.
void ContentMouse::RepaintChangedOleObjects() {
  DocData* page = view.GetPageContent();
  if (page == nullptr) return;
  for (ListNode* node = page->GetOleObjects().GetHead(); node != nullptr; node = node->next) {
    auto* object = static_cast<OleObject*>(node->object);
    if (!object->TakeChanged()) continue;
    view.MarkModified();
    int left = 0, top = 0, right = 0, bottom = 0;
    object->GetRect(left, top, right, bottom);
    view.InvalidatePage(left, top, right, bottom);
  }
}

bool ContentMouse::IsInPageArea(int x, int y) {
  int ax = 0, ay = 0, width = 0, height = 0;
  view.GetClientArea(ax, ay, width, height);
  // The upper bounds are exclusive: with a width of 800, x = 799 is inside and x = 800 is outside.
  // The corner ax, ay is not needed, because x and y count from the area itself.
  return x >= 0 && x < width && y >= 0 && y < height;
}

// --- moves -------------------------------------------------------------------------------------

void ContentMouse::MouseMove(int x, int y, unsigned keyFlags) {
  // The position is shown in page units and keeps its last value while the mouse is outside the
  // page area.
  if (IsInPageArea(x, y)) {
    const std::string position = mouse_mode::FormatPosition(view.ToLogicalX(x), view.ToLogicalY(y));
    view.ShowStatus(ContentEditView::kPositionPane, position.c_str());
  }
  // A running tracker takes the move alone; after it come waiting elements, and last a cell pick
  // being dragged with the left button.
  if (view.puller != nullptr) {
    view.puller->Move(x, y);
    return;
  }
  if (view.PickUpPendingElement(x, y)) return;
  if (!view.tools.cellPickActive || (keyFlags & kLeftHeld) == 0) return;
  if (!IsInPageArea(x, y)) {
    // Forgetting the last cell lets the same cell be taken again when the drag comes back into it.
    // PickCell otherwise ignores a cell equal to the last one, so that moves within one cell do
    // not number it over and over.
    view.tools.lastPickedCell = nullptr;
    return;
  }
  PressHit hit =
      hits.Find(view.tools.mode, view.GetPageContent(), view.ToLogicalX(x), view.ToLogicalY(y));
  // A drag pick goes through the same hit step as a press, so it too can make a missing cell on
  // its way.
  if (TakeHit(hit))
    PickCell();
  else
    view.tools.lastPickedCell = nullptr;
}

// --- the press ---------------------------------------------------------------------------------

void ContentMouse::LButtonDown(int x, int y, unsigned keyFlags, bool& textMoved,
                               bool& contentChanged) {
  textMoved = false;
  contentChanged = false;
  // This comes before the tracker check, so that a second button cancels a drag instead of adding
  // to it.
  if ((keyFlags & (kLeftHeld | kRightHeld)) == (kLeftHeld | kRightHeld)) {
    CancelAction(x, y);
    return;
  }
  // A tracker still here from an earlier click belongs to a shape that wants more points. The
  // press goes to it, and the selection it was started on must stay, so this returns before
  // ClearPressSelection.
  if (view.puller != nullptr) {
    view.PressWithTracker(x, y);
    view.puller->Move(x, y);
    return;
  }
  view.ClearPressSelection();
  const mouse_mode::Row row = view.ModeRow(view.tools.mode);
  // The caret leaves its text before the hit test in these modes, since the press may go on to act
  // on the cell, line text or object that the caret stands in.
  if (mouse_mode::EndsCellEditing(view.tools.mode) && view.caretPlace.InCellText())
    view.LeaveTextEditing();
  if (view.tools.mode == cmd::kDeleteLine && view.caretPlace.InLineText()) view.LeaveTextEditing();
  if (view.tools.mode == cmd::kDeleteObject && view.caretPlace.text != nullptr &&
      !view.caretPlace.InFieldText())
    view.LeaveTextEditing();
  // Text clicks do their own finding in PressText, so they neither fill the selection nor start a
  // tracker through StartForPress.
  if (row.start == Start::TextClick) {
    view.PressText(view.ToLogicalX(x), view.ToLogicalY(y), keyFlags);
    return;
  }
  PressHit hit =
      hits.Find(view.tools.mode, view.GetPageContent(), view.ToLogicalX(x), view.ToLogicalY(y));
  if (!TakeHit(hit)) return;
  StartForPress(view.tools.mode, hit, x, y, contentChanged);
}

// The selection and the pair are stored even when nothing was found, so they always match the
// latest hit test. StartForPress and the trackers read them from the view, which is why this has
// to run first.
bool ContentMouse::TakeHit(PressHit& hit) {
  view.selection = hit.selection;
  view.tools.pairFirst = hit.pairFirst;
  view.tools.pairSecond = hit.pairSecond;
  // Such a hit names a table and a free rectangle but no cell yet, so the table must be set. If
  // AddCell gives none, the hit turns into a miss and the press ends; otherwise the box becomes
  // the new cell's own rectangle, ready for modes that need one.
  if (hit.makesCell) {
    view.selection.cell =
        view.selection.table->AddCell(hit.cellLeft, hit.cellTop, hit.cellRight, hit.cellBottom);
    hit.found = view.selection.cell != nullptr;
    hit.hasBox = hit.found;
    if (hit.found) view.selection.cell->GetRect(hit.box[0], hit.box[1], hit.box[2], hit.box[3]);
  }
  // The size copied is that of the region, so the segment must hold at least as many bytes.
  if (hit.hasSegment) std::memcpy(view.tools.region, hit.segment, sizeof view.tools.region);
  if (hit.found && hit.stretchAnchor != nullptr)
    view.TableModes().StartStretch(hit.pairFirst, hit.stretchAnchor);
  return hit.found;
}

// The row decides between an immediate action, a pick and a drag. Only the cases that leave the
// switch with break reach the tracker; the others return with their work done.
void ContentMouse::StartForPress(int mode, const PressHit& hit, int x, int y,
                                 bool& contentChanged) {
  const mouse_mode::Row row = view.ModeRow(mode);
  if (row.needsReadyBox) {
    // Without a ready box the press has no effect at all, and the region keeps its earlier values.
    if (!hit.HasReadyBox()) return;
    std::memcpy(view.tools.region, hit.box, sizeof view.tools.region);
  }
  switch (row.start) {
    case Start::None:
      return;
    case Start::Immediate:
      if (mode == cmd::kSingleRepeat)
        view.Repeat().RepeatAt(view.ToLogicalX(x), view.ToLogicalY(y), contentChanged);
      else
        view.TableModes().TableModePress(mode, view.ToLogicalX(x), view.ToLogicalY(y),
                                         contentChanged);
      return;
    case Start::RulingPick:
      PickRuling();
      return;
    case Start::CellPick:
      PickCell();
      // A pick only numbers cells. The work is done when the right button is released, so the
      // press itself must not mark the page modified.
      contentChanged = false;
      return;
    case Start::LineConversion:
      // If the piece could be converted back, the press is complete; otherwise a drag starts to
      // shape the new curve or line.
      if (view.ShapeModes().ConvertPieceBack(mode, contentChanged)) return;
      break;
    default:
      break;
  }
  Puller* tracker = trackers.NewTracker(mode, hit, x, y);
  // A null tracker means the mode has nothing to drag for this hit, and the view stays without
  // one.
  if (tracker != nullptr) view.SetTracker(tracker, x, y);
}

// --- the release -------------------------------------------------------------------------------

void ContentMouse::LButtonUp(int x, int y, unsigned /*keyFlags*/, bool& textMoved,
                             bool& contentChanged) {
  textMoved = false;
  contentChanged = false;
  // A release without a tracker matters only to text editing. The false tells ReleaseText that no
  // tracker was running; the call further down passes true.
  if (view.puller == nullptr) {
    if (view.tools.mode == ContentEditView::kTextEditing) view.ReleaseText(x, y, false, textMoved);
    return;
  }
  if (!view.puller->AddPoint(x, y)) return;  // a shape of more points goes on
  int count = 0;
  const int* xs = nullptr;
  const int* ys = nullptr;
  view.puller->GetPoints(count, xs, ys);
  // A finished tracker without points stands for no shape, so it is handled as a cancel.
  if (count == 0) {
    CancelAction(x, y);
    return;
  }
  // From here on count - 1 is the last point kept: with 12 points, that is the tenth.
  if (count > kMaxPoints) count = kMaxPoints;
  int px[kMaxPoints], py[kMaxPoints];
  for (int i = 0; i < count; ++i) {
    px[i] = view.ToLogicalX(xs[i]);
    py[i] = view.ToLogicalY(ys[i]);
  }
  // Taken in pixels now, because the arrays come from the tracker, which is deleted below. For a
  // polygon side with two points this is its far end, where the next side begins.
  const int lastX = xs[count > 1 ? 1 : 0], lastY = ys[count > 1 ? 1 : 0];
  if (view.tools.mode == ContentEditView::kTextEditing) {
    // The range test needs the table commands to keep consecutive identifiers. The drag is passed
    // on as its first and last point, which are the same point when there is only one.
    view.ReleaseText(x, y, true, textMoved);
  } else if (view.tools.mode >= cmd::kDrawTable && view.tools.mode <= cmd::kDiagonalTriangleFill) {
    view.TableModes().FinishTableDrag(px[0], py[0], px[count - 1], py[count - 1], contentChanged);
  } else if (view.tools.mode == ContentEditView::kRegionRepeat) {
    view.RepeatInRegion(px[0], py[0], px[count - 1], py[count - 1]);
    contentChanged = true;
  } else if (view.FinishOtherDrag(count, px, py, contentChanged)) {
    return;  // the tracker stays or went there
  }
  view.DeleteTracker();
  // While a polygon is open, each finished side starts a new line tracker at its end. The right
  // button, or a change of mode, ends the chain.
  if (view.tools.pendingPolygon) view.SetTracker(new LinePuller(&view, lastX, lastY), x, y);
}

// --- cancel, picks -----------------------------------------------------------------------------

void ContentMouse::CancelAction(int x, int y) {
  view.tools.textDragActive = false;  // a text drag ends without effect
  platform::SetDragCursor(view, 0);
  if (view.puller != nullptr) {
    // AddPoint returns false while the shape wants more points, so a shape short of two gets the
    // same point twice. Every tracker must return true at some time, or this loop does not end.
    while (!view.puller->AddPoint(x, y)) {
    }
    view.DeleteTracker();
    if (view.tools.mode == cmd::kStretchRuling) {
      view.InvalidatePage(0, 0, ContentEditView::kWholeView,
                          ContentEditView::kWholeView);  // the stretched ruling shows again
      return;
    }
    // The elements waiting to be placed are dropped with the drag, and the mode that would place
    // them is left. Modes not named in these branches stay chosen after a cancel, ready for
    // another drag.
    if (view.tools.mode == cmd::kReadImage || view.tools.mode == cmd::kReadGraphicFile ||
        view.tools.mode == cmd::kInsertObject || view.tools.mode == cmd::kPaste) {
      view.DeletePendingObjects();
      view.SetMode(ContentEditView::kTextEditing);
    } else if (view.tools.mode == ContentEditView::kZoomBox ||
               view.ModeRow(view.tools.mode).hit == Hit::Placing) {
      view.SetMode(
          ContentEditView::kTextEditing);  // a view's own placing (a form combined in) ends alike
    }
    return;
  }
  if (view.tools.IsPicking()) {
    EndMultiSelect();
    return;
  }
  if (view.caretPlace.text != nullptr) {
    view.SetMode(ContentEditView::kTextEditing);
    view.UnmarkBlock();
  }
}

void ContentMouse::EndMultiSelect() {
  DocData* page = view.GetPageContent();
  // EndPick tells which pick was in progress, and so whether cell or ruling numbers are cleared.
  // With no pick this returns at once, without a repaint or a change of mode.
  const MouseToolState::Pick ended = view.tools.EndPick();
  if (ended == MouseToolState::Pick::kNone) return;
  if (page != nullptr && ended == MouseToolState::Pick::kCells)
    page->GetTables().ClearOrderNumbers();
  if (page != nullptr && ended == MouseToolState::Pick::kRulings)
    page->GetTables().ClearLineNumbers();
  view.InvalidatePage(0, 0, ContentEditView::kWholeView, ContentEditView::kWholeView);
  view.SetMode(view.tools.mode);
  if (!view.IsBackgroundEdit()) view.DeleteEmptyCells();
}

void ContentMouse::LeaveMode() {
  if (view.tools.pendingPolygon) {
    view.CommitPendingGraph();  // as the right button ends it
  } else if (view.puller != nullptr &&
             (view.puller->WantsMorePoints() || view.tools.regionSelected)) {
    // Left to the next mode, its points would be finished by that mode's release.
    view.DeleteTracker();
    view.tools.regionSelected = false;
  }
  EndMultiSelect();
}

void ContentMouse::PickRuling() {
  DocData* page = view.GetPageContent();
  if (page == nullptr || (view.selection.hLine == nullptr && view.selection.vLine == nullptr))
    return;
  TableList& tables = page->GetTables();
  BaseTableHVLine* ruling = view.selection.Ruling();
  // The first ruling clears leftover numbers, records the one undo step for the whole alignment
  // and takes number 1, so the pick starts with 2 as its next number.
  if (!view.tools.linePickActive) {
    tables.ClearLineNumbers();
    view.RecordUndo(cmd::kAlignRulings);
    view.tools.StartRulingPick(view.selection.hLine, view.selection.vLine, 2);
    tables.SetLineNumber(ruling, 1);
    view.ShowStatus(ContentEditView::kModePane, "請在視窗內按下滑鼠右鍵，開始進行表格線對齊");
  } else {
    // Only rulings across like the first one count, and the first one only once.
    const bool sameKind =
        (view.tools.firstPickedHLine != nullptr) == (view.selection.hLine != nullptr);
    if (!sameKind || ruling == view.tools.firstPickedHLine || ruling == view.tools.firstPickedVLine)
      return;
    view.tools.nextMarkNumber = tables.SetLineNumber(ruling, view.tools.nextMarkNumber);
  }
  view.InvalidatePage(0, 0, ContentEditView::kWholeView, ContentEditView::kWholeView);
}

void ContentMouse::PickCell() {
  DocData* page = view.GetPageContent();
  // PreparePickedCell can refuse a cell, which then neither starts a pick nor gets a number.
  if (page == nullptr || view.selection.cell == nullptr ||
      !view.PreparePickedCell(view.selection.cell))
    return;
  TableList& tables = page->GetTables();
  if (!view.tools.cellPickActive) {
    view.Repeat().StartCellPick(view.selection.cell);
    return;
  }
  // The copies and the merge act from the first cell, which is never a target.
  const bool skipsFirst =
      view.tools.mode >= cmd::kCopyCellText && view.tools.mode <= cmd::kCopyCellLayout;
  if (view.selection.cell == view.tools.lastPickedCell ||
      (skipsFirst && view.selection.cell == view.tools.firstPickedCell))
    return;
  view.tools.lastPickedCell = view.selection.cell;
  view.tools.nextMarkNumber =
      view.NumberPickedCell(tables, view.selection.cell, view.tools.nextMarkNumber);
  view.InvalidatePage(0, 0, ContentEditView::kWholeView, ContentEditView::kWholeView);
}

// The work must come before EndMultiSelect, which clears the numbers that say what was picked and
// in which order. Errors are cleared first, so that ShowError reports only those of this pick.
void ContentMouse::CarryOutPick() {
  ClearError();
  if (view.tools.cellPickActive) view.CarryOutCellPick();
  if (view.tools.linePickActive) view.TableModes().AlignPickedRulings();
  static_cast<void>(ShowError());
  EndMultiSelect();
  view.SetMode(view.tools.mode);
}

// --- the right button ----------------------------------------------------------------------------

void ContentMouse::RButtonDown(int x, int y, unsigned keyFlags) {
  if ((keyFlags & (kLeftHeld | kRightHeld)) == (kLeftHeld | kRightHeld)) {
    CancelAction(x, y);
    return;
  }
  // During a pick or a drag the right button has another meaning on its release, so no menu opens
  // then.
  if (!view.tools.IsPicking() && view.puller == nullptr) menu.Show(x, y);
}

void ContentMouse::RButtonUp(int x, int y) {
  // An open polygon goes first and is closed wherever the button is released, even outside the
  // page area.
  if (view.tools.pendingPolygon) {
    view.CommitPendingGraph();
    return;
  }
  // Releasing outside the page area gives the pick up: its numbers are cleared and nothing is
  // carried out.
  if (!IsInPageArea(x, y)) {
    view.SetMode(view.tools.mode);
    EndMultiSelect();
    return;
  }
  if (view.tools.IsPicking()) CarryOutPick();
}
