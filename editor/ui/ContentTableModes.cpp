// The table modes' steps: the release of a table tracker, the immediate presses, the moves,
// stretches and cuts of rulings. The changes that a single or region repeat makes again are
// stored in the repeat record and made through the view's repeat.
#include "editor/ui/ContentTableModes.h"

#include <algorithm>
#include <cstdlib>

#include "base/Error.h"
#include "base/ui/IntegerInput.h"
#include "content/BaseTableHVLine.h"
#include "content/DocData.h"
#include "content/Table.h"
#include "content/TableDLine.h"
#include "content/TableFrame.h"
#include "content/TableHLine.h"
#include "content/TableList.h"
#include "content/TableVLine.h"
#include "dialogs/ui/AveragePart.h"
#include "dialogs/ui/BorderTypeSelector.h"
#include "dialogs/ui/FillPatternSelector.h"
#include "dialogs/ui/TwoLineDistanceInput.h"
#include "editor/CommandIds.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/ContentRepeat.h"
#include "editor/ui/FixedLinePuller.h"
#include "editor/ui/TableAngleSizePuller.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/ui/TClientDC.h"
#include "render/GDI.h"
#include "text/DefaultTextFormat.h"

namespace {

/// The flashed box of a division: drawn twice with the not-xor pen, so it leaves no trace.
constexpr int kFlashPattern = 3;
// Not-xor stores the inverse of (pen xor screen). With pen colour 0 the first pass inverts each
// pixel it touches and the second inverts it back, so FlashBox has to draw exactly the same box
// both times.
constexpr int kNotXorPen = 10;
/// The farthest a ruling moves with its inner frame.
constexpr int kMaxRulingPosition = 10000;

// The horizontal ruling wins when both are given. With neither, the cast of a null pointer is
// still null, which AlignPickedRulings relies on for its test.
BaseTableHVLine* AsRuling(TableHLine* h, TableVLine* v) {
  return h != nullptr ? static_cast<BaseTableHVLine*>(h) : static_cast<BaseTableHVLine*>(v);
}

}  // namespace

void ContentTableModes::BorderAttributes(int& width, int& style, int& colour) const {
  width = view.GetDefaultFormat().tableBorderWidth;
  style = view.GetDefaultFormat().tableBorderStyle;
  colour = view.GetDefaultFormat().tableBorderColor;
}

// Kept apart from the border values: dividing a box, single rulings and both kinds of diagonal
// take these, while only NewTable takes the border's.
void ContentTableModes::RulingAttributes(int& width, int& style, int& colour) const {
  width = view.GetDefaultFormat().tableLineWidth;
  style = view.GetDefaultFormat().tableLineStyle;
  colour = view.GetDefaultFormat().tableLineColor;
}

// Call this before the first change to the table. NewTable and MoveLineWithFrame go to
// view.RecordUndo themselves, with the command alone.
void ContentTableModes::RecordTableUndo(unsigned command, Table* table) {
  view.RecordUndo(command, 0, 0, table);
}

// --- the release ---------------------------------------------------------------------------------

void ContentTableModes::FinishTableDrag(int x0, int y0, int x1, int y1, bool& contentChanged) {
  // Cleared first, so that an error left by earlier work is not shown as this drag's. The steps
  // below only post their errors, and since they leave by many early returns, the message is shown
  // here in one place.
  ClearError();
  ActOnTableRelease(x0, y0, x1, y1, contentChanged);
  static_cast<void>(ShowError());
}

