// The mouse in the page-content view: every message goes through the mode, a press hit-tests
// the page and starts the mode's drag tracker, a release ends it, the right button cancels,
// ends a pick or opens the context menu. What only one view has (placing waiting elements,
// text drags, region and shape modes) it answers through its hooks.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/ListNode.h"
#include "content/ConnectGraph.h"
#include "content/DocData.h"
#include "content/GraphData.h"
#include "content/GraphLine.h"
#include "content/GroupGraph.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableHLine.h"
#include "content/TableList.h"
#include "content/TableVLine.h"
#include "docfile/LinkTextStream.h"
#include "editor/CommandIds.h"
#include "editor/ContextMenuItems.h"
#include "editor/MouseModeTable.h"
#include "editor/RepeatCommand.h"
#include "editor/ui/BezierCurvePuller.h"
#include "editor/ui/BoxPuller.h"
#include "editor/ui/ChangeGraphShapePuller.h"
#include "editor/ui/CircleCurvePuller.h"
#include "editor/ui/CirclePuller.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/ContentRepeat.h"
#include "editor/ui/ContentTableModes.h"
#include "editor/ui/EditorHost.h"
#include "editor/ui/EllipseCurvePuller.h"
#include "editor/ui/EllipsePuller.h"
#include "editor/ui/FixedBoxPuller.h"
#include "editor/ui/FixedGraphLinePuller.h"
#include "editor/ui/FixedGroupGraphPuller.h"
#include "editor/ui/FixedLinePuller.h"
#include "editor/ui/FixedTablePuller.h"
#include "editor/ui/HVLinePuller.h"
#include "editor/ui/LinePuller.h"
#include "editor/ui/LineToCirclePuller.h"
#include "editor/ui/LineToCurvePuller.h"
#include "editor/ui/LineTriangleFillPuller.h"
#include "editor/ui/MoveBoxPuller.h"
#include "editor/ui/MoveGraphLinePuller.h"
#include "editor/ui/MoveGroupGraphPuller.h"
#include "editor/ui/MoveTableHLinePuller.h"
#include "editor/ui/MoveTablePuller.h"
#include "editor/ui/MoveTableVLinePuller.h"
#include "editor/ui/P3CircleCurvePuller.h"
#include "editor/ui/ParallelogramPuller.h"
#include "editor/ui/PatternBoxPuller.h"
#include "editor/ui/PieChartPuller.h"
#include "editor/ui/RhombusPuller.h"
#include "editor/ui/RightanglePuller.h"
#include "editor/ui/ScaleBoxPuller.h"
#include "editor/ui/SnapLinePuller.h"
#include "editor/ui/TableAngleSizePuller.h"
#include "editor/ui/TableHVLinePuller.h"
#include "editor/ui/TableTwoLineDistancePuller.h"
#include "editor/ui/ZavonCurvePuller.h"
#include "platform/ClipboardStore.h"
#include "platform/MessageBox.h"
#include "platform/draw/DesktopClipboard.h"
#include "platform/ui/DragCursor.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/WindowMessages.h"
#include "render/FontTables.h"
#include "render/ImageData.h"
#include "render/ZVFile.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"
#include "text/OleObject.h"

using mouse_mode::Hit;
using mouse_mode::Start;

namespace {

constexpr unsigned kLeftHeld = 0x0001;
constexpr unsigned kRightHeld = 0x0002;
constexpr int kNoDistance = 0x7FFF;
constexpr int kMaxPoints = 10;

}  // namespace

void ContentEditView::FindMouseCommands() {
  for (int i = 0; i < mouse_mode::Count(); ++i) {
    const int mode = mouse_mode::At(i).mode;
    // Text editing, cut, copy, paste and the placing modes are commands of their own that
    // come back here through SetMode.
    if (mode == kTextEditing || (mode >= cmd::kCut && mode <= cmd::kPaste) ||
        mode == cmd::kReadImage || mode == cmd::kReadGraphicFile || mode == cmd::kInsertObject ||
        !IsViewMode(mode))
      continue;
    Responses.AddCommand(static_cast<unsigned>(mode), [this, mode] { SetMode(mode); });
  }
}

// --- dispatch ----------------------------------------------------------------------------------

