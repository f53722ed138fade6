// A table names its empty, fully ruled cells in bulk: after the label written beside or above
// each one, else after a base name and a running number, in one of four reading orders.
#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "content/SplitNameNumber.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "text/DefaultFrameStyle.h"
#include "text/DefaultFrameStyleList.h"
#include "text/FrameText.h"
#include "text/NameAliasList.h"

namespace {

/// Cells up to this size (0.1 mm) are too small to be named automatically.
constexpr int kSmallestNamed = 45;
/// The bytes of a label's text that count, and the longest composed name.
constexpr int kLabelBytes = 80;
constexpr std::size_t kNameBytes = 79;
// Ten bytes below the longest name, enough for the digits of the largest 32-bit int: 69 + 10 = 79.
constexpr std::size_t kBaseBytes = 69;

// The four rulings that bound a cell, borrowed from the table. A side can be null, which
// IsShownRuling checks for.
struct Sides {
  TableVLine* left = nullptr;
  TableHLine* top = nullptr;
  TableVLine* right = nullptr;
  TableHLine* bottom = nullptr;
};

Sides SidesOf(const TableFrame& cell) {
  Sides s;
  cell.GetBoundLines(s.left, s.top, s.right, s.bottom);
  return s;
}

bool HasWords(const TableFrame& cell) {
  return cell.GetOwnText() != nullptr && cell.GetOwnText()->GetCount() > 0;
}

// A missing, hidden or zero-width line does not count as a ruling.
bool IsShownRuling(const BaseTableLine* line) {
  return line != nullptr && !line->IsHidden() && line->GetWidth() != 0;
}

// Eligible means no name, no words of its own, more than 4.5 mm in both directions, and a visible
// ruling on all four sides. Giving a cell a name makes it ineligible, which is what moves the
// naming loops forward.
bool IsEligible(TableFrame& cell) {
  if (!cell.GetName().empty() || HasWords(cell)) return false;
  int x1, y1, x2, y2;
  cell.GetRect(x1, y1, x2, y2);
  if (x2 - x1 <= kSmallestNamed || y2 - y1 <= kSmallestNamed) return false;
  const Sides s = SidesOf(cell);
  return IsShownRuling(s.left) && IsShownRuling(s.top) && IsShownRuling(s.right) &&
         IsShownRuling(s.bottom);
}

// The cell must have a non-empty own text. NameByLabel meets this by passing cells that FindLabel
// and FindGroupHeader have tested with HasWords. The extra zeroed byte ends the string even when
// the text fills the buffer.
std::string LabelText(const TableFrame& cell) {
  FrameText* text = cell.GetOwnText();
  char buffer[kLabelBytes + 1] = {};
  text->GetText(buffer, kLabelBytes, false, 0, text->GetCount() - 1, true);
  return buffer;
}

/// Leading spaces skipped and control bytes dropped, appended while the whole stays within
/// the longest name, ending on a character boundary.
void AppendClean(std::string& name, const std::string& text) {
  std::string clean;
  std::size_t at = text.find_first_not_of(' ');
  // The cast matters where char is signed: the high bytes of Big5 characters would be negative and
  // be dropped as control bytes. A text of spaces alone adds nothing.
  for (; at != std::string::npos && at < text.size(); ++at)
    if (static_cast<unsigned char>(text[at]) >= 32) clean += text[at];
  name += clean;
  name.resize(Big5View(name).CutLength(kNameBytes));
}

void TrimEnd(std::string& text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
}

/// Whether the cell spans the other's rows (vertical side) or columns.
bool Covers(const TableFrame& outer, const TableFrame& inner, bool rows) {
  int a1, b1, a2, b2, c1, d1, c2, d2;
  outer.GetRect(a1, b1, a2, b2);
  inner.GetRect(c1, d1, c2, d2);
  return rows ? b1 <= d1 && b2 >= d2 : a1 <= c1 && a2 >= c2;
}

}  // namespace

