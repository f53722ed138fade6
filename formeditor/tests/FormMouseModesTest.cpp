// Which modes the form view takes and what their presses hit: the shared table modes as the
// document view has them, the drawing, adjustment and region modes, the form's own pick, and
// nothing of the modes a form lacks.
#include "formeditor/FormMouseModes.h"

#include <gtest/gtest.h>

namespace {

using mouse_mode::Hit;
using mouse_mode::Start;

TEST(FormMouseModesTest, TheFormsModesAndTheirRows) {
  struct Case {
    int mode;
    bool formMode;
    Hit hit;
    Start start;
  } cases[] = {
      {1201, true, Hit::Nothing, Start::Box},
      {1220, true, Hit::Ruling, Start::RulingPick},
      {1224, true, Hit::RulingEnd, Start::TableHVLine},
      {1240, true, Hit::Diagonal, Start::LineTriangleFill},
      {1903, true, Hit::Repeat, Start::Immediate},
      {1904, true, Hit::Nothing, Start::Box},
      {1918, true, Hit::Cell, Start::CellPick},  // the form's own
      {1912, true, Hit::Cell, Start::CellPick},  // a cell's text copied to the picked ones
      {1914, true, Hit::Cell, Start::CellPick},  // the picked texts merged into one cell
      {1916, true, Hit::Cell, Start::CellPick},  // a cell's text and objects copied
      {1513, true, Hit::Cell, Start::FixedBox},  // a cell's name cleared
      {1517, true, Hit::Cell, Start::FixedBox},  // a cell's field information
      {1518, true, Hit::Cell, Start::CellPick},  // cells named in pick order
      {1519, true, Hit::Cell, Start::CellPick},  // cells numbered in pick order
      {1212, false, Hit::Inert, Start::None},    // a gap among the table modes
      {1302, true, Hit::Nothing, Start::Line},
      {1361, true, Hit::Inert, Start::None},  // selectable, with no press
      {1430, true, Hit::Inert, Start::None},
      {1824, true, Hit::Object, Start::ScaleBox},
      {1856, true, Hit::Nothing, Start::Box},
      {1860, false, Hit::Nothing, Start::Box},  // a form has no other page
      {1401, false, Hit::Placing, Start::None},
      {1380, false, Hit::Inert, Start::None},
      {1501, false, Hit::Text, Start::TextClick},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(form_mouse_mode::IsFormMode(c.mode), c.formMode) << c.mode;
    const mouse_mode::Row row = form_mouse_mode::Find(c.mode);
    EXPECT_EQ(row.hit, c.hit) << c.mode;
    EXPECT_EQ(row.start, c.start) << c.mode;
  }
}

}  // namespace
