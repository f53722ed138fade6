#include "editor/ContextMenuItems.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using context_menu::ObjectKind;
using context_menu::Situation;

std::vector<unsigned> Ids(Situation situation, ObjectKind object, bool canPaste) {
  std::vector<unsigned> ids;
  for (const context_menu::Item& item : context_menu::Items(situation, object, canPaste))
    ids.push_back(item.id);
  return ids;
}

TEST(ContextMenuItems, ItemsAndLinesBySituation) {
  struct Case {
    Situation situation;
    ObjectKind object;
    bool canPaste;
    std::vector<unsigned> ids;  // 0 a line
  };
  const Case cases[] = {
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
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Ids(c.situation, c.object, c.canPaste), c.ids)
        << static_cast<int>(c.situation) << " " << static_cast<int>(c.object);
  }
}

}  // namespace
