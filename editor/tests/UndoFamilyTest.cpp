// The command families of the undo records, as a table of commands at the edges of their
// ranges and the list an added element goes to.
#include "editor/UndoFamily.h"

#include <gtest/gtest.h>

namespace {

using undo_family::Family;

// Neighbouring commands stand on both sides of an edge, so a limit off by one moves a row to
// another family: 1219 is none, 1220 and 1223 are page tables, 1224 is a changed element. Commands
// in the gaps, such as 1301, 1336 and 1913, must give kNone and not the nearest family. A family
// need not be one stretch of numbers: kFieldList holds 1114 and 1531, kPageTables 1223 and 1912.
TEST(UndoFamilyTest, CommandsFallIntoTheirFamilies) {
  struct Case {
    unsigned command;
    Family family;
  };
  const Case cases[] = {
      {1114, Family::kFieldList},      {1531, Family::kFieldList},
      {1201, Family::kElementAdded},   {1202, Family::kElementChanged},
      {1204, Family::kElementChanged}, {1205, Family::kNone},
      {1219, Family::kNone},           {1220, Family::kPageTables},
      {1223, Family::kPageTables},     {1224, Family::kElementChanged},
      {1301, Family::kNone},           {1302, Family::kElementAdded},
      {1335, Family::kElementAdded},   {1336, Family::kNone},
      {1360, Family::kElementChanged}, {1401, Family::kElementAdded},
      {1410, Family::kElementAdded},   {1501, Family::kText},
      {1571, Family::kConversion},     {1573, Family::kConversion},
      {1712, Family::kWholeDocument},  {1741, Family::kNone},
      {1742, Family::kWholeDocument},  {1802, Family::kPieceOrElement},
      {1821, Family::kNone},           {1822, Family::kElementDeleted},
      {1842, Family::kNone},           {1843, Family::kPageContent},
      {1860, Family::kPageMove},       {1910, Family::kElementAdded},
      {1912, Family::kPageTables},     {1913, Family::kNone},
      {1920, Family::kWholeDocument},  {1921, Family::kPageContent},
      {1901, Family::kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(undo_family::FamilyOf(c.command), c.family) << c.command;
}

// The command alone picks the list for the 12xx to 14xx rows: the same given 0 leads to figures,
// images, graphic files or OLE objects. Only the row for 1910 gets back the list it was given.
TEST(UndoFamilyTest, AddedElementsGoToTheirCommandsListOrTheOneGiven) {
  struct Case {
    unsigned command;
    int given;
    int list;
  };
  const Case cases[] = {
      {1201, 3, undo_family::kTables},     {1304, 0, undo_family::kFigures},
      {1401, 0, undo_family::kImages},     {1402, 0, undo_family::kGraphFiles},
      {1410, 0, undo_family::kOleObjects}, {1910, undo_family::kImages, undo_family::kImages},
  };
  for (const Case& c : cases)
    EXPECT_EQ(undo_family::AddedListKind(c.command, c.given), c.list) << c.command;
}

}  // namespace
