// The adjustment columns of the mode table: what the end of a drag does and which dialog a
// mode asks first.
#include <gtest/gtest.h>

#include "editor/CommandIds.h"
#include "editor/MouseModeTable.h"

namespace {

using mouse_mode::Ask;
using mouse_mode::Finish;

TEST(MouseModeAdjust, FinishAndAskByMode) {
  struct Case {
    int mode;
    Finish finish;
    Ask ask;
  };
  const Case cases[] = {
      {cmd::kMoveLine, Finish::MoveLine, Ask::None},
      {cmd::kDeleteLine, Finish::ChangeLine, Ask::ConfirmLineDelete},
      {cmd::kLineAttributes, Finish::ChangeLine, Ask::LineType},
      {cmd::kLineWidth, Finish::ChangeLine, Ask::LineWidth},
      {cmd::kLineStyle, Finish::ChangeLine, Ask::LineStyle},
      {cmd::kLineColour, Finish::ChangeLine, Ask::LineColour},
      {cmd::kRestoreImageSize, Finish::ChangeObject, Ask::ImageDpi},
      {cmd::kDeleteObject, Finish::ChangeObject, Ask::ConfirmObjectDelete},
      {cmd::kObjectSize, Finish::ChangeObject, Ask::ObjectSize},
      {cmd::kObjectPercent, Finish::ChangeObject, Ask::ObjectPercent},
      {cmd::kFill, Finish::ChangeObject, Ask::Fill},
      {cmd::kToggleOpaque, Finish::ChangeObject, Ask::None},
      {cmd::kEditObject, Finish::EditOleObject, Ask::None},
      {cmd::kMoveObject, Finish::MoveObject, Ask::None},
      {cmd::kScaleObject, Finish::ScaleObject, Ask::None},
      {cmd::kCopyObject, Finish::CopyObject, Ask::None},
      // Modes whose drag ends elsewhere, and a mode the table does not know.
      {cmd::kMovePage, Finish::None, Ask::None},
      {cmd::kMoveRegion, Finish::None, Ask::None},
      {cmd::kDrawTable, Finish::None, Ask::None},
      {cmd::kTextEditing, Finish::None, Ask::None},
      {9999, Finish::None, Ask::None},
  };
  for (const Case& c : cases) {
    const mouse_mode::Row row = mouse_mode::Find(c.mode);
    EXPECT_EQ(row.finish, c.finish) << c.mode;
    EXPECT_EQ(row.ask, c.ask) << c.mode;
  }
}

bool IsLineAsk(Ask ask) {
  return ask == Ask::ConfirmLineDelete || ask == Ask::LineType || ask == Ask::LineWidth ||
         ask == Ask::LineStyle || ask == Ask::LineColour;
}

// A row added later must pair a dialog with the change that reads its answer: a line dialog
// with a line change, an object dialog with an object change, and every line change asks.
TEST(MouseModeAdjust, EveryDialogBelongsToItsChange) {
  for (int i = 0; i < mouse_mode::Count(); ++i) {
    const mouse_mode::Row row = mouse_mode::At(i);
    if (row.ask == Ask::None) {
      EXPECT_NE(row.finish, Finish::ChangeLine) << row.mode;
      continue;
    }
    EXPECT_EQ(row.finish, IsLineAsk(row.ask) ? Finish::ChangeLine : Finish::ChangeObject)
        << row.mode;
  }
}

}  // namespace