void ContentEditView::MouseInput(unsigned message, int x, int y, unsigned keyState) {
  PrintWindow::MouseInput(message, x, y, keyState);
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
      if (tools.mode == cmd::kResizeInnerFrame)
        contentChanged = TableModes().MoveRulingByValue();
      else
        DoubleClickOther(textMoved, contentChanged);
      break;
    case platform::WM_RBUTTONDOWN:
      RButtonDown(x, y, keyState);
      break;
    case platform::WM_RBUTTONUP:
      RButtonUp(x, y);
      released = true;
      break;
    default:
      return;
  }
  FinishMouseMessage(released, textMoved, contentChanged);
}

void ContentEditView::FinishMouseMessage(bool released, bool textMoved, bool contentChanged) {
  if (textMoved) {
    RelayoutAfterTextMove();
    if (caretPlace.text != nullptr) ShowCaret(false);
  }
  if (contentChanged) {
    MarkModified();
    InvalidatePage(0, 0, kWholeView, kWholeView);
    if (caretPlace.text != nullptr) ShowCaret(false);
    if (!IsBackgroundEdit()) DeleteEmptyCells();
  }
  // A block whose words went no longer marks anything.
  if (pendingBlock.text != nullptr && !pendingBlock.text->HasSelection()) UnmarkBlock();
  if (!released && !contentChanged) return;
  RepaintChangedOleObjects();
  if (caretPlace.text != nullptr && caretPlace.InFieldText() && caretPlace.text->GetCount() == 0)
    ShowCaret(false);
}

void ContentEditView::RepaintChangedOleObjects() {
  DocData* page = GetPageContent();
  if (page == nullptr) return;
  for (ListNode* node = page->GetOleObjects().GetHead(); node != nullptr; node = node->next) {
    auto* object = static_cast<OleObject*>(node->object);
    if (!object->TakeChanged()) continue;
    MarkModified();
    int left = 0, top = 0, right = 0, bottom = 0;
    object->GetRect(left, top, right, bottom);
    InvalidatePage(left, top, right, bottom);
  }
}

bool ContentEditView::IsInPageArea(int x, int y) {
  int ax = 0, ay = 0, width = 0, height = 0;
  GetClientArea(ax, ay, width, height);
  return x >= 0 && x < width && y >= 0 && y < height;
}

void ContentEditView::DeleteEmptyCells() {
  DocData* page = GetPageContent();
  if (page != nullptr)
    page->GetTables().RemoveEmptyCells(caretPlace.InCellText() ? caretPlace.cell : nullptr);
}

// --- moves -------------------------------------------------------------------------------------

void ContentEditView::MouseMove(int x, int y, unsigned keyFlags) {
  if (IsInPageArea(x, y)) {
    const std::string position = mouse_mode::FormatPosition(ToLogicalX(x), ToLogicalY(y));
    ShowStatus(kPositionPane, position.c_str());
  }
  if (puller != nullptr) {
    puller->Move(x, y);
    return;
  }
  if (PickUpPendingElement(x, y)) return;
  if (!tools.cellPickActive || (keyFlags & kLeftHeld) == 0) return;
  if (!IsInPageArea(x, y)) {
    tools.lastPickedCell = nullptr;
    return;
  }
  PressHit hit = FindHit(tools.mode, GetPageContent(), ToLogicalX(x), ToLogicalY(y));
  if (TakeHit(hit))
    PickCell();
  else
    tools.lastPickedCell = nullptr;
}

// --- the press ---------------------------------------------------------------------------------

void ContentEditView::LButtonDown(int x, int y, unsigned keyFlags, bool& textMoved,
                                  bool& contentChanged) {
  textMoved = false;
  contentChanged = false;
  if ((keyFlags & (kLeftHeld | kRightHeld)) == (kLeftHeld | kRightHeld)) {
    CancelMouseAction(x, y);
    return;
  }
  if (puller != nullptr) {
    PressWithTracker(x, y);
    puller->Move(x, y);
    return;
  }
  ClearPressSelection();
  const mouse_mode::Row row = ModeRow(tools.mode);
  if (mouse_mode::EndsCellEditing(tools.mode) && caretPlace.InCellText()) LeaveTextEditing();
  if (tools.mode == cmd::kDeleteLine && caretPlace.InLineText()) LeaveTextEditing();
  if (tools.mode == cmd::kDeleteObject && caretPlace.text != nullptr && !caretPlace.InFieldText())
    LeaveTextEditing();
  if (row.start == Start::TextClick) {
    PressText(ToLogicalX(x), ToLogicalY(y), keyFlags);
    return;
  }
  PressHit hit = FindHit(tools.mode, GetPageContent(), ToLogicalX(x), ToLogicalY(y));
  if (!TakeHit(hit)) return;
  StartForPress(tools.mode, hit, x, y, contentChanged);
}