// Two kinds of case share this switch. Those that return do the whole change themselves and set
// contentChanged; those that break have only filled the repeat record, and the common end applies
// it. A new case has to follow one of the two patterns.
void ContentTableModes::ActOnTableRelease(int x0, int y0, int x1, int y1, bool& contentChanged) {
  ViewSelection& selection = view.Selection();
  MouseToolState& tools = view.MouseTools();
  RepeatRecord& repeatRecord = view.GetRepeatRecord();
  switch (tools.mode) {
    case cmd::kDrawTable:
      NewTable(x0, y0, x1, y1, contentChanged);
      return;
    case cmd::kTableFrameStyle: {
      int style = selection.table->GetBorderStyle();
      // A cancelled selector leaves before the record is reset, so the change stored for an
      // earlier repeat stays usable.
      if (!RunBorderTypeSelector(&view, &style)) return;
      // The record is reset as a whole before it is filled, so that no value of the previous
      // command stays behind in a field this command does not set.
      repeatRecord = RepeatRecord{};
      repeatRecord.command = cmd::kTableFrameStyle;
      repeatRecord.value1 = style;
      break;
    }
    case cmd::kTableCornerRadius:
      // The radius exists only in the tracker, so the active puller's type is checked first; with
      // another puller or none nothing is changed or recorded.
      if (auto* sizer = dynamic_cast<TableAngleSizePuller*>(view.GetActivePuller());
          sizer != nullptr) {
        repeatRecord = RepeatRecord{};
        repeatRecord.command = cmd::kTableCornerRadius;
        repeatRecord.value1 = sizer->GetRadius();
        break;
      }
      return;
    case cmd::kDivideTable:
      DivideBox(x0, y0, x1, y1, contentChanged);
      return;
    case cmd::kTableHVLine:
      AddSingleRuling(x0, y0, x1, y1, contentChanged);
      return;
    case cmd::kCrossingLine:
      AddCrossingDiagonal(x0, y0, x1, y1, contentChanged);
      return;
    case cmd::kSpaceRulingsUpDown:
    case cmd::kSpaceRulingsLeftRight:
      AskLineDistance(contentChanged);
      return;
    case cmd::kResizeInnerFrame:
      MoveLineWithFrame(x1 - x0, y1 - y0);
      contentChanged = x1 != x0 || y1 != y0;
      return;
    case cmd::kStretchRuling:
      FinishStretch(x1, y1, contentChanged);
      return;
    case cmd::kCutRuling:
      CutSegment(contentChanged);
      return;
    case cmd::kToggleRulingShown:
      repeatRecord = RepeatRecord{};
      repeatRecord.command = cmd::kToggleRulingShown;
      break;
    case cmd::kDiagonalTriangleFill:
      FillTriangle(x1, y1, contentChanged);
      return;
    default:
      return;
  }
  // ApplyRepeat makes the change from the record, so the record must be complete here. The first
  // change and its later repeats thus run through the same code.
  view.Repeat().ApplyRepeat();
  contentChanged = true;
}

void ContentTableModes::NewTable(int x0, int y0, int x1, int y1, bool& changed) {
  // Only a press and release at the same point are dropped here; a drag that is flat in just one
  // direction still goes on to Table::Create.
  if (x0 == x1 && y0 == y1) return;
  view.RecordUndo(cmd::kDrawTable);
  int width = 0, style = 0, colour = 0;
  BorderAttributes(width, style, colour);
  Table* table = Table::Create(x0, y0, x1, y1, width, style, colour);
  DocData* page = view.GetOrAddPageContent();
  // The order of the tests matters: Append is reached only with both a table and a page. Until
  // Append succeeds the table belongs to this method, which is why the failing path deletes it
  // (deleting null does nothing) and takes the opened undo record back.
  if (table == nullptr || page == nullptr || !page->GetTables().Append(table)) {
    delete table;
    view.CancelUndoRecord();
    return;
  }
  changed = true;
}

// --- dividing a box ------------------------------------------------------------------------------

bool ContentTableModes::NearestCrossing(int x, int y, TableHLine*& h, TableVLine*& v) {
  DocData* page = view.GetPageContent();
  int distance = Table::kNone;
  return page != nullptr && page->GetTables().FindNearestCrossing(x, y, h, v, distance);
}

// The press picks the table, the two drag ends pick the corner crossings inside it, and the box is
// flashed before the number of rows and columns is asked. Nothing is changed until the dialog is
// accepted.
void ContentTableModes::DivideBox(int x0, int y0, int x1, int y1, bool& changed) {
  TableHLine* h = nullptr;
  TableVLine* v = nullptr;
  if (!NearestCrossing(x0, y0, h, v)) return;
  // The first search runs over the tables of the page and serves only to choose the table; the
  // corners are then searched again within it, so both lie in the same table.
  Table* table = h->GetTable();
  int distance = Table::kNone;
  TableHLine* h1 = nullptr;
  TableVLine* v1 = nullptr;
  TableHLine* h2 = nullptr;
  TableVLine* v2 = nullptr;
  // The second call swaps the two points, so h1 and v1 belong to the press and h2 and v2 to the
  // release.
  if (!table->FindNearestCrossing(x0, y0, x1, y1, h1, v1, distance) ||
      !table->FindNearestCrossing(x1, y1, x0, y0, h2, v2, distance))
    return;
  // Tested before the flash and the dialog, so the user is not asked about a box that cannot be
  // split.
  if (!table->CanSplit(v1, h1, v2, h2)) return;
  const int left = v1->GetPosition();
  const int top = h1->GetPosition();
  const int right = v2->GetPosition();
  const int bottom = h2->GetPosition();
  FlashBox(left, top, right, bottom);
  int rows = 1, columns = 1;
  if (!RunAveragePart(&view, &rows, &columns)) return;
  // Opened only after the dialog was accepted, so that a cancel leaves no undo record without a
  // change.
  RecordTableUndo(cmd::kDivideTable, table);
  int width = 0, style = 0, colour = 0;
  RulingAttributes(width, style, colour);
  if (!table->SplitRect(v1, h1, v2, h2, rows, columns, width, style, colour,
                        view.GetContentFonts()))
    PostError(1);
  table->RelayoutCells(view.GetContentFonts());
  changed = true;
}

