// The table modes of the page-content view: their steps are ContentTableModes', made on first
// use; the view keeps the hit test of a ruling's segment, which its press asks.
#include "content/BaseTableHVLine.h"
#include "content/DocData.h"
#include "content/Table.h"
#include "content/TableHLine.h"
#include "content/TableList.h"
#include "content/TableVLine.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/ContentTableModes.h"

ContentTableModes& ContentEditView::TableModes() {
  if (!tableModes) tableModes = std::make_unique<ContentTableModes>(*this);
  return *tableModes;
}

// Go by the return value: on false, `hit.selection` may already name a ruling while `hasSegment`
// and `table` have not been set here.
bool ContentEditView::HitRulingSegment(DocData& page, int px, int py, PressHit& hit) const {
  ViewSelection& found = hit.selection;
  TableDLine* diagonal = nullptr;
  int distance = Table::kNone;
  if (!page.GetTables().FindNearestRuling(px, py, found.hLine, found.vLine, diagonal, distance) ||
      diagonal != nullptr)
    return false;
  BaseTableHVLine* ruling = found.Ruling();
  Table* table = ruling->GetTable();
  // A border line is refused even when it is the nearest ruling, so only inner rulings give a
  // segment.
  if (table->IsBorderLine(ruling)) return false;
  const int at = ruling->GetPosition();
  int* segment = hit.segment;
  if (found.hLine != nullptr) {
    TableVLine* before = nullptr;
    TableVLine* after = nullptr;
    if (!table->FindLinesAcross(found.hLine, px, before, after)) return false;
    // The segment holds x1, y1, x2, y2. A horizontal ruling at 300, pressed between vertical lines
    // at 100 and 250, gives 100, 300, 250, 300; the vertical case below swaps the roles of the
    // axes.
    segment[0] = before->GetPosition();
    segment[2] = after->GetPosition();
    segment[1] = segment[3] = at;
  } else {
    TableHLine* before = nullptr;
    TableHLine* after = nullptr;
    if (!table->FindLinesAcross(found.vLine, py, before, after)) return false;
    segment[1] = before->GetPosition();
    segment[3] = after->GetPosition();
    segment[0] = segment[2] = at;
  }
  hit.hasSegment = true;
  found.table = table;
  return true;
}