void ContentEditView::ClearPressSelection() {
  tools.regionSelected = false;
  selection.Clear();
}

ContentEditView::PressHit ContentEditView::FindHit(int mode, DocData* page, int px, int py) const {
  PressHit hit;
  hit.selection = selection;
  hit.pairFirst = tools.pairFirst;
  hit.pairSecond = tools.pairSecond;
  const mouse_mode::Row row = ModeRow(mode);
  if (row.hit == Hit::Nothing) {
    hit.found = !(mode == kZoomBox && IsBackgroundEdit());
    return hit;
  }
  if (page == nullptr) return hit;
  ViewSelection& found = hit.selection;
  TableList& tables = page->GetTables();
  int distance = kNoDistance;
  switch (row.hit) {
    case Hit::Table:
      found.table = tables.FindNearestTable(px, py, distance);
      hit.found = found.table != nullptr;
      break;
    case Hit::Crossing:
      hit.found = tables.FindNearestCrossing(px, py, found.hLine, found.vLine, distance);
      break;
    case Hit::HAndVRulings: {
      int length = 0;
      found.hLine = tables.FindNearestHLine(px, py, distance, length);
      found.vLine = tables.FindNearestVLine(px, py, distance, length);
      hit.found = found.hLine != nullptr && found.vLine != nullptr;
      break;
    }
    case Hit::Cell: {
      int size = 0;
      if (!tables.FindCellAt(px, py, found.table, found.cell, found.vLine, found.hLine,
                             hit.cellRight, hit.cellBottom, size))
        break;
      hit.found = true;
      if (found.cell == nullptr) {
        hit.makesCell = true;
        hit.cellLeft = found.vLine;
        hit.cellTop = found.hLine;
        break;
      }
      found.cell->GetRect(hit.box[0], hit.box[1], hit.box[2], hit.box[3]);
      hit.hasBox = true;
      break;
    }
    case Hit::Ruling:
      hit.found = tables.FindNearestRuling(px, py, found.hLine, found.vLine, found.dLine, distance);
      break;
    case Hit::TableRuling:
      // A figure line nearer than every ruling is refused, as is a diagonal.
      hit.found = page->HitTestTableLine(px, py, found.hLine, found.vLine, found.dLine, found.piece,
                                         nullptr) &&
                  found.piece == nullptr && found.dLine == nullptr;
      break;
    case Hit::Diagonal:
      found.dLine = tables.FindNearestDLine(px, py, distance);
      hit.found = found.dLine != nullptr;
      break;
    case Hit::Object:
    case Hit::ImageOrGraphic:
    case Hit::OleObject:
    case Hit::TableOrGraphic:
      FindObject(*page, row, px, py, hit);
      break;
    case Hit::PageBox:
      page->GetBounds(hit.box[0], hit.box[1], hit.box[2], hit.box[3]);
      hit.hasBox = true;
      hit.found = true;
      break;
    case Hit::CellOrFigure: {
      TableVLine* left = nullptr;
      TableHLine* top = nullptr;
      if (!page->FindCellOrTextFigure(px, py, found.table, found.cell, left, top, hit.cellRight,
                                      hit.cellBottom, found.group))
        break;
      // A fill goes into the cell on the four rulings, made for it where there is none.
      if (found.cell == nullptr && found.group == nullptr && found.table != nullptr &&
          left != nullptr) {
        hit.makesCell = true;
        hit.cellLeft = left;
        hit.cellTop = top;
        hit.found = true;
        break;
      }
      if (found.cell != nullptr)
        found.cell->GetRect(hit.box[0], hit.box[1], hit.box[2], hit.box[3]);
      hit.hasBox = found.cell != nullptr;
      hit.found = found.cell != nullptr || found.group != nullptr;
      break;
    }
    case Hit::TwoRulings:
      hit.found = mode == cmd::kSpaceRulingsUpDown
                      ? tables.FindHLinesAround(px, py, hit.pairFirst, hit.pairSecond)
                      : tables.FindVLinesAround(px, py, hit.pairFirst, hit.pairSecond);
      break;
    case Hit::RulingEnd: {
      BaseTableHVLine* anchor = nullptr;
      if (!tables.FindNearestLineEnd(px, py, hit.pairFirst, anchor, distance)) break;
      if (hit.pairFirst->GetTable()->IsBorderLine(hit.pairFirst)) break;
      hit.stretchAnchor = anchor;
      hit.found = true;
      break;
    }
    case Hit::RulingOrFigureLine:
      hit.found = HitRulingOrFigureLine(*page, row, px, py, found);
      break;
    case Hit::FigurePiece:
    case Hit::FigureHandle:
      hit.found = HitFigure(*page, row, px, py, found);
      break;
    case Hit::RulingSegment:
      hit.found = HitRulingSegment(*page, px, py, hit);
      break;
    case Hit::Repeat:
      if (repeatRecord.command != 0)
        return FindHit(repeat_command::HitModeOf(repeatRecord.command), page, px, py);
      break;
    default:
      break;
  }
  return hit;
}