void ContentTableModes::FlashBox(int x1, int y1, int x2, int y2) {
  // Each pass makes its own device context and gives it back at the end of the lambda, so none is
  // held during the pause.
  const auto draw = [&] {
    platform::TClientDC dc(view);
    GDI gdi(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, ContentEditView::kWholeView,
            ContentEditView::kWholeView);
    view.SetupScreenGdi(gdi, &dc.Device());
    gdi.SetROP2(kNotXorPen);
    gdi.SetColor(0);
    gdi.SetPattern(kFlashPattern);
    // The corners come in the order of the drag, which may run up or to the left; min and max put
    // them in order for the rectangle.
    gdi.FillRectangle(view.ToDeviceX(std::min(x1, x2)), view.ToDeviceY(std::min(y1, y2)),
                      view.ToDeviceX(std::max(x1, x2)), view.ToDeviceY(std::max(y1, y2)));
  };
  draw();
  platform::Sleep(view.FlashPause());
  draw();
}

// --- single rulings and diagonals
// ------------------------------------------------------------------

void ContentTableModes::AddSingleRuling(int x0, int y0, int x1, int y1, bool& changed) {
  // The two selected rulings are where the new ruling may start: a horizontal one starts at the
  // selected vertical ruling, a vertical one at the selected horizontal ruling. Both must be
  // present, though only one is used.
  ViewSelection& selection = view.Selection();
  if (selection.vLine == nullptr || selection.hLine == nullptr) return;
  // The longer side of the drag decides, and a tie goes to horizontal. From (100, 200) to (400,
  // 260) the sides are 300 and 60, so a horizontal ruling is added at y = 200.
  const bool across = std::abs(x1 - x0) >= std::abs(y1 - y0);
  int distance = 0, length = 0;
  int width = 0, style = 0, colour = 0;
  RulingAttributes(width, style, colour);
  bool added = false;
  if (across) {
    Table* table = selection.vLine->GetTable();
    // The end is searched at the release's x but the press's y, because the new ruling runs level
    // at y0 however far the pointer strayed from it.
    TableVLine* to = table->FindNearestVLine(x1, y0, distance, length);
    // Finding the start ruling again would leave a ruling without length, so such a drag is
    // dropped before an undo record is opened.
    if (to == nullptr || to == selection.vLine) return;
    RecordTableUndo(cmd::kTableHVLine, table);
    added = table->AddHLine(y0, selection.vLine, to, width, style, colour, view.GetContentFonts());
  } else {
    Table* table = selection.hLine->GetTable();
    TableHLine* to = table->FindNearestHLine(x0, y1, distance, length);
    if (to == nullptr || to == selection.hLine) return;
    RecordTableUndo(cmd::kTableHVLine, table);
    // The mirror of the horizontal case: the ruling stands at the press's x, and only y1 chooses
    // where it ends.
    added = table->AddVLine(x0, selection.hLine, to, width, style, colour, view.GetContentFonts());
  }
  if (!added) {
    PostError(1);
    return;
  }
  changed = true;
}

