// The table list's naming of cells in bulk: numbered cells after a base name, and the field
// names of a page.
#include <algorithm>
#include <cstdint>
#include <string>

#include "base/Big5View.h"
#include "base/StringList.h"
#include "content/SplitNameNumber.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "text/DefaultFrameStyleList.h"
#include "text/NameAliasList.h"

namespace {

/// The longest text part a numbered name keeps, so that the number still fits the record.
constexpr std::size_t kTextBytes = 74;

// The 64-bit number lets callers add two ints without overflow.
std::string Numbered(const std::string& text, std::int64_t number) {
  return text + std::to_string(number);
}

}  // namespace

// The cell with order number k gets the number start + k - 1. If the base name splits into "Item"
// and 5, the cells numbered 1, 2 and 3 become Item5, Item6 and Item7. A base name without a text
// part changes nothing.
void TableList::NumberCellsByOrder(const char* baseName, bool shiftOthers) {
  std::string text;
  int start = 0;
  SplitNameNumber(baseName != nullptr ? baseName : "", text, start);
  // Cut before any name is made, so the comparison with other cells' names further down uses the
  // same shortened text.
  text.resize(Big5View(text).CutLength(kTextBytes));
  if (text.empty()) return;
  start = std::max(start, 1);
  const std::vector<TableFrame*> cells = AllCells();
  int largest = 0;
  for (TableFrame* cell : cells) {
    const int k = cell->GetOrderNumber();
    if (k <= 0) continue;
    static_cast<void>(cell->SetName(Numbered(text, std::int64_t{k} + start - 1).c_str()));
    largest = std::max(largest, k);
  }
  if (largest == 0 || !shiftOthers) return;
  for (TableFrame* cell : cells) {
    if (cell->GetOrderNumber() > 0) continue;
    std::string other;
    int m = 0;
    SplitNameNumber(cell->GetName(), other, m);
    // Unnumbered cells that already bear this text move up by the largest order number to make
    // room. With start 5 and three numbered cells, an old Item6 becomes Item9, while an old Item4
    // stays.
    if (other == text && m >= start)
      static_cast<void>(cell->SetName(Numbered(text, std::int64_t{m} + largest).c_str()));
  }
}

// Names that differ merely in their number yield one entry, so Item1 and Item2 add "Item" once.
// The walk uses the list's own cursor and so disturbs any other walk of named cells in progress.
bool TableList::CollectFieldNames(StringList& list) {
  TableFrame* cell = nullptr;
  for (const char* name = FirstNamedCell(cell); name != nullptr; name = NextNamedCell(cell)) {
    std::string text;
    int number = 0;
    SplitNameNumber(name, text, number);
    if (text.empty() || list.IndexOf(text.c_str()) >= 0) continue;
    const std::int32_t before = list.GetCount();
    // The count is checked too: an Add that does not lengthen the list by exactly one entry is a
    // failure.
    if (!list.Add(text.c_str()) || list.GetCount() != before + 1) return false;
  }
  return true;
}

bool TableList::ApplyFieldTemplate(const char* base, int docType, const char* baseName, int order,
                                   bool byLabel, bool twoTitles, bool unique) {
  DefaultFrameStyleList styles;
  NameAliasList aliases;
  if (!DefaultFrameStyleList::LoadForDocType(base, styles, docType) ||
      !NameAliasList::LoadForDocType(base, aliases, docType))
    return false;
  std::vector<Table*> left;
  for (Table* t = FirstTable(); t != nullptr; t = NextTable(t)) left.push_back(t);
  // One counter is handed to every table, so running numbers continue from one table to the next.
  int counter = 1;
  while (!left.empty()) {
    // The first table in the reading order; the first in list order on equal keys.
    auto first = left.begin();
    for (auto at = left.begin() + 1; at != left.end(); ++at) {
      int ax1, ay1, ax2, ay2, bx1, by1, bx2, by2;
      (*at)->GetRect(ax1, ay1, ax2, ay2);
      (*first)->GetRect(bx1, by1, bx2, by2);
      if (Table::Precedes(order, ax1, ay1, ax2, ay2, bx1, by1, bx2, by2)) first = at;
    }
    // On failure the names already given stay, and the order numbers are not cleared.
    if (!(*first)->AutoNameCells(styles, aliases, baseName, &counter, order, byLabel, twoTitles,
                                 unique))
      return false;
    left.erase(first);
  }
  // AutoNameCells uses order numbers as marks while it works; they mean nothing once naming is
  // done.
  ClearOrderNumbers();
  return true;
}