void ContentEditView::FindObject(DocData& page, const mouse_mode::Row& row, int px, int py,
                                 PressHit& hit) const {
  ViewSelection& found = hit.selection;
  if (!page.HitTest(px, py, found.table, found.group, found.oleObject, found.image,
                    found.graphFile))
    return;
  int* box = hit.box;
  if (found.table != nullptr) found.table->GetRect(box[0], box[1], box[2], box[3]);
  if (found.group != nullptr) found.group->GetBounds(box[0], box[1], box[2], box[3]);
  if (found.oleObject != nullptr) found.oleObject->GetRect(box[0], box[1], box[2], box[3]);
  if (found.image != nullptr) found.image->GetRect(box[0], box[1], box[2], box[3]);
  if (found.graphFile != nullptr) found.graphFile->GetRect(box[0], box[1], box[2], box[3]);
  hit.hasBox = true;
  if (row.hit == Hit::ImageOrGraphic)
    hit.found = found.image != nullptr || found.graphFile != nullptr;
  else if (row.hit == Hit::OleObject)
    hit.found = found.oleObject != nullptr;
  else if (row.hit == Hit::TableOrGraphic)
    hit.found = found.table != nullptr || found.graphFile != nullptr;
  else
    hit.found = true;
}

bool ContentEditView::TakeHit(PressHit& hit) {
  selection = hit.selection;
  tools.pairFirst = hit.pairFirst;
  tools.pairSecond = hit.pairSecond;
  if (hit.makesCell) {
    selection.cell =
        selection.table->AddCell(hit.cellLeft, hit.cellTop, hit.cellRight, hit.cellBottom);
    hit.found = selection.cell != nullptr;
    hit.hasBox = hit.found;
    if (hit.found) selection.cell->GetRect(hit.box[0], hit.box[1], hit.box[2], hit.box[3]);
  }
  if (hit.hasSegment) std::memcpy(tools.region, hit.segment, sizeof tools.region);
  if (hit.found && hit.stretchAnchor != nullptr)
    TableModes().StartStretch(hit.pairFirst, hit.stretchAnchor);
  return hit.found;
}

bool ContentEditView::HitRulingOrFigureLine(DocData& page, const mouse_mode::Row& row, int px,
                                            int py, ViewSelection& found) const {
  if (!page.HitTestTableLine(px, py, found.hLine, found.vLine, found.dLine, found.piece, nullptr))
    return false;
  if (found.piece != nullptr) {
    // The undo record of a piece's change copies its whole figure.
    found.group =
        found.piece->GetOwner() != nullptr ? found.piece->GetOwner()->GetGroup() : nullptr;
    return true;
  }
  // Diagonals neither move nor take these changes here.
  if (found.dLine != nullptr) return false;
  BaseTableHVLine* ruling = found.Ruling();
  return !(row.refuseBorder && ruling->GetTable()->IsBorderLine(ruling));
}

bool ContentEditView::HitFigure(DocData& page, const mouse_mode::Row& row, int px, int py,
                                ViewSelection& found) const {
  int distance = kNoDistance;
  if (row.hit == Hit::FigureHandle)
    found.piece = page.GetGraphData().FindNearestEnd(px, py, found.handle, distance);
  else
    found.piece = page.GetGraphData().FindNearestPiece(px, py, distance);
  if (found.piece == nullptr) return false;
  if (found.piece->GetOwner() != nullptr) found.group = found.piece->GetOwner()->GetGroup();
  // Folding and bending start from a straight line only; a curve's way back is immediate.
  const bool needsLine = row.start == Start::SnapLine || row.start == Start::LineConversion;
  if (row.start == Start::LineConversion &&
      found.piece->GetType() ==
          (row.mode == cmd::kLineToZavonCurve ? BaseGraph::kZavonCurve : BaseGraph::kP3CircleCurve))
    return true;
  return !needsLine || dynamic_cast<GraphLine*>(found.piece) != nullptr;
}