void ContentTableModes::AddCrossingDiagonal(int x0, int y0, int x1, int y1, bool& changed) {
  TableHLine* h1 = nullptr;
  TableVLine* v1 = nullptr;
  if (!NearestCrossing(x0, y0, h1, v1)) return;
  Table* table = h1->GetTable();
  int distance = Table::kNone;
  TableHLine* h2 = nullptr;
  TableVLine* v2 = nullptr;
  // Searched in the first crossing's table, so both ends of the diagonal belong to one table even
  // when the release is nearer to another.
  if (!table->FindNearestCrossing(x1, y1, Table::kNone, Table::kNone, h2, v2, distance)) return;
  // Two crossings that share a ruling would give a line running along that ruling, not a diagonal.
  if (h1 == h2 || v1 == v2) return;
  RecordTableUndo(cmd::kCrossingLine, table);
  int width = 0, style = 0, colour = 0;
  RulingAttributes(width, style, colour);
  if (!table->AddDLine(v1, h1, v2, h2, width, style, colour)) {
    PostError(1);
    return;
  }
  changed = true;
}

// The cell's four bounding rulings supply the corners, and no undo record is opened here. False
// means either that the cell has no usable corners, which passes silently, or that adding failed,
// which posts an error.
bool ContentTableModes::AddCellDiagonal(TableFrame* cell, bool rising) {
  TableVLine* l = nullptr;
  TableHLine* t = nullptr;
  TableVLine* r = nullptr;
  TableHLine* b = nullptr;
  cell->GetBoundLines(l, t, r, b);
  if (l == nullptr || t == nullptr || r == nullptr || b == nullptr) return false;
  // A cell that rulings moved onto each other has no diagonal to take (a region repeat meets
  // such cells); only a failed allocation is worth a message.
  if (l == r || t == b) return false;
  int width = 0, style = 0, colour = 0;
  RulingAttributes(width, style, colour);
  // The ends are named by rulings, not by points: rising joins left and bottom to right and top,
  // falling joins left and top to right and bottom.
  const bool added = rising ? cell->GetTable()->AddDLine(l, b, r, t, width, style, colour)
                            : cell->GetTable()->AddDLine(l, t, r, b, width, style, colour);
  if (!added) PostError(1);
  return added;
}

// --- the immediate presses -----------------------------------------------------------------------

void ContentTableModes::TableModePress(int mode, int px, int py, bool& contentChanged) {
  ViewSelection& selection = view.Selection();
  RepeatRecord& repeatRecord = view.GetRepeatRecord();
  if (mode == cmd::kTableCorners) {
    if (selection.table == nullptr) return;
    RecordTableUndo(cmd::kTableCorners, selection.table);
    // Exclusive or flips the nearest corner's flag and keeps the others: flags 5 with corner 4
    // become 1, and a second press there gives 5 again. This change is made directly and leaves
    // the repeat record alone.
    selection.table->SetCornerFlags(selection.table->GetCornerFlags() ^
                                    selection.table->NearestCorner(px, py));
    contentChanged = true;
    return;
  }
  if ((mode != cmd::kCellLeftDiagonal && mode != cmd::kCellRightDiagonal) ||
      selection.cell == nullptr)
    return;
  repeatRecord = RepeatRecord{};
  // The mode serves as the command, so the repeat can tell the two diagonals apart.
  repeatRecord.command = mode;
  view.Repeat().ApplyRepeat();
  contentChanged = true;
}

// --- distances and moves -------------------------------------------------------------------------

void ContentTableModes::AskLineDistance(bool& changed) {
  MouseToolState& tools = view.MouseTools();
  RepeatRecord& repeatRecord = view.GetRepeatRecord();
  if (tools.pairFirst == nullptr || tools.pairSecond == nullptr) return;
  // The distance is signed: rulings at 300 and 450 give 150, and -150 when picked the other way
  // round.
  int distance = tools.pairSecond->GetPosition() - tools.pairFirst->GetPosition();
  int choice = 0;
  char innerFrame = 0;
  if (!RunTwoLineDistanceInput(&view, &distance, &choice, &innerFrame,
                               tools.mode == cmd::kSpaceRulingsUpDown))
    return;
  repeatRecord = RepeatRecord{};
  // Either of the two spacing modes arrives here, and the repeat needs to know which one it was.
  repeatRecord.command = tools.mode;
  repeatRecord.value1 = distance;
  repeatRecord.value2 = choice;
  repeatRecord.value3 = innerFrame != 0 ? 1 : 0;
  view.Repeat().ApplyRepeat();
  changed = true;
}

