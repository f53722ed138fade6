// The table record: a summed header with the four counts, the horizontal and vertical
// rulings, their ends as list indices, the diagonals and the cells, and the final sum.
#include <cstdint>
#include <initializer_list>
#include <new>
#include <unordered_map>
#include <vector>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/RunningSum.h"
#include "content/Table.h"
#include "content/TableDLine.h"
#include "content/TableFrame.h"

namespace {

const char kTypeName[] = "表格";

using IndexMap = std::unordered_map<const Object*, std::int32_t>;

// Numbers the objects from 0 in list order: a list of three gives 0, 1 and 2. ObjectsOf walks the
// list the same way on reading, so an index leads back to the ruling at the same place.
IndexMap IndicesOf(LinkList& list) {
  IndexMap indices;
  std::int32_t i = 0;
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) indices[o] = i++;
  return indices;
}

// A pointer that is not in the map, null included, gives -1, which ReadIndex refuses on the way
// back.
std::int32_t IndexIn(const IndexMap& indices, const Object* object) {
  const auto found = indices.find(object);
  return found != indices.end() ? found->second : -1;
}

/// Writes the indices and adds them to the sum.
void WriteIndices(BaseFileIO& file, std::int32_t& sum, std::initializer_list<std::int32_t> list) {
  for (std::int32_t index : list) {
    static_cast<void>(file.WriteLong(index));
    // The cast keeps the bit pattern, so -1 enters the sum as 0xFFFFFFFF, exactly as ReadIndex
    // adds it when reading.
    AddToChecksum(sum, static_cast<std::uint32_t>(index));
  }
}

// A snapshot that gives entries by position without walking the list for each index. The pointers
// are borrowed: they hold as long as their objects stay in the list.
std::vector<Object*> ObjectsOf(LinkList& list) {
  std::vector<Object*> objects;
  objects.reserve(static_cast<std::size_t>(list.GetCount()));
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) objects.push_back(o);
  return objects;
}

/// The entry at a stored index, summed; an index outside the list (negative ones too) is
/// error 17.
template <typename T>
bool ReadIndex(BaseFileIO& file, std::int32_t& sum, const std::vector<Object*>& list, T*& entry) {
  const std::int32_t index = file.ReadLong();
  AddToChecksum(sum, static_cast<std::uint32_t>(index));
  if (index < 0 || index >= static_cast<std::int32_t>(list.size())) {
    PostError(ERR_BAD_DATA, kTypeName);
    return false;
  }
  // The cast is unchecked, so the caller must pair list and type: vertical rulings with
  // TableVLine, horizontal ones with TableHLine.
  entry = static_cast<T*>(list[static_cast<std::size_t>(index)]);
  return true;
}

}  // namespace