void ContentEditView::RulingExtent(BaseTableHVLine* ruling, bool horizontal, int& x1, int& y1,
                                   int& x2, int& y2) {
  BaseTableHVLine* lower = nullptr;
  BaseTableHVLine* higher = nullptr;
  ruling->GetEnds(lower, higher);
  const int from = lower != nullptr ? lower->GetPosition() : 0;
  const int to = higher != nullptr ? higher->GetPosition() : 0;
  x1 = horizontal ? from : ruling->GetPosition();
  x2 = horizontal ? to : ruling->GetPosition();
  y1 = horizontal ? ruling->GetPosition() : from;
  y2 = horizontal ? ruling->GetPosition() : to;
}

void ContentEditView::StartForPress(int mode, const PressHit& hit, int x, int y,
                                    bool& contentChanged) {
  const mouse_mode::Row row = ModeRow(mode);
  if (row.needsReadyBox) {
    if (!hit.hasBox || hit.box[2] < hit.box[0] || hit.box[3] < hit.box[1]) return;
    std::memcpy(tools.region, hit.box, sizeof tools.region);
  }
  switch (row.start) {
    case Start::None:
      return;
    case Start::Immediate:
      if (mode == cmd::kSingleRepeat)
        Repeat().RepeatAt(ToLogicalX(x), ToLogicalY(y), contentChanged);
      else
        TableModes().TableModePress(mode, ToLogicalX(x), ToLogicalY(y), contentChanged);
      return;
    case Start::RulingPick:
      PickRuling();
      return;
    case Start::CellPick:
      PickCell();
      contentChanged = false;
      return;
    case Start::LineConversion:
      if (ConvertPieceBack(mode, contentChanged)) return;
      break;
    default:
      break;
  }
  Puller* tracker = NewTracker(mode, hit, x, y);
  if (tracker != nullptr) SetTracker(tracker, x, y);
}