void ContentTableModes::ChangeLineDistance(BaseTableHVLine* first, BaseTableHVLine* second,
                                           int distance, int choice, bool innerFrame) {
  DocData* page = view.GetPageContent();
  if (page == nullptr || first == nullptr || second == nullptr) return;
  FontData* fonts = view.GetContentFonts();
  Table* table = first->GetTable();
  // The inner frame can be kept only within one table. In other cases the table list moves one
  // ruling, and the last flag tells it whether that is the first.
  if (!innerFrame || table != second->GetTable()) {
    page->GetTables().MoveLineBetween(first, second, distance, choice == 1, fonts);
    return;
  }
  if (choice == 1) {
    // The whole table moves first, so that the second ruling ends where it was.
    const int shift = second->GetPosition() - first->GetPosition() - distance;
    // With the first ruling at 100, the second at 180 and a distance of 50, the shift is 30: the
    // table moves the rulings to 130 and 210. Horizontal rulings shift down the page, vertical
    // ones across it.
    table->Move(first->IsHorizontal() ? 0 : shift, first->IsHorizontal() ? shift : 0, fonts);
  }
  // The first ruling's position is read again after the move. In the example the target is 130 +
  // 50 = 180, where the second ruling stood at the start; without the move it would be 150.
  table->StretchAt(second, first->GetPosition() + distance, fonts);
  table->JoinCollinearPieces(fonts);
  table->RelayoutCells(fonts);
}

void ContentTableModes::MoveLineWithFrame(int dx, int dy) {
  ViewSelection& selection = view.Selection();
  BaseTableHVLine* ruling = selection.Ruling();
  // Checked before the undo record is opened, so a click without a drag leaves no record.
  // MoveRulingByValue relies on this when the value is confirmed unchanged.
  if ((dx == 0 && dy == 0) || ruling == nullptr) return;
  view.RecordUndo(cmd::kResizeInnerFrame);
  FontData* fonts = view.GetContentFonts();
  Table* table = ruling->GetTable();
  // Only the offset across the ruling counts: with dx 12 and dy 40 a horizontal ruling moves by 40
  // and a vertical one by 12.
  table->StretchAt(ruling, ruling->GetPosition() + (ruling->IsHorizontal() ? dy : dx), fonts);
  table->JoinCollinearPieces(fonts);
  table->RelayoutCells(fonts);
}

bool ContentTableModes::MoveRulingByValue() {
  ViewSelection& selection = view.Selection();
  BaseTableHVLine* ruling = selection.Ruling();
  if (ruling == nullptr) return false;
  int low = 0, high = 0;
  ruling->GetTable()->GetLineLimits(ruling, low, high);
  std::int32_t value = ruling->GetPosition();
  const char* label = ruling->IsHorizontal() ? "距上邊界（Ｙ）：" : "距左邊界（Ｘ）：";
  // Only the lower limit of GetLineLimits is used. The parallel rulings beyond move along, so the
  // next one is no upper limit and the fixed maximum takes its place.
  if (!InputCentimetres(&view, value, low, kMaxRulingPosition, label)) return false;
  const int offset = value - ruling->GetPosition();
  MoveLineWithFrame(ruling->IsHorizontal() ? 0 : offset, ruling->IsHorizontal() ? offset : 0);
  return offset != 0;
}

// --- stretching and cutting
// ------------------------------------------------------------------------

void ContentTableModes::StartStretch(BaseTableHVLine* ruling, BaseTableHVLine* anchor) {
  ViewSelection& selection = view.Selection();
  MouseToolState& tools = view.MouseTools();
  // Must come before EraseStretchedRuling, which reads the ruling from tools.pairFirst.
  tools.StartStretch(ruling, anchor);
  // The tracker shows the ruling from its fixed end to the pointer.
  selection.vLine = ruling->IsHorizontal() ? static_cast<TableVLine*>(anchor) : nullptr;
  // The anchor has to be of the crossing kind, vertical for a horizontal ruling and the reverse,
  // because the static casts here and in FinishStretch do not check it.
  selection.hLine = ruling->IsHorizontal() ? nullptr : static_cast<TableHLine*>(anchor);
  EraseStretchedRuling();
}