bool Table::Precedes(int order, int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2,
                     int by2) {
  // Each key is (a's value, b's value, ascending).
  struct Key {
    int a, b;
    bool ascending;
  };
  Key keys[4];
  // Order 0 reads rows from left to right, 1 columns from the left, 2 rows from right to left, and
  // 3 columns from the right. The last two keys settle rectangles that start at the same corner;
  // in order 0 the wider one comes first.
  switch (order) {
    case 0:
      keys[0] = {ay1, by1, true}, keys[1] = {ax1, bx1, true}, keys[2] = {ax2, bx2, false},
      keys[3] = {ay2, by2, true};
      break;
    case 1:
      keys[0] = {ax1, bx1, true}, keys[1] = {ay1, by1, true}, keys[2] = {ay2, by2, false},
      keys[3] = {ax2, bx2, true};
      break;
    case 2:
      keys[0] = {ay1, by1, true}, keys[1] = {ax2, bx2, false}, keys[2] = {ax1, bx1, true},
      keys[3] = {ay2, by2, true};
      break;
    case 3:
      keys[0] = {ax2, bx2, false}, keys[1] = {ay1, by1, true}, keys[2] = {ay2, by2, false},
      keys[3] = {ax1, bx1, false};
      break;
    default:
      // With an unknown order nothing precedes anything, so a caller keeps the candidate it
      // already has.
      return false;
  }
  // The first key that differs decides. In order 2, with equal tops and right edges at 500 and
  // 300, the rectangle ending at 500 comes first. Equal rectangles give false both ways.
  for (const Key& k : keys) {
    if (k.a != k.b) return k.ascending ? k.a < k.b : k.a > k.b;
  }
  return false;
}

// A label must share the very ruling objects with the cell, not just coordinates: the same top and
// bottom for a label beside it, the same left and right for one above. NameByLabel is called for
// eligible cells, whose rulings are non-null, so two missing rulings cannot pass for a match.
TableFrame* Table::FindLabel(TableFrame& cell, int& side) {
  const Sides s = SidesOf(cell);
  TableFrame* found[3] = {};  // left, above, right
  for (Object* o = cells.First(); o != nullptr; o = cells.Next(o)) {
    auto* other = static_cast<TableFrame*>(o);
    if (other == &cell || !HasWords(*other)) continue;
    const Sides t = SidesOf(*other);
    const bool sameRow = t.top == s.top && t.bottom == s.bottom;
    if (sameRow && t.right == s.left) found[0] = other;
    if (t.left == s.left && t.right == s.right && t.bottom == s.top) found[1] = other;
    if (sameRow && t.left == s.right) found[2] = other;
  }
  // Left is preferred to above and above to right, whatever the order of the cells. The loop
  // variable is the caller's side, which is 3 when there is no label.
  for (side = 0; side < 3; ++side)
    if (found[side] != nullptr) return found[side];
  return nullptr;
}

// Looks one step further out in the direction FindLabel took, for a cell with words that borders
// the label and spans at least its rows, or its columns when the label is above. If several
// qualify, the last in the list is returned.
TableFrame* Table::FindGroupHeader(TableFrame& label, int side) {
  const Sides l = SidesOf(label);
  TableFrame* header = nullptr;
  for (Object* o = cells.First(); o != nullptr; o = cells.Next(o)) {
    auto* other = static_cast<TableFrame*>(o);
    if (other == &label || !HasWords(*other)) continue;
    const Sides t = SidesOf(*other);
    const bool joins = side == 0   ? t.right == l.left
                       : side == 1 ? t.bottom == l.top
                                   : t.left == l.right;
    if (joins && Covers(*other, label, side != 1)) header = other;
  }
  return header;
}