// One sum runs through the whole record. It is stored after the counts, keeps growing over
// rulings, ends, diagonals and cells without a reset, and is stored again as the last value. Read
// must take the fields in this same order and widths.
bool Table::Write(BaseFileIO& file) {
  const std::int32_t counts[] = {hLines.GetCount(), vLines.GetCount(), dLines.GetCount(),
                                 cells.GetCount()};
  std::int32_t sum = 0;
  // The header fields are summed as widened integers, not as the bytes written; Read widens them
  // the same way, so a negative radius adds the same value on both sides.
  for (std::int32_t value : {std::int32_t{borderStyle}, std::int32_t{cornerFlags},
                             std::int32_t{cornerRadius}, std::int32_t{flags}})
    AddToChecksum(sum, static_cast<std::uint32_t>(value));
  static_cast<void>(file.WriteChar(static_cast<char>(borderStyle)));
  static_cast<void>(file.WriteChar(static_cast<char>(cornerFlags)));
  static_cast<void>(file.WriteShort(cornerRadius));
  static_cast<void>(file.WriteChar(static_cast<char>(flags)));
  for (std::int32_t count : counts) {
    static_cast<void>(file.WriteLong(count));
    AddToChecksum(sum, static_cast<std::uint32_t>(count));
  }
  static_cast<void>(file.WriteLong(sum));
  // This long is left out of the sum, and Read skips it without adding it.
  static_cast<void>(file.WriteLong(0));
  bool ok = true;
  // The call stands before "&& ok" so that a failed ruling does not keep the later ones from being
  // written; swapped, the test would cut the calls short.
  for (LinkList* list : {&hLines, &vLines})
    for (Object* o = list->First(); o != nullptr; o = list->Next(o))
      ok = static_cast<BaseTableHVLine*>(o)->Write(file, sum) && ok;
  // Ends come after both ruling lists, since a horizontal ruling ends on vertical ones and the
  // reverse: their indices mean nothing to a reader until both lists exist.
  const IndexMap hIndex = IndicesOf(hLines);
  const IndexMap vIndex = IndicesOf(vLines);
  for (LinkList* list : {&hLines, &vLines}) {
    const IndexMap& endIndex = list == &hLines ? vIndex : hIndex;
    for (Object* o = list->First(); o != nullptr; o = list->Next(o)) {
      BaseTableHVLine* lower = nullptr;
      BaseTableHVLine* higher = nullptr;
      static_cast<BaseTableHVLine*>(o)->GetEnds(lower, higher);
      WriteIndices(file, sum, {IndexIn(endIndex, lower), IndexIn(endIndex, higher)});
    }
  }
  for (Object* o = dLines.First(); o != nullptr; o = dLines.Next(o)) {
    auto* line = static_cast<TableDLine*>(o);
    TableVLine* v1 = nullptr;
    TableHLine* h1 = nullptr;
    TableVLine* v2 = nullptr;
    TableHLine* h2 = nullptr;
    line->GetCorners(v1, h1, v2, h2);
    // The order v1, h1, v2, h2 is the one ReadDiagonals expects, with the fills straight after.
    WriteIndices(
        file, sum,
        {IndexIn(vIndex, v1), IndexIn(hIndex, h1), IndexIn(vIndex, v2), IndexIn(hIndex, h2)});
    ok = line->WriteFills(file, sum) && ok;
  }
  for (Object* o = cells.First(); o != nullptr; o = cells.Next(o)) {
    auto* cell = static_cast<TableFrame*>(o);
    TableVLine* l = nullptr;
    TableHLine* t = nullptr;
    TableVLine* r = nullptr;
    TableHLine* b = nullptr;
    cell->GetBoundLines(l, t, r, b);
    WriteIndices(file, sum,
                 {IndexIn(vIndex, l), IndexIn(hIndex, t), IndexIn(vIndex, r), IndexIn(hIndex, b)});
    ok = cell->Write(file, sum) && ok;
  }
  // The sum is written first and "ok" tested second, so the record gets its closing value even
  // after an earlier failure.
  return file.WriteLong(sum) && ok;
}

// The old contents go first. A false return can leave the table partly filled, because the helpers
// leave what they have already appended in the lists.
bool Table::Read(BaseFileIO& file, const TextReadContext& context, int version) {
  DeleteContents();
  const std::uint8_t style = file.ReadUChar();
  const std::uint8_t corners = file.ReadUChar();
  const std::int16_t radius = file.ReadShort();
  const std::uint8_t tableFlags = file.ReadUChar();
  std::int32_t counts[4] = {};
  for (std::int32_t& count : counts) count = file.ReadLong();
  std::int32_t sum = 0;
  for (std::int32_t value : {std::int32_t{style}, std::int32_t{corners}, std::int32_t{radius},
                             std::int32_t{tableFlags}, counts[0], counts[1], counts[2], counts[3]})
    AddToChecksum(sum, static_cast<std::uint32_t>(value));
  // The header sum is compared before a count is used, so a damaged count is caught here and does
  // not drive the loops below.
  if (file.ReadLong() != sum) {
    PostError(ERR_CHECKSUM, kTypeName);
    return false;
  }
  static_cast<void>(file.ReadLong());
  const auto [nH, nV, nD, nC] = counts;
  // The first two rulings of each direction are the borders; and no count may promise more
  // records than the bytes left can hold.
  const std::int64_t least =
      std::int64_t{nH + std::int64_t{nV}} * (BaseTableHVLine::kRecord + kEndsRecord) +
      std::int64_t{nD} * TableDLine::kRecord +
      std::int64_t{nC} * TableFrame::SmallestRecord(version) + 4;
  if (nH < 2 || nV < 2 || nD < 0 || nC < 0 || least > file.GetRemaining()) {
    PostError(ERR_BAD_DATA, kTypeName);
    return false;
  }
  // The fields are assigned only from a header that has passed both checks.
  borderStyle = style;
  cornerFlags = corners;
  cornerRadius = radius;
  flags = tableFlags;
  // The calls follow the order of Write, and the first failure stops the rest. Both ruling lists
  // must be complete before ReadEnds, which looks up each end in the opposite list.
  if (!ReadRulings(file, sum, hLines, nH, true) || !ReadRulings(file, sum, vLines, nV, false) ||
      !ReadEnds(file, sum, hLines, vLines) || !ReadEnds(file, sum, vLines, hLines) ||
      !ReadDiagonals(file, sum, nD, version) || !ReadCells(file, sum, nC, version, context))
    return false;
  if (file.ReadLong() != sum) {
    PostError(ERR_CHECKSUM, kTypeName);
    return false;
  }
  RemoveEmptyCells(nullptr);
  return true;
}

