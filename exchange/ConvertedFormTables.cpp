// The tables of a converted old form: a table holds the rulings and cells that carry its
// number, each kind in record order, with ruling ends and cell sides as indexes into its own
// lists. A link that leaves the table, or names a ruling of the wrong kind, is refused.
#include <algorithm>
#include <string>
#include <utility>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/RunningSum.h"
#include "exchange/ConvertTableFormFile.h"
#include "exchange/ConvertedFormWriter.h"
#include "exchange/OldTableForm.h"

namespace {

const char kTableNoun[] = "表格";
const char kBodyName[] = "本文";
constexpr int kTableWhite = 0xFFFFFF;
constexpr int kTextFlag = -1;

}  // namespace

// Sorts rulings, then cells, into lists by table number, and fills listIndex on the way. IndexIn
// reads listIndex, so this has to run before any WriteTable.
std::vector<ConvertedFormWriter::TableLists> ConvertedFormWriter::CollectTables() {
  const auto& rulings = form.GetRulings();
  int highest = 0;
  for (int r = 0; r < static_cast<int>(rulings.size()); ++r)
    highest = std::max(highest, form.GetRulingTable(r));
  // Slots are addressed by table number, so one more than the highest is needed; slot 0 exists
  // even for a form without rulings.
  std::vector<TableLists> all(static_cast<std::size_t>(highest) + 1);
  // A ruling of none of the three kinds keeps -1 and appears in no list.
  listIndex.assign(rulings.size(), -1);
  for (int r = 0; r < static_cast<int>(rulings.size()); ++r) {
    TableLists& table = all[static_cast<std::size_t>(form.GetRulingTable(r))];
    std::vector<int>* list = rulings[static_cast<std::size_t>(r)].IsHorizontal() ? &table.horizontal
                             : rulings[static_cast<std::size_t>(r)].IsVertical() ? &table.vertical
                             : rulings[static_cast<std::size_t>(r)].IsDiagonal() ? &table.diagonal
                                                                                 : nullptr;
    if (list == nullptr) continue;
    // The size before the push is the ruling's own place: the third horizontal ruling of a table
    // gets 2.
    listIndex[static_cast<std::size_t>(r)] = static_cast<int>(list->size());
    list->push_back(r);
  }
  for (int i = 0; i < static_cast<int>(form.GetItems().size()); ++i)
    if (form.GetItems()[static_cast<std::size_t>(i)].IsCell())
      all[static_cast<std::size_t>(form.GetCellTable(i))].cells.push_back(i);
  // Number 0 holds what belongs to no table; a table without its two borders of each
  // direction (its record's rulings taken by a later record) cannot be held.
  std::vector<TableLists> tables;
  // Kept tables move up over dropped ones, so a place in the result is no longer the table number.
  // The listIndex values stay right because they count within one table.
  for (std::size_t t = 1; t < all.size(); ++t)
    if (all[t].horizontal.size() >= 2 && all[t].vertical.size() >= 2)
      tables.push_back(std::move(all[t]));
  return tables;
}

// Takes the border look from the first cell that directly follows a non-cell item and shows either
// corner flags or a special left border; with no such cell all three results stay 0.
void ConvertedFormWriter::TableHeader(const TableLists& table, int& style, int& corners,
                                      int& radius) const {
  style = corners = radius = 0;
  const auto& items = form.GetItems();
  for (int cell : table.cells) {
    // Item 0 has nothing before it, and testing that first keeps the index cell - 1 from wrapping
    // round.
    if (cell == 0 || items[static_cast<std::size_t>(cell) - 1].IsCell()) continue;
    const OldTableItem& record = items[static_cast<std::size_t>(cell) - 1];
    const OldRulingRecord& left = form.GetRulings()[static_cast<std::size_t>(
        items[static_cast<std::size_t>(cell)].links[OldTableItem::kLeft])];
    if (record.CornerFlags() == 0 && (left.style & OldRulingRecord::kSpecialBorder) == 0) continue;
    style = left.style & 0x03;
    corners = record.CornerFlags();
    // Radius class 0 gives 20, class 3 gives 80.
    radius = (record.RadiusClass() + 1) * 20;
    return;
  }
}

