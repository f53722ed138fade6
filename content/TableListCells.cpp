// The table list's operations on the cells and rulings of all its tables: finding named and
// adjacent cells, numbering, and clearing in bulk.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/Big5View.h"
#include "base/KeyCode.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableList.h"

namespace {

/// The longest note a cell keeps from a bulk change.
constexpr std::size_t kNoteBytes = 79;

struct Rect {
  int x1, y1, x2, y2;
};

Rect RectOf(const TableFrame& cell) {
  Rect r{};
  cell.GetRect(r.x1, r.y1, r.x2, r.y2);
  return r;
}

/// Distance along the key's direction and offset across it; false for a key that is no arrow.
bool Step(int key, const Rect& from, const Rect& to, int& along, int& across) {
  // Here along is the gap between the facing edges: 0 where the two cells share an edge, negative
  // where the other cell lies behind that edge or reaches back over it. The offset across compares
  // left or top edges, not centres.
  switch (key) {
    case kLeftKey:
      along = from.x1 - to.x2;
      across = std::abs(to.y1 - from.y1);
      return true;
    case kUpKey:
      along = from.y1 - to.y2;
      across = std::abs(to.x1 - from.x1);
      return true;
    case kRightKey:
      along = to.x1 - from.x2;
      across = std::abs(to.y1 - from.y1);
      return true;
    case kDownKey:
      along = to.y1 - from.y2;
      across = std::abs(to.x1 - from.x1);
      return true;
    default:
      return false;
  }
}

using GetNumber = int (TableFrame::*)() const;
using SetNumber = void (TableFrame::*)(int, PageView*);

/// The order or field numbering: see TableList::SetOrderNumber.
int Renumber(const std::vector<TableFrame*>& cells, TableFrame* cell, int number, GetNumber get,
             SetNumber set, PageView* view) {
  // A cell that already has a number loses it, and the number passed in is then not used. With 1,
  // 2 and 3 given out, calling this for the cell with 2 sets it to 0, turns 3 into 2 and returns
  // 3, the next number to give.
  int largest = 0;
  const int old = (cell->*get)();
  if (old > 0) {
    (cell->*set)(0, view);
    // The cell itself was set to 0 before this loop, so it is neither counted down nor counted in
    // the largest.
    for (TableFrame* c : cells) {
      if ((c->*get)() > old) (c->*set)((c->*get)() - 1, view);
      largest = std::max(largest, (c->*get)());
    }
    return largest + 1;
  }
  // The other case inserts: numbers from the given one upwards move up by one to make room. With
  // 1, 2 and 3 given out, inserting at 2 turns them into 1, 3 and 4, the cell gets 2, and 5 is
  // returned. The number must be at least 1, because unnumbered cells hold 0 and would be counted
  // up as well.
  largest = number;
  for (TableFrame* c : cells) {
    if ((c->*get)() < number) continue;
    (c->*set)((c->*get)() + 1, view);
    largest = std::max(largest, (c->*get)());
  }
  (cell->*set)(number, view);
  return largest + 1;
}

}  // namespace

// The vector is a snapshot of borrowed pointers, table by table in list order. It does not rebuild
// cells first, so a grid area without a cell is missing from it, and it must not be used after an
// operation that deletes cells.
std::vector<TableFrame*> TableList::AllCells() {
  std::vector<TableFrame*> all;
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) {
    LinkList& cells = t->GetCells();
    for (Object* o = cells.First(); o != nullptr; o = cells.Next(o))
      all.push_back(static_cast<TableFrame*>(o));
  }
  return all;
}

// For each table the horizontal rulings come before the vertical ones; diagonal lines are not
// included.
std::vector<BaseTableHVLine*> TableList::AllHVLines() {
  std::vector<BaseTableHVLine*> all;
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) {
    for (LinkList* lines : {&t->GetHLines(), &t->GetVLines()})
      for (Object* o = lines->First(); o != nullptr; o = lines->Next(o))
        all.push_back(static_cast<BaseTableHVLine*>(o));
  }
  return all;
}

// If several tables have a matching cell, the earliest table in the list supplies it.
TableFrame* TableList::FindCellByName(const char* name, bool exact) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) {
    if (TableFrame* cell = t->FindCellByName(name, exact)) return cell;
  }
  return nullptr;
}

// The cursor is set before the table is asked, so that after a hit NextNamedCell resumes in the
// very table that gave the name. When no table has a named cell, cursor and cell both end up null.
const char* TableList::FirstNamedCell(TableFrame*& cell) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) {
    namedCursor = t;
    if (const char* name = t->FirstNamedCell(cell)) return name;
  }
  namedCursor = nullptr;
  cell = nullptr;
  return nullptr;
}

// Continues the walk FirstNamedCell began; without such a call the cursor is null and the walk
// ends at once. The list has a single cursor, so two walks over the same list cannot be
// interleaved.
const char* TableList::NextNamedCell(TableFrame*& cell) {
  // A cursor table deleted since the last call is no longer in the list: the walk ends.
  if (namedCursor == nullptr || IndexOf(namedCursor) < 0) {
    namedCursor = nullptr;
    cell = nullptr;
    return nullptr;
  }
  if (const char* name = namedCursor->NextNamedCell(cell)) return name;
  // The cursor's table is used up, so later tables are each asked for their first named cell, with
  // the cursor moving along.
  for (Table* t = NextTable(namedCursor); t != nullptr; t = NextTable(t)) {
    namedCursor = t;
    if (const char* name = t->FirstNamedCell(cell)) return name;
  }
  namedCursor = nullptr;
  cell = nullptr;
  return nullptr;
}

