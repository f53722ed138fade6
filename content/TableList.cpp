// The element operations of the table list: the list record, bounds and deletion.
#include "content/TableList.h"

#include <algorithm>
#include <memory>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "content/Table.h"
#include "content/TableFrame.h"

namespace {

// Writes, reads, deletes and measures the tables of the list, mostly by walking it in order and
// testing each table's rectangle. Read and ReadAt both go through ReadAppend, which takes back the
// layout WriteInRect produces: a count, that many table records, then closing words. ReadAppend
// takes ownership of a table only once it is complete, and undoes its own additions on failure.
// namedCursor points into the list, so Read and DeleteInRect clear it when its table goes.
const char kTypeName[] = "表格";

/// The fewest bytes a table record takes: the header, the four borders with their ends and
/// the final sum.
constexpr int kSmallestTable =
    Table::kHeaderRecord + 4 * (BaseTableHVLine::kRecord + Table::kEndsRecord) + 4;

/// Widens the bounds to take in the table's rectangle.
void Widen(const Table& table, int& x1, int& y1, int& x2, int& y2) {
  int l, t, r, b;
  table.GetRect(l, t, r, b);
  x1 = std::min(x1, l);
  y1 = std::min(y1, t);
  x2 = std::max(x2, r);
  y2 = std::max(y2, b);
}

}  // namespace

Table* TableList::FirstTable() { return static_cast<Table*>(First()); }

Table* TableList::NextTable(const Table* table) {
  return static_cast<Table*>(Next(const_cast<Table*>(table)));
}

bool TableList::WriteInRect(BaseFileIO& stream, int x1, int y1, int x2, int y2) {
  std::int32_t inside = 0;
  // The count precedes the records, so the list is walked twice. Both walks must use the same
  // test, or a reader would take the wrong number of records.
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t))
    if (t->IsInsideRect(x1, y1, x2, y2)) ++inside;
  if (!stream.WriteLong(inside)) return false;
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t))
    if (t->IsInsideRect(x1, y1, x2, y2) && !t->Write(stream)) return false;
  for (int i = 0; i < kClosingWords; ++i)
    if (!stream.WriteLong(0)) return false;
  return true;
}

std::int64_t TableList::MostTables(BaseFileIO& stream) {
  // The division rounds down, so a trailing piece shorter than the smallest record adds nothing to
  // the limit.
  return stream.GetRemaining() / kSmallestTable;
}

bool TableList::ReadAppend(BaseFileIO& stream, const TextReadContext& context, int version, int dx,
                           int dy) {
  const std::int32_t before = GetCount();
  // Deletes from the end back to the old count, so earlier tables keep their places. With 3 tables
  // before and 2 appended, indexes 4 and 3 go.
  const auto rollBack = [this, before] {
    PostError(ERR_NO_MEMORY);  // a reader's own error, posted first, is the one kept
    while (GetCount() > before) DeleteAt(GetCount() - 1);
    return false;
  };
  if (stream.GetRemaining() < 4) {
    PostError(ERR_BAD_DATA, kTypeName);
    return false;
  }
  const std::int32_t count = stream.ReadLong();
  // Checked before the loop, so a damaged count cannot start a long run of table creation.
  if (count < 0 || count > MostTables(stream)) {
    PostError(ERR_BAD_DATA, kTypeName);
    return false;
  }
  for (std::int32_t i = 0; i < count; ++i) {
    // The pointer owns the table until Append has succeeded; a table that fails to read or append
    // is freed here and is never part of the rollback.
    std::unique_ptr<Table> table(Table::Create(0, 0, 0, 0, 0, 0, 0));
    if (table == nullptr || !table->Read(stream, context, version) || !Append(table.get()))
      return rollBack();
    if (dx != 0 || dy != 0) table->Move(dx, dy, nullptr);
    static_cast<void>(table.release());
  }
  // Version 256 itself has no closing words; from 257 on, 12 bytes must follow. Their values are
  // dropped, but reading them leaves the stream just after the list.
  if (version > kClosingWordsAfter) {
    if (stream.GetRemaining() < 4 * kClosingWords) {
      PostError(ERR_BAD_DATA, kTypeName);
      return rollBack();
    }
    for (int i = 0; i < kClosingWords; ++i) static_cast<void>(stream.ReadLong());
  }
  return true;
}

bool TableList::Read(BaseFileIO& stream, const TextReadContext& context, int version) {
  DeleteAll();
  namedCursor = nullptr;
  return ReadAppend(stream, context, version);
}

bool TableList::ReadAt(BaseFileIO& stream, const TextReadContext& context, int version, int dx,
                       int dy) {
  return ReadAppend(stream, context, version, dx, dy);
}

void TableList::DeleteInRect(int x1, int y1, int x2, int y2) {
  Table* t = FirstTable();
  while (t != nullptr) {
    // Fetched first, because Delete frees the table and its link with it.
    Table* next = NextTable(t);
    if (t->IsInsideRect(x1, y1, x2, y2)) {
      if (t == namedCursor) namedCursor = nullptr;
      Delete(t);
    }
    t = next;
  }
}

void TableList::GetBounds(int& x1, int& y1, int& x2, int& y2) {
  // The bounds start inside out, so the first table replaces them: a left edge of 100 gives
  // min(32767, 100) = 100, a right edge of 300 gives max(-32767, 300) = 300.
  x1 = y1 = kFar;
  x2 = y2 = -kFar;
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) Widen(*t, x1, y1, x2, y2);
}

bool TableList::GetBoundsInRect(int& x1, int& y1, int& x2, int& y2) {
  // The union grows in locals because the parameters still hold the rectangle being tested;
  // writing to them early would change which later tables count as inside.
  int l = kFar, top = kFar, r = -kFar, b = -kFar;
  bool found = false;
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) {
    if (!t->IsInsideRect(x1, y1, x2, y2)) continue;
    Widen(*t, l, top, r, b);
    found = true;
  }
  if (found) {
    x1 = l;
    y1 = top;
    x2 = r;
    y2 = b;
  }
  return found;
}

void TableList::UpdateAll(FontData* fonts) {
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) t->RelayoutCells(fonts);
}

void TableList::ReleaseBitmaps(bool writeFirst) {
  for (TableFrame* cell : AllCells()) cell->ReleaseBitmaps(writeFirst);
}