// Writes the header, the four counts, all ruling bodies, the ruling ends, the diagonals and last
// the cells. Indexes refer to places in the horizontal and vertical lists, so the bodies must go
// out in the same list order that CollectTables numbered.
bool ConvertedFormWriter::WriteTable(const TableLists& table) {
  int style = 0, corners = 0, radius = 0;
  TableHeader(table, style, corners, radius);
  const auto counts = {static_cast<std::int32_t>(table.horizontal.size()),
                       static_cast<std::int32_t>(table.vertical.size()),
                       static_cast<std::int32_t>(table.diagonal.size()),
                       static_cast<std::int32_t>(table.cells.size())};
  // Each table starts its own sum. It is written once after the counts and again at the end
  // without a reset between, so the second value covers the header too.
  sum = 0;
  bool ok = Byte(style) && Byte(corners) && Short(radius) && Byte(0);
  for (std::int32_t count : counts) ok = ok && Long(count);
  // These go straight to the stream: the stored sum and the zero after it are not themselves
  // summed.
  ok = ok && stream.WriteLong(sum) && stream.WriteLong(0);
  // The table number is no longer at hand after packing, so it is read back from a ruling;
  // CollectTables guarantees at least two horizontal ones.
  const int number = form.GetRulingTable(table.horizontal.front());
  for (const std::vector<int>* list : {&table.horizontal, &table.vertical})
    for (int r : *list) ok = ok && WriteRuling(r);
  // A horizontal ruling ends on vertical ones, so both links are looked up in the vertical list;
  // the next loop does the reverse.
  for (int r : table.horizontal) {
    const auto& ends = form.GetEnds(r);
    ok = ok && WriteIndexes(number, {ends[0], ends[1], -1, -1}, {false, false, false, false});
  }
  for (int r : table.vertical) {
    const auto& ends = form.GetEnds(r);
    ok = ok && WriteIndexes(number, {ends[0], ends[1], -1, -1}, {true, true, false, false});
  }
  // Diagonals carry four links, alternately to vertical and horizontal rulings, as cells do.
  // Unlike the other kinds, their ruling body follows the links and two empty white fills.
  for (int r : table.diagonal) {
    const auto& ends = form.GetEnds(r);
    ok = ok &&
         WriteIndexes(number, {ends[0], ends[1], ends[2], ends[3]}, {false, true, false, true});
    for (int fill = 0; ok && fill < 2; ++fill)
      ok = Byte(0) && Byte(0) && Long(kTableWhite) && stream.WriteLong(0);
    ok = ok && WriteRuling(r);
  }
  for (int item : table.cells) {
    const auto& l = form.GetItems()[static_cast<std::size_t>(item)].links;
    ok = ok && WriteIndexes(number, {l[0], l[1], l[2], l[3]}, {false, true, false, true}) &&
         WriteCell(item);
  }
  return ok && stream.WriteLong(sum);
}

// Writes position, hidden flag, width, converted line style and a zero, all summed. A line of type
// 1 goes out with style 4.
bool ConvertedFormWriter::WriteRuling(int r) {
  const OldRulingRecord& ruling = form.GetRulings()[static_cast<std::size_t>(r)];
  const bool hidden = (ruling.style & OldRulingRecord::kHidden) != 0;
  // A diagonal's value holds links, not a position.
  return (ruling.IsDiagonal() || Short(ruling.value)) && Byte(hidden ? 1 : 0) &&
         Short(ruling.width) && Byte(MapOldLineStyle(ruling.LineType())) && Long(0);
}

bool ConvertedFormWriter::IndexIn(int r, int table, bool horizontal, std::int32_t& index) const {
  const OldRulingRecord& ruling = form.GetRulings()[static_cast<std::size_t>(r)];
  // Passing this test also means the ruling was listed by CollectTables, so the index below is not
  // the -1 filler.
  if (form.GetRulingTable(r) != table ||
      (horizontal ? !ruling.IsHorizontal() : !ruling.IsVertical())) {
    PostError(ERR_BAD_DATA, kTableNoun);
    return false;
  }
  index = listIndex[static_cast<std::size_t>(r)];
  return true;
}

bool ConvertedFormWriter::WriteIndexes(int table, const int (&links)[4],
                                       const bool (&horizontal)[4]) {
  // The first negative link ends the list, which is how rulings with two ends write two indexes
  // out of four slots.
  for (int i = 0; i < 4 && links[i] >= 0; ++i) {
    std::int32_t index = 0;
    if (!IndexIn(links[i], table, horizontal[i], index) || !Long(index)) return false;
  }
  return true;
}

// Writes name, fill, field number, margins and text. The field number comes from the cell itself
// even when a body frame borrows everything else from the first frame.
bool ConvertedFormWriter::WriteCell(int item) {
  const int frame = form.GetBodyFrameNumber(item);
  // A frame of the body takes the body's fill, margins and text under a numbered name.
  const int source = frame > 0 ? form.GetBodyFrames().front().item : item;
  const OldTableItem& filled = form.GetItems()[static_cast<std::size_t>(source)];
  // The second body frame is named 本文2; a cell outside the body keeps its old name.
  const std::string name =
      frame > 0 ? kBodyName + std::to_string(frame) : form.GetOldCellName(item);
  const OldTextFormat& own = form.GetTextFormat(item);
  const OldTextFormat& format = form.GetTextFormat(source);
  // Value 0 means no fill and goes out as pattern 0 in white; value 5 goes out as pattern 4 with
  // colour 0. An item that is not a cell counts as unfilled.
  const int fill = filled.IsCell() ? filled.FillValue() : 0;
  const bool hasText = form.GetTextBlock(source) != nullptr;
  bool ok = Short(static_cast<int>(name.size())) &&
            stream.Write(name.data(), static_cast<std::int32_t>(name.size())) && Short(0) &&
            Byte(fill == 0 ? 0 : fill - 1) && Byte(filled.IsCell() ? filled.FillMode() : 0) &&
            Long(fill == 0 ? kTableWhite : 0) && stream.WriteLong(0) && Short(own.fieldNumber);
  for (std::int8_t margin : format.margins) ok = ok && Short(margin);
  // The name went out through a raw write, so its bytes are summed here, as signed values: byte
  // 0xE8 adds -24.
  for (char byte : name)
    AddToChecksum(sum, static_cast<std::uint32_t>(static_cast<signed char>(byte)));
  // The old int16 flag counts one less than its value.
  ok = ok && stream.WriteShort(hasText ? kTextFlag : 0);
  // With text the file holds -1 while the sum takes -2; without text the flag is 0 and adds
  // nothing.
  if (hasText) AddToChecksum(sum, static_cast<std::uint32_t>(kTextFlag - 1));
  // A cell without text ends at the flag; otherwise the words come first and the format after
  // them.
  return ok && (!hasText || (WriteWords(source, format) && WriteFormat(format)));
}