// The nearest cell along the arrow's direction wins, then the one with the smaller offset across,
// then the one met first. Without namedOnly, every table visited has its cells rebuilt, so the
// caller should follow up with RemoveEmptyCells. If a rebuild fails, the search stops and the best
// cell of the earlier tables is returned.
TableFrame* TableList::FindAdjacentCell(TableFrame* cell, int key, bool namedOnly) {
  const Rect from = RectOf(*cell);
  int along = 0;
  int across = 0;
  // Measuring the cell against itself merely tests the key. Once it has passed, later calls with
  // the same key cannot fail, which is why their result is dropped.
  if (!Step(key, from, from, along, across)) return nullptr;
  TableFrame* best = nullptr;
  int bestAlong = 0;
  int bestAcross = 0;
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) {
    // Grid areas without a cell are places to move to as well; their new cells stay until
    // the caller removes the empty ones.
    if (!namedOnly && !t->RebuildCells()) break;
    LinkList& cells = t->GetCells();
    for (Object* o = cells.First(); o != nullptr; o = cells.Next(o)) {
      auto* candidate = static_cast<TableFrame*>(o);
      if (candidate == cell || (namedOnly && candidate->GetName().empty())) continue;
      static_cast<void>(Step(key, from, RectOf(*candidate), along, across));
      // For the right key and a cell ending at x = 100, a candidate starting at 100 has distance 0
      // and one starting at 250 has 150, while one starting at 40 gives -60 and is passed over.
      if (along < 0) continue;
      if (best == nullptr || along < bestAlong || (along == bestAlong && across < bestAcross)) {
        best = candidate;
        bestAlong = along;
        bestAcross = across;
      }
    }
  }
  return best;
}

void TableList::RemoveEmptyCells(TableFrame* except) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) t->RemoveEmptyCells(except);
}

void TableList::SetCellKind(int kind, FontData* fonts) {
  for (TableFrame* cell : AllCells()) cell->SetKind(kind, fonts);
}

// Order numbers form one sequence over all tables of the list. The call toggles: an unnumbered
// cell is inserted at the given number, a numbered one is taken out and the gap closed. The result
// is one more than the largest number affected or left, ready for the next call.
int TableList::SetOrderNumber(TableFrame* cell, int number, PageView* view) {
  return Renumber(AllCells(), cell, number, &TableFrame::GetOrderNumber,
                  &TableFrame::SetOrderNumber, view);
}

// Works like SetOrderNumber on the field numbers, which are a separate sequence.
int TableList::SetFieldNumber(TableFrame* cell, int number, PageView* view) {
  return Renumber(AllCells(), cell, number, &TableFrame::GetFieldNumber,
                  &TableFrame::SetFieldNumber, view);
}

int TableList::GetMaxFieldNumber() {
  int largest = 0;
  for (TableFrame* cell : AllCells()) largest = std::max(largest, cell->GetFieldNumber());
  return largest;
}

// Unlike a cell's number, a new label does not push the others up: they keep theirs, and number +
// 1 is returned. Taking a label away does close the gap: with 1, 2 and 3 given out, removing 1
// leaves 1 and 2 and returns 3.
int TableList::SetLineNumber(BaseTableHVLine* line, int number, PageView* view) {
  const int old = line->GetNumberLabel();
  if (old == 0) {
    line->SetNumberLabel(number, view);
    return number + 1;
  }
  line->SetNumberLabel(0, view);
  int largest = 0;
  for (BaseTableHVLine* l : AllHVLines()) {
    if (l->GetNumberLabel() > old) l->SetNumberLabel(l->GetNumberLabel() - 1, view);
    largest = std::max(largest, l->GetNumberLabel());
  }
  return largest + 1;
}

void TableList::ClearOrderNumbers() {
  for (TableFrame* cell : AllCells()) cell->SetOrderNumber(0);
}

void TableList::ClearFieldNumbers() {
  for (TableFrame* cell : AllCells()) cell->SetFieldNumber(0);
}

void TableList::ClearNames() {
  for (TableFrame* cell : AllCells()) static_cast<void>(cell->SetName(nullptr));
}

void TableList::ClearNotes() {
  for (TableFrame* cell : AllCells()) static_cast<void>(cell->SetNote(nullptr));
}

void TableList::ClearLineNumbers() {
  for (BaseTableHVLine* line : AllHVLines()) line->SetNumberLabel(0);
}

// A null text counts as an empty note. Cells without an order number keep the note they have.
void TableList::SetNoteOfNumberedCells(const char* text) {
  const std::string whole = text != nullptr ? text : "";
  // The cut falls on a character boundary, so a note can end at 78 bytes when the 79th would be
  // the first half of a two-byte character.
  const std::string note = whole.substr(0, Big5View(whole).CutLength(kNoteBytes));
  for (TableFrame* cell : AllCells())
    if (cell->GetOrderNumber() > 0) static_cast<void>(cell->SetNote(note.c_str()));
}
