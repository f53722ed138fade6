// The HTML file: head and tail, the grid writer shared by pages and tables, and the two
// levels of tables.
#include "exchange/HTML.h"

#include <cstdio>
#include <cstring>

#include "base/LinkList.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "content/DocData.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "exchange/HTMLEscape.h"
#include "text/FrameText.h"

namespace {

// At most 255 bytes, never half of a double-byte character.
void CopyCut(char (&target)[256], const char* text) {
  // The limit of 255 leaves room for the terminator. With 254 bytes copied, a single byte still
  // fits, but a double-byte character would reach 256, so the copy stops at 254.
  std::size_t n = 0;
  for (const char* p = text != nullptr ? text : ""; *p != '\0';) {
    // A byte from 0x81 up counts as the lead of a pair. A lead byte right before the terminator is
    // copied alone, so the loop cannot step over the end of the text.
    const std::size_t step = static_cast<unsigned char>(*p) >= 0x81 && p[1] != '\0' ? 2 : 1;
    if (n + step > sizeof target - 1) break;
    for (std::size_t i = 0; i < step; ++i) target[n++] = *p++;
  }
  target[n] = '\0';
}

// A cell without text is placed at the top, like one with any placement not tested here.
const char* VerticalAlign(FrameText* text) {
  const int placement = text != nullptr ? text->GetPlacement() : 0;
  if (placement == FrameText::kPlaceBottom) return "valign=\"bottom\"";
  if (placement == FrameText::kPlaceCentre || placement == FrameText::kPlaceSpread) {
    return "valign=\"middle\"";
  }
  return "valign=\"top\"";
}

// The positions of the rulings of the list as edges.
HTML::EdgeList RulingEdges(LinkList& rulings) {
  HTML::EdgeList edges;
  for (Object* o = rulings.First(); o != nullptr; o = rulings.Next(o)) {
    HTML::AddEdge(edges, static_cast<BaseTableHVLine*>(o)->GetPosition());
  }
  return edges;
}

}  // namespace

HTML::HTML(const char* target, const char* name) : path(target != nullptr ? target : "") {
  CopyCut(title, name != nullptr ? name : path.c_str());
  DepartPathFilename(path.c_str(), folder, nullptr);
  WriteHead();
}

HTML::~HTML() { Discard(); }

void HTML::WriteLine(const std::string& line) {
  out += line;
  out += "\r\n";
}

bool HTML::WriteHead() {
  // Dropping the old content and resetting the flags lets one object start its file anew, even
  // after a failure or a Close.
  Discard();
  open = true;
  failed = false;
  missingPictures = 0;
  WriteLine("<HTML>");
  WriteLine("<HEAD>");
  WriteLine("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=big5\">");
  WriteLine("<TITLE>" + EscapeHTML(title) + "</TITLE>");
  WriteLine("</HEAD>");
  WriteLine("<BODY>");
  return true;
}

bool HTML::Close() {
  if (!open) return true;
  WriteLine("</BODY>");
  WriteLine("</HTML>");
  // Cleared before the replacement is tried, so a second Close returns true and writes nothing,
  // whatever the first one returned.
  open = false;
  // A failed export stops at the first operand, so the target is not touched.
  const bool written = !failed && ReplaceFileContents(path.c_str(), out);
  out.clear();
  return written;
}

void HTML::Discard() {
  open = false;
  out.clear();
}

// Edge indexes bound the columns, so first + span must itself be an index in the list. With edges
// at 0, 500 and 1500, column 0 gets 500 * 100 / 1500 = 33 and column 1 gets 66; the division cuts,
// so a row may add up to less than 100.
int HTML::Percent(const EdgeList& xEdges, int first, int span, int total) {
  const int width = xEdges[static_cast<std::size_t>(first + span)].position -
                    xEdges[static_cast<std::size_t>(first)].position;
  return total > 0 ? width * 100 / total : 0;
}

void HTML::WriteEmptyCell(const EdgeList& xEdges, int column, int total) {
  char line[64];
  std::snprintf(line, sizeof line, "<TD WIDTH=\"%d%%\"></TD>", Percent(xEdges, column, 1, total));
  WriteLine(line);
}

// Walks the grid with a cursor that only moves forward, so the items must come sorted by row, then
// column, and the occupancy must be that of this grid. The callback writes the opening TD and the
// content; the closing tag is written here.
template <class Item, class WriteCell>
void HTML::WriteGrid(const char* opening, const std::vector<std::unique_ptr<Item>>& items,
                     const EdgeList& xEdges, int total, WriteCell writeCell) {
  WriteLine(opening);
  WriteLine("<TR>");
  // There is one edge more than there are columns: four edges give columns 0 to 2, and this is 3,
  // the bound of the loops.
  const int lastColumn = static_cast<int>(xEdges.size()) - 1;
  int row = 0;
  int column = 0;
  for (const auto& item : items) {
    // Finishes each row before the item's own. A row in which no item starts still gets its TR,
    // since the row spans count it.
    while (row < item->row) {
      for (; column < lastColumn; ++column) {
        // A position covered by an item reaching down from an earlier row gets no cell; an extra
        // TD there would push the rest of the row to the right.
        if (!IsOccupied(column, row)) WriteEmptyCell(xEdges, column, total);
      }
      WriteLine("</TR>");
      WriteLine("<TR>");
      ++row;
      column = 0;
    }
    for (; column < item->column; ++column) {
      if (!IsOccupied(column, row)) WriteEmptyCell(xEdges, column, total);
    }
    writeCell(*item, Percent(xEdges, item->column, item->columnSpan, total));
    WriteLine("</TD>");
    // Continues behind the columns the item spans, so they are not filled with empty cells.
    column = item->column + item->columnSpan;
  }
  WriteLine("</TR>");
  WriteLine("</TABLE>");
}

