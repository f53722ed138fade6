// Moving and scaling the tables of a page, and copying them within a page or onto another.
#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "base/Error.h"
#include "content/Table.h"
#include "content/TableList.h"

void TableList::MoveAll(int dx, int dy, FontData* fonts) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) t->Move(dx, dy, fonts);
}

void TableList::MoveInRect(int x1, int y1, int x2, int y2, int dx, int dy, FontData* fonts) {
  if (dx == 0 && dy == 0) return;
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t))
    if (t->IsInsideRect(x1, y1, x2, y2)) t->Move(dx, dy, fonts);
}

// Scales about the rectangle's top left corner and then shifts by dx and dy, so the tables keep
// their arrangement relative to each other.
void TableList::ScaleInRect(int x1, int y1, int x2, int y2, double sx, double sy, int dx, int dy,
                            FontData* fonts) {
  // Factors of 1 leave the tables alone, dx and dy included; MoveInRect does a pure move.
  if (sx == 1.0 && sy == 1.0) return;
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) {
    if (!t->IsInsideRect(x1, y1, x2, y2)) continue;
    int tx = 0, ty = 0, tx2 = 0, ty2 = 0;
    t->GetRect(tx, ty, tx2, ty2);
    // The new left edge is x1 + sx * (tx - x1) + dx. With x1 = 100, tx = 300, sx = 0.5 and dx = 0
    // the move is 100 + 100 - 300 = -100, which takes the table to 200. The cast drops the
    // fraction towards zero.
    t->Move(dx + static_cast<int>(sx * (tx - x1) + x1 - tx),
            dy + static_cast<int>(sy * (ty - y1) + y1 - ty), fonts);
    t->Scale(sx, sy, fonts);
  }
}

// No move is made here: each table is scaled by itself, and the distances between tables are not
// scaled along.
void TableList::ResizeInRect(int x1, int y1, int x2, int y2, double factor, FontData* fonts) {
  if (factor == 1.0) return;
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t))
    if (t->IsInsideRect(x1, y1, x2, y2)) t->Scale(factor, factor, fonts);
}

void TableList::SetSizeInRect(int x1, int y1, int x2, int y2, int width, int height,
                              FontData* fonts) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) {
    if (!t->IsInsideRect(x1, y1, x2, y2)) continue;
    int tx1 = 0, ty1 = 0, tx2 = 0, ty2 = 0;
    t->GetRect(tx1, ty1, tx2, ty2);
    // A table of no width or height counts as 1, so the divisions below cannot be by zero. A table
    // 200 wide brought to 300 is scaled by 1.5.
    const int w = std::max(tx2 - tx1, 1);
    const int h = std::max(ty2 - ty1, 1);
    if (w != width || h != height)
      t->Scale(static_cast<double>(width) / w, static_cast<double>(height) / h, fonts);
  }
}

// The copy goes to the end of this list, which may be the list that holds the original.
bool TableList::AddCopy(Table& table, int dx, int dy, FontData* fonts) {
  std::unique_ptr<Table> copy(Table::Create(0, 0, 0, 0, 0, 0, 0));
  // The pointer keeps ownership until Append has succeeded, so a failed copy is deleted on return.
  if (copy == nullptr || !copy->CopyFrom(table, fonts) || !Append(copy.get())) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  Table* added = copy.release();
  if (dx != 0 || dy != 0) added->Move(dx, dy, fonts);
  return true;
}

// Replaces this list's tables and lays them out in one go after all are copied. A failure leaves
// the list empty; copying a list onto itself changes nothing and succeeds.
bool TableList::CopyFrom(TableList& other, FontData* fonts) {
  if (&other == this) return true;
  if (!CopyUnlaidFrom(other)) return false;
  UpdateAll(fonts);
  return true;
}

bool TableList::CopyUnlaidFrom(TableList& other) {
  if (&other == this) return true;
  DeleteAll();
  // The cursor would otherwise point at a table that has just been deleted.
  namedCursor = nullptr;
  for (Table* t = other.FirstTable(); t != nullptr; t = other.NextTable(t)) {
    std::unique_ptr<Table> copy(Table::Create(0, 0, 0, 0, 0, 0, 0));
    if (copy == nullptr || !copy->CopyUnlaidFrom(*t) || !Append(copy.get())) {
      PostError(ERR_NO_MEMORY);
      // A partial copy is not kept: the tables added so far go as well.
      DeleteAll();
      namedCursor = nullptr;
      return false;
    }
    copy.release();
  }
  return true;
}

// A null target means copying within this list. When a copy fails, the copies made before it stay.
bool TableList::CopyInRect(int x1, int y1, int x2, int y2, int dx, int dy, FontData* fonts,
                           TableList* target, bool skipExact) {
  // Taken first: copies appended to this list must not be copied again.
  std::vector<Table*> inside;
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) {
    if (!t->IsInsideRect(x1, y1, x2, y2)) continue;
    int tx1 = 0, ty1 = 0, tx2 = 0, ty2 = 0;
    t->GetRect(tx1, ty1, tx2, ty2);
    // With skipExact, a table that fills the rectangle exactly is left out, while smaller ones
    // inside it are still copied.
    if (skipExact && tx1 == x1 && ty1 == y1 && tx2 == x2 && ty2 == y2) continue;
    inside.push_back(t);
  }
  TableList& into = target != nullptr ? *target : *this;
  for (Table* t : inside)
    if (!into.AddCopy(*t, dx, dy, fonts)) return false;
  return true;
}
