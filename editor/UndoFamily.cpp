// The command ranges of each undo family, as one table.
#include "editor/UndoFamily.h"

namespace undo_family {
namespace {

// Both ends are inclusive, and a single command has first equal to last.
struct Range {
  unsigned first;
  unsigned last;
  Family family;
  int addedKind;  ///< the list an added element goes to; -1 when the command says
};

// The ranges do not overlap, so a command has at most one family. They are not fully sorted (1531
// stands before 1201), which the linear search allows but a binary search would not. A new range
// must stay clear of the others, because the first match wins.
constexpr Range kRanges[] = {
    {1114, 1114, Family::kFieldList, -1},
    {1120, 1120, Family::kPageContent, -1},
    {1531, 1531, Family::kFieldList, -1},
    {1201, 1201, Family::kElementAdded, kTables},
    {1202, 1204, Family::kElementChanged, -1},
    {1210, 1211, Family::kElementChanged, -1},
    {1216, 1218, Family::kElementChanged, -1},
    {1220, 1223, Family::kPageTables, -1},
    {1224, 1225, Family::kElementChanged, -1},
    {1230, 1230, Family::kElementChanged, -1},
    {1240, 1240, Family::kElementChanged, -1},
    {1302, 1305, Family::kElementAdded, kFigures},
    {1311, 1313, Family::kElementAdded, kFigures},
    {1321, 1323, Family::kElementAdded, kFigures},
    {1331, 1335, Family::kElementAdded, kFigures},
    {1350, 1352, Family::kElementChanged, -1},
    {1360, 1361, Family::kElementChanged, -1},
    {1370, 1371, Family::kElementChanged, -1},
    {1401, 1401, Family::kElementAdded, kImages},
    {1402, 1402, Family::kElementAdded, kGraphFiles},
    {1410, 1410, Family::kElementAdded, kOleObjects},
    {1420, 1421, Family::kElementChanged, -1},
    {1501, 1501, Family::kText, -1},
    {1511, 1512, Family::kPageTables, -1},
    {1518, 1520, Family::kPageTables, -1},
    {1571, 1573, Family::kConversion, -1},
    {1574, 1574, Family::kPageTables, -1},
    {1712, 1712, Family::kWholeDocument, -1},
    {1740, 1740, Family::kWholeDocument, -1},
    {1742, 1742, Family::kWholeDocument, -1},
    {1801, 1801, Family::kElementChanged, -1},
    {1802, 1802, Family::kPieceOrElement, -1},
    {1811, 1814, Family::kElementChanged, -1},
    {1820, 1820, Family::kElementChanged, -1},
    {1822, 1822, Family::kElementDeleted, -1},
    {1823, 1825, Family::kElementChanged, -1},
    {1830, 1831, Family::kElementChanged, -1},
    {1841, 1841, Family::kPageContent, -1},
    {1843, 1845, Family::kPageContent, -1},
    {1851, 1851, Family::kPageContent, -1},
    {1853, 1856, Family::kPageContent, -1},
    {1860, 1860, Family::kPageMove, -1},
    {1904, 1904, Family::kPageContent, -1},
    {1910, 1910, Family::kElementAdded, -1},
    {1912, 1912, Family::kPageTables, -1},
    {1914, 1914, Family::kPageTables, -1},
    {1916, 1916, Family::kPageContent, -1},
    {1918, 1918, Family::kPageTables, -1},
    {1920, 1920, Family::kWholeDocument, -1},
    {1921, 1921, Family::kPageContent, -1},
};

// Null for a command in a gap, such as 1205 or 1821. The pointer leads into the constant table, so
// it stays valid and is not to be freed.
const Range* RangeOf(unsigned command) {
  for (const Range& range : kRanges)
    if (command >= range.first && command <= range.last) return &range;
  return nullptr;
}

}  // namespace

// A command outside the table is no error here: it comes back as kNone, which callers have to
// expect.
Family FamilyOf(unsigned command) {
  const Range* range = RangeOf(command);
  return range != nullptr ? range->family : Family::kNone;
}

// The table's list wins over the caller's: 1303 gives kFigures whatever was given. For 1910, whose
// entry holds -1, the given kind comes back unchanged. The same happens for commands that add
// nothing or are not in the table, so the result alone does not show that an element was added.
int AddedListKind(unsigned command, int given) {
  const Range* range = RangeOf(command);
  if (range != nullptr && range->addedKind >= 0) return range->addedKind;
  return given;
}

}  // namespace undo_family