// A false result is only handed back; this function does not set the failed flag, so the caller
// has to call SetFailed if Close is to keep the target.
bool HTML::WritePage(DocData* page, QELFileData* document, int pageNumber) {
  if (!open) return false;
  if (page == nullptr || !page->HasTables()) return true;
  EdgeList xEdges;
  EdgeList yEdges;
  std::vector<Table*> tables;
  LinkList& list = page->GetTables();
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) {
    Table* table = static_cast<Table*>(o);
    int x1, y1, x2, y2;
    table->GetRect(x1, y1, x2, y2);
    AddEdge(xEdges, x1);
    AddEdge(xEdges, x2);
    AddEdge(yEdges, y1);
    AddEdge(yEdges, y2);
    tables.push_back(table);
  }
  // Fewer than two edges in a direction leave no column or row, as when all tables are narrower
  // than the tolerance at one place. Nothing is written, and that is no failure.
  if (xEdges.size() < 2 || yEdges.size() < 2) return true;
  const auto placed = LayoutPage(tables, xEdges, yEdges);
  // The table level lays its own grid out: the page's occupancy is kept for the writer.
  const std::vector<std::uint8_t> pageGrid = occupied;
  const int columns = gridColumns;
  const int rows = gridRows;
  const int total = xEdges.back().position - xEdges.front().position;
  bool written = true;
  WriteGrid("<TABLE NOBORDER WIDTH=\"100%\">", placed, xEdges, total,
            [&](const HTMLTable& item, int percent) {
              char line[96];
              std::snprintf(line, sizeof line, "<TD COLSPAN=%d ROWSPAN=%d WIDTH=\"%d%%\">",
                            item.columnSpan, item.rowSpan, percent);
              WriteLine(line);
              // WriteTable stands before the && so that it runs even after an earlier table
              // failed; the other way round the remaining tables would be skipped.
              written = WriteTable(*item.table, document, pageNumber) && written;
              // WriteGrid asks for the occupancy again before the next item, so the page's grid
              // has to be back before the callback returns.
              occupied = pageGrid;
              gridColumns = columns;
              gridRows = rows;
            });
  return written;
}

bool HTML::WriteTable(Table& table, QELFileData* document, int pageNumber) {
  EdgeList xEdges = RulingEdges(table.GetVLines());
  EdgeList yEdges = RulingEdges(table.GetHLines());
  if (xEdges.size() < 2 || yEdges.size() < 2) return true;
  // Must come before LayoutTable, which reads the table's cell list. On failure nothing of this
  // table has been written yet.
  if (!table.RebuildCells()) return false;
  const auto placed = LayoutTable(table, xEdges, yEdges);
  TableVLine* left;
  TableHLine* top;
  TableVLine* right;
  TableHLine* bottom;
  table.GetBorderLines(left, top, right, bottom);
  // The border is left out only when all four outer lines are hidden; one visible line gives the
  // whole table a border.
  const bool hidden =
      left->IsHidden() && top->IsHidden() && right->IsHidden() && bottom->IsHidden();
  const int total = right->GetPosition() - left->GetPosition();
  bool written = true;
  WriteGrid(hidden ? "<TABLE NOBORDER WIDTH=\"100%\">" : "<TABLE BORDER=1 WIDTH=\"100%\">", placed,
            xEdges, total, [&](const HTMLFrame& item, int percent) {
              // The cell's own text places whatever the cell shows.
              FrameText* text = item.frame->GetText();
              std::int32_t first = 0;
              // A cell with no text, or with an empty one, gets the range 0 to -1, which holds
              // nothing.
              std::int32_t last = text != nullptr ? text->GetCount() - 1 : -1;
              FrameText* shown = text;
              if (document != nullptr) {
                // Replaces the text and its range only for a cell that belongs to a field on this
                // page; other cells keep the defaults set above.
                FieldPart(*document, pageNumber, *item.frame, shown, first, last);
              }
              char line[128];
              std::snprintf(line, sizeof line, "<TD COLSPAN=%d ROWSPAN=%d %s WIDTH=\"%d%%\">",
                            item.columnSpan, item.rowSpan, VerticalAlign(text), percent);
              WriteLine(line);
              written = WriteFrameText(shown, first, last) && written;
            });
  return written;
}
