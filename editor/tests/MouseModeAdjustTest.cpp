// The columns of the mode table that the end of a drag reads: what it does and which dialog
// the mode asks first.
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
      // The page, the region, placing and the zoom box.
      {cmd::kReadImage, Finish::PlacePending, Ask::None},
      {cmd::kInsertObject, Finish::PlacePending, Ask::None},
      {cmd::kPaste, Finish::PlaceContent, Ask::None},
      {cmd::kCut, Finish::CutOrCopyBox, Ask::None},
      {cmd::kCopy, Finish::CutOrCopyBox, Ask::None},
      {cmd::kMovePage, Finish::MovePage, Ask::None},
      {cmd::kPageSize, Finish::SizePage, Ask::None},
      {cmd::kScalePage, Finish::ScalePage, Ask::None},
      {cmd::kArrangeCopyPage, Finish::ArrangeCopies, Ask::None},
      {cmd::kRegionSize, Finish::SizeRegion, Ask::None},
      {cmd::kArrangeCopyRegion, Finish::ArrangeRegion, Ask::None},
      {cmd::kRegionToPage, Finish::RegionToPage, Ask::None},
      {cmd::kZoomBox, Finish::ZoomToBox, Ask::None},
      // Modes whose drag ends in a tracker of their own, and a mode the table does not know.
      {cmd::kMoveRegion, Finish::None, Ask::None},
      {cmd::kScaleRegion, Finish::None, Ask::None},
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