Puller* ContentEditView::NewTracker(int mode, const PressHit& hit, int x, int y) {
  switch (ModeRow(mode).start) {
    case Start::Box:
      return new BoxPuller(this, x, y);
    case Start::Line: {
      if (selection.hLine == nullptr || selection.vLine == nullptr)
        return new LinePuller(this, x, y);
      const int cx = ToDeviceX(selection.vLine->GetPosition());
      const int cy = ToDeviceY(selection.hLine->GetPosition());
      return new LinePuller(this, cx, cy);
    }
    case Start::HVLine:
      return new HVLinePuller(this, x, y);
    case Start::ZavonCurve:
      return new ZavonCurvePuller(this, x, y);
    case Start::BezierCurve:
      return new BezierCurvePuller(this, x, y);
    case Start::Circle:
      return new CirclePuller(this, x, y);
    case Start::Ellipse:
      return new EllipsePuller(this, x, y);
    case Start::PieChart:
      return new PieChartPuller(this, x, y);
    case Start::CircleCurve:
      return new CircleCurvePuller(this, x, y);
    case Start::EllipseCurve:
      return new EllipseCurvePuller(this, x, y);
    case Start::P3CircleCurve:
      return new P3CircleCurvePuller(this, x, y);
    case Start::Rightangle:
      return new RightanglePuller(this, x, y);
    case Start::Rhombus:
      return new RhombusPuller(this, x, y);
    case Start::Parallelogram:
      return new ParallelogramPuller(this, x, y);
    case Start::FixedTable:
      return new FixedTablePuller(this, selection.table, x, y);
    case Start::TableAngleSize:
      return new TableAngleSizePuller(this, selection.table, x, y);
    case Start::TableHVLine:
      return new TableHVLinePuller(this, selection.vLine, selection.hLine, x, y);
    case Start::PatternBox:
      return new PatternBoxPuller(this, ToDeviceX(selection.vLine->GetPosition()),
                                  ToDeviceY(selection.hLine->GetPosition()), x, y);
    case Start::LineTriangleFill:
      return new LineTriangleFillPuller(this, selection.dLine, x, y);
    case Start::TwoLineDistance:
      return new TableTwoLineDistancePuller(this, tools.pairFirst, tools.pairSecond);
    case Start::FixedLine:
    case Start::FixedRulingOrLine: {
      if (selection.piece != nullptr) return new FixedGraphLinePuller(this, selection.piece);
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      if (selection.hLine == nullptr && selection.vLine == nullptr) return nullptr;
      RulingExtent(selection.Ruling(), selection.hLine != nullptr, x1, y1, x2, y2);
      return new FixedLinePuller(this, x1, y1, x2, y2);
    }
    case Start::SnapLine:
    case Start::LineConversion: {
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      selection.piece->GetStart(x1, y1);
      selection.piece->GetEnd(x2, y2);
      // The folding and bending trackers take the line in pixels, the arc tracker in page units.
      if (mode == cmd::kLineToThreePointArc)
        return new LineToCirclePuller(this, x1, y1, x2, y2, x, y);
      x1 = ToDeviceX(x1);
      y1 = ToDeviceY(y1);
      x2 = ToDeviceX(x2);
      y2 = ToDeviceY(y2);
      if (mode == cmd::kSnapLine) return new SnapLinePuller(this, x1, y1, x2, y2, x, y);
      return new LineToCurvePuller(this, x1, y1, x2, y2, x, y);
    }
    case Start::ChangeGraphShape:
      return new ChangeGraphShapePuller(this, selection.piece, selection.handle, GetContentFonts(),
                                        x, y);
    case Start::MoveRulingOrLine:
      if (selection.piece != nullptr)
        return new MoveGraphLinePuller(this, selection.piece, GetContentFonts(), x, y);
      [[fallthrough]];
    case Start::MoveRuling: {
      int low = 0, high = 0;
      if (selection.hLine != nullptr) {
        selection.hLine->GetTable()->GetHLineLimits(selection.hLine, low, high);
        return new MoveTableHLinePuller(this, selection.hLine, low, high, x, y);
      }
      if (selection.vLine == nullptr) return nullptr;
      selection.vLine->GetTable()->GetVLineLimits(selection.vLine, low, high);
      return new MoveTableVLinePuller(this, selection.vLine, low, high, x, y);
    }
    default:
      return NewBoxTracker(mode, hit, x, y);
  }
}

Puller* ContentEditView::NewBoxTracker(int mode, const PressHit& hit, int x, int y) {
  // Boxes go to the trackers in page units, the pressed point in pixels.
  const int left = hit.box[0];
  const int top = hit.box[1];
  const int right = hit.box[2];
  const int bottom = hit.box[3];
  switch (ModeRow(mode).start) {
    case Start::MoveObject:
      if (selection.table != nullptr) return new MoveTablePuller(this, selection.table, x, y);
      if (selection.group != nullptr) return new MoveGroupGraphPuller(this, selection.group, x, y);
      return new MoveBoxPuller(this, left, top, right, bottom, x, y);
    case Start::FixedObject:
      if (selection.table != nullptr) return new FixedTablePuller(this, selection.table, x, y);
      if (selection.group != nullptr) return new FixedGroupGraphPuller(this, selection.group);
      return new FixedBoxPuller(this, left, top, right, bottom);
    case Start::FixedCellOrFigure:
      if (selection.cell == nullptr) return new FixedGroupGraphPuller(this, selection.group);
      return new FixedBoxPuller(this, left, top, right, bottom);
    case Start::FixedBox:
      return new FixedBoxPuller(this, left, top, right, bottom);
    case Start::ScaleBox:
      return new ScaleBoxPuller(this, left, top, right, bottom, x, y);
    case Start::MoveBox:
      return new MoveBoxPuller(this, left, top, right, bottom, x, y);
    default:
      return nullptr;
  }
}

void ContentEditView::SetTracker(Puller* tracker, int x, int y) {
  DeleteTracker();
  puller = tracker;
  SetActivePuller(puller);
  puller->Move(x, y);
}

void ContentEditView::DeleteTracker() {
  SetActivePuller(nullptr);
  delete puller;
  puller = nullptr;
}

// --- the release -------------------------------------------------------------------------------

