/*
 * Checks which command ids the two context menus offer, and in what order, for a given situation,
 * object kind and paste state. Both tests pass a table of cases to one helper, which calls the
 * menu function through a pointer and compares the ids as one flat list, so a missing, extra or
 * moved item fails the row.
 */
#include "editor/ContextMenuItems.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using context_menu::ObjectKind;
using context_menu::Situation;

struct Case {
  Situation situation;
  ObjectKind object;
  bool canPaste;
  std::vector<unsigned> ids;  // 0 a line
};

using Menu = std::vector<context_menu::Item> (*)(Situation, ObjectKind, bool);

// EXPECT_EQ lets the remaining rows run after a mismatch. The failure message prints the situation
// and object as enum numbers but leaves out canPaste, so two rows differing only in that flag must
// be told apart by their id lists.
void ExpectMenus(Menu menu, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    std::vector<unsigned> ids;
    for (const context_menu::Item& item : menu(c.situation, c.object, c.canPaste))
      ids.push_back(item.id);
    EXPECT_EQ(ids, c.ids) << static_cast<int>(c.situation) << " " << static_cast<int>(c.object);
  }
}

TEST(ContextMenuItems, ItemsAndLinesBySituation) {
  // The first two rows differ only in canPaste: 1742 closes the list when it is true and is absent
  // when false. Over an object of kind Other the list stops at 1822, with no separator left
  // dangling after it.
  ExpectMenus(
      context_menu::Items,
      {
          {Situation::MarkedBlock,
           ObjectKind::Other,
           true,
           {1541, 1542, 1543, 1548, 1550, 0, 1601, 1681, 0, 1720, 1711, 1740, 1741, 1742}},
          {Situation::MarkedBlock,
           ObjectKind::Other,
           false,
           {1541, 1542, 1543, 1548, 1550, 0, 1601, 1681, 0, 1720, 1711, 1740, 1741}},
          {Situation::Editing,
           ObjectKind::Other,
           true,
           {1501, 1530, 0, 1541, 1601, 1680, 1681, 0, 1730, 1731, 1742, 0, 1599}},
          {Situation::OverObject,
           ObjectKind::Figure,
           false,
           {1501, 0, 1820, 1822, 1801, 1802, 1811, 0, 1350, 1351, 1352, 1360}},
          {Situation::OverObject, ObjectKind::OleObject, false, {1501, 0, 1820, 1822, 0, 1440}},
          {Situation::OverObject, ObjectKind::Other, false, {1501, 0, 1820, 1822}},
      });
}

// The form's menus name fields in a text and over a table, and offer only closing on an empty
// spot; an object's operations are the document's.
TEST(ContextMenuItems, FormItemsBySituation) {
  // Without paste, 1742 goes but both separators round its group stay, because 1730 and 1731 still
  // stand between them. The Nothing row sets canPaste and still expects 1111 alone.
  ExpectMenus(context_menu::FormItems,
              {
                  {Situation::Editing,
                   ObjectKind::Other,
                   true,
                   {1501, 1515, 0, 1541, 1601, 1680, 1681, 1682, 0, 1730, 1731, 1742, 0, 1599}},
                  {Situation::Editing,
                   ObjectKind::Other,
                   false,
                   {1501, 1515, 0, 1541, 1601, 1680, 1681, 1682, 0, 1730, 1731, 0, 1599}},
                  {Situation::OverObject,
                   ObjectKind::Table,
                   false,
                   {1501, 1515, 0, 1820, 1822, 1801, 1802, 1811, 0, 1210, 1211, 1216, 0, 1220, 1221,
                    1222, 1223, 1224, 1225}},
                  {Situation::OverObject, ObjectKind::Other, false, {1820, 1822}},
                  {Situation::Nothing, ObjectKind::Other, true, {1111}},
              });
}

}  // namespace
