// The hit tests of the mouse modes: each row of the mode table names what its press looks for
// (a table, a ruling, a cell, a figure, an object, ...), found here on the page's tables and
// figures without changing anything.
#include "editor/ui/ContentPressHits.h"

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
#include "editor/CommandIds.h"
#include "editor/RepeatCommand.h"
#include "editor/ui/ContentEditView.h"
#include "render/ImageData.h"
#include "render/ZVFile.h"
#include "text/OleObject.h"

using mouse_mode::Hit;
using mouse_mode::Start;

namespace {

// Find turns a mode into its table row and runs the search that row names on the page, gathering
// the outcome in a PressHit. The simple searches are done in its switch, while objects, rulings
// with figure lines, and figure pieces go to the three helpers below. A helper may fill in what
// lies under the point and still refuse it for the row, so found is what decides whether the press
// has a target.
constexpr int kNoDistance = 0x7FFF;

}  // namespace

PressHit ContentPressHits::Find(int mode, DocData* page, int px, int py) const {
  PressHit hit;
  // The result starts from the view's present selection and ruling pair, so what a search does not
  // write keeps the view's value.
  hit.selection = view.selection;
  hit.pairFirst = view.tools.pairFirst;
  hit.pairSecond = view.tools.pairSecond;
  const mouse_mode::Row row = view.ModeRow(mode);
  // This comes before the page test, so modes that look for nothing work without a page content
  // too. Only the zoom box is refused, and only during background editing.
  if (row.hit == Hit::Nothing) {
    hit.found = !(mode == ContentEditView::kZoomBox && view.IsBackgroundEdit());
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
      // Both directions are needed; a horizontal ruling without a vertical one is no hit.
      hit.found = found.hLine != nullptr && found.vLine != nullptr;
      break;
    }
    case Hit::Cell: {
      int size = 0;
      if (!tables.FindCellAt(px, py, found.table, found.cell, found.vLine, found.hLine,
                             hit.cellRight, hit.cellBottom, size))
        break;
      hit.found = true;
      // The point can lie between four rulings that have no cell yet. That is still a hit, but
      // without a box: the left and top rulings are copied from the selection, and the right and
      // bottom ones were filled in by the search.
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
      // The left and top rulings go into locals here, so the selection's own rulings are not
      // overwritten by this search.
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
      // A figure hit without a cell is found but has no box, so the box must not be read unless
      // hasBox is set.
      hit.hasBox = found.cell != nullptr;
      hit.found = found.cell != nullptr || found.group != nullptr;
      break;
    }
    case Hit::TwoRulings:
      // Spacing up and down needs the horizontal rulings above and below the point; any other mode
      // with this test takes the vertical ones on either side.
      hit.found = mode == cmd::kSpaceRulingsUpDown
                      ? tables.FindHLinesAround(px, py, hit.pairFirst, hit.pairSecond)
                      : tables.FindVLinesAround(px, py, hit.pairFirst, hit.pairSecond);
      break;
    case Hit::RulingEnd: {
      BaseTableHVLine* anchor = nullptr;
      if (!tables.FindNearestLineEnd(px, py, hit.pairFirst, anchor, distance)) break;
      // A table's border cannot be stretched by its end. The pair's first ruling is already
      // overwritten at this point, but found is not set.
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
      hit.found = view.HitRulingSegment(*page, px, py, hit);
      break;
    case Hit::Repeat:
      // The search runs again as the mode that belongs to the recorded command, and its result
      // replaces this one whole. With command 0 nothing is recorded and nothing is searched.
      if (view.repeatRecord.command != 0)
        return Find(repeat_command::HitModeOf(view.repeatRecord.command), page, px, py);
      break;
    default:
      break;
  }
  return hit;
}

// Takes the box of whatever object was hit and only then checks its kind. A press on a table in an
// image-or-graphic mode thus has the table's box and hasBox set, but found is false.
void ContentPressHits::FindObject(DocData& page, const mouse_mode::Row& row, int px, int py,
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

bool ContentPressHits::HitRulingOrFigureLine(DocData& page, const mouse_mode::Row& row, int px,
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
  // With the piece and the diagonal ruled out, the hit can only be a horizontal or vertical
  // ruling, so one is expected here.
  BaseTableHVLine* ruling = found.Ruling();
  // A border ruling is refused only when the row asks for it; other rows accept it like an inner
  // one.
  return !(row.refuseBorder && ruling->GetTable()->IsBorderLine(ruling));
}

bool ContentPressHits::HitFigure(DocData& page, const mouse_mode::Row& row, int px, int py,
                                 ViewSelection& found) const {
  int distance = kNoDistance;
  // Only the handle search also notes which end of the piece is nearest; the other takes the piece
  // as a whole.
  if (row.hit == Hit::FigureHandle)
    found.piece = page.GetGraphData().FindNearestEnd(px, py, found.handle, distance);
  else
    found.piece = page.GetGraphData().FindNearestPiece(px, py, distance);
  if (found.piece == nullptr) return false;
  if (found.piece->GetOwner() != nullptr) found.group = found.piece->GetOwner()->GetGroup();
  // Folding and bending start from a straight line only; a curve's way back is immediate.
  const bool needsLine = row.start == Start::SnapLine || row.start == Start::LineConversion;
  // A conversion also accepts the curve it produces. In the kLineToZavonCurve mode a straight line
  // and a Zavon curve are hits, while a P3 circle curve fails both this test and the line test
  // below.
  if (row.start == Start::LineConversion &&
      found.piece->GetType() ==
          (row.mode == cmd::kLineToZavonCurve ? BaseGraph::kZavonCurve : BaseGraph::kP3CircleCurve))
    return true;
  // Rows with any other start accept every kind of piece.
  return !needsLine || dynamic_cast<GraphLine*>(found.piece) != nullptr;
}
