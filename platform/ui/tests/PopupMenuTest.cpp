// The tracked pop-up menu and the drag cursors on a real window, offscreen.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/DragCursor.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace platform::test {
namespace {

class PopupMenuTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    for (const unsigned id : {101u, 102u}) {
      owner.Responses.AddCommand(id, [this, id] { routed.push_back(id); });
    }
    ASSERT_TRUE(owner.Create());
    menu.AppendItem(101, "One");
    menu.AppendSeparator();
    menu.AppendItem(102, "Two");
  }
  void TearDown() override { SetPopupMenuHook({}); }

  RecordingWindow owner{{}};
  TMenu menu;
  std::vector<unsigned> routed;
};

TEST_F(PopupMenuTest, TheChosenCommandReachesTheOwnerAndNothingChosenRoutesNothing) {
  Point seen{-1, -1};
  int itemsSeen = 0;
  unsigned answer = 102;
  SetPopupMenuHook([&](const TMenu& shown, Point at) {
    seen = at;
    itemsSeen = shown.GetMenuItemCount();
    return answer;
  });
  EXPECT_EQ(TrackPopupMenu(menu, owner, {30, 40}), 102u);
  EXPECT_EQ(seen, (Point{30, 40}));
  EXPECT_EQ(itemsSeen, 3);
  answer = 0;
  EXPECT_EQ(TrackPopupMenu(menu, owner, {1, 1}), 0u);
  EXPECT_EQ(routed, std::vector<unsigned>{102});
}

TEST_F(PopupMenuTest, DragCursorsAreTheirOwnAndAnyOtherNumberGivesTheArrow) {
  EXPECT_EQ(GetDragCursor(owner), 0);
  for (const int id : {kMoveDragCursor, kCopyDragCursor}) {
    SetDragCursor(owner, id);
    EXPECT_EQ(GetDragCursor(owner), id);
  }
  SetDragCursor(owner, 0);
  EXPECT_EQ(GetDragCursor(owner), 0);
  owner.SetCursor(WindowCursor::Cross);  // another cursor is no drag cursor
  SetDragCursor(owner, kMoveDragCursor);
  owner.SetCursor(WindowCursor::Cross);
  EXPECT_EQ(GetDragCursor(owner), 0);
}

}  // namespace
}  // namespace platform::test