void ContentEditView::LButtonUp(int x, int y, unsigned /*keyFlags*/, bool& textMoved,
                                bool& contentChanged) {
  textMoved = false;
  contentChanged = false;
  if (puller == nullptr) {
    if (tools.mode == kTextEditing) ReleaseText(x, y, false, textMoved);
    return;
  }
  if (!puller->AddPoint(x, y)) return;  // a shape of more points goes on
  int count = 0;
  const int* xs = nullptr;
  const int* ys = nullptr;
  puller->GetPoints(count, xs, ys);
  if (count == 0) {
    CancelMouseAction(x, y);
    return;
  }
  if (count > kMaxPoints) count = kMaxPoints;
  int px[kMaxPoints], py[kMaxPoints];
  for (int i = 0; i < count; ++i) {
    px[i] = ToLogicalX(xs[i]);
    py[i] = ToLogicalY(ys[i]);
  }
  const int lastX = xs[count > 1 ? 1 : 0], lastY = ys[count > 1 ? 1 : 0];
  if (tools.mode == kTextEditing) {
    ReleaseText(x, y, true, textMoved);
  } else if (tools.mode >= cmd::kDrawTable && tools.mode <= cmd::kDiagonalTriangleFill) {
    TableModes().FinishTableDrag(px[0], py[0], px[count - 1], py[count - 1], contentChanged);
  } else if (tools.mode == kRegionRepeat) {
    RepeatInRegion(px[0], py[0], px[count - 1], py[count - 1]);
    contentChanged = true;
  } else if (FinishOtherDrag(count, px, py, contentChanged)) {
    return;  // the tracker stays or went there
  }
  DeleteTracker();
  if (tools.pendingPolygon) SetTracker(new LinePuller(this, lastX, lastY), x, y);
}

// --- cancel, picks -----------------------------------------------------------------------------

void ContentEditView::CancelMouseAction(int x, int y) {
  CancelTextDrag();
  platform::SetDragCursor(*this, 0);
  if (puller != nullptr) {
    while (!puller->AddPoint(x, y)) {
    }
    DeleteTracker();
    if (tools.mode == cmd::kStretchRuling) {
      InvalidatePage(0, 0, kWholeView, kWholeView);  // the stretched ruling shows again
      return;
    }
    if (tools.mode == cmd::kReadImage || tools.mode == cmd::kReadGraphicFile ||
        tools.mode == cmd::kInsertObject || tools.mode == cmd::kPaste) {
      DeletePendingObjects();
      SetMode(kTextEditing);
    } else if (tools.mode == kZoomBox || ModeRow(tools.mode).hit == Hit::Placing) {
      SetMode(kTextEditing);  // a view's own placing (a form combined in) ends alike
    }
    return;
  }
  if (tools.IsPicking()) {
    EndMultiSelect();
    return;
  }
  if (caretPlace.text != nullptr) {
    SetMode(kTextEditing);
    UnmarkBlock();
  }
}

void ContentEditView::EndMultiSelect() {
  DocData* page = GetPageContent();
  const MouseToolState::Pick ended = tools.EndPick();
  if (ended == MouseToolState::Pick::kNone) return;
  if (page != nullptr && ended == MouseToolState::Pick::kCells)
    page->GetTables().ClearOrderNumbers();
  if (page != nullptr && ended == MouseToolState::Pick::kRulings)
    page->GetTables().ClearLineNumbers();
  InvalidatePage(0, 0, kWholeView, kWholeView);
  SetMode(tools.mode);
  if (!IsBackgroundEdit()) DeleteEmptyCells();
}

void ContentEditView::DrawPickNumbers(GDI& gdi) {
  // A cell pick has numbered cells, a ruling pick rulings, on the page's tables.
  DocData* page = GetPageContent();
  if (page != nullptr && tools.cellPickActive) page->GetTables().DrawOrderNumbers(gdi);
  if (page != nullptr && tools.linePickActive) page->GetTables().DrawLineNumbers(gdi);
}

void ContentEditView::PickRuling() {
  DocData* page = GetPageContent();
  if (page == nullptr || (selection.hLine == nullptr && selection.vLine == nullptr)) return;
  TableList& tables = page->GetTables();
  BaseTableHVLine* ruling = selection.Ruling();
  if (!tools.linePickActive) {
    tables.ClearLineNumbers();
    RecordUndo(cmd::kAlignRulings);
    tools.StartRulingPick(selection.hLine, selection.vLine, 2);
    tables.SetLineNumber(ruling, 1);
    ShowStatus(kModePane, "請在視窗內按下滑鼠右鍵，開始進行表格線對齊");
  } else {
    // Only rulings across like the first one count, and the first one only once.
    const bool sameKind = (tools.firstPickedHLine != nullptr) == (selection.hLine != nullptr);
    if (!sameKind || ruling == tools.firstPickedHLine || ruling == tools.firstPickedVLine) return;
    tools.nextMarkNumber = tables.SetLineNumber(ruling, tools.nextMarkNumber);
  }
  InvalidatePage(0, 0, kWholeView, kWholeView);
}