// Paints over the ruling on the screen only; the table itself stays unchanged until FinishStretch.
void ContentTableModes::EraseStretchedRuling() {
  MouseToolState& tools = view.MouseTools();
  if (tools.pairFirst == nullptr) return;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  tools.pairFirst->GetSegment(x1, y1, x2, y2);
  platform::TClientDC dc(view);
  GDI gdi(nullptr, 0, 0, 1.0f, 1.0f, 0, 0, ContentEditView::kWholeView,
          ContentEditView::kWholeView);
  view.SetupScreenGdi(gdi, &dc.Device());
  // A solid white pen a pixel wider than the ruling covers it whatever its style; a cancel
  // repaints the page, which draws it again in its own attributes.
  gdi.SetColor(BaseGDI::kWhite);
  gdi.SetPenStyle(BaseGDI::kSolidPen);
  gdi.SetPenWidth(view.ToDeviceWidth(tools.pairFirst->GetWidth()) + 1);
  gdi.Line(view.ToDeviceX(x1), view.ToDeviceY(y1), view.ToDeviceX(x2), view.ToDeviceY(y2));
}

void ContentTableModes::FinishStretch(int x1, int y1, bool& changed) {
  MouseToolState& tools = view.MouseTools();
  if (tools.pairFirst == nullptr || tools.stretchAnchor == nullptr) return;
  Table* table = tools.pairFirst->GetTable();
  RecordTableUndo(cmd::kStretchRuling, table);
  FontData* fonts = view.GetContentFonts();
  // Only the coordinate along the ruling matters: x1 for a horizontal one, y1 for a vertical one.
  if (tools.pairFirst->IsHorizontal())
    table->ReattachHLineEnd(static_cast<TableHLine*>(tools.pairFirst),
                            static_cast<TableVLine*>(tools.stretchAnchor), x1, fonts);
  else
    table->ReattachVLineEnd(static_cast<TableVLine*>(tools.pairFirst),
                            static_cast<TableHLine*>(tools.stretchAnchor), y1, fonts);
  table->RelayoutCells(fonts);
  // Ended last, since the ruling and its anchor are read from the tools up to the reattachment.
  tools.EndStretch();
  changed = true;
}

void ContentTableModes::CutSegment(bool& changed) {
  ViewSelection& selection = view.Selection();
  RepeatRecord& repeatRecord = view.GetRepeatRecord();
  if (selection.Ruling() == nullptr) return;
  if (platform::ShowMessageBox("確定要截除該部份線段？", "注意",
                               platform::MB_OKCANCEL | platform::MB_ICONQUESTION) != platform::IDOK)
    return;
  repeatRecord = RepeatRecord{};
  repeatRecord.command = cmd::kCutRuling;
  // Tells the repeat which kind of ruling is cut: 1 for a vertical one, 0 for a horizontal one.
  repeatRecord.value1 = selection.vLine != nullptr ? 1 : 0;
  view.Repeat().ApplyRepeat();
  changed = true;
}

// --- triangle fills ----------------------------------------------------------------------------

void ContentTableModes::FillTriangle(int x1, int y1, bool& changed) {
  ViewSelection& selection = view.Selection();
  RepeatRecord& repeatRecord = view.GetRepeatRecord();
  if (selection.dLine == nullptr) return;
  int pattern = 0, mode = 0;
  std::int32_t colour = 0;
  // The fill already at the release point becomes the selector's starting choice.
  selection.dLine->GetFillAt(x1, y1, pattern, mode, colour);
  int chosenColour = colour;
  if (!RunFillPatternSelector(&view, &pattern, &mode, &chosenColour, false)) return;
  RecordTableUndo(cmd::kDiagonalTriangleFill, selection.dLine->GetTable());
  // Unlike most recorded changes this one is made directly, because the record holds no point to
  // say which side is meant. The record filled below serves later repeats.
  selection.dLine->SetFillAt(x1, y1, pattern, mode, chosenColour);
  repeatRecord = RepeatRecord{};
  repeatRecord.command = cmd::kDiagonalTriangleFill;
  repeatRecord.value1 = pattern;
  repeatRecord.value2 = mode;
  repeatRecord.colour = chosenColour;
  changed = true;
}

// --- ruling picks --------------------------------------------------------------------------------

void ContentTableModes::AlignPickedRulings() {
  MouseToolState& tools = view.MouseTools();
  DocData* page = view.GetPageContent();
  BaseTableHVLine* first = AsRuling(tools.firstPickedHLine, tools.firstPickedVLine);
  if (page == nullptr || first == nullptr) return;
  page->GetTables().SnapNumberedLines(first->GetPosition(), view.GetContentFonts());
  // This method has no contentChanged to hand back, so it marks the document itself.
  view.MarkModified();
}