// The first two records fill border rulings that already stand in the list, and later ones make
// new rulings. A count of 5 fills two and appends three, so the list must still hold its borders
// after DeleteContents.
bool Table::ReadRulings(BaseFileIO& file, std::int32_t& sum, LinkList& list, std::int32_t count,
                        bool horizontal) {
  for (std::int32_t i = 0; i < count; ++i) {
    BaseTableHVLine* line = nullptr;
    if (i < 2) {
      line = static_cast<BaseTableHVLine*>(list.At(i));
    } else {
      line = horizontal ? static_cast<BaseTableHVLine*>(new (std::nothrow) TableHLine(this))
                        : static_cast<BaseTableHVLine*>(new (std::nothrow) TableVLine(this));
      if (line == nullptr) {
        PostError(ERR_NO_MEMORY);
        return false;
      }
      // Once appended, the ruling belongs to the list; if the append fails it is still ours to
      // delete.
      if (!list.Append(line)) {
        delete line;
        return false;
      }
    }
    line->Read(file, sum);
  }
  return true;
}

// Called once per direction with the lists swapped. Each ruling has two indices, the lower end
// first, as Write stores them.
bool Table::ReadEnds(BaseFileIO& file, std::int32_t& sum, LinkList& list, LinkList& other) {
  const std::vector<Object*> ends = ObjectsOf(other);
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) {
    BaseTableHVLine* a = nullptr;
    BaseTableHVLine* b = nullptr;
    if (!ReadIndex(file, sum, ends, a) || !ReadIndex(file, sum, ends, b)) return false;
    static_cast<BaseTableHVLine*>(o)->SetEnds(a, b);
  }
  return true;
}

bool Table::ReadDiagonals(BaseFileIO& file, std::int32_t& sum, std::int32_t count, int version) {
  const std::vector<Object*> h = ObjectsOf(hLines);
  const std::vector<Object*> v = ObjectsOf(vLines);
  for (std::int32_t i = 0; i < count; ++i) {
    TableVLine* v1 = nullptr;
    TableHLine* h1 = nullptr;
    TableVLine* v2 = nullptr;
    TableHLine* h2 = nullptr;
    // Vertical and horizontal indices alternate, so each must be looked up in its own snapshot.
    if (!ReadIndex(file, sum, v, v1) || !ReadIndex(file, sum, h, h1) ||
        !ReadIndex(file, sum, v, v2) || !ReadIndex(file, sum, h, h2))
      return false;
    auto* line = new (std::nothrow) TableDLine(this);
    if (line == nullptr) {
      PostError(ERR_NO_MEMORY);
      return false;
    }
    line->SetCorners(v1, h1, v2, h2);
    if (!dLines.Append(line)) {
      delete line;
      return false;
    }
    line->ReadFills(file, sum, version);
  }
  return true;
}

bool Table::ReadCells(BaseFileIO& file, std::int32_t& sum, std::int32_t count, int version,
                      const TextReadContext& context) {
  const std::vector<Object*> h = ObjectsOf(hLines);
  const std::vector<Object*> v = ObjectsOf(vLines);
  for (std::int32_t i = 0; i < count; ++i) {
    TableVLine* l = nullptr;
    TableHLine* t = nullptr;
    TableVLine* r = nullptr;
    TableHLine* b = nullptr;
    if (!ReadIndex(file, sum, v, l) || !ReadIndex(file, sum, h, t) || !ReadIndex(file, sum, v, r) ||
        !ReadIndex(file, sum, h, b))
      return false;
    // The frame is built on its four rulings, so all four indices must be resolved before it can
    // be made.
    auto* cell = new (std::nothrow) TableFrame(this, l, t, r, b);
    if (cell == nullptr) {
      PostError(ERR_NO_MEMORY);
      return false;
    }
    if (!cells.Append(cell)) {
      delete cell;
      return false;
    }
    // A cell that fails to read stays in the list, which already owns it.
    if (!cell->Read(file, sum, version, context)) return false;
  }
  return true;
}