void ContentEditView::PickCell() {
  DocData* page = GetPageContent();
  if (page == nullptr || selection.cell == nullptr || !PreparePickedCell(selection.cell)) return;
  TableList& tables = page->GetTables();
  if (!tools.cellPickActive) {
    Repeat().StartCellPick(selection.cell);
    return;
  }
  // The copies and the merge act from the first cell, which is never a target.
  const bool skipsFirst = tools.mode >= cmd::kCopyCellText && tools.mode <= cmd::kCopyCellLayout;
  if (selection.cell == tools.lastPickedCell ||
      (skipsFirst && selection.cell == tools.firstPickedCell))
    return;
  tools.lastPickedCell = selection.cell;
  tools.nextMarkNumber = NumberPickedCell(tables, selection.cell, tools.nextMarkNumber);
  InvalidatePage(0, 0, kWholeView, kWholeView);
}

int ContentEditView::NumberPickedCell(TableList& tables, TableFrame* cell, int next) {
  return tables.SetOrderNumber(cell, next);
}

void ContentEditView::CarryOutPick() {
  ClearError();
  if (tools.cellPickActive) CarryOutCellPick();
  if (tools.linePickActive) TableModes().AlignPickedRulings();
  static_cast<void>(ShowError());
  EndMultiSelect();
  SetMode(tools.mode);
}

// --- the right button ----------------------------------------------------------------------------

void ContentEditView::RButtonDown(int x, int y, unsigned keyFlags) {
  if ((keyFlags & (kLeftHeld | kRightHeld)) == (kLeftHeld | kRightHeld)) {
    CancelMouseAction(x, y);
    return;
  }
  if (!tools.IsPicking() && puller == nullptr) ShowContextMenu(x, y);
}

void ContentEditView::RButtonUp(int x, int y) {
  if (tools.pendingPolygon) {
    CommitPendingGraph();
    return;
  }
  if (!IsInPageArea(x, y)) {
    SetMode(tools.mode);
    EndMultiSelect();
    return;
  }
  if (tools.IsPicking()) CarryOutPick();
}

// --- the context menu --------------------------------------------------------------------------

void ContentEditView::ShowContextMenu(int x, int y) {
  if (!ContextMenuAllowed()) return;
  platform::TMenu menu;
  FillContextMenu(menu, x, y);
  int ax = 0, ay = 0, width = 0, height = 0;
  GetClientArea(ax, ay, width, height);
  platform::TrackPopupMenu(menu, *this, {ax + x, ay + y});
}

void ContentEditView::FillContextMenu(platform::TMenu& menu, int x, int y) {
  using context_menu::ObjectKind;
  using context_menu::Situation;
  const bool canPaste = platform::DesktopClipboard::Has(platform::kClipboardText) ||
                        platform::DesktopClipboard::Has(
                            platform::RegisterClipboardFormat(BaseTextStream::kFrameTextFormat));
  Situation situation = Situation::Nothing;
  ObjectKind object = ObjectKind::Other;
  if (tools.mode == kTextEditing && caretPlace.text != nullptr) {
    situation = pendingBlock.text != nullptr ? Situation::MarkedBlock : Situation::Editing;
  } else if (DocData* page = GetPageContent(); page != nullptr) {
    Table* table = nullptr;
    GroupGraph* figure = nullptr;
    OleObject* ole = nullptr;
    ImageData* image = nullptr;
    ZVFile* graphFile = nullptr;
    if (page->HitTest(ToLogicalX(x), ToLogicalY(y), table, figure, ole, image, graphFile)) {
      situation = Situation::OverObject;
      if (table != nullptr) object = ObjectKind::Table;
      if (figure != nullptr) object = ObjectKind::Figure;
      if (ole != nullptr) object = ObjectKind::OleObject;
    }
  }
  for (const context_menu::Item& item : ContextItems(situation, object, canPaste)) {
    if (item.id == 0)
      menu.AppendSeparator();
    else
      menu.AppendItem(item.id, item.text);
  }
}