// A cell that has a text keeps it, format included. A null format leaves the new text as
// constructed.
bool Table::GiveText(TableFrame& cell, FrameText* format) {
  if (cell.GetText() != nullptr) return true;
  std::unique_ptr<FrameText> text(new (std::nothrow) FrameText);
  if (text == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  if (format != nullptr) text->CopyFormat(format);
  cell.SetText(text.release());
  return true;
}

// True also covers cells that were left unnamed, for want of a label or of a usable name; false
// means that making the text or setting the name failed.
bool Table::NameByLabel(TableFrame& cell, DefaultFrameStyleList& styles, NameAliasList& aliases,
                        bool twoTitles) {
  int side = 0;
  TableFrame* label = FindLabel(cell, side);
  if (label == nullptr) return true;
  std::string composed;
  if (twoTitles) {
    // The header's text goes in front and is trimmed first, so "Home " over "Phone" gives
    // "HomePhone".
    if (TableFrame* header = FindGroupHeader(*label, side)) {
      AppendClean(composed, LabelText(*header));
      TrimEnd(composed);
    }
  }
  AppendClean(composed, LabelText(*label));
  TrimEnd(composed);
  std::string text;
  int number = 0;
  SplitNameNumber(composed, text, number);
  if (text.empty()) return true;
  // Marks the cell as dealt with, since FirstInOrder takes cells with order number 0. The mark is
  // set before the alias is looked up, so a cell whose label resolves to no name is not given a
  // running number either. Cells without a usable label stay unmarked and are left to that later
  // pass.
  cell.SetOrderNumber(1);
  char name[kLabelBytes] = {};
  aliases.Resolve(text.c_str(), name);
  if (name[0] == '\0') return true;
  // A style found under the resolved name sets the format; otherwise the cell takes after its
  // label.
  DefaultFrameStyle* style = styles.Find(name);
  if (!GiveText(cell, style != nullptr ? style : label->GetOwnText())) return false;
  return cell.SetName(name);
}

// Scans all cells for the eligible, unmarked one that comes first, and is called afresh for each
// name. On equal rectangles the earlier cell stays.
TableFrame* Table::FirstInOrder(int order) {
  TableFrame* first = nullptr;
  int fx1 = 0, fy1 = 0, fx2 = 0, fy2 = 0;
  for (Object* o = cells.First(); o != nullptr; o = cells.Next(o)) {
    auto* cell = static_cast<TableFrame*>(o);
    if (cell->GetOrderNumber() != 0 || !IsEligible(*cell)) continue;
    int x1, y1, x2, y2;
    cell->GetRect(x1, y1, x2, y2);
    if (first == nullptr) {
      // An order outside 0 to 3 yields no cell, which ends the caller's loop before it names any.
      if (order < 0 || order > 3) return nullptr;
    } else if (!Precedes(order, x1, y1, x2, y2, fx1, fy1, fx2, fy2)) {
      continue;
    }
    first = cell;
    fx1 = x1, fy1 = y1, fx2 = x2, fy2 = y2;
  }
  return first;
}

bool Table::AutoNameCells(DefaultFrameStyleList& styles, NameAliasList& aliases,
                          const char* baseName, int* counter, int order, bool byLabel,
                          bool twoTitles, bool unique) {
  // Every grid area needs a cell to be named.
  if (!RebuildCells()) return false;
  // Numbers left from earlier use would be taken for the marks NameByLabel sets, so they are
  // cleared first.
  for (Object* o = cells.First(); o != nullptr; o = cells.Next(o))
    static_cast<TableFrame*>(o)->SetOrderNumber(0);
  if (byLabel) {
    for (Object* o = cells.First(); o != nullptr; o = cells.Next(o)) {
      auto* cell = static_cast<TableFrame*>(o);
      if (IsEligible(*cell) && !NameByLabel(*cell, styles, aliases, twoTitles)) return false;
    }
  }
  const std::string base = baseName != nullptr ? baseName : "";
  // Running numbers need both a base name and a counter; without them the work ends with the
  // labels. Unique names need neither.
  if (!unique && (base.empty() || counter == nullptr)) return true;
  DefaultFrameStyle* style = styles.Find(base.c_str());
  // A cell that has been given a name is no longer eligible, so the next search moves on to
  // another.
  while (TableFrame* cell = FirstInOrder(order)) {
    if (!GiveText(*cell, style)) return false;
    std::string name;
    if (unique) {
      char made[UniqueNameSize] = {};
      // Only the name is wanted, not the file that reserved it; a name that no file
      // reserved leaves alone whatever file may have it.
      if (MakeUniqueName(made)) ReleaseUniqueName(made);
      name = made;
    } else {
      // Base "Item" with the counter at 3 gives "Item3".
      name = base.substr(0, Big5View(base).CutLength(kBaseBytes)) + std::to_string(*counter);
    }
    if (!cell->SetName(name.c_str())) return false;
    // The counter is the caller's, so its advance carries over to the next table.
    if (counter != nullptr) ++*counter;
  }
  return true;
}
